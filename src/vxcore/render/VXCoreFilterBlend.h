#pragma once

#include <vxcore/render/VXCoreFilter.h>

/// One image laid over another, as paint over a ground: the upper image's alpha, times the amount, lets the lower
/// one show through. The output has the lower image's size.
class VXCORE_EXPORT VXCoreFilterBlend : public VXCoreFilter
{
public:
    /// 0 shows only the lower image, 1 the upper one at its own opacity.
    float amount() const { return mAmount; }
    void setAmount(float inAmount) { mAmount = inAmount; }

    /// Each keeps a reference.
    void setInputAboveImage(VXCoreImage* inImage) { mAbove.reset(inImage); }
    void setInputBelowImage(VXCoreImage* inImage);

    QImage producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const override;

private:
    float mAmount = 1.0f;
    VXRef<VXCoreImage> mAbove;
    VXRef<VXCoreImage> mBelow;
};
