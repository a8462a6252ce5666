/*
 * Draws button symbols from vector paths and caches the resulting images. image() looks in the
 * cache first; on a miss it finds the glyph's table entry, renders its shape at the wanted pixel
 * size and stores the result. Shapes are functions in grid units, so a table entry combines one
 * with a line width and a look, and several symbols can share a shape. The cache is a static
 * without a lock, which ties image() to one thread.
 */
#include <vxwidgets/cells/elements/BItemGlyphs_p.h>

#include <vxwidgets/cells/elements/BItemTextButton.h>

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

/// The shapes are drawn on a square of this side.
constexpr qreal kGrid = 16;
// Line widths are in grid units and grow with the image: 1.2 becomes 2.4 pixels on a side of 32.
constexpr qreal kLine = 1.2;
constexpr qreal kBoldLine = 1.6;
constexpr qreal kHeavyLine = 2.8;

// Runs from the tip at the bottom up the left side to the notch at (8, 4.9), and back down the
// right side as its mirror image.
QPainterPath heart()
{
    QPainterPath path({8, 13.4});
    path.cubicTo(4.6, 10.9, 2, 8.7, 2, 6);
    path.cubicTo(2, 2.6, 6.4, 1.7, 8, 4.9);
    path.cubicTo(9.6, 1.7, 14, 2.6, 14, 6);
    path.cubicTo(14, 8.7, 11.4, 10.9, 8, 13.4);
    path.closeSubpath();
    return path;
}

QPainterPath star()
{
    // Ten corners, 36 degrees apart, alternate between the outer radius 6.3 and the inner 3.05.
    // Corner 0 is at 90 degrees, which fromPolar() puts straight up, at (8, 2.2); corner 5 is an
    // inner one at (8, 11.55).
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner)
        points << QPointF(8, 8.5) + QLineF::fromPolar(corner % 2 ? 3.05 : 6.3, 90 + 36 * corner).p2();
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath roundedSquare(qreal inMargin)
{
    QPainterPath path;
    path.addRoundedRect(inMargin, inMargin, kGrid - 2 * inMargin, kGrid - 2 * inMargin, 1.5, 1.5);
    return path;
}

QPainterPath square()
{
    return roundedSquare(1.6);
}

QPainterPath smallSquare()
{
    return roundedSquare(3.1);
}

QPainterPath diagonals(qreal inMargin)
{
    const qreal end = kGrid - inMargin;
    QPainterPath path;
    path.addPolygon(QPolygonF{{inMargin, inMargin}, {end, end}});
    path.addPolygon(QPolygonF{{end, inMargin}, {inMargin, end}});
    return path;
}

QPainterPath cross()
{
    return diagonals(3.8);
}

QPainterPath crossedSquare()
{
    QPainterPath path = square();
    path.addPath(diagonals(5));
    return path;
}

// inBend is how far before and after the corner at (3.5, 10) the curve begins and ends. With 5 it
// runs from (3.5, 5) to (8.5, 10); with 0 the corner is sharp.
QPainterPath arrowDownThenRight(qreal inBend)
{
    QPainterPath path({3.5, 2.5});
    path.lineTo(3.5, 10 - inBend);
    path.quadTo(3.5, 10, 3.5 + inBend, 10);
    path.lineTo(13, 10);
    path.addPolygon(QPolygonF{{9.7, 6.7}, {13, 10}, {9.7, 13.3}});
    return path;
}

QPainterPath angledArrow()
{
    return arrowDownThenRight(0);
}

QPainterPath curvedArrow()
{
    return arrowDownThenRight(5);
}

enum class Look { Outline, Filled, Mirrored };

struct Glyph
{
    QChar character;
    QPainterPath (*shape)();
    qreal lineWidth;
    Look look;
};

