#pragma once

// The strokes that all controls share. None reads the theme, and each leaves the painter's state as it found it.

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskCornerRadii.h>

#include <QPainter>

/// Saves a painter's state, and restores it at the end of the scope.
class VeskPainterGuard
{
public:
    [[nodiscard]] explicit VeskPainterGuard(QPainter* inPainter)
        : mPainter(inPainter)
    {
        mPainter->save();
    }
    ~VeskPainterGuard() { mPainter->restore(); }
    Q_DISABLE_COPY_MOVE(VeskPainterGuard)

private:
    QPainter* mPainter;
};

/// The rectangle along which the pen must run for its stroke to stay just inside `inRect`.
VXWIDGETS_EXPORT QRectF insetByHalfPen(const QRectF& inRect, const QPen& inPen);

/// Draws an antialiased rectangle with the painter's pen and brush, each corner rounded by its own radius.
///
/// A shape that is rounded on one side only is taken to continue into a neighbour: it runs past `inRect` on the
/// opposite side, so that no seam or outline shows there. So does a square fill without a pen, on all sides. Clip the
/// painter where the widget's own edge does not.
VXWIDGETS_EXPORT void drawRoundedRectWithRadii(QPainter* inPainter, const QRectF& inRect,
                                               const VeskCornerRadii& inRadii);

inline void drawRoundedRectWithRadii(QPainter* inPainter, const QRectF& inRect, int inTopLeft, int inTopRight,
                                     int inBottomLeft, int inBottomRight)
{
    drawRoundedRectWithRadii(inPainter, inRect, {inTopLeft, inTopRight, inBottomLeft, inBottomRight});
}

/// Draws an open chevron centred in `inRect`. `inDirection` is a Qt::ArrowType; `inSize` is that of a chevron that
/// points up or down, stroke included.
VXWIDGETS_EXPORT void drawArrow(int inDirection, const QColor& inColor, const QSizeF& inSize, double inLineWidth,
                                const QRect& inRect, QPainter* inPainter);

/// Draws a check mark centred in `inRect` and scaled to it.
VXWIDGETS_EXPORT void drawCheckMark(QPainter* inPainter, const QRectF& inRect, const QColor& inColor);

/// Draws a line along the inside of the bottom edge, rounded up to whole device pixels so that it is crisp.
VXWIDGETS_EXPORT void drawBottomLine(QPainter* inPainter, const QRect& inRect, const QColor& inColor, int inWidth);
/// The same along the inside of any edge.
VXWIDGETS_EXPORT void drawEdgeLine(QPainter* inPainter, const QRect& inRect, Qt::Edge inEdge, const QColor& inColor,
                                   int inWidth);

/// Draws the face that a small glyph button, a sub-window's or a tab's close button, shows under the mouse or held
/// down: a rounded plate in the glyph's own colour, faint enough that the glyph still reads on it and on whatever lies
/// below.
VXWIDGETS_EXPORT void drawGlyphButtonFace(QPainter* inPainter, const QRect& inRect, const QColor& inInk, bool inPressed,
                                          int inRadius);
/// The square in which such a button's glyph stands: half the button, and of an odd side, so that the two strokes of
/// a cross meet in one pixel.
VXWIDGETS_EXPORT QRect glyphButtonBox(const QRect& inButton);
