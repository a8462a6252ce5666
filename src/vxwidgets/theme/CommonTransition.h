#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QWidget;

/// The library's standard drop shadow and fades, for tool tips and modal overlays.
///
/// The fades animate the window opacity, so they show only on top-level widgets.
class VXWIDGETS_EXPORT CommonTransition
{
public:
    CommonTransition() = delete;

    /// Replaces any graphics effect that the widget has.
    static void addDropShadow(QWidget* inWidget);

    static void fadeIn(QWidget* inWidget, int inDurationMs);

    /// Leaves the widget shown but fully transparent: hiding or closing it is up to the caller.
    static void fadeOut(QWidget* inWidget, int inDurationMs);
};
