/*
 * Overlays the numbers of a parsed theme file on the metrics already in the struct. The loader
 * opens one JSON group after another and chains reads on it, passing struct members by reference.
 * A read hands the member's present value along as the fallback, so a rejected value simply writes
 * the old one back and reports nothing. Loading a second file therefore builds on the first: keys
 * that it leaves out keep what the first one set, not the built-in defaults.
 */
#include <vxwidgets/theme/VeskStyleMetrics.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

// With these bounds no sum or product that a painter makes of the metrics can overflow.
constexpr int kMaxLength = 1000;
// Durations need a bound of their own: the default of 2000 ms already lies beyond kMaxLength. This
// one allows ten minutes.
constexpr int kMaxDurationMs = 600'000;

// Number follows the member's type, which decides whether fractions are accepted. The limit is
// inclusive and applies to the magnitude, so -1000 passes as a length and 1000.5 does not.
template <typename Number>
Number numberOr(const QJsonValue& inValue, Number inCurrent, int inLimit = kMaxLength)
{
    const double number = inValue.toDouble();
    // A whole-number member refuses a fraction instead of truncating it: for an int, 5.0 gives 5,
    // but 5.5 keeps the current value.
    const bool fitsType = std::is_floating_point_v<Number> || number == std::trunc(number);
    return inValue.isDouble() && fitsType && std::abs(number) <= inLimit ? Number(number) : inCurrent;
}

/// One group of a theme file, whose values replace members if they qualify.
class Group
{
public:
    // A group that is missing or is not an object becomes an empty one, so reads from it leave
    // their members alone.
    Group(const QJsonObject& inParent, QStringView inName)
        : mValues(inParent.value(inName).toObject())
    {
    }

    template <typename Number>
    const Group& read(QStringView inKey, Number& ioNumber, int inLimit = kMaxLength) const
    {
        ioNumber = numberOr(mValues.value(inKey), ioNumber, inLimit);
        return *this;
    }

    // Takes exactly four numbers, in the order left, top, right, bottom. Sides are judged singly:
    // [4, "x", 2.5, 6] over margins of 1 gives 4, 1, 1, 6.
    const Group& read(QStringView inKey, QMargins& ioMargins) const
    {
        if (const QJsonArray sides = mValues.value(inKey).toArray(); sides.size() == 4) {
            ioMargins = {numberOr(sides[0], ioMargins.left()), numberOr(sides[1], ioMargins.top()),
                         numberOr(sides[2], ioMargins.right()), numberOr(sides[3], ioMargins.bottom())};
        }
        return *this;
    }

    const Group& read(QStringView inKey, QSizeF& ioSize) const
    {
        if (const QJsonArray sides = mValues.value(inKey).toArray(); sides.size() == 2)
            ioSize = {numberOr(sides[0], ioSize.width()), numberOr(sides[1], ioSize.height())};
        return *this;
    }

    // Unlike read(), this pulls a number that is out of range to the nearest bound: 1.5 becomes 1
    // and -0.2 becomes 0. Anything but a number keeps the current fraction.
    const Group& readFraction(QStringView inKey, double& ioFraction) const
    {
        ioFraction = std::clamp(mValues.value(inKey).toDouble(ioFraction), 0.0, 1.0);
        return *this;
    }

private:
    QJsonObject mValues;
};

} // namespace

