#include <vxwidgets/theme/style/VeskGlyphIconEngine_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>

namespace {

constexpr int kHalfCovered = 128;
/// Tones closer than this are one tone: the shading of a glyph, not a shape cut out of it.
constexpr int kLeastCutOut = 64;

/// The glyph's ink in one colour. The base style draws a glyph dark on a light surface and cuts its inner shapes out
/// in white or a light grey, as the cross of a clear button or the bevel of a title bar button, and shades the dark
/// a little at times. What lies near the darkest tone of the glyph's solid pixels is full ink, what lies near the
/// lightest lets the surface show through, and the pixels of the edges in between are ink in part.
QImage inkOf(const QImage& inShape, const QColor& inColor)
{
    QImage ink = inShape.convertToFormat(QImage::Format_ARGB32);
    ink.setDevicePixelRatio(1);
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(ink.constScanLine(y)), ink.width())) {
            if (qAlpha(pixel) >= kHalfCovered) {
                darkest = std::min(darkest, qGray(pixel));
                lightest = std::max(lightest, qGray(pixel));
            }
        }
    }
    const bool cutOut = lightest - darkest >= kLeastCutOut;
    const int full = darkest + (lightest - darkest) / 4;
    const int none = lightest - (lightest - darkest) / 4;
    const QRgb color = inColor.rgb() & RGB_MASK;
    for (int y = 0; y < ink.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(ink.scanLine(y)), ink.width())) {
            const int darkness = cutOut ? std::clamp(none - qGray(pixel), 0, none - full) : 1;
            const int coverage = qAlpha(pixel) * darkness / (cutOut ? none - full : 1);
            pixel = color | (QRgb(coverage) << 24);
        }
    }
    return ink;
}

/// The largest of the shape's bitmaps that fits in the pixels given, or nothing when none does or the shape has none.
QSize largestFitting(const QIcon& inShape, const QSize& inPixels, QIcon::State inState)
{
    QSize largest;
    for (const QSize& size : inShape.availableSizes(QIcon::Normal, inState)) {
        if (size.width() <= inPixels.width() && size.height() <= inPixels.height()
            && size.width() * size.height() > largest.width() * largest.height())
            largest = size;
    }
    return largest;
}

/// The image less the lines that repeat the line before them, taken from the middle outwards until `inLength` lines
/// are left or none repeats. The sides of a frame grow shorter, and no stroke or cut-out is lost.
QImage withoutRepeatedRows(const QImage& inImage, int inLength)
{
    QList<int> rows(inImage.height());
    std::iota(rows.begin(), rows.end(), 0);
    const int bytes = int(inImage.bytesPerLine());
    const auto repeats = [&](int inAt) {
        return std::memcmp(inImage.constScanLine(rows[inAt]), inImage.constScanLine(rows[inAt - 1]), bytes) == 0;
    };
    while (rows.size() > inLength) {
        int taken = -1;
        const int middle = int(rows.size()) / 2;
        for (int distance = 0; distance <= middle && taken < 0; ++distance) {
            for (const int at : {middle - distance, middle + distance}) {
                if (taken < 0 && at >= 1 && at < rows.size() && repeats(at))
                    taken = at;
            }
        }
        if (taken < 0)
            break;
        rows.removeAt(taken);
    }
    QImage result(inImage.width(), int(rows.size()), inImage.format());
    for (int y = 0; y < rows.size(); ++y)
        std::memcpy(result.scanLine(y), inImage.constScanLine(rows[y]), bytes);
    return result;
}

