#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/base/VXRef.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>

class QFileInfo;
class VXPreset;
class VXPresetFactory;
class VXPresetManager;

/// Puts dialogs in front of the presets that the user keeps as files (VXPresetManager): importing preset files into a
/// category that the user chooses, saving a new preset or editing one in VeskUserPresetDialog, deleting a preset and
/// showing the presets folder. A host makes one for each preset manager; the library never calls it.
///
/// When the host hands it a file-system watcher, every category folder that an import writes to is added to it.
class VXWIDGETS_EXPORT VeskPresetManagerUI : public QObject
{
    Q_OBJECT

public:
    explicit VeskPresetManagerUI(VXPresetManager* inPresetManager);
    ~VeskPresetManagerUI() override;

    VXPresetManager* presetManager() const { return mPresetManager.get(); }
    /// The host keeps the watcher.
    void setUserPresetsManagerFSWatcher(QFileSystemWatcher* inWatcher) { mUserPresetsFSWatcher = inWatcher; }

    void launchFileBrowser();
    /// 0 when the preset was there and is gone, 1 otherwise.
    virtual int deletePreset(VXPreset& inPreset, QString inCategory);

    /// Both return the result of VeskUserPresetDialog: 0 once the preset is saved, and then the category it went
    /// into is stored through ioCategory, unless that is null; 1 when the user turned away.
    int launchSavePresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory);
    int launchEditPresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory);

    /// Asks for preset files when inFiles is empty, then for the category, and copies the files into it. Existing
    /// presets are replaced only when the user agrees. -1 when the user cancelled, 0 otherwise; every failure has
    /// been shown.
    int launchImportPresetDialog(QWidget* inParent, VXPresetFactory* inFactory, QList<QString> inFiles,
                                 QString inProductID, QString inFilter);

private:
    int runPresetDialog(QWidget* inParent, VXPreset& ioPreset, QString* ioCategory, bool inEdit);
    /// The status of copying one file into the category.
    int handleImportPreset(const QString& inProductID, const QString& inCategory, const QFileInfo& inFile);
    /// Whether importing the file would replace one: a preset of its name, or a file of its file name.
    bool importReplaces(const QString& inProductID, const QString& inCategory, const QFileInfo& inFile) const;
    void watchCategory(const QString& inProductID, const QString& inCategory);

    VXRef<VXPresetManager> mPresetManager;
    QPointer<QFileSystemWatcher> mUserPresetsFSWatcher;
};