void VeskStyleMetrics::loadConfig(const QJsonObject& inConfig)
{
    const QJsonObject metrics = inConfig.value(u"style_metrics").toObject();
    Group(metrics, u"arrow")
        .read(u"highlighted_size", arrow.highlightedSize)
        .read(u"normal_scale", arrow.normalScale)
        .read(u"highlighted_line_size", arrow.highlightedLineSize)
        .read(u"normal_line_size", arrow.normalLineSize);
    Group(metrics, u"combo_box").read(u"padding", comboBox.padding).read(u"spacing", comboBox.spacing);
    Group(metrics, u"checkbox")
        .read(u"padding", checkbox.padding)
        .read(u"indicator_size", checkbox.indicatorSize)
        .read(u"radio_inner_size", checkbox.radioInnerSize)
        .read(u"border_size", checkbox.borderSize)
        .read(u"label_spacing", checkbox.labelSpacing);
    Group(metrics, u"switch")
        .read(u"track_width", toggleSwitch.trackWidth)
        .read(u"track_height", toggleSwitch.trackHeight)
        .read(u"thumb_size", toggleSwitch.thumbSize)
        .read(u"pressed_thumb_size", toggleSwitch.pressedThumbSize)
        .read(u"thumb_inset", toggleSwitch.thumbInset)
        .read(u"label_spacing", toggleSwitch.labelSpacing);
    Group(metrics, u"pane")
        .read(u"radius", pane.radius)
        .read(u"line_width", pane.lineWidth)
        .read(u"selection_inset", pane.selectionInset);
    Group(metrics, u"slider")
        .read(u"thickness", slider.thickness)
        .read(u"groove_thickness", slider.grooveThickness)
        .read(u"handle_thickness", slider.handleThickness)
        .read(u"active_handle_thickness", slider.activeHandleThickness)
        .read(u"handle_border_width", slider.handleBorderWidth);
    Group(metrics, u"scroll_bar").read(u"hit_size", scrollBar.hitSize).read(u"visual_size", scrollBar.visualSize);
    // The duration passes its own limit; under the default one, any value above 1000 ms would be
    // dropped.
    Group(metrics, u"progress_bar")
        .read(u"size", progressBar.size)
        .read(u"animation_duration_ms", progressBar.animationDurationMs, kMaxDurationMs);
    Group(metrics, u"button")
        .read(u"tab_radius", button.tabRadius)
        .read(u"padding", button.padding)
        .read(u"spacing", button.spacing)
        .read(u"border_size", button.borderSize)
        .read(u"thin_border_size", button.thinBorderSize)
        .read(u"selection_inset", button.selectionInset);
    Group(metrics, u"tool_button")
        .read(u"icon_background_radius", toolButton.iconBackgroundRadius)
        .read(u"padding", toolButton.padding)
        .read(u"spacing", toolButton.spacing);
    Group(metrics, u"line_edit").read(u"radius", lineEdit.radius);
    Group(metrics, u"view_item")
        .read(u"padding", viewItem.padding)
        .read(u"spacing", viewItem.spacing)
        .read(u"indent", viewItem.indent)
        .read(u"drop_line_width", viewItem.dropLineWidth);
    Group(metrics, u"tab_bar")
        .read(u"padding", tabBar.padding)
        .read(u"tab_radius", tabBar.tabRadius)
        .read(u"spacing", tabBar.spacing);
    Group(metrics, u"spin_box").read(u"padding", spinBox.padding).read(u"spacing", spinBox.spacing);
    Group(metrics, u"menu_bar").read(u"item_padding", menuBar.itemPadding).read(u"item_radius", menuBar.itemRadius);
    Group(metrics, u"menu_item")
        .read(u"padding", menuItem.padding)
        .read(u"spacing", menuItem.spacing)
        .read(u"radius", menuItem.radius);
    Group(metrics, u"splitter").read(u"handle_size", splitter.handleSize);
    Group(metrics, u"group_box").read(u"radius", groupBox.radius);
    Group(metrics, u"preset_browser")
        .read(u"radius", presetBrowser.radius)
        .read(u"band_height", presetBrowser.bandHeight);
    Group(metrics, u"histogram").read(u"line_width", histogram.lineWidth);

    // This group sits under "color_adjustments" at the top level of the file, beside
    // "style_metrics" and not within it.
    Group(inConfig.value(u"color_adjustments").toObject(), u"slider_gradient")
        .readFraction(u"disabled_wash", sliderGradient.disabledWash)
        .readFraction(u"inactive_wash", sliderGradient.inactiveWash);
}
