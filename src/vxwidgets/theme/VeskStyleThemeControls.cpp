// What the theme answers about windows, text fields, sliders, bars, menus and views.

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QStyleOptionSlider>

#include <cmath>

using namespace VeskStateGroups;
using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;

namespace {

// Both flags must be set, as testFlags asks for every bit it is given. A slider that holds the
// focus without State_KeyboardFocusChange therefore returns false, and the two slider brushes that
// ask here leave it unlit.
bool hasKeyboardFocus(const QStyleOption* inOption)
{
    return inOption->state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

// The line runs from left to right or from top to bottom, and sliderGrooveBrush relies on that
// order of its end points. A groove at (0, 0), 100 wide and 5 high, gives (0, 2.5) to (100, 2.5)
// when horizontal.
QLineF centerLine(const QRectF& inRect, Qt::Orientation inOrientation)
{
    const QPointF center = inRect.center();
    return inOrientation == Qt::Horizontal ? QLineF(inRect.left(), center.y(), inRect.right(), center.y())
                                           : QLineF(center.x(), inRect.top(), center.x(), inRect.bottom());
}

} // namespace

QPen VeskStyleTheme::pen(int inWidth, PaletteGroup inGroup, PaletteRole inRole) const
{
    // Qt draws a pen of width 0 as a line one pixel wide, so a width of 0 or less has to become
    // Qt::NoPen. Callers such as tabBarBorderPen rely on this and pass 0 to ask for no line.
    return inWidth > 0 ? QPen(brush(inGroup, inRole), inWidth) : QPen(Qt::NoPen);
}

QPixmap VeskStyleTheme::tintedPixmap(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                                     QIcon::State inState, VeskIconPalette::IconTintings inTintings,
                                     const QColor& inForeground, const QColor& inAlternate) const
{
    return mIconPalette.tintPixmap(inIcon, inSize, inPixelRatio, inMode, inState, inTintings, inForeground,
                                   inAlternate);
}

// Like the getters after it that take a QPalette group, this one turns Qt's group into the theme's
// own through groupOf and then looks up a fixed role. The splash screen's text is the exception.
QColor VeskStyleTheme::accentColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), Accent);
}

QColor VeskStyleTheme::buttonBackgroundColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), ButtonBackground);
}

QColor VeskStyleTheme::buttonBorderColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), ButtonBorder);
}

QColor VeskStyleTheme::buttonTextColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), ButtonText);
}

QColor VeskStyleTheme::highlightedTextBackgroundColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), HighlightedTextBackground);
}

QColor VeskStyleTheme::highlightedTextColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), HighlightedText);
}

QColor VeskStyleTheme::windowBackgroundColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), WindowBackground);
}

QColor VeskStyleTheme::windowTextColor(QPalette::ColorGroup inGroup) const
{
    return color(groupOf(inGroup), WindowText);
}

// The group is ignored: the text has the Normal colour even when the caller asks for the disabled
// or inactive one.
QColor VeskStyleTheme::splashScreenTextColor(QPalette::ColorGroup) const
{
    return color(Normal, SplashScreenText);
}

QColor VeskStyleTheme::dropShadowColor() const
{
    return color(Normal, DropShadow);
}

// The metrics hold the highlighted size, and the resting size is a share of it. With a highlighted
// size of 8 by 8 and a scale of 0.75, an arrow at rest measures 6 by 6.
QSizeF VeskStyleTheme::arrowSize(bool inHighlighted) const
{
    return mMetrics.arrow.highlightedSize * (inHighlighted ? 1.0 : mMetrics.arrow.normalScale);
}

// Unlike the arrow's size, the thickness of its line has a metric for each state, so a change to
// normalScale leaves the line as thick as before.
double VeskStyleTheme::arrowLineSize(bool inHighlighted) const
{
    return inHighlighted ? mMetrics.arrow.highlightedLineSize : mMetrics.arrow.normalLineSize;
}

