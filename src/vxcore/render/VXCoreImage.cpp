#include <vxcore/render/VXCoreImage.h>

#include <vxcore/render/VXGPUTexture.h>

VXCoreImage::VXCoreImage(const QImage& inPixels)
    : mPixels(inPixels)
    , mExtent(VXRectFMake(0, 0, float(inPixels.width()), float(inPixels.height())))
{
}

VXCoreImage::VXCoreImage(const VXCoreImageProducer* inProducer, const _VXRectF& inExtent)
    : mProducer(inProducer)
    , mExtent(VXRectFMake(0, 0, inExtent.width, inExtent.height))
{
}

VXCoreImage* VXCoreImage::imageFromVXGPUTexture(VXGPUTexture* inTexture, const _VXRectF& inExtent)
{
    if (!inTexture)
        return nullptr;
    const QImage& pixels = inTexture->pixels();
    const QRect area = inExtent.toQRectF().toAlignedRect() & pixels.rect();
    if (area.isEmpty())
        return nullptr;
    // Shared rather than copied when the extent is the whole texture, as it is for a finished render.
    return new VXCoreImage(area == pixels.rect() ? pixels : pixels.copy(area));
}

QImage VXCoreImage::render(VXCoreContext* inContext, VXGPUDeviceType inEngine) const
{
    return mProducer ? mProducer->producePixels(inContext, inEngine) : mPixels;
}
