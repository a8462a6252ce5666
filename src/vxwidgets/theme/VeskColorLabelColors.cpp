/*
 * Turns one constant table of label colours into three maps, one per state. Each map is built by
 * byName() on first use and shared from then on, so callers may keep the returned reference while
 * the program runs.
 */
#include <vxwidgets/theme/VeskColorLabelColors.h>

namespace {

struct Label
{
    const char* name;
    QColor checked;
    QColor disabled;
    QColor unchecked;
};

// QMap sorts by key, so the order of these rows does not reach callers: "Blue" comes first in each
// map.
constexpr Label kLabels[] = {
    {"Red", {255, 90, 90}, {95, 50, 50}, {140, 80, 80}},      {"Yellow", {220, 220, 70}, {95, 95, 45}, {140, 140, 70}},
    {"Green", {90, 190, 95}, {55, 90, 55}, {80, 125, 80}},    {"Blue", {80, 140, 240}, {50, 65, 95}, {80, 105, 140}},
    {"Purple", {135, 100, 220}, {65, 50, 95}, {99, 91, 126}}, {"None", {166, 166, 166}, {75, 75, 75}, {64, 64, 64}},
};

QMap<QString, QColor> byName(QColor Label::*inState)
{
    QMap<QString, QColor> colors;
    // The member pointer picks the column: with &Label::disabled, "Red" maps to 95, 50, 50.
    for (const Label& label : kLabels)
        colors.insert(QLatin1String(label.name), label.*inState);
    return colors;
}

} // namespace

const QMap<QString, QColor>& VeskColorLabelColors::checkedColors()
{
    static const auto colors = byName(&Label::checked);
    return colors;
}

const QMap<QString, QColor>& VeskColorLabelColors::disabledColors()
{
    static const auto colors = byName(&Label::disabled);
    return colors;
}

const QMap<QString, QColor>& VeskColorLabelColors::uncheckedColors()
{
    static const auto colors = byName(&Label::unchecked);
    return colors;
}