QBrush VeskStyleTheme::lineEditBackgroundBrush(const VeskStyleOptionLineEdit* inOption) const
{
    // This style returns before any state is looked at, so neither the mouse nor disabling the
    // field changes its fill.
    if (inOption->borderStyle == VeskTextFieldKinds::BorderStandard)
        return brush(Normal, TokenBoxBackground);
    // The remaining two styles both follow the mouse and differ only in the role, so a field
    // without a border can still have a hover fill of its own.
    const bool highlights = inOption->borderStyle == VeskTextFieldKinds::BorderHighlight;
    return brush(groupOf(inOption, QStyle::State_MouseOver), highlights ? LineEditBackground : LineEditBackgroundNone);
}

int VeskStyleTheme::lineEditLeftRadius(const VeskStyleOptionLineEdit* inOption) const
{
    // Half the height turns the ends of a standard field into half circles. The division is
    // between integers, so a height of 25 gives 12. The other styles share one fixed radius.
    return inOption->borderStyle == VeskTextFieldKinds::BorderStandard ? inOption->rect.height() / 2
                                                                       : mMetrics.lineEdit.radius;
}

QBrush VeskStyleTheme::lineEditTextColor(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, kOnOrHovered), LineEditText);
}

QPen VeskStyleTheme::fieldBorderPen(const QStyleOption* inOption) const
{
    // A field's fill sits too close to the surface around it to show where the field is, so the edge does that.
    const int width = fieldBorderWidth();
    // The focus is tested before the mouse, so a focused field keeps its accent edge while
    // hovered. Any focus counts here, not just focus from the keyboard as in hasKeyboardFocus. A
    // disabled field that still carries the focus flag falls through to the ordinary edge.
    if (inOption->state.testFlag(QStyle::State_Enabled) && inOption->state.testFlag(QStyle::State_HasFocus))
        return pen(width, Normal, Accent);
    return pen(width, groupOf(inOption, QStyle::State_MouseOver), FieldBorder);
}

// The width is the thin border of buttons, which tabBarBorderPen reads too. Changing that metric
// changes fields and selected tabs together.
int VeskStyleTheme::fieldBorderWidth() const
{
    return mMetrics.button.thinBorderSize;
}

QBrush VeskStyleTheme::spinBoxBackgroundBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, kOnOrHovered), SpinBoxBackground);
}

QColor VeskStyleTheme::spinBoxTextColor(const QStyleOption* inOption) const
{
    return color(groupOf(inOption, kOnOrHovered), SpinBoxText);
}

VeskCornerRadii VeskStyleTheme::spinBoxRadii(const QStyleOption* inOption) const
{
    // The radius follows the height of the option's rectangle, so that rectangle must be the box
    // that is painted. An odd height rounds down: 25 gives 12.
    return inOption->rect.height() / 2;
}

// Without gradient stops the groove has one flat colour. With them the brush is a gradient laid
// along the centre line of inGroove, so it fits only a groove painted at that same place and
// length.
QBrush VeskStyleTheme::sliderGrooveBrush(const VeskStyleOptionSlider* inOption, const QRectF& inGroove) const
{
    if (inOption->gradientStops.isEmpty())
        return brush(groupOf(inOption), SliderGrove);

    // The stops are copied because disableColor changes them in place, while the option is const
    // and must keep its own.
    QGradientStops stops = inOption->gradientStops;
    // Only Active and Disabled are passed on, so a slider in an inactive window keeps its full
    // colours and the inactive wash plays no part here.
    disableColor(inOption->state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled, stops);

    const QLineF axis = centerLine(inGroove, inOption->orientation);
    // An upside-down slider swaps the ends of the axis and leaves the stops alone. On a horizontal
    // groove from 0 to 100, the stop at 0.25 lies at x = 25, or at x = 75 when upside down.
    QLinearGradient gradient =
        inOption->upsideDown ? QLinearGradient(axis.p2(), axis.p1()) : QLinearGradient(axis.p1(), axis.p2());
    gradient.setStops(stops);
    return gradient;
}

QBrush VeskStyleTheme::sliderHandleBrush(const VeskStyleOptionSlider* inOption) const
{
    // The state flags describe the whole slider, so hover and press count only for the handle
    // marked as active. Without that test, a handle away from the mouse would light up too.
    const bool inHand = inOption->activeHandle && inOption->state.testAnyFlags(kHoveredOrPressed);
    // Keyboard focus lights the handle whether or not it is the active one.
    return brush(groupIf(inOption->state, inHand || hasKeyboardFocus(inOption)), SliderHandle);
}

