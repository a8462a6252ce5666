#pragma once

#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>
#include <vxwidgets/controls/sliders/VeskSliderRowBase.h>

/// A slider row whose slider moves through a table of numbers with decimals. It behaves as
/// VeskSteppedHSliderEditWidgetBase does, but does not report the press and the release. Forms use
/// VeskSteppedHSliderDoubleEditWidget.
class VXWIDGETS_EXPORT VeskSteppedHSliderDoubleEditWidgetBase : public VeskSliderRowBase
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(bool readOnlyEdit READ isReadOnlyEdit WRITE setReadOnlyEdit)

public:
    explicit VeskSteppedHSliderDoubleEditWidgetBase(QWidget* inParent = nullptr);
    VeskSteppedHSliderDoubleEditWidgetBase(QWidget* inParent, const double* inValues, int inCount, int inDecimals);
    ~VeskSteppedHSliderDoubleEditWidgetBase() override;

    VeskDoubleLineEditBase* lineEdit() const { return static_cast<VeskDoubleLineEditBase*>(numberField()); }

    double value() const { return lineEdit()->value(); }
    void setValueAndBlockSignals(double inValue);

    bool isReadOnlyEdit() const { return lineEdit()->isReadOnly(); }
    void setReadOnlyEdit(bool inReadOnly) { lineEdit()->setReadOnly(inReadOnly); }

    /// Holds until the next change of table.
    void setKeyPressIncrement(double inIncrement) { lineEdit()->setKeyPressIncrement(inIncrement); }

    /// The values must ascend, and the first becomes the value. An empty table is ignored.
    void setSteppedValues(const double* inValues, int inCount, int inDecimals);
    /// Equal steps, shown with as many decimals as inStep has. Ignored unless the range has room for one.
    void setSteppedValues(float inMinimum, float inMaximum, double inStep);
    /// Tenths up to 5, then whole numbers.
    void initPoint1to60SteppedValues();

public Q_SLOTS:
    void setValue(double inValue);
    /// These move the slider by one step of the table, and emit valueChanging() and valueChanged().
    void incrementIndex() { slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
    void decrementIndex() { slider()->triggerAction(QAbstractSlider::SliderSingleStepSub); }

Q_SIGNALS:
    void valueChanging(double newValue);
    void valueChanged(double newValue);
    /// The label or the handle was double-clicked, which hosts take as a wish to reset the value.
    void labelDoubleClicked();

private:
    std::unique_ptr<SliderLink<double>> mLink;
};
