/*
 * Runs the one-line slider and its pop-up over a table of decimal numbers. A SliderLink holds the
 * table and the value and joins them to the field and the sliders, so most methods just pass their
 * call on to it. After each setSteps() the room for the numbers is worked out again, because it
 * depends on the steps and their decimals.
 */
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/SliderSteps_p.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/theme/VeskFont.h>

using namespace SliderSteps;

// The base is constructed before mLink, which takes the field, the label slider and the placer
// from it.
VeskSteppedPopupSliderDoubleEditWidget::VeskSteppedPopupSliderDoubleEditWidget(QWidget* inParent)
    : VeskPopupSliderBase(new VeskDoubleLineEdit, inParent)
    , mLink(std::make_unique<SliderLink<double>>(this, static_cast<VeskDoubleLineEdit*>(numberField()), labelSlider(),
                                                 sliderPlacer()))
{
    numberField()->setFont(VeskFont::smallFont());
    createPopup();
    // With steps at 1 and 1.5, a typed 1.2 leaves sliders that rest on 1 where they are, and so is
    // not reported.
    mLink->ignoreChangesWithinStep();
    mLink->setSteps(defaultDecimalSteps(), kDefaultDecimals);
    makeRoomForSteps();
}

VeskSteppedPopupSliderDoubleEditWidget::VeskSteppedPopupSliderDoubleEditWidget(QWidget* inParent,
                                                                               const double* inValues, int inCount,
                                                                               int inDecimals)
    : VeskSteppedPopupSliderDoubleEditWidget(inParent)
{
    setSteppedValues(inValues, inCount, inDecimals);
}

VeskSteppedPopupSliderDoubleEditWidget::~VeskSteppedPopupSliderDoubleEditWidget() = default;

double VeskSteppedPopupSliderDoubleEditWidget::value() const
{
    return mLink->value();
}

void VeskSteppedPopupSliderDoubleEditWidget::setValue(double inValue)
{
    mLink->setValue(inValue);
}

void VeskSteppedPopupSliderDoubleEditWidget::setValueAndBlockSignals(double inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

bool VeskSteppedPopupSliderDoubleEditWidget::isReadOnlyEdit() const
{
    return numberField()->isReadOnly();
}

void VeskSteppedPopupSliderDoubleEditWidget::setReadOnlyEdit(bool inReadOnly)
{
    numberField()->setReadOnly(inReadOnly);
}

// Moves the slider by position instead of adding to the value, so the size of the change depends
// on the table. At the last step nothing moves, for QAbstractSlider keeps its position within the
// range.
void VeskSteppedPopupSliderDoubleEditWidget::incrementIndex()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void VeskSteppedPopupSliderDoubleEditWidget::decrementIndex()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void VeskSteppedPopupSliderDoubleEditWidget::setSteppedValues(const double* inValues, int inCount, int inDecimals)
{
    mLink->setSteps(copied(inValues, inCount), inDecimals);
    makeRoomForSteps();
}

// From 0 to 1 by 0.25 gives 0, 0.25, 0.5, 0.75 and 1.
void VeskSteppedPopupSliderDoubleEditWidget::setSteppedValues(double inMinimum, double inMaximum, double inStep,
                                                              int inDecimals)
{
    mLink->setSteps(evenlySpaced(inMinimum, inMaximum, inStep), inDecimals);
    makeRoomForSteps();
}

// Measures every step, not just the two ends: in a table from 1 to 400, 66.67 takes more room than
// 400. The steps are read back from the link, so after an ignored table the one still in force is
// measured.
void VeskSteppedPopupSliderDoubleEditWidget::makeRoomForSteps()
{
    const auto* field = static_cast<VeskDoubleLineEdit*>(numberField());
    QStringList numbers;
    for (const double step : mLink->steps())
        numbers << field->written(step);
    makeRoomFor(numbers);
}

#include "moc_VeskSteppedPopupSliderDoubleEditWidget.cpp"
