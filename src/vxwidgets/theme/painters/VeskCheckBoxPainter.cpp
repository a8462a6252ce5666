#include <vxwidgets/theme/painters/VeskCheckBoxPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskFocusRing_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

namespace {

constexpr double kBoxRounding = 0.2;
constexpr double kBarThickness = 2;
// The bar of the partial state, as a share of the width of the box or the thumb.
constexpr double kBoxBarLength = 0.5;
constexpr double kThumbBarLength = 0.4;
/// The gap between the icon and the text of a label, as the base style lays them out.
constexpr int kIconTextGap = 4;
/// How much of its ink the edge of a disabled, empty indicator keeps on a stock control.
constexpr double kDisabledEdgeOpacity = 0.5;

bool hasLabel(const QStyleOptionButton& inOption)
{
    return !inOption.text.isEmpty() || !inOption.icon.isNull();
}

QRectF squareAround(const QPointF& inCentre, double inSide)
{
    return {inCentre.x() - inSide / 2, inCentre.y() - inSide / 2, inSide, inSide};
}

/// A check box or radio button of Qt's own, or one that a host makes. The library's toggles leave a press, and whether
/// an empty one is enabled, to their label; Qt's show both on the indicator too.
bool isStockToggle(const QWidget* inWidget)
{
    const bool isToggle = qobject_cast<const QCheckBox*>(inWidget) || qobject_cast<const QRadioButton*>(inWidget);
    return isToggle && !inWidget->inherits("VeskCheckBoxBase") && !inWidget->inherits("VeskRadioButton");
}

void drawBar(QPainter* inPainter, const QPointF& inCentre, double inLength, const QColor& inColor)
{
    const QPointF half(inLength / 2, 0);
    inPainter->setPen(QPen(inColor, kBarThickness, Qt::SolidLine, Qt::RoundCap));
    inPainter->drawLine(inCentre - half, inCentre + half);
}

} // namespace

void VeskCheckBoxPainter::drawCheckBox(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    VeskStyleOptionCheckbox piece = inOption;
    piece.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &inOption, inWidget);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &piece, inPainter, inWidget);

    if (hasLabel(inOption)) {
        piece.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &inOption, inWidget);
        style()->drawControl(QStyle::CE_CheckBoxLabel, &piece, inPainter, inWidget);
        // As Qt's radio buttons do, a stock check box asks for the focus frame round its label.
        if (isStockToggle(inWidget) && inOption.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(inOption);
            focus.rect = labelFrame(piece, inWidget);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, inPainter, inWidget);
        }
    }
}

bool VeskCheckBoxPainter::isStock(const QWidget* inWidget)
{
    return isStockToggle(inWidget);
}

/// Where the label's icon and text lie in its room, as the base style draws them there, with the room round them that
/// Qt's radio buttons give their focus frame.
QRect VeskCheckBoxPainter::labelFrame(const VeskStyleOptionCheckbox& inLabel, const QWidget* inWidget) const
{
    const QRect& room = inLabel.rect;
    const Qt::Alignment alignment = QStyle::visualAlignment(inLabel.direction, Qt::AlignLeft | Qt::AlignVCenter);
    QRect textRoom = room;
    QRect label;
    if (!inLabel.icon.isNull()) {
        label = QStyle::alignedRect(inLabel.direction, alignment, inLabel.iconSize, room);
        const int indent = inLabel.iconSize.width() + kIconTextGap;
        textRoom.adjust(inLabel.direction == Qt::RightToLeft ? 0 : indent, 0,
                        inLabel.direction == Qt::RightToLeft ? -indent : 0, 0);
    }
    if (!inLabel.text.isEmpty()) {
        const QFontMetrics metrics = inWidget ? inWidget->fontMetrics() : inLabel.fontMetrics;
        label |= style()->itemTextRect(metrics, textRoom, alignment | Qt::TextShowMnemonic, true, inLabel.text);
    }
    return label
        .adjusted(-VeskFocusRing::kLabelFrame.width(), -VeskFocusRing::kLabelFrame.height(),
                  VeskFocusRing::kLabelFrame.width(), VeskFocusRing::kLabelFrame.height())
        .intersected(
            QStyle::visualRect(inLabel.direction, room, room.adjusted(-VeskFocusRing::kLabelFrame.width(), 0, 0, 0)));
}

