/*
 * Undoable edits of the preset store, plus an export that writes one preset to a file. The
 * commands keep uuids and look the record up when they run; renames and visibility changes alter a
 * fresh copy and save it back, so what others changed before that stays. What undo needs is
 * captured by redo, not by the constructor, so redo has to come first, as it does when a command
 * is pushed on an undo stack. Without a capture, undo changes nothing.
 */
#include <vxcore/presets/VXNDUndoCmd.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/presets/VXNDService.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString kCaller = QStringLiteral("undo");

// The instance arrives with a reference already added for the caller. adopt() takes over that one,
// and the returned VXRef gives it back; adding another here would leave the count one too high
// after every call.
VXRef<VXNDService> service()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

// The status is dropped, so callers test the pointer alone: null means there is nothing to work
// on.
VXRef<VXNDPresetWrapper> presetCopy(const std::string& inUuid)
{
    VXRef<VXNDPresetWrapper> preset;
    service()->getPresetCopy(inUuid, *preset.out());
    return preset;
}

VXRef<VXNDPresetCategory> categoryCopy(const std::string& inUuid)
{
    VXRef<VXNDPresetCategory> category;
    service()->getCategoryByUUIDCopy(inUuid, *category.out());
    return category;
}

/// Gives the category that visibility and leaves the rest of it as it stands now.
void saveVisibility(const std::string& inUuid, bool inVisible)
{
    // Read anew each time: a rename or a new preview made since the command first ran must stay.
    const VXRef<VXNDPresetCategory> category = categoryCopy(inUuid);
    // The store may have been opened on another folder since the command first ran, and the
    // category need not exist there.
    if (!category)
        return;
    category->setVisibleToUser(inVisible);
    logIfError(service()->saveCategory(category.get(), kCaller));
}

// QUndoCommand is no QObject and so brings no tr() of its own. The commands here share this one
// translation context.
QString tr(const char* inText)
{
    return QCoreApplication::translate("VXNDUndoCmd", inText);
}

} // namespace

VXNDUndoCmdDeletePreset::VXNDUndoCmdDeletePreset(const std::string& inUuid, QUndoCommand* inParent)
    : QUndoCommand(tr("Delete Preset"), inParent)
    , mUuid(inUuid)
{
}

void VXNDUndoCmdDeletePreset::redo()
{
    // The copy has to be taken before the deletion, which leaves nothing to read. It is taken anew
    // at every redo, so undo restores the preset as it was at the latest deletion, not the first.
    mDeleted = presetCopy(mUuid);
    if (!mDeleted || logIfError(service()->deletePreset(mUuid, kCaller)) != kVXSuccess) {
        // After a failed deletion the preset is still in the store. Dropping the copy keeps undo
        // from saving it over that preset.
        mDeleted.reset();
        setObsolete(true);
    }
}

void VXNDUndoCmdDeletePreset::undo()
{
    if (mDeleted)
        logIfError(service()->savePreset(mDeleted.get(), false, kCaller));
}

VXNDUndoCmdRename::VXNDUndoCmdRename(const QString& inText, const std::string& inUuid, const QString& inName,
                                     QUndoCommand* inParent)
    : QUndoCommand(inText, inParent)
    , mUuid(inUuid)
    , mName(inName)
{
}

void VXNDUndoCmdRename::redo()
{
    // Read only once. When A is renamed to B, undone and redone, the old name stays A throughout.
    // The optional tells a name not yet read from one that is empty, which undo can write back
    // too.
    if (!mOldName) {
        QString name;
        if (readName(name) != kVXSuccess) {
            setObsolete(true);
            return;
        }
        mOldName = name;
    }
    writeName(mName);
}

void VXNDUndoCmdRename::undo()
{
    if (mOldName)
        writeName(*mOldName);
}

VXNDUndoCmdRenamePreset::VXNDUndoCmdRenamePreset(const std::string& inUuid, const QString& inName,
                                                 QUndoCommand* inParent)
    : VXNDUndoCmdRename(tr("Rename Preset"), inUuid, inName, inParent)
{
}

VXErrorStatus VXNDUndoCmdRenamePreset::getPresetNameAndUsage(const std::string& inUuid, QString& outName,
                                                             VXNDUsage& outUsage)
{
    const VXRef<VXNDPresetWrapper> preset = presetCopy(inUuid);
    if (!preset)
        return kVXErrorNotFound;
    outName = preset->name();
    outUsage = preset->usage();
    return kVXSuccess;
}

VXErrorStatus VXNDUndoCmdRenamePreset::readName(QString& outName) const
{
    // Needed only to satisfy the shared lookup; a rename has no use for it.
    VXNDUsage usage = kVXNDUsageNone;
    return getPresetNameAndUsage(mUuid, outName, usage);
}

bool VXNDUndoCmdRenamePreset::writeName(const QString& inName) const
{
    const VXRef<VXNDPresetWrapper> preset = presetCopy(mUuid);
    if (!preset)
        return false;
    preset->setName(inName);
    return logIfError(service()->savePreset(preset.get(), true, kCaller)) == kVXSuccess;
}