using Button = BItemTextButton;
// The outlined and filled forms of a symbol share shape and line width, so a button that switches
// between them keeps its outline in place.
constexpr std::array kGlyphs{
    Glyph{Button::kGlyphStarOutline, star, kLine, Look::Outline},
    Glyph{Button::kGlyphStar, star, kLine, Look::Filled},
    Glyph{Button::kGlyphHeartOutline, heart, kLine, Look::Outline},
    Glyph{Button::kGlyphHeart, heart, kLine, Look::Filled},
    Glyph{Button::kGlyphNoLabel, smallSquare, kLine, Look::Outline},
    Glyph{Button::kGlyphLabel, smallSquare, kLine, Look::Filled},
    Glyph{Button::kGlyphCross, cross, kBoldLine, Look::Outline},
    Glyph{Button::kGlyphCrossHeavy, cross, kHeavyLine, Look::Outline},
    Glyph{Button::kGlyphRotateLeft, curvedArrow, kBoldLine, Look::Outline},
    Glyph{Button::kGlyphRotateRight, curvedArrow, kBoldLine, Look::Mirrored},
    Glyph{Button::kGlyphArrowDownRight, angledArrow, kBoldLine, Look::Outline},
    Glyph{Button::kGlyphArrowDownLeft, angledArrow, kBoldLine, Look::Mirrored},
    Glyph{Button::kGlyphBox, square, kLine, Look::Outline},
    Glyph{Button::kGlyphBoxCrossed, crossedSquare, kLine, Look::Outline},
    Glyph{Button::kGlyphSquareOutline, square, kLine, Look::Outline},
    Glyph{Button::kGlyphSquare, square, kLine, Look::Filled},
};

const Glyph* find(QChar inCharacter)
{
    const auto found = std::ranges::find(kGlyphs, inCharacter, &Glyph::character);
    return found == kGlyphs.end() ? nullptr : &*found;
}

QImage render(const Glyph& inGlyph, int inPixels, const QColor& inColor)
{
    QImage image(inPixels, inPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(inPixels / kGrid, inPixels / kGrid);
    // Applied before the scaling, so it works in grid units: x becomes 16 - x, and the arrow's
    // stem at 3.5 moves to 12.5.
    if (inGlyph.look == Look::Mirrored)
        painter.setTransform(QTransform(-1, 0, 0, 1, kGrid, 0), true);
    painter.setPen(QPen(inColor, inGlyph.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(inGlyph.look == Look::Filled ? QBrush(inColor) : QBrush());
    painter.drawPath(inGlyph.shape());
    return image;
}

// The side is part of the key although the pixels follow from it: 24 pixels may be a side of 24 at
// ratio 1 or of 16 at ratio 1.5, and those images carry different pixel ratios.
struct CacheKey
{
    bool operator==(const CacheKey&) const = default;
    friend size_t qHash(const CacheKey& inKey, size_t inSeed)
    {
        return qHashMulti(inSeed, inKey.glyph, inKey.side, inKey.pixels, inKey.color);
    }

    QChar glyph;
    int side;
    int pixels;
    QRgb color;
};

} // namespace

bool BItemGlyphs::contains(const QString& inText)
{
    return inText.size() == 1 && find(inText.front());
}

QImage BItemGlyphs::image(QChar inGlyph, int inSide, const QColor& inColor, qreal inPixelRatio)
{
    // A browser needs a dozen or two; the limit is for a host that animates a colour.
    constexpr int kCacheLimit = 256;
    static QHash<CacheKey, QImage> sCache;

    const CacheKey key{inGlyph, inSide, qRound(inSide * inPixelRatio), inColor.rgba()};
    if (const auto cached = sCache.constFind(key); cached != sCache.cend())
        return *cached;

    const Glyph* glyph = find(inGlyph);
    // An unknown character or an empty size gives a null image, which is not cached. This also
    // keeps a side of 0 from reaching the division below.
    if (!glyph || key.pixels < 1)
        return {};
    if (sCache.size() >= kCacheLimit)
        sCache.clear();

    QImage image = render(*glyph, key.pixels, inColor);
    // The ratio comes from the rounded size, not from inPixelRatio, so that the image measures
    // exactly inSide. A side of 15 at 1.5 is 22.5, rounded to 23 pixels, and the ratio becomes 23
    // / 15.
    image.setDevicePixelRatio(qreal(key.pixels) / inSide);
    return *sCache.insert(key, image);
}
