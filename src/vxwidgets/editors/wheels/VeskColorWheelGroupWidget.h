#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class VeskColorWheelWidget;
class VeskHSlider;

/// One colour wheel with its title above and a brightness slider below, for choosing a colour by hue, saturation and
/// an offset of brightness. Every change of any of the three reports hsvChanged(), with final set when a drag ends.
///
/// All three come and go in the wheel's units: the hue in degrees counter-clockwise from three o'clock, the saturation
/// in percent (0 at the centre, 100 on the rim) and the brightness offset from -100 to 100, which the slider takes
/// as a whole number.
class VXWIDGETS_EXPORT VeskColorWheelGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskColorWheelGroupWidget(QWidget* inParent = nullptr);
    ~VeskColorWheelGroupWidget() override;

    /// Moves the wheel and the slider; the slider reports a changed value as it always does.
    void setHSV(double inHue, double inSaturation, double inValue);
    void setScaleFactor(double inFactor);

    QString title() const;
    void setTitle(const QString& inTitle);

    VeskColorWheelWidget* colorWheel() const { return mWheel; }
    VeskHSlider* getHSlider() const { return mHSlider; }

Q_SIGNALS:
    void hsvChanged(double hue, double saturation, double value, bool final);
    void activatedChanged(bool active);

protected:
    void changeEvent(QEvent* inEvent) override;

private:
    void handleHSVChanged(double inHue, double inSaturation);
    void handleHSVChangesCompleted(double inHue, double inSaturation);
    void handleValueChanged(int inValue);
    void handleValueChangesCompleted();

    QVBoxLayout* mVerticalLayout = nullptr;
    QLabel* mLabel = nullptr;
    QHBoxLayout* mHorizontalLayout = nullptr;
    VeskColorWheelWidget* mWheel = nullptr;
    VeskHSlider* mHSlider = nullptr;
    double mHue = 0.0;
    double mSaturation = 0.0;
    double mValue = 0.0;
};
