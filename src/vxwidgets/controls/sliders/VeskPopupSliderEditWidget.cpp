/*
 * Joins an integer field, a draggable caption and a pop-up slider into one control with a single
 * int value. Writes of the value and the range go through mLink, which connects the field with the
 * caption's slider, while the range is read back from that slider.
 */
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/sliders/SliderLink_p.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderWidget_p.h>

VeskPopupSliderEditWidget::VeskPopupSliderEditWidget(QWidget* inParent)
    : VeskPopupSliderBase(new VeskIntLineEdit, inParent)
    , mLink(std::make_unique<SliderLink<int>>(this, intLineEdit(), labelSlider(), sliderPlacer()))
{
    createPopup();
    // Qt runs slots in the order of connection. Whatever mLink connected to these signals when it
    // was built runs before they are passed on.
    connect(labelSlider(), &VeskLabelSlider::sliderPressed, this, &VeskPopupSliderEditWidget::sliderPressed);
    connect(labelSlider(), &VeskLabelSlider::sliderReleased, this, &VeskPopupSliderEditWidget::sliderReleased);
    setMinimum(0);
    setMaximum(100);
    setValue(0);
}

VeskPopupSliderEditWidget::~VeskPopupSliderEditWidget() = default;

VeskIntLineEdit* VeskPopupSliderEditWidget::intLineEdit() const
{
    // The cast holds only because the constructor gives the base a VeskIntLineEdit.
    return static_cast<VeskIntLineEdit*>(numberField());
}

int VeskPopupSliderEditWidget::value() const
{
    return mLink->value();
}

void VeskPopupSliderEditWidget::setValue(int inValue)
{
    mLink->setValue(inValue);
}

void VeskPopupSliderEditWidget::setValueAndBlockSignals(int inValue)
{
    // Only this control's own signals are blocked, so its children can still signal each other
    // while the value changes.
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

int VeskPopupSliderEditWidget::minimum() const
{
    return labelSlider()->minimum();
}

int VeskPopupSliderEditWidget::maximum() const
{
    return labelSlider()->maximum();
}

void VeskPopupSliderEditWidget::setMinimum(int inMinimum)
{
    mLink->setMinimum(inMinimum);
}

void VeskPopupSliderEditWidget::setMaximum(int inMaximum)
{
    mLink->setMaximum(inMaximum);
}

void VeskPopupSliderEditWidget::increment()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void VeskPopupSliderEditWidget::decrement()
{
    labelSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void VeskPopupSliderEditWidget::setDefaultValue(int inValue)
{
    popupSliderWidget()->setDefaultValue(inValue);
}

#include "moc_VeskPopupSliderEditWidget.cpp"
