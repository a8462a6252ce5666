// What the theme answers about push buttons, tool buttons, check boxes and combo boxes.

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QMenu>

using namespace VeskButtonKinds;
using namespace VeskStateGroups;
using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;
using enum VeskToolButtonKinds::BackgroundStyle;

namespace {

// State_NoChange is how Qt marks a partly checked box. The users of this mask call testAnyFlags(),
// so one of the two flags is enough and a mixed box or switch is coloured like one that is on.
constexpr QStyle::State kOnOrMixed = QStyle::State_On | QStyle::State_NoChange;

// A solid brush with zero alpha, built on the first call and shared afterwards. It differs from a
// default QBrush, whose style is Qt::NoBrush.
const QBrush& transparentBrush()
{
    static const QBrush brush(Qt::transparent);
    return brush;
}

/// The radius that makes the short sides of a rectangle fully round.
int pillRadius(const QRect& inRect)
{
    // Integer division rounds down: 80 by 25 gives 12. An empty rectangle gives 0, which means
    // square corners.
    return std::min(inRect.width(), inRect.height()) / 2;
}

// True only for a normal or accent button that is rounded at both ends. A button with one cap or
// none is taken as part of a joined row and never becomes hollow.
bool isLonePill(const VeskStyleOptionButton* inOption)
{
    const ButtonStyleFlag visual = visualStyle(inOption->buttonStyle);
    return (visual == NormalStyle || visual == AccentStyle) && capStyle(inOption->buttonStyle) == LeftAndRightCap;
}

/// A toggle that stands alone shows that it is off by being hollow, outlined in the colour that would fill it.
bool isHollow(const VeskStyleOptionButton* inOption)
{
    // buttonBackgroundBorderSize(), buttonBackgroundBrush() and buttonBackgroundPen() all ask
    // this. They have to agree, or an unchecked toggle would lose its fill without gaining the
    // outline that replaces it.
    return isLonePill(inOption) && inOption->checkable && !inOption->state.testFlag(QStyle::State_On);
}

bool isBareText(const VeskStyleOptionButton* inOption)
{
    const ButtonStyleFlag visual = visualStyle(inOption->buttonStyle);
    return visual == TextOnlyStyle || visual == LinkButtonStyle;
}

/// The role that fills a tool button's face, or DefaultRole if it has none.
VeskPalette::PaletteRole faceRole(VeskToolButtonKinds::BackgroundStyle inStyle)
{
    switch (inStyle) {
    case BackgroundStyleButton:
        return ButtonBackground;
    case BackgroundStyleAccentButton:
        return AccentButtonBackground;
    case BackgroundStyleAlternateButton:
        return AlternateButtonBackground;
    case BackgroundStyleComboBoxStandard:
        return ComboBoxBackground;
    case BackgroundStyleTobButton:
        return TobButtonBackground;
    case BackgroundStyleCardButton:
        return CardButtonBackground;
    // Tool button styles without a case have no face: toolButtonBackgroundBrush() then returns an
    // empty brush and toolButtonRadii() square corners.
    default:
        return DefaultRole;
    }
}

struct LabelMetrics
{
    QMargins padding;
    double spacing;
};

/// A tool button lays out its label like the control whose face it borrows.
LabelMetrics labelMetrics(const VeskStyleOptionToolButton* inOption, const VeskStyleMetrics& inMetrics)
{
    // Works for any metrics group that has a padding and a spacing. The explicit double() is
    // needed because braces refuse an implicit conversion from an integer spacing.
    const auto like = [](const auto& inControl) { return LabelMetrics{inControl.padding, double(inControl.spacing)}; };

    switch (inOption->backgroundStyle) {
    case BackgroundStyleButton:
    case BackgroundStyleAccentButton:
    case BackgroundStyleAlternateButton:
    case BackgroundStyleTobButton:
        return like(inMetrics.button);
    case BackgroundStyleComboBoxNone:
    case BackgroundStyleComboBoxStandard:
        return like(inMetrics.comboBox);
    case BackgroundStyleCardButton:
        return like(inMetrics.cardButton);
    case BackgroundStyleToolButton:
        // Only a button that shows nothing but an icon gets the plate's room. With a null icon or
        // another button style, control leaves the switch and the plain tool button metrics apply.
        if (!inOption->icon.isNull() && inOption->buttonStyle == VeskToolButtonKinds::IconStyle) {
            // Room for the plate behind the icon.
            const double radius = inMetrics.toolButton.iconBackgroundRadius;
            // Adding an int to empty margins sets all four sides. A radius of 14.5 gives margins
            // of 14 and a spacing of 14.5; toolButtonIconBackgroundRadius() cuts the fraction off
            // in the same way, so padding and plate match.
            return {QMargins() + int(radius), radius};
        }
        break;
    }
    return like(inMetrics.toolButton);
}

} // namespace

int VeskStyleTheme::buttonBackgroundBorderSize(const VeskStyleOptionButton* inOption) const
{
    // This test must come first: a hollow button is also a lone pill and would otherwise get the
    // thin border below.
    if (isHollow(inOption))
        return mMetrics.button.borderSize;
    const bool isCurrentTab =
        visualStyle(inOption->buttonStyle) == TabButtonStyle && inOption->state.testFlag(QStyle::State_On);
    return isLonePill(inOption) || isCurrentTab ? mMetrics.button.thinBorderSize : 0;
}

