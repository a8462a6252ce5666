/*
 * Builds a slider row around a decimal field and hands the value and both bounds to one
 * SliderLink, so nothing here writes to the field or the slider itself. The slider's press and
 * release are passed on as the row's own signals.
 */
#include <vxwidgets/controls/sliders/VeskHSliderDoubleEditWidgetBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>

VeskHSliderDoubleEditWidgetBase::VeskHSliderDoubleEditWidgetBase(QWidget* inParent)
    : VeskSliderRowBase(new VeskDoubleLineEditBase, inParent)
    , mLink(std::make_unique<SliderLink<double>>(this, lineEdit(), slider(), sliderPlacer()))
{
    connect(slider(), &VeskHSliderBase::sliderPressed, this, &VeskHSliderDoubleEditWidgetBase::sliderPressed);
    connect(slider(), &VeskHSliderBase::sliderReleased, this, &VeskHSliderDoubleEditWidgetBase::sliderReleased);
}

// Defaulted here because deleting through unique_ptr needs the complete SliderLink, which the
// header does not include.
VeskHSliderDoubleEditWidgetBase::~VeskHSliderDoubleEditWidgetBase() = default;

void VeskHSliderDoubleEditWidgetBase::setValue(double inValue)
{
    mLink->setValue(inValue);
}

void VeskHSliderDoubleEditWidgetBase::setValueAndBlockSignals(double inValue)
{
    // Silences only this row until the function returns.
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

void VeskHSliderDoubleEditWidgetBase::setMinimum(double inMinimum)
{
    mLink->setMinimum(inMinimum);
}

void VeskHSliderDoubleEditWidgetBase::setMaximum(double inMaximum)
{
    mLink->setMaximum(inMaximum);
}

#include "moc_VeskHSliderDoubleEditWidgetBase.cpp"
