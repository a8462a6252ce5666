// Which painter gets which element. A call whose option is missing or of another family goes to the base style.

#include <vxwidgets/theme/style/VeskStyle_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskUpgradedOption_p.h>

#include <QMenu>

namespace {

/// Keeps a spin box's arrows clear of its rounded end.
constexpr int kSpinBoxArrowInset = 8;

Qt::ArrowType arrowDirection(QStyle::PrimitiveElement inElement)
{
    switch (inElement) {
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorSpinUp:
        return Qt::UpArrow;
    case QStyle::PE_IndicatorArrowLeft:
        return Qt::LeftArrow;
    case QStyle::PE_IndicatorArrowRight:
        return Qt::RightArrow;
    default:
        return Qt::DownArrow;
    }
}

/// Item views and group boxes ask for a check indicator with an option of their own.
VeskStyleOptionCheckbox checkBoxOption(const QStyleOption& inOption, const QWidget* inWidget)
{
    VeskStyleOptionCheckbox option;
    option.QStyleOption::operator=(inOption);
    option.initExtraFrom(inWidget);
    return option;
}

} // namespace

void VeskStyle::drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                              const QWidget* inWidget) const
{
    switch (inElement) {
    case PE_FrameFocusRect:
    case PE_FrameTabWidget:
        return;
    case PE_Frame:
        if (const auto option = upgradeOption<VeskStyleOptionFrame>(inOption, inWidget))
            return mPainters->frame.drawPanel(*option, inPainter);
        break;
    case PE_PanelButtonTool:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawPanel(*option, inPainter);
        break;

    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorSpinUp:
    case PE_IndicatorSpinDown:
        if (inOption && !inOption->rect.isEmpty())
            return drawArrowIndicator(arrowDirection(inElement), *inOption, inPainter);
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.drawIndicator(*option, inPainter, inWidget);
        if (inOption)
            return mPainters->checkBox.drawIndicator(checkBoxOption(*inOption, inWidget), inPainter, inWidget);
        break;

    default:
        break;
    }
    QProxyStyle::drawPrimitive(inElement, inOption, inPainter, inWidget);
}

void VeskStyle::drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                            const QWidget* inWidget) const
{
    switch (inElement) {
    case CE_ToolButtonLabel:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawLabel(*option, inPainter);
        break;

    case CE_CheckBox:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.drawCheckBox(*option, inPainter, inWidget);
        break;
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        if (const auto* option = qstyleoption_cast<const QStyleOptionButton*>(inOption))
            return drawToggleLabel(inElement, *option, inPainter, inWidget);
        break;
    case CE_RadioButton:
        // The common style only lays the button out, and comes back here for its indicator and label.
        return QCommonStyle::drawControl(inElement, inOption, inPainter, inWidget);

    case CE_ShapedFrame:
        if (const auto option = upgradeOption<VeskStyleOptionFramePane>(inOption, inWidget))
            return mPainters->frame.drawPane(*option, inPainter);
        if (const auto option = upgradeOption<VeskStyleOptionFrame>(inOption, inWidget))
            return mPainters->frame.drawShapedFrame(*option, inPainter);
        break;

    default:
        break;
    }
    QProxyStyle::drawControl(inElement, inOption, inPainter, inWidget);
}

void VeskStyle::drawComplexControl(ComplexControl inControl, const QStyleOptionComplex* inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    switch (inControl) {
    case CC_ToolButton:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawButton(*option, inPainter, inWidget);
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(inControl, inOption, inPainter, inWidget);
}

QSize VeskStyle::sizeFromContents(ContentsType inType, const QStyleOption* inOption, const QSize& inContents,
                                  const QWidget* inWidget) const
{
    switch (inType) {
    case CT_CheckBox:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.sizeFromContents(*option, inContents);
        break;
    case CT_RadioButton:
        return QCommonStyle::sizeFromContents(inType, inOption, inContents, inWidget);
    case CT_ToolButton:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.sizeFromContents(*option, inWidget);
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(inType, inOption, inContents, inWidget);
}

QRect VeskStyle::subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inSubControl,
                                const QWidget* inWidget) const
{
    switch (inControl) {
    case CC_SpinBox:
        if (qstyleoption_cast<const QStyleOptionSpinBox*>(inOption)
            && (inSubControl == SC_SpinBoxUp || inSubControl == SC_SpinBoxDown))
            return QProxyStyle::subControlRect(inControl, inOption, inSubControl, inWidget)
                .translated(-kSpinBoxArrowInset, 0);
        break;
    case CC_ToolButton:
        if (const auto* option = qstyleoption_cast<const QStyleOptionToolButton*>(inOption))
            return option->rect;
        break;
    default:
        break;
    }
    return QProxyStyle::subControlRect(inControl, inOption, inSubControl, inWidget);
}

QRect VeskStyle::subElementRect(SubElement inElement, const QStyleOption* inOption, const QWidget* inWidget) const
{
    switch (inElement) {
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
    case SE_CheckBoxClickRect:
    case SE_CheckBoxLayoutItem:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.subElementRect(inElement, *option);
        break;
    case SE_TabBarScrollLeftButton:
    case SE_TabBarScrollRightButton:
        // Qt's common style reads the widget for these without checking that there is one.
        if (!inWidget)
            return {};
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(inElement, inOption, inWidget);
}

void VeskStyle::drawArrowIndicator(Qt::ArrowType inDirection, const QStyleOption& inOption, QPainter* inPainter) const
{
    const bool hot = inOption.state.testAnyFlags(State_Selected | State_MouseOver);
    const QColor color = VeskStylePainter::paletteColor(inOption, QPalette::Text);
    drawArrow(inDirection, color, theme().arrowSize(hot), theme().arrowLineSize(hot), inOption.rect, inPainter);
}

void VeskStyle::drawToggleLabel(ControlElement inElement, const QStyleOptionButton& inOption, QPainter* inPainter,
                                const QWidget* inWidget) const
{
    VeskStyleOptionButton themed;
    themed.QStyleOptionButton::operator=(inOption);
    themed.initExtraFrom(inWidget);
    theme().adjustFontAndColor(&themed, inWidget, false);

    const VeskPainterGuard guard(inPainter);
    QProxyStyle::drawControl(inElement, &themed, inPainter, inWidget);
}

/// The list of a combo box may borrow the look of a menu's items.
void VeskStyle::drawItemOutsideMenu(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    if (inOption.menuItemType != QStyleOptionMenuItem::Separator) {
        VeskStyleOptionMenuItem item = inOption;
        if (item.state.testFlag(State_Selected))
            item.rect.adjust(0, -1, 0, 1);
        const VeskPainterGuard guard(inPainter);
        inPainter->setBrush(theme().menuItemBrush(&item));
        QProxyStyle::drawControl(CE_MenuItem, &item, inPainter, inWidget);
    } else if (inWidget) {
        VeskStyleOptionFrame line;
        line.initFrom(inWidget);
        line.rect = inOption.rect;
        line.frameShape = QFrame::HLine;
        line.lineWidth = 1;
        proxy()->drawControl(CE_ShapedFrame, &line, inPainter, inWidget);
    } else {
        QProxyStyle::drawControl(CE_MenuItem, &inOption, inPainter, inWidget);
    }
}
