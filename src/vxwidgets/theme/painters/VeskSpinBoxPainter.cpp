#include <vxwidgets/theme/painters/VeskSpinBoxPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractSpinBox>
#include <QTextLayout>

namespace {

QTextLayout::FormatRange selectionFormat(const VeskStyleOptionSpinBox& inOption, const QColor& inColor)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    format.setUnderlineColor(inColor);
    return {inOption.selectionStart, inOption.selectionEnd - inOption.selectionStart, format};
}

int arrowsWidth(const VeskStyleOptionSpinBox& inOption)
{
    return inOption.buttonSymbols == QAbstractSpinBox::NoButtons ? 0 : VeskLabelContent::kArrowWidth;
}

} // namespace

void VeskSpinBoxPainter::drawSpinBox(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(mTheme->fieldBorderPen(&inOption));
    inPainter->setBrush(mTheme->spinBoxBackgroundBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->spinBoxRadii(&inOption));
    if (!inOption.text.isEmpty())
        drawText(inOption, inPainter);
}

QSize VeskSpinBoxPainter::sizeFromContents(const VeskStyleOptionSpinBox& inOption, const QWidget* inWidget) const
{
    const VeskLabelContent label{
        .text = inOption.text, .arrow = Qt::DownArrow, .spacing = mTheme->spinBoxSpacing(&inOption)};
    return sizeAround(labelContentsSize(label, inOption.fontMetrics), inOption, inWidget);
}

void VeskSpinBoxPainter::drawStockSpinBox(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter,
                                          const QWidget* inWidget) const
{
    drawSpinBox(inOption, inPainter);

    const auto drawStep = [&](QStyle::SubControl inButton, QStyle::PrimitiveElement inArrow,
                              QAbstractSpinBox::StepEnabledFlag inStep) {
        QStyleOption arrow;
        arrow = inOption;
        arrow.rect = style()->subControlRect(QStyle::CC_SpinBox, &inOption, inButton, inWidget);
        if (!(inOption.stepEnabled & inStep))
            arrow.state &= ~QStyle::State_Enabled;
        if (inOption.activeSubControls != inButton)
            arrow.state &= ~QStyle::State_MouseOver;
        style()->drawPrimitive(inArrow, &arrow, inPainter, inWidget);
    };
    if (arrowsWidth(inOption) > 0) {
        drawStep(QStyle::SC_SpinBoxUp, QStyle::PE_IndicatorSpinUp, QAbstractSpinBox::StepUpEnabled);
        drawStep(QStyle::SC_SpinBoxDown, QStyle::PE_IndicatorSpinDown, QAbstractSpinBox::StepDownEnabled);
    }
}

QSize VeskSpinBoxPainter::stockSizeFromContents(const VeskStyleOptionSpinBox& inOption, const QSize& inEditorSize,
                                                const QWidget* inWidget) const
{
    const int width = inEditorSize.width() + VeskLabelContent::kTextSlack + arrowsWidth(inOption);
    return sizeAround({width, inOption.fontMetrics.height()}, inOption, inWidget);
}

QRect VeskSpinBoxPainter::stockEditField(const VeskStyleOptionSpinBox& inOption) const
{
    const int naturalHeight = stockSizeFromContents(inOption, {}, nullptr).height();
    const QRect inner = labelRect(inOption.rect, mTheme->spinBoxPadding(&inOption),
                                  radiiAtMiddleLine(mTheme->spinBoxRadii(&inOption), naturalHeight));
    // The editor keeps room of its own beside its text, which the library's spin boxes, drawing their text
    // themselves, do not; the field reaches over it, so that the text of both starts at one inset.
    constexpr int kOwnMargin = VeskLineEditPainter::kLineEditOwnMargin;
    const QRect field =
        fieldBetween(inOption.rect, inner.left() - kOwnMargin, inner.right() - arrowsWidth(inOption) + kOwnMargin);
    return QStyle::visualRect(inOption.direction, inOption.rect, field);
}

QSize VeskSpinBoxPainter::sizeAround(const QSize& inContents, VeskStyleOptionSpinBox inOption,
                                     const QWidget* inWidget) const
{
    const QMargins padding = mTheme->spinBoxPadding(&inOption);
    inOption.rect = pillRectForMeasuring(inOption.rect, inContents.grownBy(padding).height(), inWidget);
    return paddedLabelSize(inContents, padding, mTheme->spinBoxRadii(&inOption));
}

void VeskSpinBoxPainter::drawText(const VeskStyleOptionSpinBox& inOption, QPainter* inPainter) const
{
    const QColor color = mTheme->spinBoxTextColor(&inOption);
    // Laid out taller than it measures, the box keeps its text where it stands at its own height.
    const int naturalHeight = sizeFromContents(inOption, nullptr).height();
    const QRect field = labelRect(inOption.rect, mTheme->spinBoxPadding(&inOption),
                                  radiiAtMiddleLine(mTheme->spinBoxRadii(&inOption), naturalHeight));

    // One line without a width, so that the bolder selection can never push the rest of the text onto a second.
    QTextLayout layout(inOption.text, inPainter->font(), inPainter->device());
    if (inOption.selectionStart < inOption.selectionEnd)
        layout.setFormats({selectionFormat(inOption, color)});
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    inPainter->setPen(color);
    layout.draw(inPainter, inPainter->boundingRect(field, Qt::AlignLeft | Qt::AlignVCenter, inOption.text).topLeft());
}
