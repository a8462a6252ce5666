#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QPainter>

QSize VeskCroppedPicture::requestSize(const QSize& inSize)
{
    constexpr qreal kSpareResolution = 1.7;
    return inSize * kSpareResolution * qMax(1, VXWidgetsGetDevicePixelRatio());
}

QRect VeskCroppedPicture::middleSquare(const QSize& inPicture, const QSize& inTarget)
{
    const int width = inPicture.width();
    const int height = inPicture.height();
    if (width > height && width > inTarget.width())
        return {(width - height) / 2, 0, height, height};
    if (height > width && height > inTarget.height())
        return {0, (height - width) / 2, width, width};
    return {0, 0, width, height};
}

void VeskCroppedPicture::paint(QPainter* ioPainter, const QImage& inPicture, const QSize& inCellSize)
{
    // However small the picture: using all of it would distort it.
    paint(ioPainter, inPicture, middleSquare(inPicture.size(), {0, 0}), QRect(QPoint(), inCellSize));
}

void VeskCroppedPicture::paint(QPainter* ioPainter, const QImage& inPicture, const QRect& inSource,
                               const QRect& inTarget)
{
    const qreal ratio = ioPainter->device()->devicePixelRatio();
    const QSize pixels = inTarget.size() * ratio;
    if (inPicture.isNull() || pixels.isEmpty())
        return;

    if (inPicture.cacheKey() != mSourceKey || inSource != mSource || mScaled.size() != pixels) {
        mSourceKey = inPicture.cacheKey();
        mSource = inSource;
        mScaled = inPicture.copy(inSource).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        mScaled.setDevicePixelRatio(ratio);
    }
    ioPainter->drawImage(inTarget, mScaled);
}
