/*
 * Only passes the parent on; the behaviour comes from VeskHSliderBase.
 */
#include <vxwidgets/controls/sliders/VeskHSlider.h>

VeskHSlider::VeskHSlider(QWidget* inParent)
    : VeskHSliderBase(inParent)
{
}

#include "moc_VeskHSlider.cpp"
