// Which painter gets which element. A call whose option is missing or of another family goes to the base style.

#include <vxwidgets/theme/style/VeskStyle_p.h>

#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskFocusRing_p.h>
#include <vxwidgets/theme/style/VeskUpgradedOption_p.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>

namespace {

/// Keeps a spin box's arrows clear of its rounded end.
constexpr int kSpinBoxArrowInset = 8;

// The default branch stands for PE_IndicatorArrowDown and PE_IndicatorSpinDown, the two elements
// drawPrimitive() passes here that have no case of their own. Another element would also come out
// as a down arrow, so a new caller has to sort out its elements first, as the case labels in
// drawPrimitive() do.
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
    // Only the part that every style option shares, such as state, rect and palette, comes over
    // from the caller. The check box fields keep their defaults, except for what initExtraFrom()
    // takes from the widget.
    VeskStyleOptionCheckbox option;
    option.QStyleOption::operator=(inOption);
    option.initExtraFrom(inWidget);
    return option;
}

/// A menu bar describes itself with a bare option at times.
QStyleOptionMenuItem menuBarOption(const QStyleOption& inOption)
{
    // A full item option is returned by value, so an option of a derived type is cut down to its
    // QStyleOptionMenuItem part.
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(&inOption))
        return *item;
    // A bare option gives its state, rect and palette. Text, icon and item type stay at Qt's
    // defaults, so the menu bar painter sees an item without text instead of the call falling
    // through to the base style.
    QStyleOptionMenuItem option;
    option.QStyleOption::operator=(inOption);
    return option;
}

/// Whether the option comes from one of Qt's own widgets, which know nothing of the extended type.
template <typename Extended>
bool isStock(const QStyleOption* inOption)
{
    // Has to be asked of the option as the caller passed it. The result of upgradeOption() is of
    // the extended type already and no longer tells where the option came from. A null option
    // counts as stock too, which is why the callers ask only after an upgrade has succeeded.
    return !qstyleoption_cast<const Extended*>(inOption);
}

// Tells a real menu from other widgets that draw with menu item options, such as the list of a
// combo box. Without a widget the cast gives null and the answer is no.
bool isMenu(const QWidget* inWidget)
{
    return qobject_cast<const QMenu*>(inWidget) != nullptr;
}

// Looks for the window that holds an open list: a popup whose parent is the combo box. The combo
// box's ordinary children, such as its line edit, fail on the window type, and a view inside the
// popup fails too, because its parent is the popup and not the combo box.
bool isComboBoxPopup(const QWidget* inWidget)
{
    return inWidget && inWidget->windowType() == Qt::Popup && qobject_cast<const QComboBox*>(inWidget->parentWidget());
}

} // namespace

