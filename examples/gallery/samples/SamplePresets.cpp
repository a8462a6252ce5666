#include "samples/SamplePresets.h"

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>

namespace Gallery {

VXRef<VXNDService> presetStore()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

VXCoreStackPresetSettingModel* dialogSettings()
{
    static const VXRef<VXCoreStackPresetSettingModel> sModel = [] {
        auto model = makeRef<VXCoreStackPresetSettingModel>();
        VXCoreStackPresetSetting* light = model->addChild("Light", {}, "bundle_light");
        light->setCheckState(Qt::Checked);
        for (const char* name : {"Exposure", "Contrast", "Highlights", "Shadows"})
            light->addChild(name, {}, name)->setCheckState(Qt::Checked);
        VXCoreStackPresetSetting* color = model->addChild("Color", {}, "bundle_color");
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
