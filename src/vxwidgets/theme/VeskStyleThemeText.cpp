// How the theme gives options and widgets the font and colour of their text.

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QPainter>
#include <QTabBar>

using namespace VeskStateGroups;
using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;

namespace {

VeskPalette::PaletteRole textRole(const VeskStyleOptionButton* inOption)
{
    using namespace VeskButtonKinds;
    // The switch works on what visualStyle returns, not on the raw style, so a style that is shown
    // as another takes that one's text role.
    switch (visualStyle(inOption->buttonStyle)) {
    case AccentStyle:
        return AccentButtonText;
    case TabButtonStyle:
    case TransparentTabButtonStyle:
        return TabButtonText;
    case SegmentedButtonStyle:
        return SegmentedButtonText;
    default:
        return ButtonText;
    }
}

/// The role of a tool button's text where it has no face, or a card's.
VeskPalette::PaletteRole bareTextRole(const VeskStyleOptionToolButton* inOption)
{
    using namespace VeskToolButtonKinds;
    if (inOption->buttonStyle == IconStyle || inOption->buttonStyle == IconOnOffStyle) {
        // The icon must really be there. A button set to show text beside its icon but given no
        // icon takes ToolButtonText, like one that shows no text beside it.
        const bool besideIcon = !inOption->icon.isNull() && inOption->toolButtonStyle == Qt::ToolButtonTextBesideIcon;
        return besideIcon ? ToolButtonNormalText : ToolButtonText;
    }
    // In a group, the mouse must not make a button look like the chosen one.
    const bool onlyHovered =
        groupOf(inOption, QStyle::State_MouseOver) == Highlighted && !inOption->state.testFlag(QStyle::State_On);
    // A hovered button that is off takes ToolButtonText. One that is on keeps ModuleToolButtonText
    // under the mouse, and so does one that is neither hovered nor on, whose group is then not
    // Highlighted.
    return onlyHovered ? ToolButtonText : ModuleToolButtonText;
}

// The text follows the face that the button borrows, so it matches the control it imitates. Faces
// without a case, among them the plain tool button and the card, go on to bareTextRole.
VeskPalette::PaletteRole textRole(const VeskStyleOptionToolButton* inOption)
{
    using namespace VeskToolButtonKinds;
    switch (inOption->backgroundStyle) {
    case BackgroundStyleButton:
        return ButtonText;
    case BackgroundStyleAccentButton:
    case BackgroundStyleTobButton:
        return AccentButtonText;
    case BackgroundStyleAlternateButton:
        return AlternateButtonText;
    case BackgroundStyleComboBoxNone:
    case BackgroundStyleComboBoxStandard:
        return ComboBoxText;
    default:
        return bareTextRole(inOption);
    }
}

/// A tab that is neither current nor under the mouse takes the disabled font; being enabled, it keeps the normal
/// colour.
VeskPalette::PaletteGroup tabGroup(const VeskStyleOptionTab* inOption, const QWidget* inWidget)
{
    const VeskPalette::PaletteGroup group = groupOf(inOption, QStyle::State_Selected);
    // Selected and disabled tabs are settled here. So is a tab drawn for something other than a
    // QTabBar or for no widget, as qobject_cast gives null for both.
    if (group != Normal || !qobject_cast<const QTabBar*>(inWidget))
        return group;
    return inOption->hoveredIndex == inOption->tabIndex ? Highlighted : Disabled;
}

} // namespace

