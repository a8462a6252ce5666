/*
 * Gives the slider of the stepped whole-number row the StandardEditStyle, and can take its table
 * of values at construction.
 */
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>

VeskSteppedHSliderEditWidget::VeskSteppedHSliderEditWidget(QWidget* inParent)
    : VeskSteppedHSliderEditWidgetBase(inParent)
{
    slider()->setSliderStyle(VeskHSliderBase::StandardEditStyle);
}

VeskSteppedHSliderEditWidget::VeskSteppedHSliderEditWidget(QWidget* inParent, const int* inValues, int inCount)
    : VeskSteppedHSliderEditWidget(inParent)
{
    // The style is already set here by the delegated constructor.
    setSteppedValues(inValues, inCount);
}

#include "moc_VeskSteppedHSliderEditWidget.cpp"
