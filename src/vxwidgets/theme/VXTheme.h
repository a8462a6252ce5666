#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QColor>
#include <QMargins>

/// The few values of the look that no theme file changes, and helpers for writing theme values into style sheets.
class VXWIDGETS_EXPORT VXTheme
{
public:
    /// For disabled content that has no colour of its own in the theme. It depends on the platform.
    static const double DISABLED_OPACITY;

    static constexpr QColor CURVES_BACKGROUND_COLOR{43, 43, 43};
    static constexpr QColor CURVES_GRID_PEN_COLOR{30, 30, 30, 128};
    static constexpr QColor CURVES_GRID_PEN_DIVIDER_COLOR = CURVES_GRID_PEN_COLOR;
    static constexpr QColor CURVES_GRID_MIDPOINT_PEN_COLOR = CURVES_GRID_PEN_COLOR;
    static constexpr QColor CURVES_COMPOSITE_PEN_COLOR{255, 255, 255};
    static constexpr QColor CURVES_RED_PEN_COLOR{232, 14, 26};
    static constexpr QColor CURVES_GREEN_PEN_COLOR{34, 232, 0};
    static constexpr QColor CURVES_BLUE_PEN_COLOR{33, 0, 255};
    static constexpr double CURVES_PEN_WIDTH = 1.25;

    /// "rgba(10,20,30,128)"
    static QString toString(const QColor& inColor);
    /// Top, right, bottom and left: the order of style sheets.
    static QString toString(const QMargins& inMargins);
};
