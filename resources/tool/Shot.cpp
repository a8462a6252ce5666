/*
 * Provides the building blocks of one animation frame: eased timing, pictures shown whole or
 * through a mask, and the marks that stand for a user's gesture. A Shot keeps only a painter that
 * it does not own and a fixed time, so every movement is computed from that time and frames do not
 * depend on each other. Moves paint at once, so later calls lie over earlier ones. The free
 * functions build paths and altered copies of pictures for these moves.
 */
#include "Shot.h"

#include "Scenery.h"

#include <algorithm>

namespace {

const QColor kShadow(0, 0, 0, 110);

QPainterPath circle(QPointF inCentre, qreal inRadius)
{
    QPainterPath path;
    path.addEllipse(inCentre, inRadius, inRadius);
    return path;
}

} // namespace

Shot::Shot(QPainter& ioPainter, qreal inTime)
    : mPainter(ioPainter)
    , mTime(inTime)
{
}

qreal Shot::phase(qreal inFrom, qreal inTo) const
{
    // Before the span the result stays 0 and after it 1; inTo has to be greater than inFrom. With
    // the default span, time 0.2625 is a quarter of the way and eases to 0.0625 * 2.5 = 0.156, a
    // slow start.
    const qreal linear = std::clamp((mTime - inFrom) / (inTo - inFrom), 0.0, 1.0);
    return linear * linear * (3 - 2 * linear);
}

QPointF Shot::travel(QPointF inStart, QPointF inEnd, qreal inFrom, qreal inTo) const
{
    return inStart + (inEnd - inStart) * phase(inFrom, inTo);
}

void Shot::show(const QImage& inPicture, qreal inOpacity)
{
    mPainter.setOpacity(inOpacity);
    mPainter.drawImage(0, 0, inPicture);
    mPainter.setOpacity(1);
}

void Shot::showThrough(const QImage& inPicture, const Shape& inMask)
{
    show(Scenery::paint([&](QPainter& ioPainter) {
        // Restoring drops any transform, opacity or clip that the mask has set, which would
        // otherwise distort the picture drawn through it.
        ioPainter.save();
        inMask(ioPainter);
        ioPainter.restore();
        ioPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ioPainter.drawImage(0, 0, inPicture);
    }));
}

QPointF Shot::brushIn(const QImage& inPicture, const QPainterPath& inPath, qreal inRadius, qreal inFrom, qreal inTo)
{
    constexpr int kDabs = 120;
    const qreal done = phase(inFrom, inTo);
    showThrough(inPicture, [&](QPainter& ioMask) {
        // The dabs are redone from the start in each frame. Halfway through, dabs 0 to 59 are
        // painted; at phase 0 there are none, though the brush position returned is already the
        // start of the path.
        for (int dab = 0; dab < done * kDabs; ++dab) {
            const QPointF centre = inPath.pointAtPercent(qreal(dab) / kDabs);
            QRadialGradient softEdge(centre, inRadius);
            softEdge.setStops({{0.75, Qt::black}, {1, Qt::transparent}});
            ioMask.fillPath(circle(centre, inRadius), softEdge);
        }
    });
    return inPath.pointAtPercent(done);
}

void Shot::outline(const QPainterPath& inPath, Qt::PenStyle inStyle)
{
    // The shadow is one unit wider than the white line, so it shows by half a unit on both sides
    // and keeps the line visible on bright ground. It stays solid under a dashed line.
    mPainter.strokePath(inPath, QPen(kShadow, 2));
    mPainter.strokePath(inPath, QPen(Qt::white, 1, inStyle));
}

void Shot::ring(QPointF inCentre, qreal inRadius, Qt::PenStyle inStyle)
{
    outline(circle(inCentre, inRadius), inStyle);
}

void Shot::handle(QPointF inCentre)
{
    mPainter.fillPath(circle(inCentre, 3.2), kShadow);
    mPainter.fillPath(circle(inCentre, 2.5), Qt::white);
}

void Shot::pointer(QPointF inTip)
{
    // The tip is the origin, so the translation puts it exactly on inTip. The last point repeats
    // the first because pathOf does not close the outline.
    const QPolygonF arrow{{0, 0}, {0, 13}, {3.2, 10}, {5.4, 15}, {7.6, 14}, {5.4, 9.2}, {9.6, 9.2}, {0, 0}};
    const QPainterPath path = pathOf(arrow.translated(inTip));
    mPainter.strokePath(path, QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    mPainter.fillPath(path, Qt::white);
}

void Shot::click(QPointF inPoint, qreal inAt)
{
    // The ring exists only strictly within 0.15 of the loop after inAt. Meanwhile its radius grows
    // from 3 to 12 and its line thins from 2.8 to 0.3.
    if (const qreal spread = phase(inAt, inAt + 0.15); spread > 0 && spread < 1)
        mPainter.strokePath(circle(inPoint, 3 + 9 * spread), QPen(Qt::white, 2.5 * (1 - spread) + 0.3));
}

QPainterPath strokeThrough(const QList<QPointF>& inPoints)
{
    QPainterPath path(inPoints.first());
    // Inner points are control points, and the curve passes through the midpoints between them,
    // where neighbouring pieces share a direction. For (0, 0), (10, 10), (20, 0) it bends towards
    // (10, 10), reaches (15, 5) and goes straight to the end. The list must not be empty.
    for (qsizetype index = 1; index + 1 < inPoints.size(); ++index)
        path.quadTo(inPoints[index], (inPoints[index] + inPoints[index + 1]) / 2);
    path.lineTo(inPoints.last());
    return path;
}

QPainterPath pathOf(const QPolygonF& inPolygon)
{
    QPainterPath path;
    path.addPolygon(inPolygon);
    return path;
}

QImage tinted(const QImage& inPicture, const QColor& inColor, QPainter::CompositionMode inMode)
{
    QImage picture = inPicture;
    QPainter painter(&picture);
    painter.setCompositionMode(inMode);
    painter.fillRect(Scenery::kStage, inColor);
    painter.end();
    return picture;
}

QImage warped(const QImage& inPicture, QPointF inCentre, qreal inRadius, QPointF inPush, qreal inSwell)
{
    QImage picture = inPicture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPointF offset = QPointF(x, y) / Scenery::kDensity - inCentre;
            const qreal nearness = 1 - QPointF::dotProduct(offset, offset) / (inRadius * inRadius);
            if (nearness <= 0)
                continue;
            // Each pixel fetches its colour from where it came from, hence the minus below, so the
            // moved area gets no holes. The effect fades with the squared nearness: at half the
            // radius it is 0.75 * 0.75 = 0.56 of that at the centre.
            const QPointF shift = (inPush + offset * inSwell) * nearness * nearness * Scenery::kDensity;
            // Reading from inPicture rather than the copy keeps pixels already moved from being
            // moved again. A source outside the picture leaves the pixel as it was.
            if (const QPoint source = (QPointF(x, y) - shift).toPoint(); inPicture.valid(source))
                picture.setPixel(x, y, inPicture.pixel(source));
        }
    }
    return picture;
}
