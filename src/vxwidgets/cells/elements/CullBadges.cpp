/*
 * Places, draws and hit-tests the round badges on a picture: one for kept or rejected at the top
 * right, and a row of traits at the bottom left. Positions come from the picture's rectangle
 * alone, and no state is held between calls. Drawing and hit-testing of traits go through the same
 * table and the same badgeRect(), so a badge is found where it was painted. Marks are given as
 * fractions of the badge and turned into points by Grid.
 */
#include <vxwidgets/cells/elements/CullBadges.h>

#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr qreal kDiameter = 18;
constexpr qreal kMargin = 4;
// Distance between the left edges of neighbouring trait badges; with a diameter of 18 it leaves a
// gap of 4, so no two of them overlap.
constexpr qreal kTraitPitch = 22;

constexpr QColor kKeptFill(60, 168, 86);
constexpr QColor kRejectedFill(214, 61, 61);
constexpr QColor kTraitFill(230, 138, 42);
constexpr QColor kManualInk(31, 31, 31);

/// Turns fractions of a rectangle's width and height into points.
struct Grid
{
    QPointF operator()(qreal inX, qreal inY) const
    {
        return {box.left() + inX * box.width(), box.top() + inY * box.height()};
    }

    QRectF box;
};

// An inset of 5.04 in a badge of 18 leaves a square of 7.92 for the mark.
Grid gridWithin(const QRectF& inRect, qreal inInset)
{
    return {inRect.adjusted(inInset, inInset, -inInset, -inInset)};
}

QPen roundPen(const QColor& inColor, qreal inWidth, Qt::PenJoinStyle inJoin = Qt::RoundJoin)
{
    return {inColor, inWidth, Qt::SolidLine, Qt::RoundCap, inJoin};
}

// Leaves antialiasing on and the brush empty for the mark that follows, so callers wrap it in
// save() and restore(). With the fill still set, the open lid path in drawClosedEyes() would be
// filled as well.
void drawDisc(QPainter& ioPainter, const QRectF& inRect, const QColor& inFill, const QColor& inOutline)
{
    ioPainter.setRenderHint(QPainter::Antialiasing);
    ioPainter.setPen(QPen(inOutline, 1.5));
    ioPainter.setBrush(inFill);
    ioPainter.drawEllipse(inRect);
    ioPainter.setBrush(Qt::NoBrush);
}

/// A head and shoulders between the corners of a focus frame.
void drawOutOfFocus(QPainter& ioPainter, const QRectF& inRect)
{
    const Grid at{inRect};
    QPainterPath corners;
    // Each pass of the inner loop adds one open corner: along the side to the corner point, then
    // along the top or bottom. In a badge of 18 the arms run from about 3.7 to 6.0.
    for (const auto& [x, innerX] : {std::pair(0.206, 0.333), std::pair(0.794, 0.667)}) {
        for (const auto& [y, innerY] : {std::pair(0.206, 0.333), std::pair(0.794, 0.667)})
            corners.addPolygon(QPolygonF{at(x, innerY), at(x, y), at(innerX, y)});
    }
    ioPainter.strokePath(corners, roundPen(Qt::white, 1.25));

    const qreal head = 0.119 * inRect.width();
    const QPointF shoulders(0.183 * inRect.width(), 0.183 * inRect.width());
    ioPainter.setPen(Qt::NoPen);
    ioPainter.setBrush(Qt::white);
    ioPainter.drawEllipse(at(0.5, 0.367), head, head);
    // Angles are in sixteenths of a degree, so this is the upper half of a circle. In a badge of
    // 18 its top lies near 9.8, about one pixel below the head, which ends near 8.8.
    ioPainter.drawChord(QRectF(at(0.5, 0.728) - shoulders, at(0.5, 0.728) + shoulders), 0, 180 * 16);
}

/// A lowered lid with three lashes.
void drawClosedEyes(QPainter& ioPainter, const QRectF& inRect)
{
    const Grid at = gridWithin(inRect, 3.6);
    QPainterPath lid(at(0.04, 0.34));
    // A quadratic curve passes only halfway to its control point: its lowest point is at (0.34 +
    // 0.82) / 2 = 0.58, which is where the middle lash starts.
    lid.quadTo(at(0.5, 0.82), at(0.96, 0.34));

    ioPainter.setPen(roundPen(Qt::white, 1.4, Qt::BevelJoin));
    ioPainter.drawPath(lid);
    ioPainter.drawLine(at(0.27, 0.52), at(0.19, 0.76));
    ioPainter.drawLine(at(0.5, 0.58), at(0.5, 0.86));
    ioPainter.drawLine(at(0.73, 0.52), at(0.81, 0.76));
}

