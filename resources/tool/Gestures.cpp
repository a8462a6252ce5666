/*
 * Draws the moments of short animations that show what an editing tool does. A gesture is called
 * anew for each frame and paints all of it from the Shot's time, so it keeps nothing from one
 * frame to the next. Most put down the picture before the edit, reveal the edited one through a
 * brush or a mask, and add rings, handles and the pointer last so that these stay on top.
 * findGesture() gives the caller the function for a name.
 */
#include "Gestures.h"

#include "Scenery.h"
#include "Shot.h"

#include <QHash>

using namespace Scenery;

namespace {

// Where the pointer starts out in the gestures that move it to a target first.
constexpr QPointF kRest(120, 104);
const QColor kMaskColor(226, 52, 96, 150);
const QColor kSelectionColor(30, 130, 255, 140);
const QColor kBackdrop(0x262626);

QImage masked()
{
    return tinted(landscape(), kMaskColor);
}

QImage atDusk()
{
    return tinted(landscape(), QColor(0xf59a78), QPainter::CompositionMode_Multiply);
}

Shot::Shape filled(const QPainterPath& inPath, qreal inOpacity = 1)
{
    // The path and the opacity are captured by value, so the shape can outlive the arguments.
    return [=](QPainter& ioMask) {
        ioMask.setOpacity(inOpacity);
        ioMask.fillPath(inPath, Qt::black);
    };
}

QPainterPath grown(const QPainterPath& inPath, qreal inMargin)
{
    // Half of a stroke falls inside the outline, so the pen is twice as wide as the margin: a
    // margin of 5 takes a pen of 10.
    return inPath.united(QPainterPathStroker(QPen(Qt::black, 2 * inMargin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
                             .createStroke(inPath));
}

QImage maskedBy(const QPainterPath& inPath, int inSoftness = 0)
{
    return paint([&](QPainter& ioPainter) {
        ioPainter.drawImage(0, 0, landscape());
        QColor layer = kMaskColor;
        // A soft mask is a pile of inSoftness thin layers, each a unit wider than the last. For 12
        // the alpha is 150 * 3 / 24 = 18, and twelve such layers add up to about 149 in the
        // middle, close to the 150 of a hard mask. The outermost rim gets one layer and is
        // faintest.
        if (inSoftness > 0)
            layer.setAlpha(layer.alpha() * 3 / (2 * inSoftness));
        ioPainter.fillPath(inPath, layer);
        for (int margin = 1; margin < inSoftness; ++margin)
            ioPainter.fillPath(grown(inPath, margin), layer);
    });
}

void brush(Shot& ioShot, const QImage& inBefore, const QImage& inAfter, const QPainterPath& inPath, qreal inRadius)
{
    ioShot.show(inBefore);
    // brushIn() paints the stroke so far and returns where the brush is, so the ring is drawn over
    // the paint.
    ioShot.ring(ioShot.brushIn(inAfter, inPath, inRadius), inRadius);
}

QPainterPath acrossTheSky()
{
    return strokeThrough({{24, 22}, {120, 8}, {236, 24}, {130, 44}, {36, 46}});
}

void adjustmentBrush(Shot& ioShot)
{
    const QImage sunlit = tinted(landscape(), QColor(255, 214, 120, 200), QPainter::CompositionMode_Overlay);
    brush(ioShot, landscape(), sunlit, strokeThrough({{78, 104}, {150, 96}, {236, 108}, {160, 124}, {84, 124}}), 15);
}

void maskingBrush(Shot& ioShot)
{
    brush(ioShot, landscape(), masked(), acrossTheSky(), 17);
}

void edgeAwareBrush(Shot& ioShot)
{
    // The wide brush strays over the edge of the sky, but the picture it reveals is masked within
    // the sky alone, so the mask stops at the edge.
    brush(ioShot, landscape(), maskedBy(skyShape()),
          strokeThrough({{16, 52}, {56, 56}, {92, 30}, {136, 56}, {222, 52}}), 24);
}

void blurMask(Shot& ioShot)
{
    brush(ioShot, maskedBy(grown(balloonShape(), 5)), maskedBy(balloonShape(), 12), grown(balloonShape(), 5), 10);
}

void chiselMask(Shot& ioShot)
{
    // The mask starts 6 units too large and is cut back to the balloon. The brush follows an
    // outline halfway between, at 3.
    brush(ioShot, maskedBy(grown(balloonShape(), 6)), maskedBy(balloonShape()), grown(balloonShape(), 3), 9);
}

void refineMask(Shot& ioShot)
{
    // The points are relative to the tree's centre, and the first is repeated to close the shape.
    const QPainterPath rough =
        pathOf(QPolygonF({{-22, 26}, {-16, -4}, {0, -32}, {16, -4}, {22, 26}, {-22, 26}}).translated(kTreeCentre));
    brush(ioShot, maskedBy(rough), maskedBy(treeShape()), rough, 11);
}

void retouchBrush(Shot& ioShot)
{
    brush(ioShot, portrait(true), portrait(false), pathOf(kBlemishes).translated(kFaceCentre), 6);
}

void cloneStamp(Shot& ioShot)
{
    // The same offset places the copied tree, the stroke and the dashed ring, so the ring stays on
    // the spot in the original that is being copied.
    const QPointF offset(64, 4);
    const QImage copied = paint([&](QPainter& ioPainter) {
        ioPainter.drawImage(0, 0, landscape());
        ioPainter.translate(offset);
        drawTree(ioPainter);
    });
    const QPainterPath stroke =
        strokeThrough({{0, -20}, {12, -2}, {-18, 4}, {22, 16}, {-8, 18}}).translated(kTreeCentre + offset);
    ioShot.show(landscape());
    const QPointF brushAt = ioShot.brushIn(copied, stroke, 15);
    ioShot.ring(brushAt, 15);
    ioShot.ring(brushAt - offset, 15, Qt::DashLine);
}

void healingBrush(Shot& ioShot)
{
    const QPointF spot = kDustSpots[1];
    // Until 0.4 this stays exactly on the spot, and the comparison below relies on that to tell
    // the approach of the pointer from the move to the source.
    const QPointF source = ioShot.travel(spot, spot + QPointF(26, -6), 0.4, 0.7);
    ioShot.show(landscape(Balloon | Tree | Dust));
    if (ioShot.phase(0.3, 0.4) > 0) {
        // A stroke one unit long under a radius of 8 works as a single dab.
        ioShot.brushIn(landscape(), pathOf({spot, spot + QPointF(1, 0)}), 8, 0.4, 0.5);
        ioShot.ring(spot, 8);
    }
    ioShot.click(spot, 0.28);
    if (source != spot) {
        ioShot.ring(source, 8, Qt::DashLine);
        ioShot.pointer(source);
    } else {
        ioShot.pointer(ioShot.travel(kRest, spot, 0, 0.28));
    }
}

/// Marks the sign with a stroke, after which it fades away.
void erase(Shot& ioShot, const QPainterPath& inStroke, const QColor& inMark)
{
    const QImage& before = landscape(Balloon | Tree | Sign);
    ioShot.show(before);
    const QPointF brushAt = ioShot.brushIn(tinted(before, inMark), inStroke.translated(kSignCentre), 10, 0.1, 0.5);
    // The clean landscape fades in over both the sign and its mark, after the stroke has ended at
    // 0.5. The ring comes after it so as not to be covered.
    ioShot.show(landscape(), ioShot.phase(0.58, 0.75));
    ioShot.ring(brushAt, 10);
}

void eraser(Shot& ioShot)
{
    erase(ioShot, strokeThrough({{0, -11}, {0, 12}}), kMaskColor);
}

void generativeEraser(Shot& ioShot)
{
    erase(ioShot, strokeThrough({{-6, -12}, {14, -8}, {-10, 0}, {8, 6}, {0, 12}}), kSelectionColor);
}

void linearGradient(Shot& ioShot)
{
    const QPointF start(120, 14);
    // The end begins one unit below the start. The gradient thus has a length from the first
    // frame, and the loop below can tell the two points apart.
    const QPointF end = ioShot.travel(start + QPointF(0, 1), {120, 86});
    ioShot.show(landscape());
    ioShot.showThrough(atDusk(), [&](QPainter& ioMask) {
        QLinearGradient fade(start, end);
        fade.setStops({{0, Qt::black}, {1, Qt::transparent}});
        ioMask.fillRect(kStage, fade);
    });
    for (const QPointF point : {start, end}) {
        // Both lines cross the whole stage: solid where the effect is full, dashed where it has
        // faded to nothing.
        ioShot.outline(pathOf({QPointF(0, point.y()), QPointF(kStage.width(), point.y())}),
                       point == start ? Qt::SolidLine : Qt::DashLine);
        ioShot.handle(point);
    }
    ioShot.pointer(end);
}

void radialGradient(Shot& ioShot)
{
    // Starts at 4 and grows to 48, so the gradient does not begin with an empty circle.
    const qreal radius = 4 + 44 * ioShot.phase();
    ioShot.show(landscape());
    ioShot.showThrough(tinted(landscape(), QColor(10, 14, 40, 150)), [&](QPainter& ioMask) {
        QRadialGradient fade(kBalloonCentre, radius);
        // The effect lies outside the circle: none up to 0.6 of the radius, full from the edge
        // outwards. With a radius of 48 the inner 28.8 stay clear, which is where the solid ring
        // goes.
        fade.setStops({{0.6, Qt::transparent}, {1, Qt::black}});
        // While the circle is small, nearly all of the stage is outside it. Fading the effect in
        // keeps the first frames from turning dark at once.
        ioMask.setOpacity(ioShot.phase(0.1, 0.2));
        ioMask.fillRect(kStage, fade);
    });
    ioShot.ring(kBalloonCentre, radius * 0.6);
    ioShot.ring(kBalloonCentre, radius, Qt::DashLine);
    // The factors 0.7 and 0.7 make a length of about 0.99, so the pointer sits on the dashed ring.
    ioShot.pointer(kBalloonCentre + QPointF(-0.7, 0.7) * radius);
}

void lineMask(Shot& ioShot)
{
    const QPolygonF corners{{52, 74}, {92, 46}, {122, 72}, {96, 92}, {52, 74}};
    // The four edges follow one another from 0.05 to 0.69, and the mask begins to show at 0.7.
    constexpr qreal kEdgeTime = 0.16;
    ioShot.show(landscape());
    ioShot.showThrough(masked(), filled(pathOf(corners), ioShot.phase(0.7, 0.8)));

    QPolygonF drawn{corners.first()};
    // An edge is added once the one before it has reached its corner exactly, so the line ends at
    // the edge still being drawn. At 0.3 the first edge is done and the second under way, which
    // makes three points.
    for (int edge = 0; edge + 1 < corners.size() && drawn.last() == corners[edge]; ++edge)
        drawn << ioShot.travel(corners[edge], corners[edge + 1], 0.05 + edge * kEdgeTime,
                               0.05 + (edge + 1) * kEdgeTime);
    ioShot.outline(pathOf(drawn));
    for (const QPointF corner : std::as_const(drawn))
        ioShot.handle(corner);
    ioShot.pointer(drawn.last());
}

/// Points at a region, which lights up, and clicks to apply an effect to it.
void pickRegion(Shot& ioShot, const QPainterPath& inRegion, QPointF inPoint, const QImage& inAfter)
{
    ioShot.show(landscape());
    // The pointer arrives at 0.35 as the region lights up, clicks at 0.52, and from 0.55 the
    // effect covers the highlight in the same region.
    ioShot.showThrough(tinted(landscape(), kSelectionColor), filled(inRegion, ioShot.phase(0.3, 0.36)));
    ioShot.showThrough(inAfter, filled(inRegion, ioShot.phase(0.55, 0.65)));
    ioShot.click(inPoint, 0.52);
    ioShot.pointer(ioShot.travel(kRest, inPoint, 0.05, 0.35));
}

void quickMask(Shot& ioShot)
{
    const QColor keep(60, 210, 110, 210);
    ioShot.show(landscape());
    const QPointF first =
        ioShot.brushIn(tinted(landscape(), keep), strokeThrough({{40, 96}, {120, 80}, {210, 104}}), 5, 0.05, 0.3);
    const QPointF second = ioShot.brushIn(masked(), strokeThrough({{210, 34}, {130, 6}, {54, 36}}), 5, 0.35, 0.6);
    // The finished mask is shown over the whole picture and so hides both strokes.
    ioShot.show(maskedBy(skyShape()), ioShot.phase(0.65, 0.75));
    // The ring jumps to the second stroke at 0.33, in the pause between the first, which ends at
    // 0.3, and the second, which begins at 0.35.
    ioShot.ring(ioShot.phase(0.33, 0.35) > 0 ? second : first, 5);
}

void liquify(Shot& ioShot, QPointF inCentre, QPointF inPush, qreal inSwell)
{
    constexpr qreal kRadius = 36;
    // Push and swell grow together. Pushing uses the vector with no swell, while bloat and pinch
    // pass an empty vector with a swell above or below 0.
    const QPointF push = inPush * ioShot.phase();
    ioShot.show(warped(landscape(), inCentre + push, kRadius, push, inSwell * ioShot.phase()));
    ioShot.ring(inCentre + push, kRadius);
    ioShot.handle(inCentre + push);
}

void retouchPortrait(Shot& ioShot)
{
    ioShot.show(portrait(true));
    ioShot.show(tinted(portrait(false), QColor(255, 240, 220, 70), QPainter::CompositionMode_Overlay),
                ioShot.phase(0.45, 0.7));
    // The four brackets close in on the face, from 60 units off its centre to 38.
    const qreal reach = 60 - 22 * ioShot.phase(0.1, 0.35);
    for (const QPointF side : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
        // The signs of a side serve twice: they place the corner, and they turn its two arms of 10
        // units back towards the face.
        const QPointF corner = kFaceCentre + side * reach;
        ioShot.outline(pathOf({corner - QPointF(side.x() * 10, 0), corner, corner - QPointF(0, side.y() * 10)}));
    }
}

void frameWithHandles(Shot& ioShot, const QPolygonF& inCorners)
{
    ioShot.outline(pathOf(inCorners));
    for (const QPointF corner : inCorners)
        ioShot.handle(corner);
}

void crop(Shot& ioShot)
{
    // The top left corner is dragged first, and the bottom right one from 0.5. The pointer crosses
    // between them from 0.35 to 0.5, and since it takes its ends from this rectangle it stays on
    // the moving corner.
    const QRectF kept(ioShot.travel({6, 6}, {76, 12}, 0.05, 0.35), ioShot.travel({234, 129}, {212, 108}, 0.5, 0.8));
    ioShot.show(tinted(landscape(), QColor(0, 0, 0, 150)));
    // The whole picture is darkened first, and the kept part is then drawn over it at full
    // brightness.
    ioShot.showThrough(landscape(), filled(pathOf(kept)));
    ioShot.painter().setPen(QPen(QColor(255, 255, 255, 130), 0.5));
    for (const qreal third : {1 / 3.0, 2 / 3.0}) {
        // A point a third or two thirds down the diagonal gives both a vertical and a horizontal
        // line of the grid.
        const QPointF at = kept.topLeft() + QPointF(kept.width(), kept.height()) * third;
        ioShot.painter().drawLines(
            {QLineF(at.x(), kept.top(), at.x(), kept.bottom()), QLineF(kept.left(), at.y(), kept.right(), at.y())});
    }
    frameWithHandles(ioShot, kept);
    ioShot.pointer(ioShot.travel(kept.topLeft(), kept.bottomRight(), 0.35, 0.5));
}

/// Draws the landscape as a small print, and returns its corners.
QPolygonF placePhoto(Shot& ioShot, QPointF inCentre, qreal inScale, qreal inDegrees = 0)
{
    QTransform placement;
    // Points go through these steps from last to first: the middle of the stage moves to the
    // origin, is scaled and turned there, and then goes to inCentre. In another order the photo
    // would swing around a corner.
    placement.translate(inCentre.x(), inCentre.y())
        .rotate(inDegrees)
        .scale(inScale, inScale)
        .translate(-kStage.center().x(), -kStage.center().y());
    ioShot.painter().setTransform(placement);
    ioShot.show(landscape());
    // The outlines and handles that follow are drawn in stage units, so they do not shrink with
    // the photo.
    ioShot.painter().resetTransform();
    return placement.map(QPolygonF(kStage));
}

void transformLayer(Shot& ioShot)
{
    ioShot.painter().fillRect(kStage, kBackdrop);
    const QPolygonF corners =
        placePhoto(ioShot, kStage.center(), 0.4 + 0.25 * ioShot.phase(0.1, 0.4), -9 * ioShot.phase(0.5, 0.75));
    frameWithHandles(ioShot, corners);
    // The corners run clockwise from the top left, so number 2 is the bottom right.
    ioShot.pointer(corners[2]);
}

void zoomAndPan(Shot& ioShot)
{
    const qreal scale = 1 + 1.2 * ioShot.phase(0.25, 0.4);
    const QPointF grip = ioShot.travel(kBalloonCentre, kBalloonCentre + QPointF(-40, 16), 0.55, 0.75);
    // The photo's centre is set so that the balloon's centre lands on the grip at any scale. The
    // zoom therefore grows around the pointer, and the pan afterwards carries the balloon along
    // with it.
    placePhoto(ioShot, grip + (kStage.center() - kBalloonCentre) * scale, scale);
    ioShot.click(grip, 0.2);
    ioShot.pointer(ioShot.travel(kRest, grip, 0, 0.2));
}

void typeText(Shot& ioShot)
{
    const QString text = "Up and away";
    QFont font("Public Sans");
    font.setPixelSize(19);
    font.setBold(true);
    // Halfway through, 11 * 0.5 rounds to 6 letters, which gives "Up and".
    const QString typed = text.left(qRound(qreal(text.size()) * ioShot.phase(0.15, 0.7)));
    const QRectF box(84, 96, 134, 28);
    QPainterPath letters;
    letters.addText(box.bottomLeft() + QPointF(7, -8), font, typed);

    ioShot.show(landscape());
    ioShot.painter().fillPath(letters, Qt::white);
    // The caret stands behind the letters typed so far, and at the start of the box before the
    // first one.
    ioShot.painter().fillRect(
        QRectF(box.left() + 8 + QFontMetricsF(font).horizontalAdvance(typed), box.top() + 5, 1, 18), Qt::white);
    frameWithHandles(ioShot, box);
}

/// Sends small copies of the photo off to the given places.
void sendCopies(Shot& ioShot, const QList<std::pair<QPointF, qreal>>& inCopies, Qt::PenStyle inTrail)
{
    const QPointF origin(66, 67);
    ioShot.painter().fillRect(kStage, kBackdrop);
    for (qreal start = 0.1; const auto& [place, scale] : inCopies) {
        // A copy sets off 0.15 after the one before and travels for 0.3, so the first three move
        // from 0.1, 0.25 and 0.4 and the last arrives at 0.7.
        const QPointF at = ioShot.travel(origin, place, start, start + 0.3);
        ioShot.painter().strokePath(pathOf({origin, at}), QPen(Qt::gray, 1, inTrail));
        ioShot.outline(pathOf(placePhoto(ioShot, at, scale)));
        start += 0.15;
    }
    // The original is drawn last, so it hides the copies that have not left yet and the inner ends
    // of their trails.
    ioShot.outline(pathOf(placePhoto(ioShot, origin, 0.42)));
}

} // namespace

Gesture findGesture(const QString& inName)
{
    // Built on the first call. The names must match the manifest's sources exactly, and several
    // share one function with other arguments.
    static const QHash<QString, Gesture> kGestures{
        {"adjustment-brush", adjustmentBrush},
        {"bloat", [](Shot& ioShot) { liquify(ioShot, kBalloonCentre, {}, 0.55); }},
        {"blur-mask", blurMask},
        {"chisel-mask", chiselMask},
        {"clone-stamp", cloneStamp},
        {"crop", crop},
        {"edge-aware-brush", edgeAwareBrush},
        {"eraser", eraser},
        {"export",
         [](Shot& ioShot) {
             sendCopies(ioShot, {{{182, 36}, 0.32}, {{182, 82}, 0.22}, {{182, 113}, 0.13}}, Qt::NoPen);
         }},
        {"generative-eraser", generativeEraser},
        {"healing-brush", healingBrush},
        {"line-mask", lineMask},
        {"linear-gradient", linearGradient},
        {"mask-object", [](Shot& ioShot) { pickRegion(ioShot, balloonShape(), kBalloonCentre, masked()); }},
        {"mask-region",
         [](Shot& ioShot) {
             pickRegion(ioShot, skyShape(), {112, 26}, masked());
         }},
        {"masking-brush", maskingBrush},
        {"pinch", [](Shot& ioShot) { liquify(ioShot, kBalloonCentre, {}, -1.0); }},
        {"portrait", retouchPortrait},
        {"push",
         [](Shot& ioShot) {
             liquify(ioShot, {92, 52}, {4, -17}, 0);
         }},
        {"quick-mask", quickMask},
        {"radial-gradient", radialGradient},
        {"recolour-object",
         [](Shot& ioShot) { pickRegion(ioShot, treeShape(), kTreeCentre, tinted(landscape(), QColor(0xe0842e))); }},
        {"recolour-region",
         [](Shot& ioShot) {
             pickRegion(ioShot, skyShape(), {112, 26}, atDusk());
         }},
        {"refine-mask", refineMask},
        {"retouch-brush", retouchBrush},
        {"share",
         [](Shot& ioShot) {
             sendCopies(ioShot, {{{182, 26}, 0.2}, {{200, 67}, 0.2}, {{182, 108}, 0.2}}, Qt::DashLine);
         }},
        {"text", typeText},
        {"transform", transformLayer},
        {"zoom-and-pan", zoomAndPan},
    };
    // An unknown name gives an empty Gesture, which the caller must test before calling it.
    return kGestures.value(inName);
}
