#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

class QJsonArray;

/// A labelled slider with a number field, whatever the type of its value. A host uses it to colour the sliders of a
/// panel and to drive them from its own shortcuts.
class VXWIDGETS_EXPORT IVXSliderWidget
{
public:
    virtual ~IVXSliderWidget() = default;

    /// Takes colours of the form [red, green, blue], which are spaced evenly along the groove.
    virtual void setGradientColors(const QJsonArray& inColors) = 0;
    virtual QString labelText() const = 0;
    /// Gives the slider the focus, as the Tab key would.
    virtual void setTabFocus() = 0;

    /// One key-press step of the number field.
    virtual void increment() = 0;
    virtual void decrement() = 0;

    /// Call these on each press and release of a key that steps the value, and the steps grow while it is held.
    virtual void startKeyPressElapsedTimer() = 0;
    virtual void stopKeyPressElapsedTimer() = 0;
};
