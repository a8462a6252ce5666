/*
 * Connects a decimal field and a slider through mLink, which holds the table of values the slider
 * moves through. Each way of setting a table builds a list and hands it to mLink with a number of
 * decimals. The value is written through mLink but read from the field.
 */
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidgetBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/SliderSteps_p.h>

using namespace SliderSteps;

namespace {

/// The decimal number that a float was written as. Merely widened, 33.3f is 33.299999, which a field shows as 33.2.
double asWritten(float inValue)
{
    // Seven significant digits drop the noise of widening: 0.1f widens to 0.100000001..., is
    // written as 0.1 and is read back as the double 0.1.
    return QString::number(inValue, 'g', 7).toDouble();
}

} // namespace

VeskSteppedHSliderDoubleEditWidgetBase::VeskSteppedHSliderDoubleEditWidgetBase(QWidget* inParent)
    : VeskSliderRowBase(new VeskDoubleLineEditBase, inParent)
    , mLink(std::make_unique<SliderLink<double>>(this, lineEdit(), slider(), sliderPlacer()))
{
    slider()->setAlwaysEmitValueChanged(false);
    // The handle's double click sets off the label's own signal, so both gestures leave as one
    // labelDoubleClicked(). Other listeners to the label hear the handle too.
    connect(slider(), &VeskHSliderBase::mainHandleDoubleClick, label(), &VeskLabel::doubleClicked);
    connect(label(), &VeskLabel::doubleClicked, this, &VeskSteppedHSliderDoubleEditWidgetBase::labelDoubleClicked);
    mLink->setSteps(defaultDecimalSteps(), kDefaultDecimals);
}

VeskSteppedHSliderDoubleEditWidgetBase::VeskSteppedHSliderDoubleEditWidgetBase(QWidget* inParent,
                                                                               const double* inValues, int inCount,
                                                                               int inDecimals)
    : VeskSteppedHSliderDoubleEditWidgetBase(inParent)
{
    // The delegated constructor has already put in the default table, which stays if this one is
    // empty.
    setSteppedValues(inValues, inCount, inDecimals);
}

VeskSteppedHSliderDoubleEditWidgetBase::~VeskSteppedHSliderDoubleEditWidgetBase() = default;

void VeskSteppedHSliderDoubleEditWidgetBase::setValue(double inValue)
{
    mLink->setValue(inValue);
}

void VeskSteppedHSliderDoubleEditWidgetBase::setValueAndBlockSignals(double inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

void VeskSteppedHSliderDoubleEditWidgetBase::setSteppedValues(const double* inValues, int inCount, int inDecimals)
{
    mLink->setSteps(copied(inValues, inCount), inDecimals);
}

void VeskSteppedHSliderDoubleEditWidgetBase::setSteppedValues(float inMinimum, float inMaximum, double inStep)
{
    mLink->setSteps(evenlySpaced(asWritten(inMinimum), asWritten(inMaximum), inStep), decimalsOf(inStep));
}

void VeskSteppedHSliderDoubleEditWidgetBase::initPoint1to60SteppedValues()
{
    // mid(1) drops the leading 0, so the table starts at 0.1. The second run starts at 6 because
    // the first ends with 5, and the values must ascend.
    mLink->setSteps(evenlySpaced(0, 5, 0.1).mid(1) + evenlySpaced(6, 60, 1), 2);
}

#include "moc_VeskSteppedHSliderDoubleEditWidgetBase.cpp"
