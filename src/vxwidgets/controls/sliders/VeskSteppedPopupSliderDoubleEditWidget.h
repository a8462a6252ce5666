#pragma once

#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

/// The one-line slider of option bars for a table of numbers with decimals. A value that is typed or set is reported
/// only when it takes the sliders to another step.
class VXWIDGETS_EXPORT VeskSteppedPopupSliderDoubleEditWidget : public VeskPopupSliderBase
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(bool readOnlyEdit READ isReadOnlyEdit WRITE setReadOnlyEdit)
    Q_PROPERTY(bool hasLowerHandle READ hasLowerHandle CONSTANT)
    Q_PROPERTY(bool hasUpperHandle READ hasUpperHandle CONSTANT)
    Q_PROPERTY(bool hasMainHandle READ hasMainHandle CONSTANT)
    Q_PROPERTY(int numberOfHandles READ numberOfHandles CONSTANT)

public:
    explicit VeskSteppedPopupSliderDoubleEditWidget(QWidget* inParent = nullptr);
    VeskSteppedPopupSliderDoubleEditWidget(QWidget* inParent, const double* inValues, int inCount, int inDecimals);
    ~VeskSteppedPopupSliderDoubleEditWidget() override;

    double value() const;
    void setValueAndBlockSignals(double inValue);

    bool isReadOnlyEdit() const;
    void setReadOnlyEdit(bool inReadOnly);

    /// The values must ascend, and the first becomes the value. An empty table is ignored.
    void setSteppedValues(const double* inValues, int inCount, int inDecimals);
    /// Equal steps. Ignored unless the range has room for one.
    void setSteppedValues(double inMinimum, double inMaximum, double inStep, int inDecimals);

    bool hasLowerHandle() const { return false; }
    bool hasUpperHandle() const { return false; }
    bool hasMainHandle() const { return true; }
    int numberOfHandles() const { return 1; }

    using VeskPopupSliderBase::popupSliderWidget;

public Q_SLOTS:
    void setValue(double inValue);
    /// These move by one step of the table, and emit valueChanging() and valueChanged().
    void incrementIndex();
    void decrementIndex();

Q_SIGNALS:
    void valueChanging(double newValue);
    void valueChanged(double newValue);

private:
    /// A step can be wider than the numbers at the ends of the table, by its decimals.
    void makeRoomForSteps();

    std::unique_ptr<SliderLink<double>> mLink;
};
