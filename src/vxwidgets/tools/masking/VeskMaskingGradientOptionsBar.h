#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/tools/base/VXPreviewGradientShape.h>
#include <vxwidgets/tools/base/VXToolBarButton.h>

class VeskCheckBox;
class VeskPopupSliderEditWidget;

/// The option bar of the masking gradient tools: the gradient's opacity, whether it is inverted and reflected, whether
/// the mask shows while it is adjusted, an optional colour range and Reset. It holds the gradient's shape and turns the
/// Invert and Reflect check boxes into changes of it. It reports every change at once.
class VXWIDGETS_EXPORT VeskMaskingGradientOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    /// A linear bar starts at Gradient and offers Reflect; a radial one starts at Center and does not.
    explicit VeskMaskingGradientOptionsBar(bool inLinear, QWidget* inParent = nullptr);
    ~VeskMaskingGradientOptionsBar() override;

    /// Stores the shape and shows it in Invert and Reflect, silently.
    void setGradientShapeAndBlockSignals(VXPreviewGradientShape inShape);
    bool isInverted() const;
    bool isLinear() const;
    bool isReflected() const;
    /// Flips the Invert check mark alone, silently.
    void toggleInvertedCheckbox();

    void setOpacityAndBlockSignals(int inOpacity);
    /// Leaves the check box's signals unblocked, whatever they were.
    void setColorRangeMaskCheckedAndBlockSignals(bool inChecked);
    void setColorRangeMaskValueAndBlockSignals(int inValue);
    void setIsColorRangeWidgetVisible(bool inVisible);

    VESK_TOOL_BAR_BUTTON_ENABLED(Add, mAddButton)
    VESK_TOOL_BAR_BUTTON_ENABLED(Delete, mDeleteButton)
    VESK_TOOL_BAR_BUTTON_ENABLED(Reset, mResetButton)
    void setResetButtonToolTip(const QString& inToolTip);
    void resetResetButtonToolTip();

    /// For the host to connect to directly.
    VeskCheckBox* showMaskWhileAdjustingCheckbox() const { return mShowMaskWhileAdjustingCheckbox; }

public Q_SLOTS:
    void setOpacity(int brushOpacity);
    /// Changes nothing: hosts set the shape with setGradientShapeAndBlockSignals().
    void setGradientShape(VXPreviewGradientShape /*gradientShape*/) {}
    void setInverted(bool inverted);
    void setReflected(bool reflected);
    void reEmitGradientShape();

Q_SIGNALS:
    void gradientShapeChangingSignal(VXPreviewGradientShape gradientShape);
    /// For the host to emit.
    void gradientShapeChangedSignal(VXPreviewGradientShape gradientShape);
    void opacityChangingSignal(int brushOpacity);
    void opacityChangedSignal(int brushOpacity);
    void opacitySliderReleasedSignal();
    void colorRangeMaskEnabledChangedSignal(int isEnabled);
    void colorRangeMaskValueChangingSignal(int inNewValue);
    void colorRangeMaskValueChangedSignal(int brushOpacity);
    void colorRangeMaskValuerReleasedSignal();
    void resetClickedSignal();
    void addGradientSignal();
    void deleteGradientSignal();

protected:
    VeskPopupSliderEditWidget* opacityWidget() const { return mOpacityWidget; }
    VeskPopupSliderEditWidget* colorRangeValueWidget() const { return mColorRangeValueWidget; }

private:
    void buildForm();
    void changeShape(VXPreviewGradientShape inShape);

    VeskPopupSliderEditWidget* mOpacityWidget = nullptr;
    VeskCheckBox* mInvertCheckbox = nullptr;
    VeskCheckBox* mReflectCheckbox = nullptr;
    VeskCheckBox* mShowMaskWhileAdjustingCheckbox = nullptr;
    QWidget* mColorRangeWidgets = nullptr;
    VeskCheckBox* mColorRangeCheckbox = nullptr;
    VeskPopupSliderEditWidget* mColorRangeValueWidget = nullptr;
    VeskTobIconButton* mAddButton = nullptr;
    VeskTobIconButton* mDeleteButton = nullptr;
    QWidget* mRightSideButtons = nullptr;
    VeskTobIconButton* mResetButton = nullptr;

    VXToolBarButton mReset;
    VXPreviewGradientShape mGradientShape;
};
