/*
 * Runs the save, edit, delete and import actions on a preset manager and turns their outcomes into
 * small integer results. Saving and editing share runPresetDialog(). An import takes a list of
 * files, asks for a category, and then passes each file through importReplaces() and
 * handleImportPreset(). Both of these get the destination from importTarget(), so the overwrite
 * question and the copy speak of the same path. The manager may be null, and the watcher may be
 * missing or go away.
 */
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXFileMgr.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>

namespace {

// The result owns the string. Used as a temporary in a call's arguments, it lives until that call
// has returned, which is what makes coreString(...).get() valid there.
VXSharedPtrC<CFStringRef> coreString(const QString& inText)
{
    return VXQtStringUtils::createCFStringSharedFromQString(inText);
}

VXProductRef productFor(const QString& inProductID)
{
    return VXProductGetProduct(__CFStringMakeConstantString(inProductID.toUtf8().constData()), 0);
}

/// Where an import puts a file, without making its folder; empty when there is no such place.
QString importTarget(const QString& inProductID, const QString& inCategory, const QString& inFileName, bool inCreate,
                     VXErrorStatus& outStatus)
{
    VXSharedPtrC<CFStringRef> target;
    // out() hands the call a place for the new string, which target then owns. Any status but zero
    // is passed on through outStatus and gives an empty path, so callers check the status before
    // they use the path.
    outStatus = VXProductGetSupportFileUrlCopy(productFor(inProductID), kVXSupportFileDomainUser,
                                               kVXSupportFileKindPresets, coreString(inCategory).get(),
                                               coreString(inFileName).get(), inCreate, *target.out());
    return outStatus ? QString() : VXQtStringUtils::createQStringFromCFStringRef(target);
}

} // namespace

VeskPresetManagerUI::VeskPresetManagerUI(VXPresetManager* inPresetManager)
    : mPresetManager(inPresetManager)
{
}

VeskPresetManagerUI::~VeskPresetManagerUI() = default;

void VeskPresetManagerUI::launchFileBrowser()
{
    if (mPresetManager)
        mPresetManager->launchFileBrowser();
}

// The preset is looked up by category and name. Without a manager the result is 1, the same as for
// a preset that could not be deleted.
int VeskPresetManagerUI::deletePreset(VXPreset& inPreset, QString inCategory)
{
    return mPresetManager && mPresetManager->deletePreset(VXString(inCategory), inPreset.name()) ? 0 : 1;
}

int VeskPresetManagerUI::launchSavePresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory)
{
    return runPresetDialog(inParent, ioPreset, ioCategory, false);
}

int VeskPresetManagerUI::launchEditPresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory)
{
    return runPresetDialog(inParent, ioPreset, ioCategory, true);
}

int VeskPresetManagerUI::runPresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory, bool inEdit)
{
    // Only an edit starts from the caller's category. For a save, whatever ioCategory holds is
    // ignored on the way in and the dialog starts with an empty one.
    const QString category = inEdit && ioCategory ? *ioCategory : QString();
    VeskUserPresetDialog dialog(inParent, &ioPreset, mPresetManager.get(), category, inEdit);
    const int result = dialog.exec();
    // A result other than 0 leaves the caller's category as it was.
    if (result == 0 && ioCategory)
        *ioCategory = dialog.categoryName();
    return result;
}

