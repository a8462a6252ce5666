#pragma once

#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>
#include <vxwidgets/controls/sliders/VeskSliderRowBase.h>

/// A slider row for a number with decimals. The slider moves in whole units and only the field has the decimals, so for
/// a narrow range choose VeskSteppedHSliderDoubleEditWidget. Give it a range and a value before showing it.
///
/// It emits its signals in the same order as VeskHSliderEditWidgetBase.
class VXWIDGETS_EXPORT VeskHSliderDoubleEditWidgetBase : public VeskSliderRowBase
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit VeskHSliderDoubleEditWidgetBase(QWidget* inParent = nullptr);
    ~VeskHSliderDoubleEditWidgetBase() override;

    VeskDoubleLineEditBase* lineEdit() const { return static_cast<VeskDoubleLineEditBase*>(numberField()); }

    double value() const { return lineEdit()->value(); }
    void setValueAndBlockSignals(double inValue);

    /// The slider's bounds, which are the field's without their decimals.
    double minimum() const { return slider()->minimum(); }
    double maximum() const { return slider()->maximum(); }

public Q_SLOTS:
    void setValue(double inValue);
    void setMinimum(double inMinimum);
    void setMaximum(double inMaximum);

Q_SIGNALS:
    void sliderPressed();
    void valueChanging(double newValue);
    void valueChanged(double newValue);
    void sliderReleased();

private:
    std::unique_ptr<SliderLink<double>> mLink;
};
