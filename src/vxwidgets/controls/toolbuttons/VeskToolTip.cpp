/*
 * Puts a filled tool tip next to its button and fades it in. The content is set first, the frame
 * is then fixed at the size this content asks for, and only after that is a place worked out,
 * since every candidate corner depends on the final size. The corners are tried against the
 * button's window, and if none fits, the preferred one is pushed inside the screen instead.
 * Positions are global coordinates throughout.
 */
#include <vxwidgets/controls/toolbuttons/VeskToolTip.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTipContent.h>
#include <vxwidgets/theme/CommonTransition.h>

#include <QScreen>

#include <algorithm>

namespace {

constexpr int kFadeInMs = 150;

/// The top-left corners that put a tip on the wanted side of a button, best first.
QList<QPoint> candidatePositions(VeskToolButton::ToolTipDirection inDirection, const QRect& inButton, QSize inTip)
{
    // QRect::right() and bottom() name the last pixel inside the rectangle. A button at x 100 that
    // is 40 wide has right() 139, so a tip on its right starts on the button's last column, and
    // one on its left ends at column 99. Either way no gap opens between the two.
    const QPoint leftOfTop(inButton.left() - inTip.width(), inButton.top());
    const QPoint leftOfBottom(inButton.left() - inTip.width(), inButton.bottom() - inTip.height());
    const QPoint rightOfTop(inButton.right(), inButton.top());
    const QPoint rightOfBottom(inButton.right(), inButton.bottom() - inTip.height());
    const QPoint belowLeft(inButton.left(), inButton.bottom());
    const QPoint belowRight(inButton.right() - inTip.width(), inButton.bottom());
    const QPoint aboveLeft(inButton.left(), inButton.top() - inTip.height());
    const QPoint aboveRight(inButton.right() - inTip.width(), inButton.top() - inTip.height());

    switch (inDirection) {
    case VeskToolButton::ToolTipDirectionLeft:
        return {leftOfTop, leftOfBottom};
    case VeskToolButton::ToolTipDirectionRight:
        return {rightOfTop, rightOfBottom};
    case VeskToolButton::ToolTipDirectionBelow:
        return {belowLeft, belowRight};
    case VeskToolButton::ToolTipDirectionAbove:
        return {aboveLeft, aboveRight};
    case VeskToolButton::ToolTipDirectionAuto:
        break;
    }
    // The order matters twice: the first entry is the fallback when no corner fits, and earlier
    // entries win when two are equally near the cursor.
    return {belowLeft, leftOfTop, aboveLeft, rightOfTop, leftOfBottom, rightOfBottom};
}

QPoint keptInside(QPoint inPosition, QSize inSize, const QRect& inBounds)
{
    // The + 1 makes up for the inclusive right(): with bounds 0 to 1919 and a width of 300, the
    // largest x is 1620, which fills 1620 to 1919. The outer max lets the left and top edges win
    // when the tip is larger than the bounds.
    return {std::max(inBounds.left(), std::min(inPosition.x(), inBounds.right() + 1 - inSize.width())),
            std::max(inBounds.top(), std::min(inPosition.y(), inBounds.bottom() + 1 - inSize.height()))};
}

QPoint positionBeside(const VeskToolButton& inButton, QSize inTip, QPoint inCursorPos)
{
    const QRect buttonRect(inButton.mapToGlobal(QPoint(0, 0)), inButton.size());
    const QRect windowRect = inButton.window()->frameGeometry();
    QList<QPoint> candidates = candidatePositions(inButton.toolTipDirection(), buttonRect, inTip);
    const QPoint preferred = candidates.first();

    // A corner survives only if the whole tip lies within the window, frame included.
    candidates.removeIf([&](QPoint inCorner) { return !windowRect.contains(QRect(inCorner, inTip)); });
    if (candidates.isEmpty())
        return keptInside(preferred, inTip, inButton.screen()->availableGeometry());
    if (inButton.toolTipDirection() != VeskToolButton::ToolTipDirectionAuto)
        return candidates.first();
    // Distance is measured from the cursor to the tip's top-left corner, not to its nearest edge.
    return std::ranges::min(candidates, {},
                            [&](QPoint inCorner) { return (inCorner - inCursorPos).manhattanLength(); });
}

} // namespace

VeskToolTip::VeskToolTip(QWidget* inParent)
    : VeskToolTipContentFrame(inParent)
    , mContent(new VeskToolTipContent(body()))
{
}

void VeskToolTip::showAndPosition(const QString& inImage, const QString& inTitle, const QString& inDetailed,
                                  const QString& inUrl, QPoint inCursorPos, VeskToolButton* inButton)
{
    mContent->setToolTip(inImage, inTitle, inDetailed, inUrl);
    // Polishing applies the style before the size is asked for; otherwise sizeHint() could still
    // reflect unstyled fonts and margins.
    ensurePolished();
    setFixedSize(sizeHint());
    move(positionBeside(*inButton, size(), inCursorPos));
    show();
    CommonTransition::fadeIn(this, kFadeInMs);
}

#include "moc_VeskToolTip.cpp"
