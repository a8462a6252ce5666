#pragma once

#include <vxwidgets/controls/sliders/VeskHSliderDoubleEditWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidgetBase.h>

// The four slider rows with a gradient in the groove, grey until setGradientColors() gives them another. Choose them
// when the colours say more about the value than a filled bar would.

/// A gradient row for a whole number in a range.
class VXWIDGETS_EXPORT VeskGradientHSliderEditWidget : public VeskHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskGradientHSliderEditWidget(QWidget* inParent = nullptr);
};

/// A gradient row for a number with decimals in a range.
class VXWIDGETS_EXPORT VeskGradientHSliderDoubleEditWidget : public VeskHSliderDoubleEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskGradientHSliderDoubleEditWidget(QWidget* inParent = nullptr);
};

/// A gradient row for a table of whole numbers.
class VXWIDGETS_EXPORT VeskGradientSteppedHSliderEditWidget : public VeskSteppedHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskGradientSteppedHSliderEditWidget(QWidget* inParent = nullptr);
};

/// A gradient row for a table of numbers with decimals.
class VXWIDGETS_EXPORT VeskGradientSteppedHSliderDoubleEditWidget : public VeskSteppedHSliderDoubleEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskGradientSteppedHSliderDoubleEditWidget(QWidget* inParent = nullptr);
};
