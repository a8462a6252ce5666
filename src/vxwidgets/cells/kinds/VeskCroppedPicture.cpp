#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QPainter>

namespace {

constexpr qreal kSpareResolution = 1.7;

/// A picture that is no larger than the cell is used whole.
QRect croppedRect(const QSize& inPicture, const QSize& inCell)
{
    const int width = inPicture.width();
    const int height = inPicture.height();
    if (width > height && width > inCell.width())
        return {(width - height) / 2, 0, height, height};
    if (height > width && height > inCell.height())
        return {0, (height - width) / 2, width, width};
    return {0, 0, width, height};
}

} // namespace

QSize VeskCroppedPicture::requestSize(const QSize& inSize)
{
    return inSize * kSpareResolution * qMax(1, VXWidgetsGetDevicePixelRatio());
}

void VeskCroppedPicture::paint(QPainter* ioPainter, const QImage& inPicture, const QSize& inCellSize)
{
    const qreal ratio = ioPainter->device()->devicePixelRatio();
    const QSize pixels = inCellSize * ratio;
    if (inPicture.isNull() || pixels.isEmpty())
        return;

    if (inPicture.cacheKey() != mSourceKey || mScaled.size() != pixels) {
        mSourceKey = inPicture.cacheKey();
        mScaled = inPicture.copy(croppedRect(inPicture.size(), inCellSize))
                      .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        mScaled.setDevicePixelRatio(ratio);
    }
    ioPainter->drawImage(QRect(QPoint(), inCellSize), mScaled);
}
