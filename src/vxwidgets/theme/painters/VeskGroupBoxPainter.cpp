/*
 * Lays out and paints a group box: a title strip across the top with an optional check box, and a
 * frame round the whole. titleStrip and checkBoxWidth are the base of the geometry that
 * subControlRect hands out, and the drawing methods ask the style for those rectangles instead of
 * working them out again. drawGroupBox paints frame, check box and title in that order from one
 * adjusted copy of the option.
 */
#include <vxwidgets/theme/painters/VeskGroupBoxPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QtMath>

namespace {

constexpr int kTitleStripHeight = 39;
constexpr int kTitleGap = 2;
constexpr QSize kCheckBoxIconSize(16, 16);

// Returns an invalid rectangle when there is neither a title nor a check box, and subControlRect
// relies on that to give the contents the full box. A box lower than the strip cuts it down: at a
// height of 30 the strip is 30, not 39.
QRect titleStrip(const QStyleOptionGroupBox& inOption)
{
    if (inOption.text.isEmpty() && !(inOption.subControls & QStyle::SC_GroupBoxCheckBox))
        return {};
    QRect strip = inOption.rect;
    strip.setHeight(std::min(kTitleStripHeight, strip.height()));
    return strip;
}

} // namespace

void VeskGroupBoxPainter::drawGroupBox(const VeskStyleOptionGroupBox& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    // The theme writes font and colours into the option, so it works on a copy. The steps below
    // must use this copy, or the title would miss the adjusted font and palette.
    VeskStyleOptionGroupBox option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);

    const bool hasCheckBox = option.subControls & QStyle::SC_GroupBoxCheckBox;
    QRect checkBox;
    if (hasCheckBox) {
        const QRect slot = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, inWidget);
        // The slot is as tall as the strip, and an indicator stretches to whatever it is given: a square in the
        // middle of the slot keeps the box a box.
        const int side = std::min(slot.width(), slot.height());
        // A slot of 20 by 39 gives a square of 20 that starts 9 pixels below the slot's top. An
        // empty slot gives an invalid square, for which drawFrameAround leaves the outline whole.
        checkBox = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, slot);
    }
    if (option.subControls & QStyle::SC_GroupBoxFrame)
        drawFrameAround(option, checkBox, inPainter, inWidget);
    if (hasCheckBox) {
        VeskStyleOptionGroupBox box = option;
        box.rect = checkBox;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, inPainter, inWidget);
    }
    if ((option.subControls & QStyle::SC_GroupBoxLabel) && !option.text.isEmpty())
        drawTitle(option, inPainter, inWidget);
}

/// The check box stands on the frame's left edge. Running on into its corners the outline would make the two one
/// shape, so it breaks off a title gap above the box and starts again as far below it.
void VeskGroupBoxPainter::drawFrameAround(const VeskStyleOptionGroupBox& inOption, const QRect& inCheckBox,
                                          QPainter* inPainter, const QWidget* inWidget) const
{
    VeskStyleOptionFrame frame;
    // Copies just the part that all style options share, such as state, palette and direction. The
    // frame's own fields have to be carried over one by one, and the rectangle is then replaced by
    // the frame's.
    frame.QStyleOption::operator=(inOption);
    frame.features = inOption.features;
    frame.lineWidth = inOption.lineWidth;
    frame.midLineWidth = inOption.midLineWidth;
    frame.rect = style()->subControlRect(QStyle::CC_GroupBox, &inOption, QStyle::SC_GroupBoxFrame, inWidget);

    const VeskPainterGuard guard(inPainter);
    if (inCheckBox.isValid()) {
        // Rounded up so that the gap covers the full stroke: a pen of 1.5 needs 2 pixels.
        const int line = std::max(1, qCeil(mTheme->groupBoxFramePen(&frame).widthF()));
        // For a check box at 9 with a height of 20, the gap starts at 7 and is 24 high, which
        // leaves 2 pixels free above and below.
        const QRect gap(frame.rect.left(), inCheckBox.top() - kTitleGap, line, inCheckBox.height() + 2 * kTitleGap);
        inPainter->setClipRegion(QRegion(frame.rect).subtracted(gap), Qt::IntersectClip);
    }
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, inPainter, inWidget);
}

void VeskGroupBoxPainter::drawFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(mTheme->groupBoxFrameBrush(&inOption));
    inPainter->setPen(mTheme->groupBoxFramePen(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->groupBoxRadii(&inOption));
}

QRect VeskGroupBoxPainter::subControlRect(const VeskStyleOptionGroupBox& inOption, QStyle::SubControl inSubControl,
                                          const QWidget* inWidget) const
{
    QRect strip = titleStrip(inOption);
    switch (inSubControl) {
    case QStyle::SC_GroupBoxCheckBox:
        if (strip.isValid())
            strip.setRight(strip.left() + checkBoxWidth(inOption, inWidget));
        return strip;
    case QStyle::SC_GroupBoxLabel:
        // The title keeps the same indent whether or not there is a check box, so that titles line up in a column.
        if (strip.isValid())
            strip.setLeft(strip.left() + kTitleGap + checkBoxWidth(inOption, inWidget));
        return strip;
    case QStyle::SC_GroupBoxContents:
        return strip.isValid() ? QRect(strip.bottomLeft(), inOption.rect.bottomRight()) : inOption.rect;
    // The frame takes the full rectangle, so its outline encloses the title strip too.
    default:
        return inOption.rect;
    }
}

void VeskGroupBoxPainter::drawTitle(const VeskStyleOptionGroupBox& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    const QRect rect = style()->subControlRect(QStyle::CC_GroupBox, &inOption, QStyle::SC_GroupBoxLabel, inWidget);
    const int flags =
        (inOption.textAlignment | Qt::AlignLeft | Qt::AlignVCenter).toInt() | mnemonicFlags(inOption, inWidget);

    const VeskPainterGuard guard(inPainter);
    // drawItemText takes a palette but no font, so the adjusted font has to be set on the painter.
    inPainter->setFont(inOption.font);
    style()->drawItemText(inPainter, rect, flags, inOption.palette, inOption.state.testFlag(QStyle::State_Enabled),
                          inOption.text, QPalette::Text);
}

int VeskGroupBoxPainter::checkBoxWidth(const VeskStyleOptionGroupBox& inOption, const QWidget* inWidget) const
{
    QStyleOptionButton box;
    box.QStyleOption::operator=(inOption);
    // Taken from titleStrip directly, because subControlRect calls this method and asking it for
    // the slot would go round in circles.
    box.rect = titleStrip(inOption);
    box.iconSize = kCheckBoxIconSize;
    box.text = inOption.text;
    return style()->sizeFromContents(QStyle::CT_CheckBox, &box, QSize(), inWidget).width();
}
