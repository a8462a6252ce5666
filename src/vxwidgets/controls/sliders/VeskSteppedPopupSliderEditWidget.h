#pragma once

#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

/// The one-line slider of option bars for a table of whole numbers. The field takes any number within the table's
/// range; the sliders then rest on the step below it.
class VXWIDGETS_EXPORT VeskSteppedPopupSliderEditWidget : public VeskPopupSliderBase
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    explicit VeskSteppedPopupSliderEditWidget(QWidget* inParent = nullptr);
    VeskSteppedPopupSliderEditWidget(QWidget* inParent, const int* inValues, int inCount);
    ~VeskSteppedPopupSliderEditWidget() override;

    int value() const;
    void setValueAndBlockSignals(int inValue);

    /// These move by one step of the table, and emit valueChanging() and valueChanged().
    void incrementIndex();
    void decrementIndex();

    /// The values must ascend, and the first becomes the value. An empty table is ignored.
    void setSteppedValues(const int* inValues, int inCount);
    /// Takes the whole list, whatever the count.
    void setSteppedValues(const QList<int>& inValues, int inCount);

    /// A double click on the pop-up's handle goes to the step that this value has in the present table.
    void setDefaultValue(int inValue);

public Q_SLOTS:
    void setValue(int inValue);

Q_SIGNALS:
    void valueChanging(int newValue);
    void valueChanged(int newValue);

private:
    std::unique_ptr<SliderLink<int>> mLink;
};
