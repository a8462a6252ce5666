#include <vxwidgets/theme/painters/VeskComboBoxPainter_p.h>

#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskComboListWidth_p.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractItemView>
#include <QComboBox>

namespace {

/// How many characters an empty editable box makes room for, so that what is typed into it has somewhere to show.
constexpr int kEmptyEditorCharacters = 7;

VeskLabelContent labelOf(const VeskStyleOptionComboBox& inOption, double inSpacing)
{
    // An item has no mnemonic: the ampersand of "Black & White" is part of its name.
    return {.icon = inOption.currentIcon,
            .iconSize = inOption.iconSize,
            .text = QString(inOption.currentText).replace(u'&', QStringLiteral("&&")),
            .arrow = Qt::DownArrow,
            .spacing = int(inSpacing)};
}

QRect popupRect(QRect inRect, const QWidget* inWidget)
{
    const auto* combo = qobject_cast<const QComboBox*>(inWidget);
    if (!combo)
        return inRect;
    inRect.setWidth(std::max(inRect.width(), cacheOf<VeskComboListWidth>(*combo).width()));
    // The list's window holds its shadow too, which hangs over the box on both sides. Above and below, the window
    // is moved by its shadow once it is placed, for only then is it known on which side it opens.
    const QMargins shadow = VeskPopupShadow::margins(combo->view()->window());
    return inRect.adjusted(-shadow.left(), 0, shadow.right(), 0);
}

} // namespace

void VeskComboBoxPainter::drawComboBox(const VeskStyleOptionComboBox& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    VeskStyleOptionComboBox option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, inPainter, inWidget);

    // A combo box asks for its label, arrow included, on its own. A date editor with a calendar pop-up borrows the
    // combo box's look but asks for nothing more, so the arrow that opens its calendar comes with the face.
    if (inWidget && !qobject_cast<const QComboBox*>(inWidget)
        && inOption.subControls.testFlag(QStyle::SC_ComboBoxArrow))
        drawArrowOnly(option, inPainter, inWidget);
}

void VeskComboBoxPainter::drawPanel(const VeskStyleOptionComboBox& inOption, QPainter* inPainter) const
{
    if (inOption.backgroundStyle == VeskComboBoxKinds::BackgroundStyleNone)
        return;

    const VeskPainterGuard guard(inPainter);
    // An editable combo box is a field with a list, and has the edge of every other field.
    inPainter->setPen(inOption.editable ? mTheme->fieldBorderPen(&inOption) : QPen(Qt::NoPen));
    inPainter->setBrush(mTheme->comboBoxBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->comboBoxRadii(&inOption));
}

void VeskComboBoxPainter::drawLabel(const VeskStyleOptionComboBox& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    VeskStyleOptionComboBox option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    VeskLabelContent label = labelOf(option, mTheme->comboBoxSpacing(&option));
    // The editor shows the text itself. A blank holds its place, so that the icon stays at the left.
    if (option.editable)
        label.text = QStringLiteral(" ");

    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(option.font);
    drawControlLabel(label, labelRect(option.rect, mTheme->comboBoxPadding(&option), labelRadii(option, inWidget)),
                     option, inPainter);
}

void VeskComboBoxPainter::drawArrowOnly(const VeskStyleOptionComboBox& inOption, QPainter* inPainter,
                                        const QWidget* inWidget) const
{
    QStyleOption arrow = inOption;
    // Such a widget fills its rectangle, as Qt's combo boxes do. The strip reaches over the right rounding, where the
    // label of a combo box leaves its arrow's room.
    arrow.rect = subControlRect(inOption, QStyle::SC_ComboBoxArrow, Extent::Whole, inWidget);
    arrow.rect.setWidth(std::min(arrow.rect.width(), VeskLabelContent::kArrowWidth));
    if (!inOption.activeSubControls.testFlag(QStyle::SC_ComboBoxArrow))
        arrow.state &= ~QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, inPainter, inWidget);
}

QSize VeskComboBoxPainter::sizeFromContents(const VeskStyleOptionComboBox& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionComboBox option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, true);
    VeskLabelContent label = labelOf(option, mTheme->comboBoxSpacing(&option));
    if (option.editable && label.text.isEmpty())
        label.text = QString(kEmptyEditorCharacters, u'x');
    const QSize contents = labelContentsSize(label, option.fontMetrics);
    const QMargins padding = mTheme->comboBoxPadding(&option);
    option.rect = pillRectForMeasuring(option.rect, contents.grownBy(padding).height(), inWidget);
    return paddedLabelSize(contents, padding, mTheme->comboBoxRadii(&option));
}

QRect VeskComboBoxPainter::subControlRect(const VeskStyleOptionComboBox& inOption, QStyle::SubControl inSubControl,
                                          Extent inExtent, const QWidget* inWidget) const
{
    if (inSubControl == QStyle::SC_ComboBoxListBoxPopup)
        return popupRect(inOption.rect, inWidget);
    if (inSubControl != QStyle::SC_ComboBoxFrame && inSubControl != QStyle::SC_ComboBoxEditField
        && inSubControl != QStyle::SC_ComboBoxArrow)
        return inOption.rect;

    VeskStyleOptionComboBox face = inOption;
    if (inExtent == Extent::Measured)
        face.rect.setSize(sizeFromContents(inOption, inWidget));
    QRect rect = face.rect;
    if (!inOption.editable)
        return rect;

    // The arrow strip is the last pixels before the right rounding, and the field runs from the left rounding up to
    // it. In a box too small for both, the arrow keeps to the box and the field shrinks to nothing.
    const VeskCornerRadii radii = labelRadii(face, inWidget);
    const int arrowLeft = std::max(rect.left(), rect.right() - VeskLabelContent::kArrowWidth - radii.maxRight());
    if (inSubControl == QStyle::SC_ComboBoxEditField)
        return fieldBetween(rect, rect.left() + radii.maxLeft(), arrowLeft);
    if (inSubControl == QStyle::SC_ComboBoxArrow)
        rect.setLeft(arrowLeft);
    return rect;
}

VeskCornerRadii VeskComboBoxPainter::labelRadii(const VeskStyleOptionComboBox& inOption, const QWidget* inWidget) const
{
    return radiiAtMiddleLine(mTheme->comboBoxRadii(&inOption), sizeFromContents(inOption, inWidget).height());
}