// In each case a return ends the element and a break hands it to the base style after the switch.
// Returning the painter's void result does the drawing and the leaving in one statement. Which of
// the two follows a failed test therefore decides whether an unsuitable option gets the base look
// or nothing at all.
void VeskStyle::drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                              const QWidget* inWidget) const
{
    switch (inElement) {
    case PE_FrameFocusRect:
        // Qt's check boxes and radio buttons, and a host's, ask for a frame round their label. Every other control
        // shows its focus in a way of its own, or not at all.
        if (inOption && VeskCheckBoxPainter::isStock(inWidget) && VeskFocusRing::isShown(*inOption)) {
            // The cast is not checked again: isStock() has to accept abstract buttons only, and a
            // change to what it accepts must keep to that.
            const auto* toggle = qobject_cast<const QAbstractButton*>(inWidget);
            // A button reports an icon size even when it has no icon. Taking that size unasked
            // would make the ring as high as a picture nobody sees, so a missing icon counts as 0.
            const int iconHeight = toggle->icon().isNull() ? 0 : toggle->iconSize().height();
            // The ring is cut to the button because painting stops at the widget's edge. In a
            // button 100 wide, a ring from x 20 with a width of 90 would end at 109 and lose its
            // right side; cut to 20 to 99 it still closes.
            const QRect ring =
                VeskFocusRing::aroundLabel(inOption->rect, toggle->fontMetrics(), toggle->text(), iconHeight)
                & toggle->rect();
            VeskFocusRing::draw(inPainter, ring, VeskFocusRing::kLabelRadius, theme());
        }
        // Stands outside the condition, so that any other request for a focus frame paints
        // nothing. A break here would bring back the base style's frame on controls that show
        // focus in another way.
        return;
    // Paints nothing, whatever the option: the pages of a tab widget get no frame.
    case PE_FrameTabWidget:
        return;
    case PE_IndicatorTabClose:
        // The base style shows pictures of its own colours: a red square on the current tab, grey ones elsewhere.
        if (inOption)
            return mPainters->tabBar.drawCloseButton(*inOption, inPainter);
        break;
    case PE_FrameTabBarBase:
        if (const auto* option = qstyleoption_cast<const QStyleOptionTabBarBase*>(inOption))
            return mPainters->tabBar.drawBase(*option, inPainter);
        break;
    case PE_Frame:
        if (const auto option = upgradeOption<VeskStyleOptionFrame>(inOption, inWidget))
            return mPainters->frame.drawPanel(*option, inPainter);
        break;
    case PE_FrameWindow:
        if (const auto* option = qstyleoption_cast<const QStyleOptionFrame*>(inOption))
            return mPainters->frame.drawWindowFrame(*option, inPainter);
        break;
    case PE_FrameGroupBox:
        if (const auto option = upgradeOption<VeskStyleOptionFrame>(inOption, inWidget))
            return mPainters->groupBox.drawFrame(*option, inPainter);
        break;
    // Both tool buttons and combo boxes use this element for their panel. The type of the option,
    // not that of the widget, picks the painter, and an option of neither family goes to the base
    // style.
    case PE_PanelButtonTool:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawPanel(*option, inPainter, inWidget);
        if (const auto option = upgradeOption<VeskStyleOptionComboBox>(inOption, inWidget))
            return mPainters->comboBox.drawPanel(*option, inPainter);
        break;
    case PE_PanelLineEdit:
        if (const auto option = upgradeOption<VeskStyleOptionLineEdit>(inOption, inWidget))
            mPainters->lineEdit.drawPanel(*option, inPainter, inWidget);
        // Unlike its neighbours this case never falls back: with an unsuitable option the field
        // gets no panel, not the base style's.
        return;

    // Only a request that carries a menu item's option is silenced. One with another option, a
    // frame's for instance, goes on to the base style.
    case PE_FrameMenu:
        if (qstyleoption_cast<const QStyleOptionMenuItem*>(inOption))
            return;
        break;
    // The margins are the strip of the popup's window that is kept for its shadow. The painter
    // needs them because the visible panel is smaller than the window, just as the card of a combo
    // box's list is under CE_ShapedFrame.
    case PE_PanelMenu:
        if (const auto option = upgradeOption<VeskStyleOptionMenuItem>(inOption, inWidget))
            return mPainters->menu.drawPanel(*option, inPainter, VeskPopupShadow::margins(inWidget));
        break;
    case PE_PanelTipLabel:
        if (inOption)
            return mPainters->menu.drawToolTipPanel(*inOption, inPainter);
        break;
    case PE_IndicatorMenuCheckMark:
        if (const auto option = upgradeOption<VeskStyleOptionMenuItem>(inOption, inWidget))
            return mPainters->menu.drawCheckMark(*option, inPainter, inWidget);
        break;

    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorSpinUp:
    case PE_IndicatorSpinDown:
        // An arrow with an empty rect has no room to be drawn in and is left to the base style.
        // The others go through drawArrowIndicator(), which picks colour and size for menus, spin
        // boxes and stock widgets alike.
        if (inOption && !inOption->rect.isEmpty())
            return drawArrowIndicator(arrowDirection(inElement), *inOption, inPainter);
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        // Two tries: an option of the button family is upgraded as it is. Any other, such as the
        // one an item view passes for its check mark, is rebuilt by checkBoxOption(), so that only
        // a null option reaches the base style.
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.drawIndicator(*option, inPainter, inWidget);
        if (inOption)
            return mPainters->checkBox.drawIndicator(checkBoxOption(*inOption, inWidget), inPainter, inWidget);
        break;

    case PE_IndicatorBranch:
        if (const auto option = upgradeOption<VeskStyleOptionViewItem>(inOption, inWidget))
            return mPainters->itemView.drawBranch(*option, inPainter, inWidget);
        break;
    // A view asks for the panel of a row and for that of each item in it. Both go to the same
    // painter function, which gets no hint from here as to which element was meant.
    case PE_PanelItemViewItem:
    case PE_PanelItemViewRow:
        if (const auto option = upgradeOption<VeskStyleOptionViewItem>(inOption, inWidget))
            return mPainters->itemView.drawPanel(*option, inPainter);
        break;
    case PE_IndicatorItemViewItemDrop:
        if (inOption)
            return mPainters->itemView.drawDropIndicator(*inOption, inPainter);
        break;

    default:
        break;
    }
    // Reached by elements without a case and by options that no case could use, null included.
    QProxyStyle::drawPrimitive(inElement, inOption, inPainter, inWidget);
}