struct Trait
{
    QRectF badgeRect(const QRectF& inImageRect) const
    {
        // In a picture with left 0 and bottom 200, place 1 begins at x = 0 + 4 + 22 = 26 and y =
        // 200 - 4 - 18 = 178.
        return {inImageRect.left() + kMargin + kTraitPitch * place, inImageRect.bottom() - kMargin - kDiameter,
                kDiameter, kDiameter};
    }

    BrowserItemCullTrait bit;
    // A fixed slot counted from the left; a trait keeps it even when the one before it is not set,
    // so badges do not move.
    int place;
    void (*drawGlyph)(QPainter&, const QRectF&);
};

constexpr std::array kTraits{
    Trait{BrowserItemCullTraitOutOfFocus, 0, drawOutOfFocus},
    Trait{BrowserItemCullTraitClosedEyes, 1, drawClosedEyes},
};

} // namespace

QRectF cullBadgeRectForPreview(const QRectF& inImageRect)
{
    return {inImageRect.right() - kMargin - kDiameter, inImageRect.top() + kMargin, kDiameter, kDiameter};
}

QString cullBadgeToolTip(bool inRejected, bool inManual)
{
    if (!inManual) {
        return inRejected ? QCoreApplication::translate("BItemPixmap", "Automatically Rejected")
                          : QCoreApplication::translate("BItemPixmap", "Automatically Kept");
    }
    const QString state = inRejected ? QCoreApplication::translate("BItemPixmap", "Manually Rejected")
                                     : QCoreApplication::translate("BItemPixmap", "Manually Kept");
    // Only a manual decision can be reset, so only its tool tip carries this second line.
    return state + u'\n' + QCoreApplication::translate("BItemPixmap", "Alt-click to reset to automatic");
}

void drawCullBadge(QPainter& ioPainter, const QRectF& inBadgeRect, bool inRejected, bool inManual)
{
    // Colour of both outline and mark: dark for a manual decision, white for an automatic one. The
    // fill alone tells kept from rejected.
    const QColor ink = inManual ? kManualInk : QColor(Qt::white);
    const Grid at = gridWithin(inBadgeRect, 5.04);

    ioPainter.save();
    drawDisc(ioPainter, inBadgeRect, inRejected ? kRejectedFill : kKeptFill, ink);
    // Has to follow drawDisc(), which sets a pen of its own.
    ioPainter.setPen(roundPen(ink, 2));
    if (inRejected) {
        ioPainter.drawLine(at(0, 0), at(1, 1));
        ioPainter.drawLine(at(1, 0), at(0, 1));
    } else {
        ioPainter.drawPolyline(QPolygonF{at(0, 0.55), at(0.38, 1), at(1, 0)});
    }
    ioPainter.restore();
}

int cullTraitBadgeAt(const QRectF& inImageRect, int inTraits, const QPointF& inPos, QRectF& outBadgeRect)
{
    for (const Trait& trait : kTraits) {
        // Written for each trait tried, hit or not, which is why it is cleared after the loop. The
        // whole square counts as a hit, including the corners outside the disc.
        outBadgeRect = trait.badgeRect(inImageRect);
        if ((inTraits & trait.bit) && outBadgeRect.contains(inPos))
            return trait.bit;
    }
    outBadgeRect = {};
    return 0;
}

void drawCullTraitBadges(QPainter& ioPainter, const QRectF& inImageRect, int inTraits)
{
    for (const Trait& trait : kTraits) {
        if (!(inTraits & trait.bit))
            continue;
        const QRectF rect = trait.badgeRect(inImageRect);
        // Saved for each badge, so that the pen and brush one glyph leaves behind do not reach the
        // next badge or the caller.
        ioPainter.save();
        drawDisc(ioPainter, rect, kTraitFill, Qt::white);
        trait.drawGlyph(ioPainter, rect);
        ioPainter.restore();
    }
}