// Sets the colour in the option's palette first and then the font. The result speaks of the font
// only: false still means that the palette has been through adjustPalette.
bool VeskStyleTheme::adjustText(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole,
                                QStyleOption* ioOption, QFont& ioFont, const QWidget* inWidget, bool inLargest) const
{
    mColorPalette.adjustPalette(inGroup, inRole, inColorRole, inWidget, ioOption->palette);
    if (!mFontPalette.adjustFont(inGroup, inRole, inWidget, ioFont, inLargest))
        return false;
    // The metrics must follow the new font, or text would be measured in the old one and cut off
    // or misplaced. They are left alone when the font did not change.
    ioOption->fontMetrics = QFontMetrics(ioFont, inWidget);
    return true;
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionButton* ioOption, const QWidget* inWidget, bool inLargest) const
{
    // The option's own font is passed by reference, so the caller finds font, metrics and palette
    // all updated in the one option.
    adjustText(groupOf(ioOption, kOnOrHovered), textRole(ioOption), QPalette::ButtonText, ioOption, ioOption->font,
               inWidget, inLargest);
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionComboBox* ioOption, const QWidget* inWidget,
                                        bool inLargest) const
{
    adjustText(groupOf(ioOption, kOnOrHovered), ComboBoxText, QPalette::ButtonText, ioOption, ioOption->font, inWidget,
               inLargest);
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionGroupBox* ioOption, const QWidget* inWidget,
                                        bool inLargest) const
{
    // The title uses the role of pane headers, and no state flags are passed, so hover and
    // selection do not ask for another look.
    adjustText(groupOf(ioOption), PaneHeaderText, QPalette::Text, ioOption, ioOption->font, inWidget, inLargest);
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionToolButton* ioOption, const QWidget* inWidget,
                                        bool inLargest) const
{
    adjustText(groupOf(ioOption, kOnOrHovered), textRole(ioOption), QPalette::ButtonText, ioOption, ioOption->font,
               inWidget, inLargest);
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionViewItem* ioOption, const QWidget* inWidget,
                                        bool inLargest) const
{
    // Either flag is enough, so a row under the mouse gets the same text group as a selected one.
    const PaletteGroup group = groupOf(ioOption, QStyle::State_Selected | QStyle::State_MouseOver);
    adjustText(group, ViewItemText, QPalette::Text, ioOption, ioOption->font, inWidget, inLargest);
}

void VeskStyleTheme::adjustFontAndColor(QStyleOptionMenuItem* ioOption, const QWidget* inWidget, bool inLargest) const
{
    // An icon takes the place of the check mark, so the text has to show that the item is checked.
    const bool checkedWithIcon =
        ioOption->checkType != QStyleOptionMenuItem::NotCheckable && ioOption->checked && !ioOption->icon.isNull();
    // A checked item with an icon gets the group of a selected item even when the selection is
    // elsewhere. Without an icon, only the selection counts.
    const PaletteGroup group =
        groupIf(ioOption->state, checkedWithIcon || ioOption->state.testFlag(QStyle::State_Selected));
    adjustText(group, MenuItemText, QPalette::Text, ioOption, ioOption->font, inWidget, inLargest);
}

void VeskStyleTheme::adjustFontAndColor(VeskStyleOptionTab* ioOption, QPainter* ioPainter, const QWidget* inWidget,
                                        bool inLargest) const
{
    // The work is done on a local font, unlike in the other overloads, starting from the widget's
    // font or, without a widget, from the application's.
    QFont font = inWidget ? inWidget->font() : QApplication::font();
    const bool fontSet =
        adjustText(tabGroup(ioOption, inWidget), TabBarText, QPalette::ButtonText, ioOption, font, inWidget, inLargest);
    // The painter is the only way the new font gets out, though the option's metrics are updated
    // in any case. Code that only measures can therefore pass a null painter. If the font did not
    // change, the painter keeps the one it has.
    if (fontSet && ioPainter)
        ioPainter->setFont(font);
}

// It needs a name of its own because menu bar items and menu items share one option type. Here a
// pressed item counts like a selected one, and the check state plays no part.
void VeskStyleTheme::adjustMenuBarFontAndColor(QStyleOptionMenuItem* ioOption, const QWidget* inWidget,
                                               bool inLargest) const
{
    adjustText(groupOf(ioOption, kSelectedOrPressed), MenuBarText, QPalette::Text, ioOption, ioOption->font, inWidget,
               inLargest);
}

// Unlike the overloads for options, this changes the widget itself, which must not be null.
void VeskStyleTheme::adjustFontAndTextColor(PaletteGroup inGroup, PaletteRole inRole, QWidget* ioWidget) const
{
    QFont font = ioWidget->font();
    QPalette palette = ioWidget->palette();
    // The result can be ignored, since the font is set below whether or not it changed.
    mFontPalette.adjustFont(inGroup, inRole, ioWidget, font);
    // The colour goes into the role that the widget names as its foreground, so a widget that
    // draws its text in another role than the usual one is coloured too.
    mColorPalette.adjustPalette(inGroup, inRole, ioWidget->foregroundRole(), ioWidget, palette);

    ioWidget->setFont(font);
    ioWidget->setPalette(palette);
    // The group and role stay on the widget as plain ints in dynamic properties, so they can be
    // read back later without knowing who set them.
    ioWidget->setProperty(VeskFont::kThemeGroupProperty, int(inGroup));
    ioWidget->setProperty(VeskFont::kThemeRoleProperty, int(inRole));
}