void VeskCheckBoxPainter::drawIndicator(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter,
                                        const QWidget* inWidget) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);

    if (qobject_cast<const QMenu*>(inWidget)) {
        if (inOption.state.testFlag(QStyle::State_On))
            drawCheckMark(inPainter, inOption.rect, mTheme->checkboxColor(&inOption));
    } else if (qobject_cast<const QRadioButton*>(inWidget)) {
        drawRadio(inOption, look(inOption, inWidget), inPainter);
    } else if (inOption.presentationMode == VeskCheckBoxKinds::SwitchMode) {
        drawSwitch(inOption, inPainter);
    } else {
        drawBox(inOption, look(inOption, inWidget), inPainter);
    }
}

/// The colours of the indicator. A stock one shows more states than the library's: under the mouse an empty one fills
/// with a button's face and a checked box with the accent itself, held down it fills in the colour that the theme
/// highlights check boxes in, under its mark, and disabled and empty its edge fades.
VeskCheckBoxPainter::Look VeskCheckBoxPainter::look(const VeskStyleOptionCheckbox& inOption,
                                                    const QWidget* inWidget) const
{
    using enum VeskPalette::PaletteGroup;
    const QColor color = mTheme->checkboxColor(&inOption);
    const QStyle::State state = inOption.state;
    const bool marked = state.testAnyFlags(QStyle::State_On | QStyle::State_NoChange);
    Look look{.edge = color, .fill = marked ? color : QColor(), .ringFill = {}};
    if (!isStockToggle(inWidget))
        return look;

    const VeskColorPalette& palette = mTheme->colorPalette();
    if (!state.testFlag(QStyle::State_Enabled)) {
        if (!marked)
            look.edge.setAlphaF(look.edge.alphaF() * kDisabledEdgeOpacity);
    } else if (state.testFlag(QStyle::State_Sunken)) {
        look.edge = look.fill = look.ringFill = palette.color(Highlighted, VeskPalette::Checkbox);
    } else if (state.testFlag(QStyle::State_MouseOver)) {
        look.ringFill = palette.color(Normal, VeskPalette::ButtonBackground);
        if (marked)
            look.edge = look.fill = palette.color(Highlighted, VeskPalette::Accent);
        else
            look.fill = look.ringFill;
    }
    return look;
}

QSize VeskCheckBoxPainter::indicatorSize(const VeskStyleOptionCheckbox& inOption) const
{
    if (inOption.presentationMode == VeskCheckBoxKinds::SwitchMode)
        return {mTheme->switchTrackWidth(&inOption), mTheme->switchTrackHeight(&inOption)};
    const int side = mTheme->checkboxOuterSize(&inOption);
    return QSize(side, side).grownBy(mTheme->checkboxPadding(&inOption));
}

int VeskCheckBoxPainter::labelSpacing(const VeskStyleOptionCheckbox& inOption) const
{
    return mTheme->checkboxLabelSpacing(&inOption);
}

/// A stock check box keeps the room round its label that Qt's radio buttons have, for the focus frame there.
QSize VeskCheckBoxPainter::sizeFromContents(const VeskStyleOptionCheckbox& inOption, const QSize& inContents,
                                            const QWidget* inWidget) const
{
    const QSize indicator = indicatorSize(inOption);
    const int spacing = inContents.width() > 0 ? labelSpacing(inOption) : 0;
    QSize contents = inContents;
    // Before the label the focus ring lies in the spacing; after it, it needs room of its own.
    if (isStockToggle(inWidget) && hasLabel(inOption)) {
        const QFontMetrics metrics = inWidget ? inWidget->fontMetrics() : inOption.fontMetrics;
        contents += QSize(VeskFocusRing::kLabelFrame.width() + VeskFocusRing::kLabelReach,
                          VeskFocusRing::labelRoom(metrics, inOption.text));
    }
    return {indicator.width() + spacing + contents.width(), std::max(indicator.height(), contents.height())};
}

