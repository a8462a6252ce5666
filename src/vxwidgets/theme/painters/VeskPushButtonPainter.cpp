#include <vxwidgets/theme/painters/VeskPushButtonPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

using namespace VeskButtonKinds;

namespace {

VeskLabelContent labelOf(const VeskStyleOptionButton& inOption, int inSpacing)
{
    return {.icon = inOption.icon,
            .iconSize = inOption.iconSize,
            .text = inOption.text,
            .alignment = inOption.alignment,
            .spacing = inSpacing};
}

} // namespace

void VeskPushButtonPainter::drawButton(const VeskStyleOptionButton& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    VeskStyleOptionButton option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, inPainter, inWidget);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, inWidget);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, inPainter, inWidget);
}

void VeskPushButtonPainter::drawBevel(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    switch (visualStyle(inOption.buttonStyle)) {
    case TextOnlyStyle:
    case LinkButtonStyle:
    case TransparentTabButtonStyle:
        break;
    case TabButtonStyle:
        drawTabFace(inOption, inPainter);
        break;
    case SegmentedButtonStyle:
        drawSegmentFace(inOption, inPainter);
        break;
    default:
        drawFace(inOption, inPainter);
    }
}

void VeskPushButtonPainter::drawLabel(const VeskStyleOptionButton& inOption, QPainter* inPainter,
                                      const QWidget* inWidget) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(inOption.font);
    drawControlLabel(labelOf(inOption, mTheme->buttonSpacing(&inOption)),
                     labelRect(inOption.rect, mTheme->buttonPadding(&inOption), labelEnds(inOption, inWidget)),
                     inOption, inPainter);
}

QSize VeskPushButtonPainter::sizeFromContents(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionButton option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, true);
    const QSize contents = labelContentsSize(labelOf(option, mTheme->buttonSpacing(&option)), option.fontMetrics);
    const QMargins padding = mTheme->buttonPadding(&option);
    option.rect = pillRectForMeasuring(option.rect, contents.grownBy(padding).height(), inWidget);

    QSize size = paddedLabelSize(contents, padding, mTheme->buttonRadii(&option));
    if (visualStyle(option.buttonStyle) == SegmentedButtonStyle)
        size.rwidth() += 2 * mTheme->segmentedButtonSelectionInset(&option);
    return size;
}

void VeskPushButtonPainter::drawFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    inPainter->setBrush(mTheme->buttonBackgroundBrush(&inOption));
    inPainter->setPen(mTheme->buttonBackgroundPen(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->buttonRadii(&inOption));
}

void VeskPushButtonPainter::drawTabFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    VeskStyleOptionButton layer = inOption;
    layer.state &= ~QStyle::State_On;
    drawFace(layer, inPainter);

    // Wherever it sits in the strip, the selected tab stands out from it with both corners rounded.
    if (inOption.state & QStyle::State_On) {
        layer.state = inOption.state;
        layer.buttonStyle = LeftAndRightCapTabButtonStyle;
        drawFace(layer, inPainter);
    }
}

void VeskPushButtonPainter::drawSegmentFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(mTheme->buttonBackgroundBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->buttonRadii(&inOption));

    if (inOption.state & QStyle::State_On) {
        const qreal inset = mTheme->segmentedButtonSelectionInset(&inOption);
        const QRectF pill = QRectF(inOption.rect).adjusted(inset, inset, -inset, -inset);
        inPainter->setRenderHint(QPainter::Antialiasing);
        inPainter->setBrush(mTheme->segmentedButtonSelectionBrush(&inOption));
        inPainter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
}

/// A segment's ends belong to the row around it, and are no concern of its label. A button laid out taller than it
/// measures keeps the room for its label that it has at its own height, however far out its taller ends round.
VeskCornerRadii VeskPushButtonPainter::labelEnds(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const
{
    if (visualStyle(inOption.buttonStyle) == SegmentedButtonStyle)
        return {};
    return radiiAtMiddleLine(mTheme->buttonRadii(&inOption), sizeFromContents(inOption, inWidget).height());
}
