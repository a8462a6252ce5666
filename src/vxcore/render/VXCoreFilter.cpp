/*
 * Defers a filter's rendering behind an image that refers to it, and allocates the pixels it
 * fills.
 */
#include <vxcore/render/VXCoreFilter.h>

VXCoreImage* VXCoreFilter::outputImage() const
{
    return new VXCoreImage(this, mExtent);
}

QImage VXCoreFilter::makeOutputPixels() const
{
    // A side that rounds to 0 or is negative gives a null image.
    QImage pixels(qMax(0, qRound(mExtent.width)), qMax(0, qRound(mExtent.height)), mOutputDesc.imageFormat());
    pixels.fill(Qt::transparent);
    return pixels;
}
