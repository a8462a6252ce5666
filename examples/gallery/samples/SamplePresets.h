#pragma once

#include "StoreCategoryModel.h"

#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXPreset.h>
#include <vxcore/presets/VXPresetManager.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

class VXCoreStackPresetSettingModel;

namespace Gallery {

/// The shared preset store.
VXRef<VXNDService> presetStore();

/// A preset model that a page keeps in memory: its keys are preset keys, and it has no files and no renders of its own.
class MemoryPresetModel : public VeskBrowserModel
{
public:
    static VXExploreKey presetKey(const std::string& inUuid)
    {
        VXExploreKey key;
        key.set(inUuid, false, true, VXExploreKey::kOriginPresets);
        return key;
    }

    QString getTooltipByID(const VXExploreKey& inKey) override { return labelForItem(inKey, {}); }
    VXQtPath getObjectPathByID(const VXExploreKey&) override { return {}; }
    bool isPresetMode() override { return true; }
    void invalidateFullThumbnail(const VXExploreKey&) override {}
    void clearThumbnailProcessing() override {}
};

/// The user's presets kept as files, in a folder of the gallery's own, with a few categories and a file to import.
/// Every page that keeps presets as files takes this one, for the folder is the process's.
struct FilePresets
{
    FilePresets();
    ~FilePresets();

    QTemporaryDir folder;
    VXRef<VXPresetManager> manager;
    VXPreset preset;
    QString importFile;
    std::unique_ptr<VeskPresetManagerUI> ui;
};

FilePresets& filePresets();

/// The settings of a photo's edits, as the preset dialogs offer them. Kept for as long as the gallery runs.
VXCoreStackPresetSettingModel* dialogSettings();

} // namespace Gallery
