#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/platform/IVXPreferences.h>
#include <vxcore/presets/VXNDPresetCategory.h>
#include <vxcore/presets/VXNDPresetWrapper.h>

#include <QPointer>
#include <QUndoCommand>
#include <QWidget>

#include <optional>
#include <vector>

/// The changes to the preset store that a preset browser puts on the host's undo stack. Each redo and undo changes
/// the store, which then tells its listeners. A command whose first redo finds nothing to change makes itself
/// obsolete, so that the stack drops it.

/// Deletes a preset; undo saves it again as it was.
class VXCORE_EXPORT VXNDUndoCmdDeletePreset : public QUndoCommand
{
public:
    explicit VXNDUndoCmdDeletePreset(const std::string& inUuid, QUndoCommand* inParent = nullptr);

    void redo() override;
    void undo() override;

private:
    std::string mUuid;
    VXRef<VXNDPresetWrapper> mDeleted;
};

/// What renaming a preset and renaming a category share: the old name is read at the first redo, which gives up when
/// there is nothing of that uuid, and undo writes it back.
class VXCORE_EXPORT VXNDUndoCmdRename : public QUndoCommand
{
public:
    void redo() override;
    void undo() override;

protected:
    VXNDUndoCmdRename(const QString& inText, const std::string& inUuid, const QString& inName, QUndoCommand* inParent);

    /// The current name; kVXErrorNotFound when there is nothing of this uuid.
    virtual VXErrorStatus readName(QString& outName) const = 0;
    /// Whether the store took the name.
    virtual bool writeName(const QString& inName) const = 0;

    std::string mUuid;

private:
    QString mName;
    std::optional<QString> mOldName;
};

/// Renames a preset or a style.
class VXCORE_EXPORT VXNDUndoCmdRenamePreset : public VXNDUndoCmdRename
{
public:
    VXNDUndoCmdRenamePreset(const std::string& inUuid, const QString& inName, QUndoCommand* inParent = nullptr);

    /// The preset's name and usage, for the rename dialog; kVXErrorNotFound when there is no such preset.
    static VXErrorStatus getPresetNameAndUsage(const std::string& inUuid, QString& outName, VXNDUsage& outUsage);

private:
    VXErrorStatus readName(QString& outName) const override;
    bool writeName(const QString& inName) const override;
};

/// Renames a category.
class VXCORE_EXPORT VXNDUndoCmdRenamePresetCategory : public VXNDUndoCmdRename
{
public:
    VXNDUndoCmdRenamePresetCategory(const std::string& inUuid, const QString& inName, QUndoCommand* inParent = nullptr);

    /// kVXErrorNotFound when there is no such category.
    static VXErrorStatus getCategoryName(const std::string& inUuid, QString& outName);

private:
    VXErrorStatus readName(QString& outName) const override;
    bool writeName(const QString& inName) const override;
};

/// Hides categories from the user, or shows them again; undo gives each the visibility it had.
class VXCORE_EXPORT VXNDUndoCmdHideUnhidePresetCategory : public QUndoCommand
{
public:
    VXNDUndoCmdHideUnhidePresetCategory(std::vector<std::string> inUuids, bool inHide,
                                        QUndoCommand* inParent = nullptr);

    void redo() override;
    void undo() override;

private:
    std::vector<std::string> mUuids;
    bool mHide;
    /// The categories as they were before the first redo.
    std::vector<VXRef<VXNDPresetCategory>> mBefore;
};

/// Writes a preset to a file that its redo asks the user for, proposing the preset's name on the desktop. The file
/// holds the preset as the store keeps it, so that the preset can be imported again. An export is not taken back:
/// undo leaves the file.
class VXCORE_EXPORT VXNDUndoCmdExportPreset : public QUndoCommand
{
public:
    VXNDUndoCmdExportPreset(const std::string& inUuid, IVXPreferences* inPreferences, QWidget* inParent,
                            QUndoCommand* inCommandParent = nullptr);

    /// The file written by the last redo; empty when the user chose none or the write failed.
    const QString& exportedFile() const { return mFile; }
    /// The status of the last redo: kVXErrorCancelled when the user chose no file.
    VXErrorStatus status() const { return mStatus; }

    void redo() override;
    void undo() override {}

    /// The file name proposed for a preset: its name, with what would make it climb or split the path replaced.
    static QString proposedFileName(const QString& inPresetName);

private:
    std::string mUuid;
    VXRef<IVXPreferences> mPreferences;
    QPointer<QWidget> mParent;
    QString mFile;
    VXErrorStatus mStatus = kVXSuccess;
};
