#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/IVXBrushToolOptionsBar.h>

#include <memory>

class ToolBarConnections;
class VeskBrivantBrushToolButton;
class VeskBrushModeSegmentedWidget;
class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskHSliderEditWidget;
class VeskLabeledPopupMenuButton;
class VeskMaskingBrushButtonsWidget;
class VeskMaskingBrushPropertiesWidget;
class VeskMaskingBrushShapeWidget;
class VeskMaskingBrushStyleWidget;
class VeskOverflowToolButton;
class VeskPane;
class VeskPaneControlsWidget;
class VeskPopupSliderEditWidget;

/// The option bar of the masking brush: size, feather, opacity, Paint or Erase and the Brivant Brush in the strip, and
/// behind its gear the panes of the brush's finer settings and the mask commands.
///
/// Unlike the other bars it reports the user's changes only while it is ordered in, so a host that keeps one bar for
/// several brush tools hears only the active one. The host builds the pop-up once with setupOverflowMenu(), and keeps
/// both copies of a value in step with the AndBlockSignals setters.
class VXWIDGETS_EXPORT VeskMaskingBrushOptionsBar : public VeskToolOptionsBar, public IVXBrushToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskMaskingBrushOptionsBar(QWidget* inParent = nullptr);
    ~VeskMaskingBrushOptionsBar() override;

    /// Builds the pop-up around the host's editor of the brush's shape. Call it once, before the first orderIn().
    void setupOverflowMenu(QWidget* inBrushShapeWidget);
    /// Puts a new shape editor in, and deletes the one held before.
    void addBrushShapeWidget(QWidget* inWidget);

    void orderIn() override;
    void orderOut() override;

    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    void setBrushFeatherAndBlockSignals(int inFeather);
    void setBrushOpacityAndBlockSignals(int inOpacity);
    void setBrushOpacityWacomStateAndBlockSignals(Qt::CheckState inState);
    void setBrushFlowAndBlockSignals(int inFlow);
    void setBrushAngleAndBlockSignals(int inAngle);
    void setBrushSpacingAndBlockSignals(int inSpacing);
    /// Only Qt::Checked turns the switch on.
    void setBrushSpacingCheckBoxAndBlockSignals(Qt::CheckState inState);
    /// The Manual Spacing switch alone decides; kept for hosts that call it.
    void setBrushSpacingEnabled(bool inEnabled);
    void setBrushModeAndBlockSignals(VXBrushMode inMode) override;
    /// The pane's switch turns on only for Qt::Checked, and the strip's button for anything but Qt::Unchecked.
    void setBrivantBrushStateAndBlockSignals(Qt::CheckState inState);
    void setBrivantBrushThresholdAndBlockSignals(int inThreshold);
    void setBrivantBrushTransitionAndBlockSignals(int inTransition);
    void setOpacityLabel(const QString& inText);

    /// The modes of the Properties pane's combo. The strip's switch keeps Paint and Erase.
    void addBrushMode(VXBrushMode inMode, const QString& inText);
    void clearBrushModes();

    /// Which brush sizes the size control offers; the standard ones here.
    virtual void setupBrushSizes();

    /// Which panes of the pop-up are expanded, for the host to keep between sessions.
    void saveOverflowState(QByteArray& outState) const;
    void restoreOverflowState(const QByteArray& inState);

    VeskOverflowToolButton* overflowToolButton() const { return mOverflowToolButton; }
    /// Room at the right end of the strip for the host's own buttons.
    QWidget* rightSideButtons() const { return mRightSideButtons; }

public Q_SLOTS:
    void setBrushSize(int brushSize);
    void setBrushSizeWacomState(Qt::CheckState state);
    void setBrushFeather(int brushFeather);
    void setBrushOpacity(int brushOpacity);
    void setBrushOpacityWacomState(Qt::CheckState state);
    /// Follows the strip's Brivant Brush button: enables the pane's sliders and reports the state.
    void onBrivantBrushButtonClicked();

