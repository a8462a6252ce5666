/*
 * Runs the one-line slider and its pop-up over a table of whole numbers. A SliderLink keeps the
 * value and the table, and turns numbers into the positions that the sliders count in. The
 * constructor creates the pop-up and loads a small table, which setSteppedValues() can replace.
 */
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderEditWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/SliderSteps_p.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>

VeskSteppedPopupSliderEditWidget::VeskSteppedPopupSliderEditWidget(QWidget* inParent)
    : VeskPopupSliderBase(new VeskIntLineEdit, inParent)
    , mLink(std::make_unique<SliderLink<int>>(this, static_cast<VeskIntLineEdit*>(numberField()), labelSlider(),
                                              sliderPlacer()))
{
    createPopup();
    mLink->setSteps({0, 1, 3, 5, 7, 9});
}

// Delegates first, so that the link exists, and so that an empty table leaves the small one in
// force.
VeskSteppedPopupSliderEditWidget::VeskSteppedPopupSliderEditWidget(QWidget* inParent, const int* inValues, int inCount)
    : VeskSteppedPopupSliderEditWidget(inParent)
{
    setSteppedValues(inValues, inCount);
}

VeskSteppedPopupSliderEditWidget::~VeskSteppedPopupSliderEditWidget() = default;

int VeskSteppedPopupSliderEditWidget::value() const
{
    return mLink->value();
}

void VeskSteppedPopupSliderEditWidget::setValue(int inValue)
{
    mLink->setValue(inValue);
}

// The blocker covers this widget alone and ends with the method.
void VeskSteppedPopupSliderEditWidget::setValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

// One position up, whatever the distance: in the first table, from 1 to 3.
void VeskSteppedPopupSliderEditWidget::incrementIndex()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void VeskSteppedPopupSliderEditWidget::decrementIndex()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void VeskSteppedPopupSliderEditWidget::setSteppedValues(const int* inValues, int inCount)
{
    mLink->setSteps(SliderSteps::copied(inValues, inCount));
}

void VeskSteppedPopupSliderEditWidget::setSteppedValues(const QList<int>& inValues, int)
{
    mLink->setSteps(inValues);
}

// The pop-up is given a position, not a number: in the table 0, 1, 3, 5, 7, 9 the value 5 becomes
// position 3. It is worked out once, so call this again after a change of table.
void VeskSteppedPopupSliderEditWidget::setDefaultValue(int inValue)
{
    popupSliderWidget()->setDefaultValue(mLink->positionOf(inValue));
}

#include "moc_VeskSteppedPopupSliderEditWidget.cpp"