VXNDUndoCmdRenamePresetCategory::VXNDUndoCmdRenamePresetCategory(const std::string& inUuid, const QString& inName,
                                                                 QUndoCommand* inParent)
    : VXNDUndoCmdRename(tr("Rename Category"), inUuid, inName, inParent)
{
}

VXErrorStatus VXNDUndoCmdRenamePresetCategory::getCategoryName(const std::string& inUuid, QString& outName)
{
    const VXRef<VXNDPresetCategory> category = categoryCopy(inUuid);
    if (!category)
        return kVXErrorNotFound;
    outName = category->name();
    return kVXSuccess;
}

VXErrorStatus VXNDUndoCmdRenamePresetCategory::readName(QString& outName) const
{
    return getCategoryName(mUuid, outName);
}

bool VXNDUndoCmdRenamePresetCategory::writeName(const QString& inName) const
{
    const VXRef<VXNDPresetCategory> category = categoryCopy(mUuid);
    if (!category)
        return false;
    category->setName(inName);
    return logIfError(service()->saveCategory(category.get(), kCaller)) == kVXSuccess;
}

VXNDUndoCmdHideUnhidePresetCategory::VXNDUndoCmdHideUnhidePresetCategory(std::vector<std::string> inUuids, bool inHide,
                                                                         QUndoCommand* inParent)
    : QUndoCommand(inHide ? tr("Hide Category") : tr("Show Category"), inParent)
    , mUuids(std::move(inUuids))
    , mHide(inHide)
{
}

void VXNDUndoCmdHideUnhidePresetCategory::redo()
{
    // Filled at the first redo only and reused by later ones, so a category that was not found
    // then stays out of the command for good.
    if (mBefore.empty()) {
        for (const std::string& uuid : mUuids) {
            if (VXRef<VXNDPresetCategory> category = categoryCopy(uuid))
                mBefore.push_back(std::move(category));
        }
        // Some missing uuids are simply skipped; the command gives up only when none of them was
        // found.
        if (mBefore.empty()) {
            setObsolete(true);
            return;
        }
    }
    for (const VXRef<VXNDPresetCategory>& before : mBefore)
        saveVisibility(before->uuid(), !mHide);
}

void VXNDUndoCmdHideUnhidePresetCategory::undo()
{
    // The visibility comes from the captured copies, not from the opposite of mHide. If A was
    // visible and B already hidden when both were hidden, undo shows A and leaves B hidden.
    for (const VXRef<VXNDPresetCategory>& before : mBefore)
        saveVisibility(before->uuid(), before->isVisibleToUser());
}

VXNDUndoCmdExportPreset::VXNDUndoCmdExportPreset(const std::string& inUuid, IVXPreferences* inPreferences,
                                                 QWidget* inParent, QUndoCommand* inCommandParent)
    : QUndoCommand(tr("Export Preset"), inCommandParent)
    , mUuid(inUuid)
    , mPreferences(inPreferences)
    , mParent(inParent)
{
}

QString VXNDUndoCmdExportPreset::proposedFileName(const QString& inPresetName)
{
    const QString name = VXQtPathUtils::toPathComponent(inPresetName);
    // A name of which nothing remains as a path component gives Preset.json, since a bare .json
    // would be a file without a name.
    return (name.isEmpty() ? QStringLiteral("Preset") : name) + QStringLiteral(".json");
}

void VXNDUndoCmdExportPreset::redo()
{
    // Cleared before anything can fail, so that the path of an earlier export never stands beside
    // the status of this one.
    mFile.clear();
    const VXRef<VXNDPresetWrapper> preset = presetCopy(mUuid);
    if (!preset) {
        mStatus = kVXErrorNotFound;
        setObsolete(true);
        return;
    }
    // The dialog may keep the user a while; what the host has pending should not wait for it.
    if (mPreferences)
        mPreferences->synchronize();
    const QString proposed = QDir(VXQtPathUtils::desktopPath()).filePath(proposedFileName(preset->name()));
    const QString file = QFileDialog::getSaveFileName(mParent, tr("Export Preset"), proposed, tr("Presets (*.json)"));
    if (file.isEmpty()) {
        // Unlike a missing preset, a cancelled dialog does not make the command obsolete, and a
        // later redo asks again.
        mStatus = kVXErrorCancelled;
        return;
    }
    QSaveFile out(file);
    // This is the copy read before the dialog opened; changes saved to the store while the dialog
    // was up are not in the file.
    const QByteArray json = QJsonDocument(preset->toJson()).toJson();
    // QSaveFile writes to a temporary file and replaces the chosen one only at commit(). A short
    // write or failed flush ends the chain before that, and a file already there keeps its
    // contents.
    if (!(out.open(QIODevice::WriteOnly) && out.write(json) == json.size() && out.flush() && out.commit())) {
        mStatus = logFileError(kVXErrorWriteFailed, file, out.errorString());
        return;
    }
    mStatus = kVXSuccess;
    mFile = file;
}
