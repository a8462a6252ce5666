/*
 * Turns lists of colours into gradient stops. The public methods differ only in where the colours
 * come from; evenlySpaced() places them all.
 */
#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>

#include <QJsonArray>

#include <algorithm>

namespace {

QGradientStops evenlySpaced(const QList<QColor>& inColors)
{
    // At least 1, so that a single colour lands at 0 instead of dividing zero by zero. An empty
    // list gives no stops.
    const auto intervals = double(std::max<qsizetype>(inColors.size() - 1, 1));
    QGradientStops stops;
    // The number of stops so far serves as the index: three colours make two intervals and land at
    // 0, 0.5 and 1.
    for (const QColor& color : inColors)
        stops.append({double(stops.size()) / intervals, color});
    return stops;
}

QColor toColor(const QJsonArray& inComponents)
{
    // Components are clamped, so 300 becomes 255 and -5 becomes 0. A fraction such as 12.5 is no
    // int to toInt() and gives 0.
    const auto component = [&](int inIndex) { return std::clamp(inComponents.at(inIndex).toInt(), 0, 255); };
    return {component(0), component(1), component(2)};
}

} // namespace

QGradientStops VeskSliderGradientFactory::createGradientStops(const QColor& inFirst, const QColor& inLast)
{
    return evenlySpaced({inFirst, inLast});
}

QGradientStops VeskSliderGradientFactory::createGradientStops(const QJsonArray& inColors)
{
    QList<QColor> colors;
    // An entry that is not an array becomes black and still takes up a place, which shifts the
    // others.
    for (const QJsonValue& color : inColors)
        colors.append(toColor(color.toArray()));
    return evenlySpaced(colors);
}

QGradientStops VeskSliderGradientFactory::defaultGradientStops()
{
    return evenlySpaced({{90, 90, 90}, {177, 177, 177}});
}

QGradientStops VeskSliderGradientFactory::blackAndWhiteColors()
{
    return evenlySpaced({{0, 0, 0}, {64, 64, 64}, {255, 255, 255}});
}

QGradientStops VeskSliderGradientFactory::hueColors()
{
    return evenlySpaced({{185, 0, 0},
                         {185, 76, 18},
                         {195, 182, 18},
                         {47, 197, 17},
                         {31, 191, 191},
                         {18, 55, 191},
                         {49, 0, 189},
                         {190, 0, 188}});
}

QGradientStops VeskSliderGradientFactory::hueHighlightColors()
{
    // Seven colours stand a sixth apart, as in hueShadowColors(), whereas the eight of hueColors()
    // stand a seventh apart.
    return evenlySpaced({{200, 93, 97},
                         {210, 215, 114},
                         {107, 219, 113},
                         {98, 220, 214},
                         {101, 106, 213},
                         {215, 102, 214},
                         {218, 102, 139}});
}

QGradientStops VeskSliderGradientFactory::hueShadowColors()
{
    return evenlySpaced(
        {{102, 16, 22}, {110, 109, 33}, {26, 109, 41}, {17, 109, 106}, {21, 26, 104}, {103, 20, 106}, {113, 19, 49}});
}