QBrush VeskStyleTheme::buttonBackgroundBrush(const VeskStyleOptionButton* inOption) const
{
    if (isHollow(inOption))
        return transparentBrush();

    // Every branch goes through here, so the option's own backgroundButtonRole is considered for
    // each style. The branches differ in the default role and in which states count as
    // highlighted: a tab reacts to being on, a segment to the mouse, the pills to both.
    const auto fill = [&](PaletteGroup inGroup, PaletteRole inRole) {
        return brush(inGroup, roleOr(inOption->backgroundButtonRole, inRole));
    };
    switch (visualStyle(inOption->buttonStyle)) {
    case NormalStyle:
        return fill(groupOf(inOption, kOnOrHovered), ButtonBackground);
    case AccentStyle:
        return fill(groupOf(inOption, kOnOrHovered), AccentButtonBackground);
    case TabButtonStyle:
        return fill(groupOf(inOption, QStyle::State_On), TabButtonBackground);
    case SegmentedButtonStyle:
        return fill(groupOf(inOption, QStyle::State_MouseOver), SegmentedButtonBackground);
    default:
        // The remaining styles use the disabled group whatever their state, so hovering or
        // checking does not change this brush.
        return fill(Disabled, ButtonBackground);
    }
}

QPen VeskStyleTheme::buttonBackgroundPen(const VeskStyleOptionButton* inOption) const
{
    const ButtonStyleFlag visual = visualStyle(inOption->buttonStyle);
    PaletteRole role = visual == AccentStyle ? AccentButtonBorder : ButtonBorder;
    // The hollow case picks its role just as buttonBackgroundBrush() does for a filled pill, so a
    // toggle keeps its colour family when it is switched. Change the two together.
    if (visual == TabButtonStyle)
        role = TabButtonBorder;
    else if (isHollow(inOption))
        role =
            roleOr(inOption->backgroundButtonRole, visual == AccentStyle ? AccentButtonBackground : ButtonBackground);
    return pen(buttonBackgroundBorderSize(inOption), groupOf(inOption, kOnOrHovered), role);
}

QMargins VeskStyleTheme::buttonPadding(const VeskStyleOptionButton* inOption) const
{
    const QMargins& padding = mMetrics.button.padding;
    // Bare text has no edge to keep clear of at the sides, but keeps its height: padding of 12, 4,
    // 12, 4 becomes 0, 4, 0, 4.
    return isBareText(inOption) ? QMargins(0, padding.top(), 0, padding.bottom()) : padding;
}

VeskCornerRadii VeskStyleTheme::buttonRadii(const VeskStyleOptionButton* inOption) const
{
    const ButtonStyleFlag cap = capStyle(inOption->buttonStyle);
    if (isBareText(inOption) || cap == NoCap)
        return {};

    const ButtonStyleFlag visual = visualStyle(inOption->buttonStyle);
    const bool isTab = visual == TabButtonStyle || visual == TransparentTabButtonStyle;
    // Tabs have a fixed radius from the theme, while other buttons follow their current rectangle,
    // so inOption->rect must be set before this is called.
    const int radius = isTab ? int(mMetrics.button.tabRadius) : pillRadius(inOption->rect);
    const int left = cap == RightCap ? 0 : radius;
    const int right = cap == LeftCap ? 0 : radius;
    // A 100 by 30 button with only a left cap gets 15, 0, 15, 0. A tab rounds just the first pair
    // of corners, so with a tab radius of 6 the same cap gives 6, 0, 0, 0.
    return isTab ? VeskCornerRadii(left, right, 0, 0) : VeskCornerRadii(left, right, left, right);
}

QBrush VeskStyleTheme::segmentedButtonSelectionBrush(const QStyleOption* inOption) const
{
    // Reacts to the mouse alone, like the segment's background in buttonBackgroundBrush(), so that
    // both change at the same moment.
    return brush(groupOf(inOption, QStyle::State_MouseOver), SegmentedButtonSelection);
}

QBrush VeskStyleTheme::toolButtonBackgroundBrush(const VeskStyleOptionToolButton* inOption) const
{
    const PaletteRole face = faceRole(inOption->backgroundStyle);
    if (face == DefaultRole)
        return {};
    // A card ignores the mouse and is highlighted only while on. toolButtonBorderPen() uses the
    // same state, which keeps face and edge in step.
    const QStyle::State highlighting = face == CardButtonBackground ? QStyle::State_On : kOnOrHovered;
    return brush(groupOf(inOption, highlighting), roleOr(inOption->backgroundButtonRole, face));
}

QPen VeskStyleTheme::toolButtonBorderPen(const VeskStyleOptionToolButton* inOption) const
{
    // Only cards have an edge; other styles pass a width of 0 to pen().
    const int width = inOption->backgroundStyle == BackgroundStyleCardButton ? mMetrics.cardButton.borderWidth : 0;
    return pen(width, groupOf(inOption, QStyle::State_On), CardButtonBorder);
}

