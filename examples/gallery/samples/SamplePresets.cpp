/*
 * Prepares the preset data that the gallery's pages share. The file presets and the tree of
 * settings are each built on the first call and kept in a static, so a change made by one page is
 * seen by the others.
 */
#include "samples/SamplePresets.h"

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/platform/VXProduct.h>

#include <QDir>

namespace Gallery {

VXRef<VXNDService> presetStore()
{
    // The call has already counted a reference for us; adopt() takes it over without counting
    // another.
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

FilePresets::FilePresets()
{
    // This root holds for the process. It is set before the manager is made, so that the manager
    // starts out with the temporary folder.
    VXQtPathUtils::setUserAppDataRoot(folder.path());
    manager = makeRef<VXPresetManager>(kVXProductCorvane->value);
    for (const char* category : {"Portraits", "Landscapes", "Film 2", "Film 10", "Recently Used"})
        manager->addCategory(VXString(category));
    preset.setName(VXString("Golden Hour"));
    preset.setAuthor(VXString("Sam Lindqvist"));
    preset.setDescription(VXString("Warm highlights and soft shadows for the last light of the day."));
    preset.setSettings({{"Temperature", 18}, {"Shadows", 25}});
    manager->savePreset(VXString("Landscapes"), preset);
    importFile = QDir(folder.path()).filePath("Warm Light.vxpreset");
    // This preset is written to a file and not saved in the manager, which leaves it to be
    // imported.
    VXPreset imported;
    imported.setName(VXString("Warm Light"));
    imported.setSettings({{"Temperature", 12}});
    imported.writeFile(importFile);
    ui = std::make_unique<VeskPresetManagerUI>(manager.get());
}

// Members are destroyed in reverse order: the UI goes before the manager whose plain pointer it
// was given, and the folder goes last.
FilePresets::~FilePresets() = default;

FilePresets& filePresets()
{
    static FilePresets sPresets;
    return sPresets;
}

VXCoreStackPresetSettingModel* dialogSettings()
{
    // The static holds the reference, so callers get a borrowed pointer and must not release it.
    static const VXRef<VXCoreStackPresetSettingModel> sModel = [] {
        auto model = makeRef<VXCoreStackPresetSettingModel>();
        VXCoreStackPresetSetting* light = model->addChild("Light", {}, "bundle_light");
        light->setCheckState(Qt::Checked);
        for (const char* name : {"Exposure", "Contrast", "Highlights", "Shadows"})
            light->addChild(name, {}, name)->setCheckState(Qt::Checked);
        VXCoreStackPresetSetting* color = model->addChild("Color", {}, "bundle_color");
        // Its children differ, with Tint left unchecked, so the parent needs a state between on
        // and off.
        color->setTriState(true);
        color->addChild("Temperature", {}, "Temperature")->setCheckState(Qt::Checked);
        color->addChild("Tint", {}, "Tint");
        color->addChild("Vibrance", {}, "Vibrance")->setCheckState(Qt::Checked);
        VXCoreStackPresetSetting* detail = model->addChild("Detail", {}, "bundle_detail");
        detail->addChild("Sharpening", {}, "Sharpening");
        detail->addChild("Noise Reduction", {}, "NoiseReduction")->setEnabled(false);
        model->addChild("Crop", {}, "bundle_crop");
        return model;
    }();
    return sModel.get();
}

} // namespace Gallery
