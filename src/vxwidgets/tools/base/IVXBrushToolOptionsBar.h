#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/tools/base/VXBrushMode.h>

/// What every brush bar offers beside VeskToolOptionsBar, so that a host can set the brush mode of whichever bar its
/// tool shows without knowing the bar's class.
class VXWIDGETS_EXPORT IVXBrushToolOptionsBar
{
public:
    virtual ~IVXBrushToolOptionsBar() = default;

    /// Shows inMode in the bar's brush-mode control and emits nothing. A mode that the control lacks is handled as the
    /// control handles it.
    virtual void setBrushModeAndBlockSignals(VXBrushMode inMode) = 0;
};
