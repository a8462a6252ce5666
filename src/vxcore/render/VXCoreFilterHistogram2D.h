#pragma once

#include <vxcore/render/VXCoreFilter.h>

/// The histogram of an image drawn as a chart: a column for each level of red, green and blue, their overlaps in
/// mixed colours, a curve along the top of each channel, and two marks that light up where shadows or highlights
/// clip. The chart covers the extent and is transparent elsewhere, to be laid over a ground.
///
/// Counting is split into bands of rows over the context's threads. Feed it an image no larger than kScaleDownSize
/// on either side: the shape of a histogram hardly changes with the size of the photo.
class VXCORE_EXPORT VXCoreFilterHistogram2D : public VXCoreFilter
{
public:
    static constexpr int kScaleDownSize = 1024;

    /// Keeps a reference.
    void setInputImage(VXCoreImage* inImage) { mInput.reset(inImage); }

    QImage producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const override;

    /// Filled with the black-clip colour when some pixel has a channel at 0, and with the white-clip colour when one
    /// has a channel at 255. In pixels of the extent; empty ones are left out.
    _VXRectF shadowClippingRect;
    _VXRectF highlightClippingRect;
    /// Colours as red, green, blue and alpha from 0 to 1: those of one channel, of two or three overlapping, of each
    /// channel's curve, and of the two clipping marks.
    _VXVec4F redColor;
    _VXVec4F greenColor;
    _VXVec4F blueColor;
    _VXVec4F redGreenColor;
    _VXVec4F redBlueColor;
    _VXVec4F greenBlueColor;
    _VXVec4F redGreenBlueColor;
    _VXVec4F redLineColor;
    _VXVec4F greenLineColor;
    _VXVec4F blueLineColor;
    _VXVec4F blackClipColor;
    _VXVec4F whiteClipColor;
    /// Of the curves, in pixels of the extent; none are drawn for 0.
    float lineWidth = 1.0f;

private:
    VXRef<VXCoreImage> mInput;
};
