#pragma once

#include <vxwidgets/presets/kvr/IKVRCategoryPhotoHeader.h>

class VeskPresetBrowser;

/// Hands a preset browser's category header the picture of the browser's open category.
class VXWIDGETS_EXPORT KVRCategoryPhotoHeader : public IKVRCategoryPhotoHeader
{
public:
    explicit KVRCategoryPhotoHeader(VeskPresetBrowser* inBrowser);
    ~KVRCategoryPhotoHeader() override;

    QImage headerImage(const QSize& inSize) override;

private:
    VeskPresetBrowser* mBrowser;
};
