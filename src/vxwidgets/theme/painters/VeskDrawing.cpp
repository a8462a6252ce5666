/*
 * Draws the shapes that the painters share: rectangles with separate corner radii, arrows, check
 * marks, edge lines and the faces of small glyph buttons. A rounded rectangle first has its radii
 * fitted to its size, and then goes one of two ways, depending on whether the painter has a pen.
 * Sides without rounding may be drawn past the rectangle, which relies on the painter's clip to
 * cut them off. Arrows and check marks both end as the same bent stroke of three points.
 */
#include <vxwidgets/theme/painters/VeskDrawing.h>

#include <QPainterPath>
#include <QStyle>

#include <array>
#include <cmath>

namespace {

// How far a fill without any rounded corner reaches past its rectangle on each side.
constexpr double kSquareFillBleed = 3;

// The check mark is designed on a grid of 16, with its points measured from the corner of its own box.
constexpr double kCheckMarkGrid = 16;
constexpr double kCheckMarkStroke = 2;
constexpr QSizeF kCheckMarkBox(11.99995, 8.179115);
constexpr std::array<QPointF, 3> kCheckMarkPoints{{{0.73125, 4.14313}, {4.36875, 7.48264}, {11.2687, 0.696475}}};

struct Corners
{
    double topLeft;
    double topRight;
    double bottomLeft;
    double bottomRight;

    /// Reduced by `inInset` and made to fit the rectangle.
    Corners fittedTo(const QRectF& inRect, double inInset = 0) const
    {
        // No radius may exceed half the shorter side, or neighbouring arcs would overlap. In a
        // rectangle of 30 by 24 a radius of 20 becomes 12. The lower bound of zero keeps the
        // limits of the clamp in order for a rectangle of negative size.
        const double limit = std::max(0.0, std::min(inRect.width(), inRect.height()) / 2);
        const auto fit = [&](double inRadius) { return std::clamp(inRadius - inInset, 0.0, limit); };
        return {fit(topLeft), fit(topRight), fit(bottomLeft), fit(bottomRight)};
    }

    double largest() const { return std::max({topLeft, topRight, bottomLeft, bottomRight}); }
    int roundedCount() const { return (topLeft > 0) + (topRight > 0) + (bottomLeft > 0) + (bottomRight > 0); }
    bool areEqual() const { return topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight; }

    /// Whether the two corners of one side are rounded alike and the other two are square.
    bool roundOneSide() const
    {
        const auto alike = [](double inFirst, double inSecond) { return inFirst > 0 && inFirst == inSecond; };
        return roundedCount() == 2
               && (alike(topLeft, bottomLeft) || alike(topRight, bottomRight) || alike(topLeft, topRight)
                   || alike(bottomLeft, bottomRight));
    }

