/*
 * Paints progress as a horizontal bar or a ring. The whole control asks the style for the groove's
 * and the contents' rectangles and has the style draw them in that order, so the contents lie on
 * top. For a bar, the contents rectangle already carries the progress and is simply filled; for a
 * spinner, both rectangles are the same centred square and the progress becomes an angle at
 * drawing time. Busy animation follows the style's clock, so the painter keeps no state between
 * frames.
 */
#include <vxwidgets/theme/painters/VeskProgressBarPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace {

// Angles are in QPainter's sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int kFullTurn = 360 * 16;
constexpr int kTwelveOClock = 90 * 16;
constexpr int kBusyArc = 120 * 16;

constexpr double kSmallSpinnerStroke = 0.6;
// A spinner of no duration stands still. The busy bar halves its cycle, and a cycle of one millisecond would leave it
// no halves.
constexpr std::chrono::milliseconds kShortestSpinnerCycle(1);
constexpr std::chrono::milliseconds kShortestBarCycle(2);

bool isSpinner(const VeskStyleOptionProgressBar& inOption)
{
    return inOption.mode == VeskProgressBarKinds::SpinnerMode
           || inOption.mode == VeskProgressBarKinds::SmallSpinnerMode;
}

// An inverted range is not busy. It shows no contents in either shape, as the bar and the spinner
// each check for it.
bool isBusy(const VeskStyleOptionProgressBar& inOption)
{
    return inOption.minimum == inOption.maximum;
}

// An odd pixel left over goes to the right or bottom. A rectangle 100 by 40 at the origin gives a
// square of 40 at x 30.
QRect centredSquare(const QRect& inRect)
{
    const int side = std::min(inRect.width(), inRect.height());
    return {inRect.left() + (inRect.width() - side) / 2, inRect.top() + (inRect.height() - side) / 2, side, side};
}

// Maps 0 to 0, a half to a half and 1 to 1, slow at both ends: a quarter gives about 0.15.
double easeInOut(double inFraction)
{
    return (1 - std::cos(inFraction * std::numbers::pi)) / 2;
}

void drawPill(const QRectF& inRect, const QBrush& inBrush, QPainter* inPainter)
{
    // Contents without progress arrive here as an empty rectangle and leave no mark.
    if (inRect.isEmpty())
        return;

    // Half the shorter side, so that a sliver 2 wide and 6 high gets a radius of 1 instead of one
    // too large for it.
    const qreal radius = std::min(inRect.width(), inRect.height()) / 2;
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(inBrush);
    inPainter->drawRoundedRect(inRect, radius, radius);
}

} // namespace

void VeskProgressBarPainter::drawProgressBar(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter,
                                             const QWidget* inWidget) const
{
    VeskStyleOptionProgressBar piece = inOption;
    piece.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &inOption, inWidget);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &piece, inPainter, inWidget);
    // Asked with the original option, not with `piece`, whose rectangle is by now the groove's.
    piece.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &inOption, inWidget);
    style()->drawControl(QStyle::CE_ProgressBarContents, &piece, inPainter, inWidget);
}

void VeskProgressBarPainter::drawGroove(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter) const
{
    const QBrush brush = mTheme->progressBarGrooveBrush(&inOption);
    if (isSpinner(inOption))
        drawRing(inOption, brush, kTwelveOClock, kFullTurn, inPainter);
    else
        drawPill(inOption.rect, brush, inPainter);
}

void VeskProgressBarPainter::drawContents(const VeskStyleOptionProgressBar& inOption, QPainter* inPainter,
                                          const QWidget* inWidget) const
{
    const QBrush brush = mTheme->progressBarContentsBrush(&inOption);
    if (!isSpinner(inOption)) {
        drawPill(inOption.rect, brush, inPainter);
    } else if (isBusy(inOption)) {
        // Angles grow counter-clockwise, so subtracting turns the arc clockwise. A quarter of the
        // way through the cycle it starts at 0, which is three o'clock.
        const int start = int(std::lround(kTwelveOClock - kFullTurn * cyclePosition(inOption, inWidget)));
        drawRing(inOption, brush, start, kBusyArc, inPainter);
    } else if (inOption.minimum < inOption.maximum && inOption.progress > inOption.minimum) {
        // Converted to double before subtracting, since the span of two ints may not fit in an
        // int. Progress of 25 in 0 to 100 gives a quarter turn, and progress past the maximum
        // stops at a full one.
        const double done =
            (double(inOption.progress) - inOption.minimum) / (double(inOption.maximum) - inOption.minimum);
        drawRing(inOption, brush, kTwelveOClock, qRound(std::min(done, 1.0) * kFullTurn), inPainter);
    }
}

