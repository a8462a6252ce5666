#pragma once

#include <vxcore/render/VXCoreFilter.h>

/// One colour over the whole extent, as the ground of other filters' output.
class VXCORE_EXPORT VXCoreFilterSpotColor : public VXCoreFilter
{
public:
    /// Red, green, blue and alpha from 0 to 1, not premultiplied.
    _VXVec4F color() const { return mColor; }
    void setColor(const _VXVec4F& inColor) { mColor = inColor; }

    QImage producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const override;

private:
    _VXVec4F mColor;
};

/// The colour of a four-float vector, each channel clamped to [0, 1].
VXCORE_EXPORT QColor VXVec4FToQColor(const _VXVec4F& inColor);