    /// The rectangle with every side that has no rounded corner pushed out of sight.
    QRectF openSquareSides(const QRectF& inRect) const
    {
        // Twice the largest radius leaves room for a rounded corner to lie wholly outside. With 4
        // at both top corners and 0 at the bottom ones, only the bottom side moves, by 8.
        const auto overhang = [this](double inFirst, double inSecond) {
            return inFirst > 0 || inSecond > 0 ? 0 : 2 * largest();
        };
        return inRect.marginsAdded({overhang(topLeft, bottomLeft), overhang(topLeft, topRight),
                                    overhang(topRight, bottomRight), overhang(bottomLeft, bottomRight)});
    }
};

QPainterPath roundedPath(const QRectF& inRect, const Corners& inCorners)
{
    // The path starts behind the top left arc and runs clockwise, so that arc comes last and
    // closes the shape.
    QPainterPath path({inRect.left() + inCorners.topLeft, inRect.top()});
    // arcTo() first draws the straight edge up to the arc. `inInward` points from the corner into the rectangle.
    const auto turn = [&path](QPointF inCorner, QPointF inInward, double inRadius, double inStartAngle) {
        // The arc's square is spanned from the corner inwards. For the top right corner (100, 0)
        // and a radius of 10 it runs from (100, 0) to (80, 20), and normalized() turns the
        // negative width round. The arc then goes from the top, at 90 degrees, to the right, at 0.
        if (inRadius > 0)
            path.arcTo(QRectF(inCorner, inCorner + 2 * inRadius * inInward).normalized(), inStartAngle, -90);
        else
            path.lineTo(inCorner);
    };
    turn(inRect.topRight(), {-1, 1}, inCorners.topRight, 90);
    turn(inRect.bottomRight(), {-1, -1}, inCorners.bottomRight, 0);
    turn(inRect.bottomLeft(), {1, -1}, inCorners.bottomLeft, 270);
    turn(inRect.topLeft(), {1, 1}, inCorners.topLeft, 180);
    path.closeSubpath();
    return path;
}

void drawShape(QPainter* inPainter, const QRectF& inRect, const Corners& inCorners)
{
    if (inCorners.roundedCount() == 0)
        inPainter->drawRect(inRect);
    else if (inCorners.areEqual())
        inPainter->drawRoundedRect(inRect, inCorners.topLeft, inCorners.topLeft);
    else
        inPainter->drawPath(roundedPath(inRect, inCorners));
}

void drawOutlinedShape(QPainter* inPainter, const QRectF& inRect, const Corners& inCorners)
{
    const QPen& pen = inPainter->pen();
    // If just one side is rounded, the opposite edge goes out of sight and the outline stays open
    // there. Other mixes, a single rounded corner among them, keep their whole outline.
    const QRectF outline = insetByHalfPen(inCorners.roundOneSide() ? inCorners.openSquareSides(inRect) : inRect, pen);
    // The pen's middle runs along the outline, so the radius shrinks by half the pen to keep the
    // outer edge as asked. With a pen of 2 and a radius of 6, the path has a radius of 5 and the
    // outer edge 6.
    drawShape(inPainter, outline, inCorners.fittedTo(outline, pen.widthF() / 2));
}

void drawFilledShape(QPainter* inPainter, const QRectF& inRect, const Corners& inCorners)
{
    // A single radius for all corners will do where the unwanted roundings fall into the overhang.
    // With 4 on the left side only, the rectangle reaches 8 past its right edge, and the arcs
    // there begin 4 beyond it. Two diagonal corners or three rounded ones have no such side to
    // spare and may need a path.
    if (inCorners.roundedCount() == 0)
        inPainter->drawRect(inRect.marginsAdded(QMarginsF() + kSquareFillBleed));
    else if (inCorners.roundedCount() == 1 || inCorners.roundOneSide())
        inPainter->drawRoundedRect(inCorners.openSquareSides(inRect), inCorners.largest(), inCorners.largest());
    else
        drawShape(inPainter, inRect, inCorners);
}

QRectF centredIn(const QRectF& inRect, const QSizeF& inSize)
{
    QRectF box({}, inSize);
    box.moveCenter(inRect.center());
    return box;
}

/// Two strokes that meet in the middle point; their round caps make the joint.
void drawBentStroke(QPainter* inPainter, const QColor& inColor, double inWidth, const std::array<QPointF, 3>& inPoints)
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(QPen(inColor, inWidth, Qt::SolidLine, Qt::RoundCap));
    inPainter->drawLine(inPoints[0], inPoints[1]);
    inPainter->drawLine(inPoints[1], inPoints[2]);
}

} // namespace

QRectF insetByHalfPen(const QRectF& inRect, const QPen& inPen)
{
    // A stroke lies half on each side of its path, so a pen of 1 moves the path in by 0.5 to stay
    // within the rectangle.
    return inPen.style() == Qt::NoPen ? inRect : inRect.marginsRemoved(QMarginsF() + inPen.widthF() / 2);
}

void drawRoundedRectWithRadii(QPainter* inPainter, const QRectF& inRect, const VeskCornerRadii& inRadii)
{
    if (inRect.isEmpty())
        return;

    const Corners corners = Corners{double(inRadii.topLeft()), double(inRadii.topRight()), double(inRadii.bottomLeft()),
                                    double(inRadii.bottomRight())}
                                .fittedTo(inRect);
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    // The painter's own pen decides the way, so a caller sets pen and brush beforehand.
    if (inPainter->pen().style() == Qt::NoPen)
        drawFilledShape(inPainter, inRect, corners);
    else
        drawOutlinedShape(inPainter, inRect, corners);
}

