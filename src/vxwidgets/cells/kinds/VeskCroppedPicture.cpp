#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QCache>
#include <QPainter>

namespace {

/// What a scaled crop was made from. A picture's cache key changes with every change to its pixels.
struct ScaledCrop
{
    qint64 picture;
    QRect source;
    QSize pixels;
    qreal ratio;

    bool operator==(const ScaledCrop&) const = default;
};

size_t qHash(const ScaledCrop& inCrop, size_t inSeed = 0)
{
    return qHashMulti(inSeed, inCrop.picture, inCrop.source.x(), inCrop.source.y(), inCrop.source.width(),
                      inCrop.source.height(), inCrop.pixels.width(), inCrop.pixels.height(), inCrop.ratio);
}

/// The crops that cells showed last, shared by all of them: a cell that is given a photo that another cell showed a
/// moment ago, as when the user scrolls back, copies it rather than scale it again. The cost is in kilobytes. Cells
/// paint on the GUI thread only, which is the one that uses it.
QCache<ScaledCrop, QImage>& recentCrops()
{
    constexpr qsizetype kKilobytes = 64 * 1024;
    static QCache<ScaledCrop, QImage> sCrops(kKilobytes);
    return sCrops;
}

/// The part of the picture, sharing its pixels where their rows allow it: a copy would cost as much again as the
/// scaling that follows. The view is only read, and never outlives the picture.
QImage partOf(const QImage& inPicture, const QRect& inSource, const QSize& inPixels)
{
    const QRect part = inSource & inPicture.rect();
    if (part == inPicture.rect())
        return inPicture;
    // Scaling to the same size hands back the view itself, which the crops must not keep.
    if (part != inSource || part.size() == inPixels || inPicture.depth() % 8 != 0)
        return inPicture.copy(inSource);

    const uchar* first = inPicture.constScanLine(part.y()) + part.x() * (inPicture.depth() / 8);
    QImage view(first, part.width(), part.height(), inPicture.bytesPerLine(), inPicture.format());
    view.setColorTable(inPicture.colorTable());
    return view;
}

QImage scaledCrop(const QImage& inPicture, const QRect& inSource, const QSize& inPixels, qreal inRatio)
{
    const ScaledCrop key{inPicture.cacheKey(), inSource, inPixels, inRatio};
    QCache<ScaledCrop, QImage>& crops = recentCrops();
    if (const QImage* known = crops.object(key))
        return *known;

    QImage scaled =
        partOf(inPicture, inSource, inPixels).scaled(inPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(inRatio);
    crops.insert(key, new QImage(scaled), qMax<qsizetype>(1, scaled.sizeInBytes() / 1024));
    return scaled;
}

} // namespace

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
        mScaled = scaledCrop(inPicture, inSource, pixels, ratio);
    }
    ioPainter->drawImage(inTarget, mScaled);
}
