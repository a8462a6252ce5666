#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class VeskHSliderEditWidget;
class VeskOnOffCheckBox;

/// A slider row with a check box before it, for an adjustment that can be switched off without losing its value. The
/// row is enabled while the box is checked, which at first it is not.
class VXWIDGETS_EXPORT VeskCheckboxHSliderEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskCheckboxHSliderEditWidget(QWidget* inParent = nullptr);
    ~VeskCheckboxHSliderEditWidget() override;

    void setChecked(bool inChecked);
    void setCheckedAndBlockSignals(bool inChecked);
    /// Holds until the check box next changes.
    void setSliderEditWidgetEnabled(bool inEnabled);

    QString labelText() const;
    void setLabelText(const QString& inText);

    int value() const;
    void setValue(int inValue);
    void setValueAndBlockSignals(int inValue);
    void setMinimum(int inMinimum);
    void setMaximum(int inMaximum);

Q_SIGNALS:
    void sliderPressed();
    void valueChanging(int newIntValue);
    void valueChanged(int newIntValue);
    void sliderReleased();
    void labelDoubleClicked();
    void activeStateChanged(bool inState);

protected Q_SLOTS:
    void onCheckStateChanged(int inState);

private:
    void buildForm();

    VeskOnOffCheckBox* mOnOffCheckBox = nullptr;
    VeskHSliderEditWidget* mHSliderEditWidget = nullptr;
};
