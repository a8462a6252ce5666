#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QPointF;
class VeskEditColorGraphicsItem;

/// What the selection wedge and the hue grabbers of the edit-colour wheel ask of the wheel: the values they are drawn
/// from, and new hue limits for a grabber that moved. Hues are degrees, counter-clockwise from three o'clock; the
/// selected colour's saturation and value run from 0 to 100; the saturation limits are fractions of the wheel radius.
class VXWIDGETS_EXPORT IVXColorEditWidgetController
{
public:
    virtual ~IVXColorEditWidgetController() = default;

    /// A grabber is being dragged to inNewPosition, or has been let go there when inIsFinal. Writes where the
    /// grabber is to go instead; an implementation that keeps no hue limits leaves outPosition alone.
    virtual void calculateNewHueRange(VeskEditColorGraphicsItem* inItem, const QPointF& inNewPosition,
                                      const QPointF& inLastPosition, QPointF& outPosition, bool inIsFinal);

    virtual float selectedColorHsvHue() const = 0;
    virtual float selectedColorHsvSaturation() const = 0;
    virtual float selectedColorHsvValue() const = 0;
    virtual float hueRangeMin() const = 0;
    virtual float hueRangeCenter() const = 0;
    virtual float hueRangeMax() const = 0;
    virtual float feather() const = 0;
    virtual float saturationRangeMin() const = 0;
    virtual void setSaturationRangeMin(float inValue) = 0;
    virtual float saturationRangeMax() const = 0;
    virtual void setSaturationRangeMax(float inValue) = 0;
};