// With keyboard focus the group is Highlighted outright, and otherwise it comes from the state.
// This goes to mColorPalette directly because it has to hand over the option's palette and the
// Highlight role to look in.
QBrush VeskStyleTheme::sliderValueBrush(const QStyleOption* inOption) const
{
    // A slider laid on a picture rather than on the window names the ink of its value in its own palette.
    return mColorPalette.brush(hasKeyboardFocus(inOption) ? Highlighted : groupOf(inOption), SliderValue,
                               QPalette::Highlight, inOption->palette);
}

QColor VeskStyleTheme::sliderGrooveColor() const
{
    return color(Normal, SliderGrove);
}

QColor VeskStyleTheme::sliderHandleBorderColor() const
{
    return color(Normal, SliderHandleBorder);
}

QPen VeskStyleTheme::sliderHandleBorderPen() const
{
    // A border width of 0 in the metrics turns the border off, since pen() then returns Qt::NoPen.
    return pen(mMetrics.slider.handleBorderWidth, Normal, SliderHandleBorder);
}

int VeskStyleTheme::handleThickness(bool inHot) const
{
    return inHot ? mMetrics.slider.activeHandleThickness : mMetrics.slider.handleThickness;
}

// Moves each stop part of the way towards the colour of a disabled groove, in place. The group
// decides how far: Disabled and Inactive have a wash of their own, and any other group leaves the
// stops untouched.
void VeskStyleTheme::disableColor(QPalette::ColorGroup inGroup, QGradientStops& ioStops) const
{
    double wash = 0.0;
    if (inGroup == QPalette::Disabled)
        wash = mMetrics.sliderGradient.disabledWash;
    else if (inGroup == QPalette::Inactive)
        wash = mMetrics.sliderGradient.inactiveWash;
    // A wash of zero would give back the same colours, so the lookup and the loop are skipped.
    if (qFuzzyIsNull(wash))
        return;

    // The target is the disabled groove for the inactive wash too. The groups differ in the amount
    // of fading, not in the colour they fade to.
    const QColor target = color(Disabled, SliderGrove);
    // A wash of 0 keeps the stop and 1 replaces it with the target. With 0.25, a red of 1.0 and a
    // target of 0.2 give 0.8.
    const auto fade = [wash](float inFrom, float inTo) { return std::lerp(inFrom, inTo, float(wash)); };
    for (auto& [position, stop] : ioStops) {
        // Alpha is taken from the stop itself, so a gradient that fades to transparent still does
        // so when washed out. Positions do not change either.
        stop.setRgbF(fade(stop.redF(), target.redF()), fade(stop.greenF(), target.greenF()),
                     fade(stop.blueF(), target.blueF()), stop.alphaF());
    }
}

/// A handle held for a drag takes a colour of its own, as it would otherwise look as it does under the mouse. A press
/// on the bar beside the handle leaves the handle as it is.
QBrush VeskStyleTheme::scrollBarBrush(const QStyleOption* inOption) const
{
    // The cast gives null for an option that is not a slider's. There is then no sub-control to
    // ask about, and enabled plus sunken is enough to count as held.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(inOption);
    const bool held = inOption->state.testFlags(QStyle::State_Enabled | QStyle::State_Sunken)
                      && (!bar || bar->activeSubControls.testFlag(QStyle::SC_ScrollBarSlider));
    // The pressed colour has its own role and is read from Normal, so a drag looks the same
    // whether or not the mouse is still over the handle.
    return held ? brush(Normal, ScrollBarPressed) : brush(groupOf(inOption, QStyle::State_MouseOver), ScrollBar);
}

QBrush VeskStyleTheme::progressBarContentsBrush(const VeskStyleOptionProgressBar* inOption) const
{
    // The option names the role, so bars of different kinds share this code and only their group
    // comes from the state.
    return brush(groupOf(inOption), inOption->contentsRole);
}

