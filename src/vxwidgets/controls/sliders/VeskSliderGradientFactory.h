#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QBrush>

class QJsonArray;

/// The gradients that a slider's groove can show, as stops from 0 at its left end to 1 at its right.
class VXWIDGETS_EXPORT VeskSliderGradientFactory
{
public:
    VeskSliderGradientFactory() = delete;

    static QGradientStops createGradientStops(const QColor& inFirst, const QColor& inLast);
    /// Spaces colours of the form [red, green, blue] evenly. A component that is missing or no number counts as 0.
    static QGradientStops createGradientStops(const QJsonArray& inColors);

    /// From dark to light grey.
    static QGradientStops defaultGradientStops();
    static QGradientStops blackAndWhiteColors();
    static QGradientStops hueColors();
    static QGradientStops hueHighlightColors();
    static QGradientStops hueShadowColors();
};
