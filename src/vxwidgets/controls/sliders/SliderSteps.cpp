/*
 * Computes the tables that stepped sliders index into, and the decimals that a step needs. The
 * functions share no state and hand back new lists.
 */
#include <vxwidgets/controls/sliders/SliderSteps_p.h>

#include <cmath>
#include <limits>

namespace SliderSteps {

QList<int> run(int inFirst, int inLast, int inStride)
{
    QList<int> steps;
    // inStride must be above 0, or the loop makes no headway towards inLast.
    for (int value = inFirst; value <= inLast; value += inStride)
        steps.append(value);
    return steps;
}

QList<int> mirrored(const QList<int>& inSteps)
{
    QList<int> steps = inSteps;
    // {0, 1, 2} becomes {-2, -1, 0, 1, 2}: each later entry is larger, so its negative belongs
    // further to the front.
    for (const int value : inSteps.mid(1))
        steps.prepend(-value);
    return steps;
}

QList<double> evenlySpaced(double inFirst, double inLast, double inStep)
{
    const double range = inLast - inFirst;
    const double intervals = inStep > 0 ? std::round(range / inStep) : 0;
    // Written as a negation so that NaN fails it too.
    if (!(intervals >= 1 && intervals < std::numeric_limits<int>::max()))
        return {};

    QList<double> steps;
    // From 0 to 1 by 0.3 rounds to 3 intervals: 0, 1/3, 2/3, 1.
    for (int index = 0; index <= intervals; ++index)
        steps.append(index * range / intervals + inFirst);
    return steps;
}

int decimalsOf(double inStep)
{
    // Binary fractions fall short of the decimal they stand for as often as they overshoot it.
    constexpr double kNoise = 1e-7;
    constexpr int kMostDecimals = 6;
    int decimals = 0;
    for (double scaled = inStep; decimals < kMostDecimals && std::abs(scaled - std::round(scaled)) >= kNoise;
         scaled *= 10)
        ++decimals;
    return decimals;
}

QList<double> defaultDecimalSteps()
{
    return {0.0, 0.1, 0.2, 0.3, 1.0, 1.1, 1.2, 1.3};
}

} // namespace SliderSteps
