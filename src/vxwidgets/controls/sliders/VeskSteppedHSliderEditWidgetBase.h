#pragma once

#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>
#include <vxwidgets/controls/sliders/VeskSliderRowBase.h>

/// A slider row whose slider moves through a table of whole numbers, which can be dense where small changes matter and
/// sparse elsewhere. The field still takes any number in between; the slider then rests on the step below it. Forms use
/// VeskSteppedHSliderEditWidget.
///
/// A drag emits sliderPressed(), valueChanging() for each step reached, sliderReleased() and, if the value is new,
/// valueChanged(). Whatever the field commits emits valueChanged().
class VXWIDGETS_EXPORT VeskSteppedHSliderEditWidgetBase : public VeskSliderRowBase
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)

public:
    /// Starts with the table from 0 to 100.
    explicit VeskSteppedHSliderEditWidgetBase(QWidget* inParent = nullptr);
    VeskSteppedHSliderEditWidgetBase(QWidget* inParent, const int* inValues, int inCount);
    ~VeskSteppedHSliderEditWidgetBase() override;

    VeskIntLineEditBase* lineEdit() const { return static_cast<VeskIntLineEditBase*>(numberField()); }
    using VeskSliderRowBase::valueLabel;

    int value() const { return lineEdit()->value(); }
    void setValueAndBlockSignals(int inValue);
    int minimum() const;
    int maximum() const;

    /// These move the slider by its position in the table, and emit valueChanging() and valueChanged().
    void setSliderValue(int inPosition) { slider()->setValue(inPosition); }
    void incrementIndex() { slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
    void decrementIndex() { slider()->triggerAction(QAbstractSlider::SliderSingleStepSub); }

    void setKeyPressIncrement(int inIncrement) { lineEdit()->setKeyPressIncrement(inIncrement); }

    /// The values must ascend, and the first becomes the value. An empty table is ignored.
    void setSteppedValues(const int* inValues, int inCount);
    /// Takes the whole list, whatever the count.
    void setSteppedValues(const QList<int>& inValues, int inCount);

    /// Ready-made tables, whose steps widen away from zero.
    void init0to64SteppedValues();
    void init0to100SteppedValues();
    void init0to200SteppedValues();
    void init0to255SteppedValues();
    void init0to400SteppedValues();
    void initMinus100toPlus100SteppedValues();
    void initMinus255toPlus255SteppedValues();
    void initMinus400toPlus400SteppedValues();

    void initBlackAndWhiteGradientColors();
    void initHueColors();
    void initHueHighlightColors();
    void initHueShadowColors();

public Q_SLOTS:
    void setValue(int inValue);

Q_SIGNALS:
    void valueChanging(int newValue);
    void valueChanged(int newValue);
    void sliderPressed();
    void sliderReleased();
    /// The label or the handle was double-clicked, which hosts take as a wish to reset the value.
    void labelDoubleClicked();

private:
    std::unique_ptr<SliderLink<int>> mLink;
};
