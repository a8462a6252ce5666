#pragma once

#include <QList>

/// Builds the ascending tables of values that stepped sliders move through.
namespace SliderSteps {

/// From inFirst to inLast, both included.
QList<int> run(int inFirst, int inLast, int inStride);

/// The table with the negatives of all its entries but the first put before it.
QList<int> mirrored(const QList<int>& inSteps);

/// From inFirst to inLast in equal intervals, as near to inStep as will fit. Empty if not even one does.
QList<double> evenlySpaced(double inFirst, double inLast, double inStep);

/// How many decimals it takes to write a step.
int decimalsOf(double inStep);

/// The table of a decimal slider that has not been given one, and the decimals of its field.
QList<double> defaultDecimalSteps();
constexpr int kDefaultDecimals = 2;

/// Empty for a null pointer or a count below 1.
template <typename Number>
QList<Number> copied(const Number* inValues, qsizetype inCount)
{
    return inValues && inCount > 0 ? QList<Number>(inValues, inValues + inCount) : QList<Number>();
}

} // namespace SliderSteps
