/*
 * Brings pixels of any QImage format down to four, chosen by depth and alpha, so that other code
 * has few layouts to handle. The same choice serves for wrapping an existing picture and for
 * making a blank one.
 */
#include <vxcore/imaging/VXImage.h>

namespace {

VXImageCreateParams paramsOf(const QImage& inPixels)
{
    // Grey of 16 bits has a depth of only 16 and must be named. Formats with 10 bits per channel
    // have a depth of 32 and so become 8-bit.
    const bool isDeep = inPixels.depth() > 32 || inPixels.format() == QImage::Format_Grayscale16;
    return {inPixels.size(), isDeep ? 2 : 1, inPixels.hasAlphaChannel()};
}

QImage::Format formatFor(const VXImageCreateParams& inParams)
{
    if (inParams.bytesPerChannel == 2)
        return inParams.hasAlpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return inParams.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

} // namespace

__VXImage::__VXImage(const QImage& inPixels)
    : pixels(inPixels.convertToFormat(formatFor(paramsOf(inPixels))))
{
}

void VXImageRetain(__VXImage* inImage)
{
    if (inImage)
        inImage->AddRef();
}

void VXImageRelease(__VXImage* inImage)
{
    if (inImage)
        inImage->Release();
}

_VXRect VXImageGetBounds(const __VXImage* inImage)
{
    return inImage ? inImage->pixels.rect() : _VXRect();
}

VXImageCreateParams VXImageGetCreateParams(const __VXImage* inImage)
{
    return inImage ? paramsOf(inImage->pixels) : VXImageCreateParams();
}

VXErrorStatus VXImageCreateWithParams3(const VXImageCreateParams& inParams, __VXImage*& outImage)
{
    outImage = nullptr;
    if (inParams.size.isEmpty() || inParams.bytesPerChannel < 1 || inParams.bytesPerChannel > 2)
        return kVXErrorBadArgument;

    QImage pixels(inParams.size, formatFor(inParams));
    // QImage reports a failed allocation by being null.
    if (pixels.isNull())
        return kVXErrorCreateFailed;
    // A new QImage holds uninitialized memory.
    pixels.fill(inParams.hasAlpha ? Qt::transparent : Qt::black);
    outImage = new __VXImage(pixels);
    return kVXSuccess;
}
