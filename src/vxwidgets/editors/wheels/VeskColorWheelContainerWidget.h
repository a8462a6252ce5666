#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <QList>

class QHBoxLayout;
class QLabel;
class QStackedWidget;
class VeskColorWheelGroupWidget;

/// Three colour wheel groups, one above two, with a read-out of the numbers of whichever wheel is in use, as in
/// colour grading: shadows, midtones and highlights, say. It passes on every report of every wheel as its own
/// hsvChanged(), without saying which sent it, and grows the wheels with its width.
class VXWIDGETS_EXPORT VeskColorWheelContainerWidget : public VeskFramePane
{
    Q_OBJECT

public:
    explicit VeskColorWheelContainerWidget(QWidget* inParent = nullptr);
    ~VeskColorWheelContainerWidget() override;

    /// Null outside 0 to 2.
    VeskColorWheelGroupWidget* colorWheelWidget(int inIndex) const;
    /// Needs one title for each wheel, or changes nothing.
    void setTitles(const QList<QString>& inTitles);
    /// Hides the numbers until a wheel reports again.
    void clearDisplayHSV();

Q_SIGNALS:
    void hsvChanged(double hue, double saturation, double value, bool final);

protected:
    void handleHSVChanged(double inHue, double inSaturation, double inValue);
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;

private:
    void buildForm();

    QStackedWidget* mValuesStackedWidget = nullptr;
    QWidget* mValuesPage = nullptr;
    QWidget* mEmptyPage = nullptr;
    QLabel* mHueLabel = nullptr;
    QLabel* mHueValueLabel = nullptr;
    QLabel* mSaturationLabel = nullptr;
    QLabel* mSaturationValueLabel = nullptr;
    QLabel* mBrightnessLabel = nullptr;
    QLabel* mBrightnessValueLabel = nullptr;
    QList<VeskColorWheelGroupWidget*> mGroups;
    QSize mReferenceSize;
};
