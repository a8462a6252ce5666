#pragma once

#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>
#include <vxwidgets/controls/sliders/VeskSliderRowBase.h>

/// A slider row for a whole number in a range, at first 0 to 100. Forms use VeskHSliderEditWidget.
///
/// A drag emits sliderPressed(), valueChanging() for each value reached, sliderReleased() and then valueChanged(). A
/// value that is typed, stepped or set emits valueChanged() alone, and only if it is new.
class VXWIDGETS_EXPORT VeskHSliderEditWidgetBase : public VeskSliderRowBase
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(VeskHSliderBase::SliderHandles sliderHandles READ sliderHandles WRITE setSliderHandles)
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue)
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue)

public:
    explicit VeskHSliderEditWidgetBase(QWidget* inParent = nullptr);
    ~VeskHSliderEditWidgetBase() override;

    VeskIntLineEditBase* lineEdit() const { return static_cast<VeskIntLineEditBase*>(numberField()); }

    int value() const { return lineEdit()->value(); }
    int minimum() const { return slider()->minimum(); }
    int maximum() const { return slider()->maximum(); }
    int lowerValue() const { return slider()->lowerValue(); }
    int upperValue() const { return slider()->upperValue(); }

    void setValueAndBlockSignals(int inValue);
    void setLowerValueAndBlockSignals(int inValue) { slider()->setLowerValueAndBlockSignals(inValue); }
    void setUpperValueAndBlockSignals(int inValue) { slider()->setUpperValueAndBlockSignals(inValue); }

    VeskHSliderBase::SliderHandles sliderHandles() const { return slider()->sliderHandles(); }
    /// The field shows only while the main handle is the only one.
    void setSliderHandles(VeskHSliderBase::SliderHandles inHandles);

    void setKeyPressIncrement(int inIncrement) { lineEdit()->setKeyPressIncrement(inIncrement); }

    /// Puts a widget between the label and the field.
    using VeskSliderRowBase::addLeftWidget;

    void initBlackAndWhiteGradientColors();
    /// These three also make the range that of a hue, 0 to 359.
    void initHueColors();
    void initHueHighlightColors();
    void initHueShadowColors();

public Q_SLOTS:
    void setValue(int inValue);
    void setMinimum(int inMinimum);
    void setMaximum(int inMaximum);
    void setLowerValue(int inValue) { slider()->setLowerValue(inValue); }
    void setUpperValue(int inValue) { slider()->setUpperValue(inValue); }

Q_SIGNALS:
    void sliderPressed();
    void valueChanging(int newIntValue);
    void valueChanged(int newIntValue);
    void sliderReleased();
    void lowerValueChanging(int newIntValue);
    void lowerValueChanged(int newIntValue);
    void upperValueChanging(int newIntValue);
    void upperValueChanged(int newIntValue);
    /// The label or any handle was double-clicked, which hosts take as a wish to reset the value.
    void labelDoubleClicked();

private:
    void forwardSignals();
    void showHues(const QGradientStops& inStops);

    std::unique_ptr<SliderLink<int>> mLink;
};