QBrush VeskStyleTheme::toolButtonIconBackgroundBrush(const VeskStyleOptionToolButton* inOption) const
{
    return brush(groupOf(inOption, kOnOrHovered), roleOr(inOption->backgroundButtonRole, ToolButtonIconBackground));
}

int VeskStyleTheme::toolButtonIconBackgroundRadius(const QStyleOption*) const
{
    return int(mMetrics.toolButton.iconBackgroundRadius);
}

QMargins VeskStyleTheme::toolButtonPadding(const VeskStyleOptionToolButton* inOption) const
{
    return labelMetrics(inOption, mMetrics).padding;
}

VeskCornerRadii VeskStyleTheme::toolButtonRadii(const VeskStyleOptionToolButton* inOption) const
{
    // A card does have a face role, so without this earlier test it would be rounded like a pill.
    if (inOption->backgroundStyle == BackgroundStyleCardButton)
        return mMetrics.cardButton.radius;
    return faceRole(inOption->backgroundStyle) == DefaultRole ? 0 : pillRadius(inOption->rect);
}

double VeskStyleTheme::toolButtonSpacing(const VeskStyleOptionToolButton* inOption) const
{
    // A negative contentSpacing means that the option sets none. Zero is a real value and leaves
    // no gap.
    return inOption->contentSpacing >= 0 ? inOption->contentSpacing : labelMetrics(inOption, mMetrics).spacing;
}

bool VeskStyleTheme::toolButtonWordWrap(const VeskStyleOptionToolButton* inOption) const
{
    const auto style = inOption->backgroundStyle;
    return inOption->toolButtonStyle == Qt::ToolButtonTextBesideIcon
           && (style == BackgroundStyleToolButton || style == BackgroundStyleTobButton
               || style == BackgroundStyleCardButton);
}

QColor VeskStyleTheme::checkMarkColor(QStyle::State inState) const
{
    return color(groupIf(inState, inState.testFlag(QStyle::State_Selected)), Checkmark);
}

QColor VeskStyleTheme::checkboxColor(const QStyleOption* inOption) const
{
    // In a menu the mark takes the check mark's colour. The cast gives null for an option without
    // a styleObject, which then goes on as an ordinary check box.
    if (qobject_cast<QMenu*>(inOption->styleObject))
        return checkMarkColor(inOption->state);
    if (inOption->state.testAnyFlags(kOnOrMixed))
        return color(groupOf(inOption), Checkbox);
    // A selected row is as strong as the accent, and an empty box would fade into it; the row's text is made to
    // be read there, so the box takes its colour.
    if (groupOf(inOption, QStyle::State_Selected) == Highlighted)
        return color(Highlighted, ViewItemText);
    // An empty box is drawn in the disabled colour even when it is enabled, which keeps it fainter
    // than a checked one.
    return color(Disabled, Checkbox);
}

int VeskStyleTheme::checkboxLabelSpacing(const VeskStyleOptionCheckbox* inOption) const
{
    return inOption->presentationMode == VeskCheckBoxKinds::SwitchMode ? mMetrics.toggleSwitch.labelSpacing
                                                                       : mMetrics.checkbox.labelSpacing;
}

QColor VeskStyleTheme::switchMarkColor(const QStyleOption* inOption) const
{
    // The same colour as the track of a switch that is on, see switchTrackColor().
    return color(groupOf(inOption), Accent);
}

QColor VeskStyleTheme::switchThumbColor(const QStyleOption* inOption) const
{
    // A disabled thumb lies on a disabled track as a disabled check mark lies in a disabled box, and is drawn like
    // one. The disabled text of an accent button would not do: a light look darkens it to read on a pale button,
    // which made the thumb of a disabled switch heavier than that of an enabled one.
    if (groupOf(inOption) == Disabled)
        return color(Disabled, Checkmark);
    return color(groupOf(inOption, kHoveredOrPressed), AccentButtonText);
}

QColor VeskStyleTheme::switchTrackColor(const QStyleOption* inOption) const
{
    if (inOption->state.testAnyFlags(kOnOrMixed))
        return color(groupOf(inOption), Accent);
    // An off track has two looks: highlighted under the mouse or while pressed, and the disabled
    // colour in every other state, as for an empty check box.
    return color(groupOf(inOption, kHoveredOrPressed) == Highlighted ? Highlighted : Disabled, Checkbox);
}

QBrush VeskStyleTheme::comboBoxBrush(const VeskStyleOptionComboBox* inOption) const
{
    if (inOption->backgroundStyle == VeskComboBoxKinds::BackgroundTransparent)
        return transparentBrush();
    return brush(groupOf(inOption, QStyle::State_Selected), ComboBoxBackground);
}

VeskCornerRadii VeskStyleTheme::comboBoxRadii(const VeskStyleOptionComboBox* inOption) const
{
    // Only BackgroundStyleNone has square corners. A transparent box keeps the pill radius
    // although comboBoxBrush() gives it no visible fill.
    return inOption->backgroundStyle == VeskComboBoxKinds::BackgroundStyleNone ? 0 : pillRadius(inOption->rect);
}
