#include <vxwidgets/theme/VeskIconPalette.h>

#include <QLocale>
#include <QPixmapCache>

#include <algorithm>
#include <span>

namespace {

QColor chooseTint(VeskIconPalette::IconTintings inTintings, QIcon::Mode inMode, QIcon::State inState,
                  const QColor& inForeground, const QColor& inAlternate)
{
    constexpr int kModeCount = 4;
    const int shift = kModeCount * int(inState) + int(inMode);
    if (inTintings.toInt() & (VeskIconPalette::IconTintingOnNormalForeground << shift))
        return inForeground;
    if (inTintings.toInt() & (VeskIconPalette::IconTintingOnNormalAlternate << shift))
        return inAlternate;
    return {};
}

QPixmap tinted(const QPixmap& inPixmap, const QColor& inTint)
{
    QImage image = inPixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb tint = inTint.rgb() & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = (pixel & ~RGB_MASK) | tint;
    }
    return QPixmap::fromImage(std::move(image));
}

/// The pixel ratio at which a pixmap that the icon gave for a box at inPixelRatio shows the icon at its own size. Qt
/// guesses it from how much of the box the pixmap fills, which fails in a box larger than the icon, as an item view's
/// is: a denser twin would be shown twice as large. Taken as the screen's ratio instead, a bitmap without such a twin
/// shrinks by it. What the icon gives for the box at ratio 1 is its own size there.
qreal drawnRatio(const QIcon& inIcon, const QPixmap& inPixmap, const QSize& inSize, double inPixelRatio,
                 QIcon::Mode inMode, QIcon::State inState)
{
    if (inPixelRatio <= 1.0 || inPixmap.isNull())
        return inPixelRatio;
    const QSize own = inIcon.pixmap(inSize, 1.0, inMode, inState).size();
    if (own.isEmpty())
        return inPixelRatio;
    const qreal ratio = std::max(qreal(inPixmap.width()) / own.width(), qreal(inPixmap.height()) / own.height());
    return std::clamp(ratio, 1.0, inPixelRatio);
}

} // namespace

QPixmap VeskIconPalette::tintPixmap(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                                    QIcon::State inState, IconTintings inTintings, const QColor& inForeground,
                                    const QColor& inAlternate) const
{
    const QColor tint = chooseTint(inTintings, inMode, inState, inForeground, inAlternate);
    const QString key = tint.isValid() ? cacheKey(inIcon, inSize, inPixelRatio, inMode, inState, tint)
                                       : cacheKey(inIcon, inSize, inPixelRatio, inMode, inState);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = inIcon.pixmap(inSize, inPixelRatio, inMode, inState);
    const qreal ratio = drawnRatio(inIcon, pixmap, inSize, inPixelRatio, inMode, inState);
    if (tint.isValid())
        pixmap = tinted(pixmap, tint);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void VeskIconPalette::invalidatePixmapCache() const
{
    QPixmapCache::clear();
}

QString VeskIconPalette::cacheKey(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                                  QIcon::State inState)
{
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(QString::number(inIcon.cacheKey()), QString::number(inSize.width()), QString::number(inSize.height()),
             QString::number(inPixelRatio, 'g', QLocale::FloatingPointShortest), QString::number(inMode),
             QString::number(inState));
}

QString VeskIconPalette::cacheKey(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                                  QIcon::State inState, const QColor& inTint)
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(cacheKey(inIcon, inSize, inPixelRatio, inMode, inState), QString::number(inTint.red()),
             QString::number(inTint.green()), QString::number(inTint.blue()));
}

#include "moc_VeskIconPalette.cpp"
