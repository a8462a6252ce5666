/*
 * Builds the tables of whole numbers that the slider steps through and hands them to a SliderLink,
 * which ties the row's field and slider together. The slider counts in positions in the table,
 * while value(), setValue(), minimum() and maximum() speak of the numbers themselves. The
 * constructor wires the signals first, then makes the link and gives it a table, so that the other
 * methods find both.
 */
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidgetBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/SliderSteps_p.h>
#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>

namespace {

using namespace SliderSteps;

// Positions 0 to 20 hold the numbers 0 to 20, and position 21 holds 22. Each longer table appends
// a run that starts one step past the end of the shorter one, which keeps the numbers ascending
// and free of duplicates.
QList<int> stepsTo50()
{
    return run(0, 20, 1) + run(22, 50, 2);
}

QList<int> stepsTo100()
{
    return stepsTo50() + run(55, 100, 5);
}

QList<int> stepsTo200()
{
    return stepsTo100() + run(110, 200, 10);
}

// The last step is 5 instead of 10, so that the table ends exactly on 255.
QList<int> stepsTo255()
{
    return stepsTo200() + QList{210, 220, 230, 240, 250, 255};
}

// Does not extend the smaller tables: the steps widen to 2 right after 10, and reach 20 from 160
// on.
QList<int> stepsTo400()
{
    return run(0, 10, 1) + run(12, 30, 2) + run(35, 45, 5) + run(55, 80, 5) + run(90, 160, 10) + run(180, 400, 20);
}

} // namespace

VeskSteppedHSliderEditWidgetBase::VeskSteppedHSliderEditWidgetBase(QWidget* inParent)
    : VeskSliderRowBase(new VeskIntLineEditBase, inParent)
{
    using Self = VeskSteppedHSliderEditWidgetBase;
    slider()->setAlwaysEmitValueChanged(false);
    connect(slider(), &VeskHSliderBase::sliderPressed, this, &Self::sliderPressed);
    connect(slider(), &VeskHSliderBase::sliderReleased, this, &Self::sliderReleased);
    // The handle's double click is sent on through the label's own signal, so the connection below
    // reports both as one labelDoubleClicked().
    connect(slider(), &VeskHSliderBase::mainHandleDoubleClick, label(), &VeskLabel::doubleClicked);
    connect(label(), &VeskLabel::doubleClicked, this, &Self::labelDoubleClicked);

    // Connected last, so that a change which the link finds at the release is reported after it.
    mLink = std::make_unique<SliderLink<int>>(this, lineEdit(), slider(), sliderPlacer());
    init0to100SteppedValues();
}

// The first constructor has already made the link and loaded 0 to 100, so an empty table given
// here leaves that one in force.
VeskSteppedHSliderEditWidgetBase::VeskSteppedHSliderEditWidgetBase(QWidget* inParent, const int* inValues, int inCount)
    : VeskSteppedHSliderEditWidgetBase(inParent)
{
    setSteppedValues(inValues, inCount);
}

// Stands here because std::unique_ptr needs the complete SliderLink to delete it.
VeskSteppedHSliderEditWidgetBase::~VeskSteppedHSliderEditWidgetBase() = default;

void VeskSteppedHSliderEditWidgetBase::setValue(int inValue)
{
    mLink->setValue(inValue);
}

// Blocks only this widget's signals, and only until the method returns. The field and the slider
// are not named to the blocker.
void VeskSteppedHSliderEditWidgetBase::setValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

int VeskSteppedHSliderEditWidgetBase::minimum() const
{
    return mLink->steps().first();
}

int VeskSteppedHSliderEditWidgetBase::maximum() const
{
    return mLink->steps().last();
}

void VeskSteppedHSliderEditWidgetBase::setSteppedValues(const int* inValues, int inCount)
{
    mLink->setSteps(copied(inValues, inCount));
}

void VeskSteppedHSliderEditWidgetBase::setSteppedValues(const QList<int>& inValues, int)
{
    mLink->setSteps(inValues);
}

void VeskSteppedHSliderEditWidgetBase::init0to64SteppedValues()
{
    mLink->setSteps(stepsTo50() + QList{55, 60, 64});
}

void VeskSteppedHSliderEditWidgetBase::init0to100SteppedValues()
{
    mLink->setSteps(stepsTo100());
}

void VeskSteppedHSliderEditWidgetBase::init0to200SteppedValues()
{
    mLink->setSteps(stepsTo200());
}

void VeskSteppedHSliderEditWidgetBase::init0to255SteppedValues()
{
    mLink->setSteps(stepsTo255());
}

void VeskSteppedHSliderEditWidgetBase::init0to400SteppedValues()
{
    mLink->setSteps(stepsTo400());
}

// The first step becomes the value, so the row starts at -100. A host that wants to start at 0
// sets it after this call.
void VeskSteppedHSliderEditWidgetBase::initMinus100toPlus100SteppedValues()
{
    mLink->setSteps(mirrored(stepsTo100()));
}

void VeskSteppedHSliderEditWidgetBase::initMinus255toPlus255SteppedValues()
{
    mLink->setSteps(mirrored(stepsTo255()));
}

void VeskSteppedHSliderEditWidgetBase::initMinus400toPlus400SteppedValues()
{
    mLink->setSteps(mirrored(stepsTo400()));
}

void VeskSteppedHSliderEditWidgetBase::initBlackAndWhiteGradientColors()
{
    setGradientColors(VeskSliderGradientFactory::blackAndWhiteColors());
}

void VeskSteppedHSliderEditWidgetBase::initHueColors()
{
    setGradientColors(VeskSliderGradientFactory::hueColors());
}

void VeskSteppedHSliderEditWidgetBase::initHueHighlightColors()
{
    setGradientColors(VeskSliderGradientFactory::hueHighlightColors());
}

void VeskSteppedHSliderEditWidgetBase::initHueShadowColors()
{
    setGradientColors(VeskSliderGradientFactory::hueShadowColors());
}

#include "moc_VeskSteppedHSliderEditWidgetBase.cpp"
