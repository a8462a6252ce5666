#pragma once

#include <vxwidgets/controls/sliders/IVXSliderWidget.h>
#include <vxwidgets/controls/sliders/VeskHSliderBase.h>

#include <QTimer>

#include <functional>
#include <memory>

class QHBoxLayout;
class VeskDoubleLineEditBase;
class VeskIntLineEditBase;
class VeskLabel;
class VeskNumberLineEditBase;

template <typename Number>
class SliderLink;

/// A label and a number field above a slider: all of the row that does not depend on the kind of value. Up and Down on
/// the slider, and the wheel over the field, step the field.
///
/// Choose VeskHSliderEditWidget for a range of whole numbers and VeskSteppedHSliderEditWidget for a table of them. For
/// decimals, choose VeskHSliderDoubleEditWidgetBase for a range and VeskSteppedHSliderDoubleEditWidget for a table.
class VXWIDGETS_EXPORT VeskSliderRowBase : public QWidget, public IVXSliderWidget
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QString labelObjectName READ labelObjectName WRITE setLabelObjectName)
    Q_PROPERTY(bool hasLowerHandle READ hasLowerHandle)
    Q_PROPERTY(bool hasUpperHandle READ hasUpperHandle)
    Q_PROPERTY(bool hasMainHandle READ hasMainHandle)
    Q_PROPERTY(int numberOfHandles READ numberOfHandles)

public:
    VeskLabel* label() const { return mLabel; }
    VeskHSliderBase* slider() const { return mHSlider; }

    QString labelText() const override;
    void setLabelText(const QString& inText);
    QString labelObjectName() const;
    void setLabelObjectName(const QString& inName);

    bool hasLowerHandle() const { return mHSlider->sliderHandles().testFlag(VeskHSliderBase::LowerHandle); }
    bool hasUpperHandle() const { return mHSlider->sliderHandles().testFlag(VeskHSliderBase::UpperHandle); }
    bool hasMainHandle() const { return mHSlider->sliderHandles().testFlag(VeskHSliderBase::MainHandle); }
    int numberOfHandles() const { return int(hasLowerHandle()) + int(hasUpperHandle()) + int(hasMainHandle()); }

    void setGradientColors(const QGradientStops& inStops);
    void setGradientColors(const QColor& inFrom, const QColor& inTo);
    void setGradientColors(const QJsonArray& inColors) override;
    /// Chooses between a grey gradient and none.
    void setGradientColors(bool inShown);

    /// The steps keep growing for as long as presses follow each other within a quarter of a second.
    void startKeyPressElapsedTimer() override;
    void stopKeyPressElapsedTimer() override;

public Q_SLOTS:
    void setTabFocus() override;
    void increment() override;
    void decrement() override;

protected:
    /// Each takes ownership of the field and builds the form that goes with it.
    VeskSliderRowBase(VeskIntLineEditBase* inField, QWidget* inParent);
    VeskSliderRowBase(VeskDoubleLineEditBase* inField, QWidget* inParent);

    VeskNumberLineEditBase* numberField() const { return mField; }
    /// These two are for the integer form. The label stays hidden until a host wants it in place of the field.
    VeskLabel* valueLabel() const { return mValueLabel; }
    void addLeftWidget(QWidget* inWidget);

    /// What SliderLink needs to move the slider.
    std::function<void(int)> sliderPlacer() const;

    virtual void polishRequestEvent(QEvent* inEvent);
    bool event(QEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void setUpControls();
    bool filterSliderEvent(const QEvent& inEvent);
    bool filterFieldEvent(const QEvent& inEvent);
    void step(int inDirection);

    VeskNumberLineEditBase* mField;
    VeskLabel* mLabel = nullptr;
    VeskLabel* mValueLabel = nullptr;
    VeskHSliderBase* mHSlider = nullptr;
    QHBoxLayout* mTopRow = nullptr;
    QTimer mKeyRepeatTimer;
};
