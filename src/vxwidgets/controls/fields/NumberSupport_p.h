#pragma once

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <limits>

/// Arithmetic on which the number fields and the sliders beside them have to agree.
namespace NumberSupport {

/// Unlike std::clamp(), this allows bounds that cross, as they do halfway through a change of range. The lower wins.
template <typename Number>
constexpr Number bounded(Number inValue, Number inLow, Number inHigh)
{
    return std::max(inLow, std::min(inValue, inHigh));
}

/// The whole part of a wider number, or the nearest int if it is out of range.
template <typename Number>
constexpr int saturated(Number inValue)
{
    return int(std::clamp<Number>(inValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The number that a field with so many decimals shows for a value. Further digits are cut off, once rounding to six
/// places has removed the noise of binary fractions.
inline double cutToDecimals(double inValue, int inDecimals)
{
    constexpr int kPlaces = 6;
    const int decimals = std::clamp(inDecimals, 0, kPlaces);
    const double units = std::trunc(std::round(inValue * std::pow(10, kPlaces)) / std::pow(10, kPlaces - decimals));
    return units == 0 ? 0 : units / std::pow(10, decimals);
}

/// 1 for Up, -1 for Down and 0 for any other key.
inline int stepDirection(const QKeyEvent& inKey)
{
    return int(inKey.key() == Qt::Key_Up) - int(inKey.key() == Qt::Key_Down);
}

} // namespace NumberSupport
