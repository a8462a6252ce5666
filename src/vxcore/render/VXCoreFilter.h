#pragma once

#include <vxcore/render/VXCoreImage.h>

/// A step of an image graph. Configure a filter on one thread, take its output image, and hand that to a pixel job;
/// the job evaluates the filter, and the filters it reads, on its own thread. A filter is not changed after its
/// output has been queued: make a new one for the next render. Counted: hold one in a VXRef.
class VXCORE_EXPORT VXCoreFilter : public VXCoreImageProducer
{
public:
    /// The rectangle of the output, from (0, 0).
    _VXRectF extent() const { return mExtent; }
    void setExtent(const _VXRectF& inExtent) { mExtent = inExtent; }

    const VXCoreImageDesc& outputImageDesc() const { return mOutputDesc; }
    void setOutputImageDesc(const VXCoreImageDesc& inDesc) { mOutputDesc = inDesc; }

    /// A promise of the output, with one reference for the caller. It keeps the filter alive.
    [[nodiscard]] VXCoreImage* outputImage() const;

protected:
    /// A transparent image of the extent's size in the output's format.
    QImage makeOutputPixels() const;

private:
    _VXRectF mExtent;
    VXCoreImageDesc mOutputDesc;
};