// Whole controls and their parts are separate elements. CE_PushButton, for example, paints all of
// a button, while its bevel and label can also be asked for alone, so a change in look has to
// reach both ways in.
void VeskStyle::drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                            const QWidget* inWidget) const
{
    switch (inElement) {
    case CE_PushButton:
        if (const auto option = upgradeOption<VeskStyleOptionButton>(inOption, inWidget))
            return mPainters->pushButton.drawButton(*option, inPainter, inWidget);
        break;
    case CE_PushButtonBevel:
        if (const auto option = upgradeOption<VeskStyleOptionButton>(inOption, inWidget))
            return mPainters->pushButton.drawBevel(*option, inPainter, inWidget);
        break;
    case CE_PushButtonLabel:
        if (const auto option = upgradeOption<VeskStyleOptionButton>(inOption, inWidget))
            return mPainters->pushButton.drawLabel(*option, inPainter, inWidget);
        break;
    case CE_ToolButtonLabel:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawLabel(*option, inPainter, inWidget);
        break;
    case CE_ComboBoxLabel:
        if (const auto option = upgradeOption<VeskStyleOptionComboBox>(inOption, inWidget))
            return mPainters->comboBox.drawLabel(*option, inPainter, inWidget);
        break;

    case CE_CheckBox:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.drawCheckBox(*option, inPainter, inWidget);
        break;
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        // The base style still writes this label. drawToggleLabel() only gives it an option with
        // the theme's font and colour.
        if (const auto* option = qstyleoption_cast<const QStyleOptionButton*>(inOption))
            return drawToggleLabel(inElement, *option, inPainter, inWidget);
        break;
    case CE_RadioButton:
        // The common style only lays the button out, and comes back here for its indicator and label.
        return QCommonStyle::drawControl(inElement, inOption, inPainter, inWidget);

    case CE_TabBarTab:
        if (const auto option = upgradeOption<VeskStyleOptionTab>(inOption, inWidget))
            return mPainters->tabBar.drawTab(*option, inPainter, inWidget);
        break;
    case CE_TabBarTabShape:
        if (const auto option = upgradeOption<VeskStyleOptionTab>(inOption, inWidget))
            return mPainters->tabBar.drawShape(*option, inPainter);
        break;
    case CE_TabBarTabLabel:
        if (const auto option = upgradeOption<VeskStyleOptionTab>(inOption, inWidget))
            return mPainters->tabBar.drawLabel(*option, inPainter, inWidget);
        break;

    case CE_ProgressBar:
        if (const auto option = upgradeOption<VeskStyleOptionProgressBar>(inOption, inWidget))
            return mPainters->progressBar.drawProgressBar(*option, inPainter, inWidget);
        break;
    case CE_ProgressBarGroove:
        if (const auto option = upgradeOption<VeskStyleOptionProgressBar>(inOption, inWidget))
            return mPainters->progressBar.drawGroove(*option, inPainter);
        break;
    case CE_ProgressBarContents:
        if (const auto option = upgradeOption<VeskStyleOptionProgressBar>(inOption, inWidget))
            return mPainters->progressBar.drawContents(*option, inPainter, inWidget);
        break;
    // Asked for alone, the label of a progress bar paints nothing. The whole bar, groove and
    // contents each have a painter function above.
    case CE_ProgressBarLabel:
        if (qstyleoption_cast<const QStyleOptionProgressBar*>(inOption))
            return;
        break;

    // The same element serves menus and widgets that borrow a menu's look. Only a real QMenu gets
    // the menu painter; the rest goes to drawItemOutsideMenu(), which leans on the base style.
    case CE_MenuItem:
        if (const auto option = upgradeOption<VeskStyleOptionMenuItem>(inOption, inWidget))
            return isMenu(inWidget) ? mPainters->menu.drawItem(*option, inPainter, inWidget)
                                    : drawItemOutsideMenu(*option, inPainter, inWidget);
        break;
    // In a menu these areas are left as they stand, so what the menu's panel painted there keeps
    // showing. Outside a menu, or with another option, the base style paints them.
    case CE_MenuScroller:
    case CE_MenuVMargin:
    case CE_MenuHMargin:
    case CE_MenuTearoff:
    case CE_MenuEmptyArea:
        if (isMenu(inWidget) && qstyleoption_cast<const QStyleOptionMenuItem*>(inOption))
            return;
        break;
    // menuBarOption() can make an item out of whatever option comes, so a null option is the one
    // thing that falls through.
    case CE_MenuBarItem:
        if (inOption)
            return mPainters->menuBar.drawItem(menuBarOption(*inOption), inPainter, inWidget);
        break;
    case CE_MenuBarEmptyArea:
        if (inOption)
            return mPainters->menuBar.drawEmptyArea(menuBarOption(*inOption), inPainter);
        break;

    case CE_ScrollBarSlider:
        if (const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(inOption))
            return mPainters->scrollBar.drawThumb(*option, inPainter);
        break;
    // A scroll bar's line, page and end parts stay empty, and only the slider has a picture. The
    // guard on the option type keeps the rule to requests that really describe a scroll bar.
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarFirst:
    case CE_ScrollBarLast:
        if (qstyleoption_cast<const QStyleOptionSlider*>(inOption))
            return;
        break;

    case CE_Splitter:
        if (inOption)
            return mPainters->splitter.drawHandle(*inOption, inPainter);
        break;
    case CE_ItemViewItem:
        if (const auto option = upgradeOption<VeskStyleOptionViewItem>(inOption, inWidget)) {
            // In Qt's own views, such as the calendar, whose every day has a background, the selection shows over an
            // item's background as it does in the base style. The library's rows keep theirs.
            using enum VeskItemViewPainter::Background;
            return mPainters->itemView.drawItem(*option, inPainter, inWidget,
                                                isStock<VeskStyleOptionViewItem>(inOption) ? UnderSelection
                                                                                           : OverSelection);
        }
        break;
    // Covers the background of a header, with and without a section on it. CE_HeaderLabel has no
    // case here, so the text and icon of a section remain with the base style.
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        if (inOption)
            return mPainters->itemView.drawHeader(*inOption, inPainter);
        break;
    case CE_ShapedFrame:
        // In the window's own colour an open list would seem to be a part of the form under it. The frame goes round
        // the whole window, padding included, but for the shadow round it.
        if (inOption && isComboBoxPopup(inWidget)) {
            // The visible part of the popup. A window of 200 by 100 with margins of 10 on each
            // side gives a card at (10, 10) of 180 by 80, and the shadow lies in the strip around
            // it.
            const QRect card = inWidget->rect() - VeskPopupShadow::margins(inWidget);
            // With margins of zero, card and window are the same, there is no strip to paint in
            // and the shadow is skipped.
            if (card != inWidget->rect())
                VeskPopupShadow::paint(*inPainter, card, 0);
            // Has to come after the shadow and before the frame: the fill covers what lies under
            // the card, and would cover the frame's line too if it were painted last.
            inPainter->fillRect(card, theme().colorPalette().color(VeskPalette::Normal, VeskPalette::MenuBackground));
            if (const auto option = upgradeOption<VeskStyleOptionFrame>(inOption, inWidget)) {
                // The upgraded option is const, so the frame is drawn from a copy whose rect is
                // the card and not the one Qt passed.
                VeskStyleOptionFrame whole = *option;
                whole.rect = card;
                return mPainters->frame.drawShapedFrame(whole, inPainter);
            }
        }
        // The special frames are tried first and the general one last. The frame of a text edit is
        // described by an ordinary frame option, so if the general test stood first it could take
        // it and the field would lose its own look.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(inOption);
            frame && VeskLineEditPainter::isTextEditFrame(*frame, inWidget))
            return mPainters->lineEdit.drawTextEditFrame(*frame, inPainter, inWidget);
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
    // Stock and library spin boxes are painted by different functions. sizeFromContents() and
    // subControlRect() make the same distinction with the same test, and the three have to agree,
    // or a box would be painted to one layout and measured to another.
    case CC_SpinBox:
        if (const auto option = upgradeOption<VeskStyleOptionSpinBox>(inOption, inWidget))
            return isStock<VeskStyleOptionSpinBox>(inOption)
                       ? mPainters->spinBox.drawStockSpinBox(*option, inPainter, inWidget)
                       : mPainters->spinBox.drawSpinBox(*option, inPainter);
        break;
    case CC_ComboBox:
        if (const auto option = upgradeOption<VeskStyleOptionComboBox>(inOption, inWidget))
            return mPainters->comboBox.drawComboBox(*option, inPainter, inWidget);
        break;
    case CC_ScrollBar:
        if (const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(inOption))
            return mPainters->scrollBar.drawScrollBar(*option, inPainter, inWidget);
        break;
    case CC_Slider:
        if (const auto option = upgradeOption<VeskStyleOptionSlider>(inOption, inWidget))
            return mPainters->slider.drawSlider(*option, inPainter, inWidget);
        break;
    case CC_ToolButton:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.drawButton(*option, inPainter, inWidget);
        break;
    case CC_GroupBox:
        if (const auto option = upgradeOption<VeskStyleOptionGroupBox>(inOption, inWidget))
            return mPainters->groupBox.drawGroupBox(*option, inPainter, inWidget);
        break;
    case CC_TitleBar:
        if (const auto* option = qstyleoption_cast<const QStyleOptionTitleBar*>(inOption))
            return mPainters->frame.drawTitleBar(*option, inPainter, inWidget);
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(inControl, inOption, inPainter, inWidget);
}