Q_SIGNALS:
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void brushFeatherChanging(int brushFeather);
    void brushFeatherChanged(int brushFeather);
    void brushOpacityChanging(int brushOpacity);
    void brushOpacityChanged(int brushOpacity);
    void brushOpacityWacomStateChanged(int state);
    void brushFlowChanging(int inValue);
    void brushFlowChanged(int inValue);
    void brushAngleChanging(int inValue);
    void brushAngleChanged(int inValue);
    void brushSpacingEnabledChanged(int inState);
    void brushSpacingChanged(int inValue);
    void brushModeIndexChanged(int index);
    void brushModeChanged(VXBrushMode brushMode);
    void brivantBrushStateChanged(int state);
    void brivantBrushTransitionChanging(int value);
    void brivantBrushTransitionChanged(int value);
    void brivantBrushThresholdChanging(int value);
    void brivantBrushThresholdChanged(int value);
    void invertClicked();
    void resetClicked();
    void showMaskClicked();

protected:
    void useStandardBrushSizes();

    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeWidget; }
    VeskPopupSliderEditWidget* brushFeatherWidget() const { return mBrushFeatherWidget; }
    VeskPopupSliderEditWidget* brushOpacityWidget() const { return mBrushOpacityWidget; }
    /// These four and styleMenuPopup() are null until setupOverflowMenu().
    VeskHSliderEditWidget* brushFlowWidget() const;
    VeskHSliderEditWidget* brushAngleWidget() const;
    VeskHSliderEditWidget* brushSpacingWidget() const { return mSpacingSlider; }
    VeskHSliderEditWidget* brivantBrushThresholdWidget() const { return mThresholdSlider; }
    VeskHSliderEditWidget* brivantBrushTransitionWidget() const { return mTransitionSlider; }
    VeskLabeledPopupMenuButton* styleMenuPopup() const;

private:
    void buildForm();
    VeskPaneControlsWidget* createPaneBody() const;
    VeskHSliderEditWidget* addSlider(VeskPaneControlsWidget* ioBody, const QString& inLabel, int inValue) const;
    VeskCheckBox* addCheckBox(VeskPaneControlsWidget* ioBody, const QString& inText) const;
    void connectPopup();
    /// Makes a field of the strip or the pop-up that has the focus commit what it shows.
    void commitTyping();
    void onBrivantBrushPaneSwitched(bool inOn);
    void onSpacingPaneSwitched(bool inOn);

    // The strip.
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    VeskBrushSizePopupSliderEditWidget* mBrushSizeWidget = nullptr;
    VeskPopupSliderEditWidget* mBrushFeatherWidget = nullptr;
    VeskPopupSliderEditWidget* mBrushOpacityWidget = nullptr;
    VeskBrushModeSegmentedWidget* mBrushModeWidget = nullptr;
    VeskBrivantBrushToolButton* mBrivantBrushButton = nullptr;
    QWidget* mRightSideButtons = nullptr;

    // The pop-up, all null until setupOverflowMenu().
    VeskMaskingBrushStyleWidget* mStyleWidget = nullptr;
    VeskMaskingBrushPropertiesWidget* mPropertiesWidget = nullptr;
    VeskPaneControlsWidget* mBrivantBrushBody = nullptr;
    VeskHSliderEditWidget* mThresholdSlider = nullptr;
    VeskHSliderEditWidget* mTransitionSlider = nullptr;
    VeskPaneControlsWidget* mSpacingBody = nullptr;
    VeskHSliderEditWidget* mSpacingSlider = nullptr;
    VeskPaneControlsWidget* mPressureBody = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckBox = nullptr;
    VeskCheckBox* mBrushOpacityWacomCheckBox = nullptr;
    VeskMaskingBrushShapeWidget* mShapeWidget = nullptr;
    VeskMaskingBrushButtonsWidget* mButtonsWidget = nullptr;
    VeskPane* mStylesPane = nullptr;
    VeskPane* mPropertiesPane = nullptr;
    VeskPane* mBrivantBrushPane = nullptr;
    VeskPane* mSpacingPane = nullptr;
    VeskPane* mPressurePane = nullptr;
    VeskPane* mShapePane = nullptr;

    std::unique_ptr<ToolBarConnections> mOrderedInConnections;
};