QBrush VeskStyleTheme::progressBarGrooveBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption), ProgressBarGroove);
}

std::chrono::milliseconds VeskStyleTheme::progressBarAnimationDuration(const QStyleOption*) const
{
    return std::chrono::milliseconds(mMetrics.progressBar.animationDurationMs);
}

QBrush VeskStyleTheme::splitterBackgroundBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, kHoveredOrPressed), SplitterBackground);
}

QBrush VeskStyleTheme::splitterHandleBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, kHoveredOrPressed), SplitterHandle);
}

QBrush VeskStyleTheme::tabBarBackgroundBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, QStyle::State_Selected), TabBarBackground);
}

QPen VeskStyleTheme::tabBarBorderPen(const QStyleOption* inOption) const
{
    // An unselected tab gets width 0 and therefore no pen at all, so the TabBarBorder colour is
    // seen only on the selected tab.
    const int width = inOption->state.testFlag(QStyle::State_Selected) ? mMetrics.button.thinBorderSize : 0;
    return pen(width, groupOf(inOption, QStyle::State_Selected), TabBarBorder);
}

VeskCornerRadii VeskStyleTheme::tabBarRadii(const QStyleOption*) const
{
    // The cast drops any fraction, so a radius of 4.5 would become 4. The first two corners are
    // rounded and the last two stay square.
    const int radius = int(mMetrics.tabBar.tabRadius);
    return {radius, radius, 0, 0};
}

QBrush VeskStyleTheme::menuBarBackgroundBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, kSelectedOrPressed), MenuBarBackground);
}

QColor VeskStyleTheme::menuBarLineColor(const QStyleOption* inOption) const
{
    return color(groupOf(inOption, kSelectedOrPressed), MenuBarLine);
}

// Two choices are made independently: selection picks the group and hudOverlay picks the role. An
// overlay menu can thus be recoloured without touching ordinary menus, and menuItemLineColor
// follows the same split.
QBrush VeskStyleTheme::menuItemBrush(const VeskStyleOptionMenuItem* inOption) const
{
    return brush(groupOf(inOption, QStyle::State_Selected),
                 inOption->hudOverlay ? OverlayMenuBackground : MenuBackground);
}

QColor VeskStyleTheme::menuItemLineColor(const VeskStyleOptionMenuItem* inOption) const
{
    return color(groupOf(inOption, QStyle::State_Selected), inOption->hudOverlay ? OverlayMenuLine : MenuLine);
}

// The check mark shares the role of the item's text, so the two keep matching when the palette
// changes. There is no separate overlay role, unlike for the fill and the line.
QColor VeskStyleTheme::menuItemCheckColor(const QStyleOption* inOption) const
{
    return color(groupOf(inOption, QStyle::State_Selected), MenuItemText);
}

QBrush VeskStyleTheme::viewItemBrush(const QStyleOption* inOption) const
{
    return brush(groupOf(inOption, QStyle::State_Selected), ViewItemBackground);
}

// The line shares its role with the lines of frames, and selection is not passed to groupOf, so a
// selected row does not ask for another colour.
QColor VeskStyleTheme::viewItemDropLineColor(const QStyleOption* inOption) const
{
    return color(groupOf(inOption), FrameLine);
}

int VeskStyleTheme::viewItemIndent(const VeskStyleOptionViewItem* inOption) const
{
    // Only category rows are indented; any other row starts at 0.
    return inOption->categoryRow ? mMetrics.viewItem.indent : 0;
}

QColor VeskStyleTheme::presetBrowserBandColor() const
{
    return color(Normal, PresetBrowserBand);
}

QColor VeskStyleTheme::presetBrowserTextColor() const
{
    return color(Normal, PresetBrowserText);
}

QFont VeskStyleTheme::presetBrowserFont() const
{
    // The weight is set on a local copy, so other users of fontPlus keep theirs.
    QFont font = VeskFont::fontPlus();
    font.setWeight(QFont::Medium);
    return font;
}

// The caller names the group here, as there is no option whose state could decide it.
QColor VeskStyleTheme::histogramBackgroundColor(PaletteGroup inGroup) const
{
    return color(inGroup, HistogramBackground);
}
