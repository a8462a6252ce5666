/*
 * Maps the texture formats to premultiplied Qt formats and stores a render's pixels with their
 * extent.
 */
#include <vxcore/render/VXGPUTexture.h>

QImage::Format VXGPUTextureDesc::imageFormat() const
{
    return mFormat == kRGBA16 ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied;
}

VXGPUTexture::VXGPUTexture(const QImage& inPixels, const _VXRectF& inExtent)
    : mPixels(inPixels)
    , mExtent(inExtent)
{
}
