#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QStackedWidget;
class VeskHSliderEditWidgetBase;

/// What a browser controller also derives from to have preset tiles offer a Fade slider. There is one slider for all
/// tiles: the selected one lays it over itself while it is hovered.
class VXWIDGETS_EXPORT IVeskMasterOpacityHost
{
public:
    /// In percent. Null if the browser has none.
    virtual VeskHSliderEditWidgetBase* masterOpacitySlider() const = 0;
    /// Holds the browser's view, and has the same parent as the slider. Null if the view's corner is that parent's.
    virtual QStackedWidget* stackedViewContainer() const = 0;
    /// Starts a fade from the given opacity, or from the present one if that is negative. Returns the opacity, from 0
    /// to 1, or a negative number when there is nothing to fade.
    virtual float initMasterOpacity(float inOpacity) = 0;

protected:
    virtual ~IVeskMasterOpacityHost() = default;
};