// The factory is not used. inFiles comes by value, so the user's choice can take its place when it
// is empty.
int VeskPresetManagerUI::launchImportPresetDialog(QWidget* inParent, VXPresetFactory*, QList<QString> inFiles,
                                                  QString inProductID, QString inFilter)
{
    if (inFiles.isEmpty()) {
        inFiles =
            QFileDialog::getOpenFileNames(inParent, tr("Import Presets"),
                                          VXQtPathUtils::getUserAppDataPathForProduct(inProductID, {}, true), inFilter);
        if (inFiles.isEmpty())
            return -1;
    }

    // The callbacks capture this plain pointer; mPresetManager keeps its reference, and the dialog
    // that holds them ends with this call. Without a manager no category exists, the list is empty
    // and creating one does nothing.
    VXPresetManager* manager = mPresetManager.get();
    VeskCategorySelectDialogCallbacks callbacks;
    callbacks.categoryExistsFunc = [manager](const QString& inName) {
        return manager && manager->categoryExists(VXString(inName));
    };
    callbacks.createCategoryFunc = [manager](const QString& inName) {
        if (manager)
            manager->addCategory(VXString(inName));
    };
    callbacks.getCategoriesFunc = [manager] {
        QStringList names;
        if (manager) {
            for (const VXString& category : manager->getCategories())
                names << VXQtStringUtils::createQStringFromCFStringRef(category.toCFString());
        }
        return names;
    };
    VeskCategorySelectDialog categoryDialog(inParent, callbacks);

    // Becomes true once a file gets as far as the copy. While it is false the category dialog
    // opens again, so a user who refuses to overwrite on the first file can pick another category.
    bool attempted = false;
    while (!attempted) {
        if (categoryDialog.exec() != QDialog::Accepted)
            return -1;
        const QString category = categoryDialog.category();
        if (category.isEmpty()) {
            VeskMessageBox::critical(VXWidgetsActiveMainWindow(), tr("Import Preset"),
                                     tr("The category name is empty. Failed to import preset."), QMessageBox::Ok,
                                     QMessageBox::NoButton);
            return 0;
        }
        // This is a substring test, so a category whose name merely contains the text goes
        // unwatched too.
        if (!category.contains(tr("Recently Used")))
            watchCategory(inProductID, category);

        // Both flags belong to one round: the first clash asks, and the answer holds for the later
        // clashes in that category. Another category asks afresh.
        bool asked = false;
        bool overwrite = false;
        for (const QString& file : std::as_const(inFiles)) {
            const QFileInfo info(file);
            if (importReplaces(inProductID, category, info)) {
                if (!asked) {
                    asked = true;
                    overwrite = VeskMessageBox::question(VXWidgetsActiveMainWindow(), tr("Import Preset"),
                                                         tr("One or more presets already exist. Overwrite All?"),
                                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                                != QMessageBox::No;
                }
                // Refusing ends the import at this file. With files A, B and C, where only B
                // exists, A has been copied by then, B and C are left out, and the result is 0.
                if (!overwrite)
                    break;
            }
            // Set before the copy is tried, so a file that fails shows its message and the loop
            // goes on to the next file without asking for a category again.
            attempted = true;
            if (handleImportPreset(inProductID, category, info) != kVXSuccess) {
                VeskMessageBox::critical(VXWidgetsActiveMainWindow(), tr("Import Preset"),
                                         tr("Failed to load preset; therefore, preset wasn't imported."),
                                         QMessageBox::Ok, QMessageBox::NoButton);
            }
        }
    }
    return 0;
}

bool VeskPresetManagerUI::importReplaces(const QString& inProductID, const QString& inCategory,
                                         const QFileInfo& inFile) const
{
    if (mPresetManager && mPresetManager->presetExists(VXString(inCategory), VXString(inFile.baseName())))
        return true;
    // The name up to the first dot is not all of the file's name: "Look v1.2" would replace "Look v1.2" unasked.
    VXErrorStatus status = kVXSuccess;
    // Passes false for inCreate, unlike handleImportPreset(), as this is only a question. If no
    // path can be had, the answer is no, and the import itself then reports the failure.
    const QString target = importTarget(inProductID, inCategory, inFile.fileName(), false, status);
    return !status && VXFileMgrPathExists(coreString(target).get());
}

int VeskPresetManagerUI::handleImportPreset(const QString& inProductID, const QString& inCategory,
                                            const QFileInfo& inFile)
{
    // What is not a whole preset is refused before anything on disk changes.
    VXPreset preset;
    // The preset read here serves only as a test. What gets copied is the file itself, not data
    // written back from this object.
    if (const VXErrorStatus status = preset.readFile(inFile.absoluteFilePath()))
        return status;
    VXErrorStatus status = kVXSuccess;
    const QString target = importTarget(inProductID, inCategory, inFile.fileName(), true, status);
    if (status)
        return status;
    // The copy replaces the target only once it is whole, so a failure keeps the preset that was there, and a file
    // imported onto itself stays as it is.
    return VXFileMgrCopyFile(coreString(inFile.absoluteFilePath()).get(), coreString(target).get());
}

void VeskPresetManagerUI::watchCategory(const QString& inProductID, const QString& inCategory)
{
    // The pointer is a QPointer, so it turns null when the host destroys the watcher.
    if (!mUserPresetsFSWatcher)
        return;
    const QString presets = VXQtPathUtils::getUserAppDataPathForProduct(inProductID, {}, true)
                            + QStringLiteral("%1%2").arg(QDir::separator(), QStringLiteral("Presets"));
    // All values go into one arg() call, which replaces them in a single pass, so a "%1" inside a
    // category name stays plain text. A base of "/A" and the category "Portraits" give
    // "/A/Presets/Portraits".
    const QString folder = QStringLiteral("%1%2%3").arg(QDir(presets).absolutePath(), QDir::separator(), inCategory);
    // Adding a watched folder again would fail, and a second import into the same category is
    // normal.
    if (!mUserPresetsFSWatcher->directories().contains(folder))
        mUserPresetsFSWatcher->addPath(folder);
}