void drawArrow(int inDirection, const QColor& inColor, const QSizeF& inSize, double inLineWidth, const QRect& inRect,
               QPainter* inPainter)
{
    const bool sideways = inDirection == Qt::LeftArrow || inDirection == Qt::RightArrow;
    // The round caps add half the line width at each end, so the points keep to a smaller box. A
    // size of 8 by 5 with a line of 1.5 leaves 6.5 by 3.5. The size is meant for an arrow pointing
    // up or down, and is turned for the other two.
    const QSizeF size = inSize - QSizeF(inLineWidth, inLineWidth);
    const QRectF box = centredIn(inRect, sideways ? size.transposed() : size);
    const auto chevron = [&](QPointF inFrom, QPointF inTip, QPointF inTo) {
        drawBentStroke(inPainter, inColor, inLineWidth, {inFrom, inTip, inTo});
    };

    // A direction other than these four draws nothing.
    switch (inDirection) {
    case Qt::UpArrow:
        return chevron(box.bottomLeft(), {box.center().x(), box.top()}, box.bottomRight());
    case Qt::DownArrow:
        return chevron(box.topLeft(), {box.center().x(), box.bottom()}, box.topRight());
    case Qt::LeftArrow:
        return chevron(box.topRight(), {box.left(), box.center().y()}, box.bottomRight());
    case Qt::RightArrow:
        return chevron(box.topLeft(), {box.right(), box.center().y()}, box.bottomLeft());
    }
}

void drawCheckMark(QPainter* inPainter, const QRectF& inRect, const QColor& inColor)
{
    if (inRect.isEmpty())
        return;

    // The shorter side sets the scale, so the mark keeps its proportions. In 24 by 32 a unit is
    // 1.5 and the stroke 3 wide.
    const double unit = std::min(inRect.width(), inRect.height()) / kCheckMarkGrid;
    const QPointF origin = centredIn(inRect, kCheckMarkBox * unit).topLeft();
    std::array points = kCheckMarkPoints;
    for (QPointF& point : points)
        point = origin + point * unit;
    drawBentStroke(inPainter, inColor, kCheckMarkStroke * unit, points);
}

void drawBottomLine(QPainter* inPainter, const QRect& inRect, const QColor& inColor, int inWidth)
{
    drawEdgeLine(inPainter, inRect, Qt::BottomEdge, inColor, inWidth);
}

void drawEdgeLine(QPainter* inPainter, const QRect& inRect, Qt::Edge inEdge, const QColor& inColor, int inWidth)
{
    if (inWidth <= 0 || inRect.isEmpty())
        return;

    const double pixelRatio = inPainter->device()->devicePixelRatio();
    // A cosmetic pen counts in device pixels and ignores the painter's scaling. Rounding up gives
    // whole pixels: a width of 1 at a ratio of 1.5 becomes 2.
    QPen pen(inColor, std::ceil(inWidth * pixelRatio));
    pen.setCosmetic(true);
    // The inset is in logical units, so the pen's width is divided by the ratio again: 2 / 1.5 / 2
    // is about 0.67.
    const QRectF line = QRectF(inRect).marginsRemoved(QMarginsF() + pen.widthF() / pixelRatio / 2);

    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(pen);
    switch (inEdge) {
    case Qt::TopEdge:
        return inPainter->drawLine(line.topLeft(), line.topRight());
    case Qt::LeftEdge:
        return inPainter->drawLine(line.topLeft(), line.bottomLeft());
    case Qt::RightEdge:
        return inPainter->drawLine(line.topRight(), line.bottomRight());
    case Qt::BottomEdge:
        return inPainter->drawLine(line.bottomLeft(), line.bottomRight());
    }
}

void drawGlyphButtonFace(QPainter* inPainter, const QRect& inRect, const QColor& inInk, bool inPressed, int inRadius)
{
    constexpr int kHoverAlpha = 40;
    constexpr int kPressedAlpha = 80;
    QColor face = inInk;
    // This replaces any transparency of the ink. There is no look for a button at rest: whatever
    // is not pressed gets the hover tint.
    face.setAlpha(inPressed ? kPressedAlpha : kHoverAlpha);
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(face);
    inPainter->drawRoundedRect(inRect, inRadius, inRadius);
}

QRect glyphButtonBox(const QRect& inButton)
{
    constexpr int kGlyphShare = 2;
    constexpr int kLeastSide = 7;
    // Setting the lowest bit makes the side odd, so the glyph has a middle pixel. A button of 20
    // by 16 gives 8, then 9. One of 10 by 10 gives 5 and is raised to 7, and a button smaller than
    // 7 is overhung by its box.
    const int side = std::max(kLeastSide, (std::min(inButton.width(), inButton.height()) / kGlyphShare) | 1);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), inButton);
}