/// A shape larger than the pixels given, brought down to them without smoothing where its lines allow: its empty
/// margins go, then the lines that repeat their neighbours. Only what still does not fit is smoothed.
QImage shrunkTo(const QImage& inShape, const QSize& inPixels)
{
    QImage shape = inShape.convertToFormat(QImage::Format_ARGB32);
    QRect ink;
    for (int y = 0; y < shape.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        for (int x = 0; x < shape.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return {};
    shape = withoutRepeatedRows(shape.copy(ink), inPixels.height());
    const QTransform quarter = QTransform().rotate(90);
    shape = withoutRepeatedRows(shape.transformed(quarter), inPixels.width()).transformed(quarter.inverted());
    if (shape.width() > inPixels.width() || shape.height() > inPixels.height())
        return shape.scaled(inPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return shape;
}

/// The ink twice as large, each pixel become four, of which those at a step of a slanted line or a round corner take
/// the ink, or the surface, of the two neighbours that they touch when those agree and the step calls for it. Where
/// two straight lines meet at a right angle, the corner keeps its pixels: the ink keeps its coverage, its straight
/// lines and its square corners as they are, while a slant runs in steps of the finer pixels.
QImage doubled(const QImage& inInk)
{
    const int width = inInk.width();
    const int height = inInk.height();
    const auto alphaAt = [&](int inX, int inY) {
        return inX < 0 || inY < 0 || inX >= width || inY >= height ? 0 : qAlpha(inInk.pixel(inX, inY));
    };
    // The quarter of the pixel at (x, y) towards the neighbours at (x + dx, y) and (x, y + dy). A step has something
    // else beside the corner, on one side at least: a line that runs on slanting, or the wider row of a round shape.
    // At a right angle both lines run straight on from the corner, with the same on their outer side as at the corner.
    const auto quarter = [&](int inX, int inY, int inDx, int inDy) {
        const int centre = alphaAt(inX, inY);
        const int beside = alphaAt(inX + inDx, inY);
        const int across = alphaAt(inX, inY + inDy);
        const bool step = beside == across && beside != alphaAt(inX, inY - inDy) && across != alphaAt(inX - inDx, inY);
        const bool rightAngle = alphaAt(inX + inDx, inY - inDy) == beside && alphaAt(inX - inDx, inY + inDy) == beside;
        return step && !rightAngle ? beside : centre;
    };
    const QRgb color = inInk.pixel(0, 0) & RGB_MASK;
    QImage result(inInk.size() * 2, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* upper = reinterpret_cast<QRgb*>(result.scanLine(2 * y));
        auto* lower = reinterpret_cast<QRgb*>(result.scanLine(2 * y + 1));
        for (int x = 0; x < width; ++x) {
            upper[2 * x] = color | (QRgb(quarter(x, y, -1, -1)) << 24);
            upper[2 * x + 1] = color | (QRgb(quarter(x, y, 1, -1)) << 24);
            lower[2 * x] = color | (QRgb(quarter(x, y, -1, 1)) << 24);
            lower[2 * x + 1] = color | (QRgb(quarter(x, y, 1, 1)) << 24);
        }
    }
    return result;
}

/// The ink enlarged a whole number of times at the device's resolution. Taken pixel for pixel, a slanted line or a
/// round corner would show as steps of whole blocks; smoothed as a picture, the lines would blur.
QImage enlarged(QImage inInk, int inFactor)
{
    for (; inFactor % 2 == 0; inFactor /= 2)
        inInk = doubled(inInk);
    if (inFactor > 1)
        inInk = inInk.scaled(inInk.size() * inFactor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return inInk;
}

/// The shape at no more than the pixels given. One that the base style has only as small bitmaps is taken at the
/// largest of them that fits, as it is drawn; `glyph` enlarges its ink to the pixels, for smoothed to another size as
/// a picture, its lines would blur into each other.
QImage shapeAt(const QIcon& inShape, const QSize& inPixels, qreal inScale, QIcon::State inState)
{
    const QList<QSize> sizes = inShape.availableSizes(QIcon::Normal, inState);
    const QSize fitting = largestFitting(inShape, inPixels, inState);
    const auto smallest = std::ranges::min_element(
        sizes, {}, [](const QSize& inSize) { return qint64(inSize.width()) * inSize.height(); });
    QImage shape;
    if (fitting.isValid())
        shape = inShape.pixmap(fitting, 1.0, QIcon::Normal, inState).toImage();
    else if (smallest != sizes.end())
        shape = inShape.pixmap(*smallest, 1.0, QIcon::Normal, inState).toImage();
    else
        shape = inShape.pixmap((QSizeF(inPixels) / inScale).toSize(), inScale, QIcon::Normal, inState).toImage();
    if (shape.isNull())
        return shape;
    shape.setDevicePixelRatio(1);
    if (shape.width() > inPixels.width() || shape.height() > inPixels.height())
        return shrunkTo(shape, inPixels);
    return shape;
}

} // namespace

VeskGlyphIconEngine::VeskGlyphIconEngine(const QIcon& inShape)
    : mShape(inShape)
{
}

QPixmap VeskGlyphIconEngine::pixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState)
{
    return glyph(inSize, 1.0, inMode, inState);
}

QPixmap VeskGlyphIconEngine::scaledPixmap(const QSize& inSize, QIcon::Mode inMode, QIcon::State inState, qreal inScale)
{
    return glyph(inSize, inScale, inMode, inState);
}

void VeskGlyphIconEngine::paint(QPainter* inPainter, const QRect& inRect, QIcon::Mode inMode, QIcon::State inState)
{
    const qreal ratio = inPainter->device() ? inPainter->device()->devicePixelRatio() : 1.0;
    const QPixmap drawn = glyph((QSizeF(inRect.size()) * ratio).toSize(), ratio, inMode, inState);
    if (!drawn.isNull())
        inPainter->drawPixmap(inRect.topLeft(), drawn);
}

QSize VeskGlyphIconEngine::actualSize(const QSize& inSize, QIcon::Mode, QIcon::State inState)
{
    return mShape.actualSize(inSize, QIcon::Normal, inState);
}

QList<QSize> VeskGlyphIconEngine::availableSizes(QIcon::Mode, QIcon::State inState)
{
    return mShape.availableSizes(QIcon::Normal, inState);
}

bool VeskGlyphIconEngine::isNull()
{
    return mShape.isNull();
}

QString VeskGlyphIconEngine::key() const
{
    return QStringLiteral("VeskGlyphIconEngine");
}

QIconEngine* VeskGlyphIconEngine::clone() const
{
    return new VeskGlyphIconEngine(mShape);
}

QColor VeskGlyphIconEngine::color(QIcon::Mode inMode)
{
    using enum VeskPalette::PaletteGroup;
    const VeskPalette::PaletteGroup group = inMode == QIcon::Disabled ? Disabled
                                            : inMode == QIcon::Normal ? Normal
                                                                      : Highlighted;
    return VeskStyleTheme::instance().colorPalette().color(group, VeskPalette::ToolButtonText);
}

/// The glyph fills the very pixels asked for, its shape centred in them. Painters draw a pixmap of another size
/// smoothed to the size that they draw, which would blur a glyph drawn in whole pixels.
QPixmap VeskGlyphIconEngine::glyph(const QSize& inPixels, qreal inScale, QIcon::Mode inMode, QIcon::State inState) const
{
    if (inPixels.isEmpty())
        return {};
    // The shape is taken in its normal mode: the base style's disabled form is a paler grey, which the disabled
    // colour replaces.
    const QImage shape = shapeAt(mShape, inPixels, inScale, inState);
    if (shape.isNull())
        return {};
    const int factor = std::min(inPixels.width() / shape.width(), inPixels.height() / shape.height());
    const QImage ink = enlarged(inkOf(shape, color(inMode)), factor);
    QImage canvas(inPixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ink.size(), canvas.rect()).topLeft(), ink);
    painter.end();
    QPixmap result = QPixmap::fromImage(std::move(canvas));
    result.setDevicePixelRatio(inScale);
    return result;
}