// Push buttons, tool buttons, combo boxes, menu items, tabs, view items and the library's spin
// boxes are measured from their option alone: their painters are not given inContents, so a caller
// cannot enlarge them through it. The other cases pass inContents on or start from a size the base
// style derived from it.
QSize VeskStyle::sizeFromContents(ContentsType inType, const QStyleOption* inOption, const QSize& inContents,
                                  const QWidget* inWidget) const
{
    switch (inType) {
    case CT_PushButton:
        if (const auto option = upgradeOption<VeskStyleOptionButton>(inOption, inWidget))
            return mPainters->pushButton.sizeFromContents(*option, inWidget);
        break;
    case CT_CheckBox:
        if (const auto option = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.sizeFromContents(*option, inContents, inWidget);
        break;
    case CT_RadioButton: {
        // The ring of keyboard focus reaches beyond the end of a stock radio button's label.
        QSize size = QCommonStyle::sizeFromContents(inType, inOption, inContents, inWidget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(inOption);
        // A radio button without a label has empty contents. It gets no ring round its text, and
        // so no extra room either.
        if (VeskCheckBoxPainter::isStock(inWidget) && !inContents.isEmpty() && button) {
            size.rwidth() += VeskFocusRing::kLabelReach;
            // The height only ever grows. With contents 16 high and a labelRoom() of 4 the ring
            // needs 20: a base height of 18 is raised to 20, while one of 24 stays, as the
            // indicator or style already asks for more.
            size.setHeight(std::max(
                size.height(), inContents.height() + VeskFocusRing::labelRoom(inWidget->fontMetrics(), button->text)));
        }
        return size;
    }
    case CT_ToolButton:
        if (const auto option = upgradeOption<VeskStyleOptionToolButton>(inOption, inWidget))
            return mPainters->toolButton.sizeFromContents(*option, inWidget);
        break;
    case CT_ComboBox:
        if (const auto option = upgradeOption<VeskStyleOptionComboBox>(inOption, inWidget))
            return mPainters->comboBox.sizeFromContents(*option, inWidget);
        break;
    case CT_MenuItem:
        // Both conditions have to hold. An item outside a menu keeps the base style's size, which
        // suits drawItemOutsideMenu(), where the base style also draws the item.
        if (const auto option = upgradeOption<VeskStyleOptionMenuItem>(inOption, inWidget); option && isMenu(inWidget))
            return mPainters->menu.sizeFromContents(*option, inWidget);
        break;
    // One function measures the single item and the whole bar, so inType goes along to tell them
    // apart.
    case CT_MenuBarItem:
    case CT_MenuBar:
        if (inOption)
            return mPainters->menuBar.sizeFromContents(inType, menuBarOption(*inOption), inContents, inWidget);
        break;
    case CT_TabBarTab:
        if (const auto option = upgradeOption<VeskStyleOptionTab>(inOption, inWidget))
            return mPainters->tabBar.sizeFromContents(*option, inWidget);
        break;
    case CT_SpinBox:
        if (const auto option = upgradeOption<VeskStyleOptionSpinBox>(inOption, inWidget))
            return isStock<VeskStyleOptionSpinBox>(inOption)
                       ? mPainters->spinBox.stockSizeFromContents(*option, inContents, inWidget)
                       : mPainters->spinBox.sizeFromContents(*option, inWidget);
        break;
    case CT_ItemViewItem:
        if (const auto option = upgradeOption<VeskStyleOptionViewItem>(inOption, inWidget))
            return mPainters->itemView.sizeFromContents(*option, inWidget);
        break;
    // The base style measures first and the painter adjusts its result. The rect for the text
    // under SE_LineEditContents is derived in the same way, so the two adjustments belong
    // together: room added here has to be matched there.
    case CT_LineEdit:
        if (const auto* option = qstyleoption_cast<const QStyleOptionFrame*>(inOption))
            return mPainters->lineEdit.stockSizeFromContents(
                *option, QProxyStyle::sizeFromContents(inType, inOption, inContents, inWidget), inWidget);
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(inType, inOption, inContents, inWidget);
}

// Qt uses these rects for finding the part under the mouse as well as for painting. Moving a rect
// therefore moves the area that can be clicked.
QRect VeskStyle::subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inSubControl,
                                const QWidget* inWidget) const
{
    switch (inControl) {
    case CC_SpinBox:
        // The arrows move inwards by kSpinBoxArrowInset, and the sign follows the side they are
        // on. Left to right, a button at x 80 goes to 72; right to left, where the buttons are on
        // the left, one at x 2 goes to 10. The size stays as the base style gave it.
        if (qstyleoption_cast<const QStyleOptionSpinBox*>(inOption)
            && (inSubControl == SC_SpinBoxUp || inSubControl == SC_SpinBoxDown))
            return QProxyStyle::subControlRect(inControl, inOption, inSubControl, inWidget)
                .translated(inOption->direction == Qt::RightToLeft ? kSpinBoxArrowInset : -kSpinBoxArrowInset, 0);
        // Only the edit field of a stock spin box is placed by the painter. For a library box, and
        // for the frame of either kind, the base style's rect stands.
        if (const auto option = upgradeOption<VeskStyleOptionSpinBox>(inOption, inWidget);
            option && inSubControl == SC_SpinBoxEditField && isStock<VeskStyleOptionSpinBox>(inOption))
            return mPainters->spinBox.stockEditField(*option);
        break;
    case CC_ComboBox:
        if (const auto option = upgradeOption<VeskStyleOptionComboBox>(inOption, inWidget)) {
            using enum VeskComboBoxPainter::Extent;
            // A stock combo box is laid out as Whole and one of the library's as Measured. The
            // test looks at inOption because the upgraded copy would pass for the library's own.
            const auto extent = isStock<VeskStyleOptionComboBox>(inOption) ? Whole : Measured;
            return mPainters->comboBox.subControlRect(*option, inSubControl, extent, inWidget);
        }
        break;
    case CC_ScrollBar:
        if (const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(inOption))
            return mPainters->scrollBar.subControlRect(*option, inSubControl, inWidget);
        break;
    case CC_Slider:
        if (const auto option = upgradeOption<VeskStyleOptionSlider>(inOption, inWidget))
            return mPainters->slider.subControlRect(*option, inSubControl);
        break;
    // The function is static, so these rects depend on the option, the part and the widget, not on
    // the painter object that mPainters holds.
    case CC_ToolButton:
        if (const auto* option = qstyleoption_cast<const QStyleOptionToolButton*>(inOption))
            return VeskToolButtonPainter::subControlRect(*option, inSubControl, inWidget);
        break;
    case CC_GroupBox:
        if (const auto option = upgradeOption<VeskStyleOptionGroupBox>(inOption, inWidget))
            return mPainters->groupBox.subControlRect(*option, inSubControl, inWidget);
        break;
    default:
        break;
    }
    return QProxyStyle::subControlRect(inControl, inOption, inSubControl, inWidget);
}

// Gives the rects of parts inside simple controls. Painting, layouts and item views all ask here,
// so a rect changed for the sake of one of them shifts the others too.
QRect VeskStyle::subElementRect(SubElement inElement, const QStyleOption* inOption, const QWidget* inWidget) const
{
    switch (inElement) {
    // All four rects are the whole button: one of 120 by 32 reports 120 by 32 as contents, focus
    // area, bevel and layout item. No padding is taken off here, so code that places something
    // inside the contents has to leave its own.
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
    case SE_PushButtonLayoutItem:
    case SE_PushButtonBevel:
        if (const auto* option = qstyleoption_cast<const QStyleOptionButton*>(inOption))
            return option->rect;
        break;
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
        // The painter may decline by returning no value, and the base style then places the scroll
        // button. A missing option ends the same way, since the painter is not asked without one.
        if (const auto rect =
                inOption ? mPainters->tabBar.scrollButtonRect(inElement, *inOption, inWidget) : std::nullopt)
            return *rect;
        break;
    case SE_TabBarTabText:
    case SE_TabBarTabLeftButton:
    case SE_TabBarTabRightButton:
        if (const auto option = upgradeOption<VeskStyleOptionTab>(inOption, inWidget))
            return mPainters->tabBar.subElementRect(inElement, *option);
        break;
    // The focus area and the layout item both take up the whole slider, so a layout aligns it by
    // its full rect and not by a smaller one the base style might report.
    case SE_SliderFocusRect:
    case SE_SliderLayoutItem:
        if (const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(inOption))
            return option->rect;
        break;
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
    case SE_ProgressBarLabel:
        if (const auto option = upgradeOption<VeskStyleOptionProgressBar>(inOption, inWidget))
            return mPainters->progressBar.subElementRect(inElement, *option, inWidget);
        break;
    case SE_ItemViewItemCheckIndicator:
    case SE_ItemViewItemDecoration:
    case SE_ItemViewItemText:
        if (const auto option = upgradeOption<VeskStyleOptionViewItem>(inOption, inWidget))
            return mPainters->itemView.subElementRect(inElement, *option, inWidget);
        break;
    case SE_LineEditContents:
        if (const auto* option = qstyleoption_cast<const QStyleOptionFrame*>(inOption))
            return mPainters->lineEdit.stockContentsRect(
                *option, QProxyStyle::subElementRect(inElement, inOption, inWidget), inWidget);
        break;
    // Layouts align a group box by its full rect, without the corrections a base style may make
    // here.
    case SE_GroupBoxLayoutItem:
        if (const auto* option = qstyleoption_cast<const QStyleOptionGroupBox*>(inOption))
            return option->rect;
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(inElement, inOption, inWidget);
}

void VeskStyle::drawArrowIndicator(Qt::ArrowType inDirection, const QStyleOption& inOption, QPainter* inPainter) const
{
    // Hover and selection count alike. The one flag picks both the size and the line width, so the
    // two always come from the same state of the theme.
    const bool hot = inOption.state.testAnyFlags(State_Selected | State_MouseOver);
    // The library's spin boxes write their text in a colour of their own, and their arrows go with it.
    const auto* box = qstyleoption_cast<const VeskStyleOptionSpinBox*>(&inOption);
    const QColor color = box ? theme().spinBoxTextColor(box) : VeskStylePainter::paletteColor(inOption, QPalette::Text);
    drawArrow(inDirection, color, theme().arrowSize(hot), theme().arrowLineSize(hot), inOption.rect, inPainter);
}

// Gives the base style's label the theme's font and colour. It works on a copy because the
// caller's option is const, and the copy has to be filled from the option and the widget before
// adjustFontAndColor() can change it.
void VeskStyle::drawToggleLabel(ControlElement inElement, const QStyleOptionButton& inOption, QPainter* inPainter,
                                const QWidget* inWidget) const
{
    VeskStyleOptionButton themed;
    themed.QStyleOptionButton::operator=(inOption);
    themed.initExtraFrom(inWidget);
    theme().adjustFontAndColor(&themed, inWidget, false);

    // Lives to the end of the function, so it spans everything the base style does with the
    // painter.
    const VeskPainterGuard guard(inPainter);
    // Goes to the base class on purpose. Through proxy()->drawControl() the same element would
    // come back to this function and never end.
    QProxyStyle::drawControl(inElement, &themed, inPainter, inWidget);
}

/// The list of a combo box may borrow the look of a menu's items.
void VeskStyle::drawItemOutsideMenu(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    if (inOption.menuItemType != QStyleOptionMenuItem::Separator) {
        VeskStyleOptionMenuItem item = inOption;
        // The selected item grows by a pixel at the top and one at the bottom, so it reaches into
        // its neighbours. A row from y 24 to 47, 24 high, becomes 23 to 48, 26 high. The copy
        // keeps the caller's rect as it was.
        if (item.state.testFlag(State_Selected))
            item.rect.adjust(0, -1, 0, 1);
        const VeskPainterGuard guard(inPainter);
        // The brush is chosen from the adjusted copy and has to be on the painter before the base
        // style draws the item. The guard is made first so that it covers this change as well.
        inPainter->setBrush(theme().menuItemBrush(&item));
        QProxyStyle::drawControl(CE_MenuItem, &item, inPainter, inWidget);
    } else if (inWidget) {
        // A separator becomes a horizontal line one pixel wide. initFrom() leaves the rect of the
        // whole widget in the option, so the item's own rect has to be set after it, or the line
        // would be laid out over the entire list.
        VeskStyleOptionFrame line;
        line.initFrom(inWidget);
        line.rect = inOption.rect;
        line.frameShape = QFrame::HLine;
        line.lineWidth = 1;
        // Here the call does go through proxy(): CE_ShapedFrame is another element, so nothing
        // loops, and the line gets the look that drawControl() gives to every frame.
        proxy()->drawControl(CE_ShapedFrame, &line, inPainter, inWidget);
    } else {
        // Without a widget there is nothing to fill the line's option from, so the base style
        // draws its own separator.
        QProxyStyle::drawControl(CE_MenuItem, &inOption, inPainter, inWidget);
    }
}
