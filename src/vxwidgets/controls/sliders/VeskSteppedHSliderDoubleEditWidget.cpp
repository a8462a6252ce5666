/*
 * Gives the slider of the stepped decimal row the StandardEditStyle; the table, value and signals
 * come from the base.
 */
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>

VeskSteppedHSliderDoubleEditWidget::VeskSteppedHSliderDoubleEditWidget(QWidget* inParent)
    : VeskSteppedHSliderDoubleEditWidgetBase(inParent)
{
    slider()->setSliderStyle(VeskHSliderBase::StandardEditStyle);
}

#include "moc_VeskSteppedHSliderDoubleEditWidget.cpp"
