/*
 * Notes a request's curve type at once, then builds the chart in a zero-delay timer. The image is
 * set on the request before the listeners are told, so a listener can read it from within its
 * callback. The static chart() does the drawing from the photo alone, so a test can also call it
 * for an expected image.
 */
#include <support/HistogramProvider.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/curves/IVXHistogramListener.h>
#include <vxcore/curves/VXHistogramRequest.h>
#include <vxcore/imaging/VXImage.h>

#include <QTimer>

#include <span>

namespace Test {

HistogramProvider::HistogramProvider(const QImage& inPhoto)
    : mPhoto(inPhoto.convertToFormat(QImage::Format_RGB32))
{
}

void HistogramProvider::requestHistogram(VXHistogramRequest* inRequest)
{
    mRequests << inRequest->curveType();
    // The lambda holds its own reference to the request until it runs. With this provider as the
    // timer's context, the call is dropped if the provider is destroyed first.
    QTimer::singleShot(0, this, [this, request = VXRef<VXHistogramRequest>(inRequest)] {
        const QSizeF size = request->rect().toQRectF().size();
        const auto image = VXRef<__VXImage>::adopt(
            new __VXImage(chart(mPhoto, request->curveType(), size.toSize()).convertToFormat(QImage::Format_ARGB32)));
        request->setHistogramImage(image.get());
        for (IVXHistogramListener* listener : std::as_const(mListeners))
            listener->onNewHistogramAvailable(request->curveType());
    });
}

QImage HistogramProvider::chart(const QImage& inPhoto, VXBezierCurveType inCurveType, const QSize& inSize)
{
    QImage levels = inPhoto.convertToFormat(QImage::Format_RGB32);
    // For a single colour, its value is copied into all three channels, so the chart comes out
    // grey: for red, a pixel of (200, 50, 10) becomes (200, 200, 200). Writing through scanLine()
    // detaches the image, which leaves the caller's photo unchanged.
    if (inCurveType != kVXBezierCurveComposite) {
        const auto channel = [inCurveType](QRgb inPixel) {
            return inCurveType == kVXBezierCurveRed     ? qRed(inPixel)
                   : inCurveType == kVXBezierCurveGreen ? qGreen(inPixel)
                                                        : qBlue(inPixel);
        };
        for (int y = 0; y < levels.height(); ++y) {
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(levels.scanLine(y)), levels.width()))
                pixel = qRgb(channel(pixel), channel(pixel), channel(pixel));
        }
    }
    return VXExplorePhotoHistogram(levels).makeImage().scaled(inSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace Test
