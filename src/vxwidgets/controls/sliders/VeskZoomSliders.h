#pragma once

#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidgetBase.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>

/// A slider row over the usual zoom percentages, from 1 to 1600. Forms use VeskZoomHSliderEditWidget.
class VXWIDGETS_EXPORT VeskZoomHSliderEditWidgetBase : public VeskSteppedHSliderDoubleEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskZoomHSliderEditWidgetBase(QWidget* inParent = nullptr);
};

/// The zoom slider of panels and dialogs. For a bar with "Fit" and a menu of stops, choose VeskZoomSliderWidget.
class VXWIDGETS_EXPORT VeskZoomHSliderEditWidget : public VeskZoomHSliderEditWidgetBase
{
    Q_OBJECT

public:
    explicit VeskZoomHSliderEditWidget(QWidget* inParent = nullptr);
};

/// The zoom slider of option bars, from 1 to 400 percent.
class VXWIDGETS_EXPORT VeskZoomPopupSliderEditWidget : public VeskSteppedPopupSliderDoubleEditWidget
{
    Q_OBJECT

public:
    explicit VeskZoomPopupSliderEditWidget(QWidget* inParent = nullptr);

    /// Stops at 200 percent. A change of table goes back to 1 percent.
    void useIntelSliderValues();
    void useStandardSliderValues();

Q_SIGNALS:
    /// The pop-up's handle was double-clicked. This does not reset the value, for only the view knows to what.
    void mainHandleDoubleClick();
};
