/*
 * Gives finished pixels and pixels still to be produced the same interface. An image with a
 * producer asks it anew at every render, as nothing here stores the result; one without returns
 * the pixels it holds. The banded variants also report rows to a callback, and return the whole
 * image once all rows are reported.
 */
#include <vxcore/render/VXCoreImage.h>

#include <vxcore/render/VXCoreContext.h>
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
    // Fractional edges grow outwards before clipping: x from 0.5 to 10.5 takes columns 0 to 10. An
    // extent wholly outside the texture ends up empty and yields null.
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

namespace {

// Without a context there is one call for all rows, on the calling thread. With one, calls may run
// on several threads at once, each for different rows, so the callback must guard whatever it
// shares.
void handOverInBands(const QImage& inPixels, VXCoreContext* inContext, VXGPUDeviceType inEngine,
                     const VXCoreImageProducer::RowsDone& inRowsDone)
{
    if (inPixels.isNull())
        return;
    if (!inContext) {
        inRowsDone(inPixels, 0, inPixels.height());
        return;
    }
    inContext->forEachBand(inPixels.height(), inEngine,
                           [&](int inFirstRow, int inEndRow, int) { inRowsDone(inPixels, inFirstRow, inEndRow); });
}

} // namespace

QImage VXCoreImageProducer::producePixelsInBands(VXCoreContext* inContext, VXGPUDeviceType inEngine,
                                                 const RowsDone& inRowsDone) const
{
    QImage pixels = producePixels(inContext, inEngine);
    handOverInBands(pixels, inContext, inEngine, inRowsDone);
    return pixels;
}

QImage VXCoreImage::renderInBands(VXCoreContext* inContext, VXGPUDeviceType inEngine,
                                  const VXCoreImageProducer::RowsDone& inRowsDone) const
{
    if (mProducer)
        return mProducer->producePixelsInBands(inContext, inEngine, inRowsDone);
    handOverInBands(mPixels, inContext, inEngine, inRowsDone);
    return mPixels;
}
