#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/curves/IVXCurvePaneTools.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <QWidget>

#include <memory>

class QButtonGroup;
class VeskBezierWidget;
class VeskButton;
class VeskIntLineEdit;
class VeskLabel;
class VeskToolButton;

/// The curves panel of an adjustment pane: buttons for the channels (All, Red, Green, Blue) beside the dropper, the
/// curve editor, and In and Out fields for the selected point, which follow the point and move it. Choose it over a
/// bare VeskBezierWidget wherever a panel shows one curve editor.
///
/// The host loads curves with updateCurve(), hears of the user's changes through curveChanging() and curveChanged(),
/// and drives the dropper that it finds at getDropButton(). A curve that the host loads is never reported back as a
/// change, so a host that records changes for its undo can load its own undo and redo without a signal blocker. No
/// channel shows until the host sets or loads one.
class VXWIDGETS_EXPORT VeskCurvesWidget : public QWidget, public IVXCurvePaneTools
{
    Q_OBJECT

public:
    explicit VeskCurvesWidget(QWidget* inParent = nullptr);
    ~VeskCurvesWidget() override;

    /// Checks the channel's button and shows its curve, 0 to 3.
    void setActiveCurve(VXBezierCurveType inCurveType);
    /// Loads a curve into a channel and shows it; returns whether it did. A null curve, or one that the editor refuses
    /// (see VeskBezierWidget::updateCurve()), changes nothing.
    bool updateCurve(VXBezierCurveType inCurveType, VXBezierCurve* inCurve);

    void magicDropperStarted();
    void magicDropperChanging(const QColor& inColor, float inAmount);
    void magicDropperStopped();

    VeskToolButton* getDropButton() const;
    VeskBezierWidget* getHistogramWidget() const;

    /// Not while the user types in the In or Out field, which a new histogram would interrupt.
    bool canUpdateHistograms() override;

Q_SIGNALS:
    /// A channel button switched the channel.
    void curveTypeChanged(VXBezierCurveType inCurveType);
    /// The curve is a copy that lives for the call; a receiver that keeps it takes a reference with AddRef().
    void curveChanging(VXBezierCurveType inCurveType, VXBezierCurve* inCurve);
    void curveChanged(VXBezierCurveType inCurveType, VXBezierCurve* inCurve);

private Q_SLOTS:
    void onChannelButtonClicked();
    void onCurveChanging(VXBezierCurveType inCurveType, VXBezierCurve& inCurve);
    void onCurveChanged(VXBezierCurveType inCurveType, VXBezierCurve& inCurve);
    void onSetInputValueSlot(int inValueToSet);
    void onSetOutputValueSlot(int inValueToSet);
    void onInputEditValueChangedSlot(int inNewValue);
    void onOutputEditValueChangedSlot(int inNewValue);
    void onInputEditFocusSlot();
    void onInputEditFocusOutSlot();
    void onNewHistogramAvailable(VXBezierCurveType inCurveType);

private:
    /// The children of the form, by their object names.
    struct Form
    {
        QWidget* channelWidget = nullptr;
        VeskToolButton* dropButton = nullptr;
        QButtonGroup* channelButtonGroup = nullptr;
        VeskButton* rgbChannelButton = nullptr;
        VeskButton* redChannelButton = nullptr;
        VeskButton* greenChannelButton = nullptr;
        VeskButton* blueChannelButton = nullptr;
        QWidget* widget = nullptr;
        QWidget* widget2 = nullptr;
        QWidget* curvesWidget = nullptr;
        QWidget* curvesLeftSideWidget = nullptr;
        QWidget* curvesRightSideWidget = nullptr;
        VeskBezierWidget* bezierWidget = nullptr;
        QWidget* curvesLabels = nullptr;
        VeskLabel* inLabel = nullptr;
        VeskIntLineEdit* inEdit = nullptr;
        VeskLabel* outLabel = nullptr;
        VeskIntLineEdit* outEdit = nullptr;
    };

    void buildForm();
    void connectForm(bool inConnect);
    /// Hands the host a counted copy of the curve for the length of the call.
    void emitCopy(void (VeskCurvesWidget::*inSignal)(VXBezierCurveType, VXBezierCurve*), VXBezierCurveType inCurveType,
                  VXBezierCurve& inCurve);

    std::unique_ptr<Form> mUi;
};