QRect VeskCheckBoxPainter::subElementRect(QStyle::SubElement inElement, const VeskStyleOptionCheckbox& inOption) const
{
    const QRect& rect = inOption.rect;
    const QSize indicator = indicatorSize(inOption);
    switch (inElement) {
    case QStyle::SE_CheckBoxIndicator: {
        const QPoint corner(rect.left(), rect.top() + (rect.height() - indicator.height()) / 2);
        return QStyle::visualRect(inOption.direction, rect, {corner, indicator});
    }
    case QStyle::SE_CheckBoxContents:
    case QStyle::SE_CheckBoxFocusRect: {
        const int indent = indicator.width() + (hasLabel(inOption) ? labelSpacing(inOption) : 0);
        const QRect label(rect.left() + indent, rect.top(), std::max(rect.width() - indent, 0), rect.height());
        return QStyle::visualRect(inOption.direction, rect, label);
    }
    default:
        return rect;
    }
}

void VeskCheckBoxPainter::drawBox(const VeskStyleOptionCheckbox& inOption, const Look& inLook,
                                  QPainter* inPainter) const
{
    inPainter->setPen(QPen(inLook.edge, mTheme->checkboxOuterBorderSize(&inOption)));
    inPainter->setBrush(inLook.fill.isValid() ? QBrush(inLook.fill) : QBrush());
    const QRectF box = insetByHalfPen(inOption.rect, inPainter->pen());
    inPainter->drawRoundedRect(box, box.width() * kBoxRounding, box.height() * kBoxRounding);

    if (inOption.state.testFlag(QStyle::State_On))
        drawCheckMark(inPainter, inOption.rect, mTheme->checkMarkColor(inOption.state));
    else if (inOption.state.testFlag(QStyle::State_NoChange))
        drawBar(inPainter, box.center(), box.width() * kBoxBarLength, mTheme->checkMarkColor(inOption.state));
}

void VeskCheckBoxPainter::drawRadio(const VeskStyleOptionCheckbox& inOption, const Look& inLook,
                                    QPainter* inPainter) const
{
    const QColor color = mTheme->checkboxColor(&inOption);
    const double border = mTheme->checkboxOuterBorderSize(&inOption);
    const QPointF centre = QRectF(inOption.rect).center();
    inPainter->setPen(QPen(inLook.edge, border));
    inPainter->setBrush(inLook.ringFill.isValid() ? QBrush(inLook.ringFill) : QBrush());
    inPainter->drawEllipse(squareAround(centre, mTheme->checkboxOuterSize(&inOption) - 2 * border));

    const QRectF dot = squareAround(centre, mTheme->checkboxInnerSize(&inOption));
    constexpr int kHalfTurn = 180 * 16;
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(color);
    if (inOption.state.testFlag(QStyle::State_On))
        inPainter->drawEllipse(dot);
    else if (inOption.state.testFlag(QStyle::State_NoChange))
        inPainter->drawChord(dot, kHalfTurn, kHalfTurn);
}

void VeskCheckBoxPainter::drawSwitch(const VeskStyleOptionCheckbox& inOption, QPainter* inPainter) const
{
    const QRectF track = inOption.rect;
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(mTheme->switchTrackColor(&inOption));
    inPainter->drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const QRectF thumb = thumbRect(inOption);
    inPainter->setBrush(mTheme->switchThumbColor(&inOption));
    inPainter->drawEllipse(thumb);

    if (inOption.state.testFlag(QStyle::State_On))
        drawCheckMark(inPainter, thumb, mTheme->switchMarkColor(&inOption));
    else if (inOption.state.testFlag(QStyle::State_NoChange))
        drawBar(inPainter, thumb.center(), thumb.width() * kThumbBarLength, mTheme->switchMarkColor(&inOption));
}

/// A pressed thumb swells around its resting centre.
QRectF VeskCheckBoxPainter::thumbRect(const VeskStyleOptionCheckbox& inOption) const
{
    const QRectF track = inOption.rect;
    const double restingSize = mTheme->switchThumbSize(&inOption);
    const double travel = (track.width() - restingSize) / 2 - mTheme->switchThumbInset(&inOption);

    double offset = -travel;
    if (inOption.state.testFlag(QStyle::State_On))
        offset = travel;
    else if (inOption.state.testFlag(QStyle::State_NoChange))
        offset = 0;
    if (inOption.direction == Qt::RightToLeft)
        offset = -offset;

    const bool pressed = inOption.state.testFlag(QStyle::State_Sunken);
    return squareAround(track.center() + QPointF(offset, 0),
                        pressed ? mTheme->switchPressedThumbSize(&inOption) : restingSize);
}