QRect VeskProgressBarPainter::subElementRect(QStyle::SubElement inElement, const VeskStyleOptionProgressBar& inOption,
                                             const QWidget* inWidget) const
{
    if (inElement != QStyle::SE_ProgressBarGroove && inElement != QStyle::SE_ProgressBarContents)
        return {};

    const QRect& rect = inOption.rect;
    if (isSpinner(inOption))
        return centredSquare(rect);

    // The bar is never thicker than the rectangle, and is centred in it: a thickness of 6 in a
    // height of 20 starts 7 down.
    const int thickness = std::min(rect.height(), mTheme->progressBarSize(&inOption));
    const QRect groove(rect.left(), rect.top() + (rect.height() - thickness) / 2, rect.width(), thickness);
    return inElement == QStyle::SE_ProgressBarGroove ? groove : filledRect(inOption, groove, inWidget);
}

QRect VeskProgressBarPainter::filledRect(const VeskStyleOptionProgressBar& inOption, const QRect& inGroove,
                                         const QWidget* inWidget) const
{
    QRect rect = inGroove;
    if (isBusy(inOption)) {
        // The bar grows from the left during the first half of the cycle, and drains to the right during the second.
        const double halves = 2 * cyclePosition(inOption, inWidget);
        const int edge = inGroove.left() + int(inGroove.width() * easeInOut(std::fmod(halves, 1.0)));
        if (halves < 1)
            rect.setRight(edge);
        else
            rect.setLeft(edge);
        return rect;
    }

    // A QProgressBar that has been reset holds a value below its minimum and shows nothing. Past
    // this point the maximum exceeds the minimum, so the division below has a positive divisor.
    if (inOption.progress < inOption.minimum || inOption.minimum > inOption.maximum)
        return {};
    // Counted in 64 bits, as width times remaining can overflow an int. A groove of 200 at 25 of 0
    // to 100 has 75 remaining and loses 150 from its right.
    const qint64 remaining = std::max<qint64>(qint64(inOption.maximum) - inOption.progress, 0);
    return rect.adjusted(0, 0, -int(inGroove.width() * remaining / (qint64(inOption.maximum) - inOption.minimum)), 0);
}

double VeskProgressBarPainter::cyclePosition(const VeskStyleOptionProgressBar& inOption, const QWidget* inWidget) const
{
    // The lower bound also keeps a duration of zero out of the remainder and division below.
    const std::chrono::milliseconds cycle = std::max(mTheme->progressBarAnimationDuration(&inOption),
                                                     isSpinner(inOption) ? kShortestSpinnerCycle : kShortestBarCycle);
    // At 2500 ms in a cycle of 2000 ms, this is 0.25.
    return double((mStyle->animationTime(inWidget) % cycle).count()) / double(cycle.count());
}

/// Draws `inSpan` of the ring clockwise from `inStart`.
void VeskProgressBarPainter::drawRing(const VeskStyleOptionProgressBar& inOption, const QBrush& inBrush, int inStart,
                                      int inSpan, QPainter* inPainter) const
{
    const QRect square = centredSquare(inOption.rect);
    // At most a quarter of the side, but at least 1, since std::clamp needs an upper bound no
    // lower than the lower one. A side of 16 cuts a size of 6 to 4, and the small spinner then
    // gets 2.
    int stroke = std::clamp(mTheme->progressBarSize(&inOption), 1, std::max(square.width() / 4, 1));
    if (inOption.mode == VeskProgressBarKinds::SmallSpinnerMode)
        stroke = std::max(int(stroke * kSmallSpinnerStroke), 1);

    const QPen pen(inBrush, stroke, Qt::SolidLine, Qt::RoundCap);
    const QRectF ring = insetByHalfPen(square, pen);
    if (ring.isEmpty())
        return;

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(pen);
    inPainter->setBrush(Qt::NoBrush);
    // A closed ellipse has no ends for the round caps to show on. An arc takes a negative span,
    // which QPainter draws clockwise.
    if (inSpan >= kFullTurn)
        inPainter->drawEllipse(ring);
    else
        inPainter->drawArc(ring, inStart, -inSpan);
}
