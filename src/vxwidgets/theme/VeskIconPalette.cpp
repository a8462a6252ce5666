#include <vxwidgets/theme/VeskIconPalette.h>

#include <QLocale>
#include <QPixmapCache>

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
    if (tint.isValid())
        pixmap = tinted(pixmap, tint);
    pixmap.setDevicePixelRatio(inPixelRatio);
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
