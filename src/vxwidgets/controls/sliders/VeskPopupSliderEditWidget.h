#pragma once

#include <vxwidgets/controls/sliders/VeskPopupSliderBase.h>

/// The one-line slider of option bars for a whole number in a range, at first 0 to 100.
///
/// Its signals are those of VeskHSliderEditWidget, except that a drag of the caption ends as one of a VeskLabelSlider
/// does: with valueChanged() before sliderReleased().
class VXWIDGETS_EXPORT VeskPopupSliderEditWidget : public VeskPopupSliderBase
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit VeskPopupSliderEditWidget(QWidget* inParent = nullptr);
    ~VeskPopupSliderEditWidget() override;

    VeskIntLineEdit* intLineEdit() const;

    int value() const;
    void setValueAndBlockSignals(int inValue);
    int minimum() const;
    int maximum() const;

    /// One step of the slider, which emits valueChanging() and valueChanged().
    void increment();
    void decrement();

    /// What a double click on the pop-up's handle restores; 0 at first.
    void setDefaultValue(int inValue);

    /// Puts a widget inside the frame, before the caption.
    using VeskPopupSliderBase::addLeftWidget;

public Q_SLOTS:
    void setValue(int inValue);
    void setMinimum(int inMinimum);
    void setMaximum(int inMaximum);

Q_SIGNALS:
    void valueChanging(int newIntValue);
    void valueChanged(int newIntValue);
    void sliderReleased();
    void sliderPressed();

private:
    std::unique_ptr<SliderLink<int>> mLink;
};
