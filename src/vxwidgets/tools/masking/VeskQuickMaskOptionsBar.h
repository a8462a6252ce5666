#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/VXToolBarButton.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

class VeskBrushSizePopupSliderEditWidget;
class VeskButton;
class VeskCheckBox;
class VeskOverflowToolButton;
class VeskQuickMaskBoxToolButton;

/// The option bar of the first quick mask tool, which builds a mask from strokes: the brush's mode and size, the box
/// that marks the subject, and Grow, Invert and Reset, each of which the host may show, hide, retitle and re-tip. It
/// reports every change at once. VeskQuickMaskOptionsBar2 is the bar of the second tool.
class VXWIDGETS_EXPORT VeskQuickMaskOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT
    Q_PROPERTY(bool brushModeButtonVisible READ isBrushModeButtonVisible WRITE setBrushModeButtonVisible)
    Q_PROPERTY(bool growButtonVisible READ isGrowButtonVisible WRITE setGrowButtonVisible)
    Q_PROPERTY(bool invertButtonVisible READ isInvertButtonVisible WRITE setInvertButtonVisible)
    Q_PROPERTY(bool resetButtonVisible READ isResetButtonVisible WRITE setResetButtonVisible)

public:
    explicit VeskQuickMaskOptionsBar(QWidget* inParent = nullptr);
    ~VeskQuickMaskOptionsBar() override;

    /// These follow the functions of VeskLabeledBrushModeComboWidget.
    VESK_BRUSH_MODE_COMBO_OPERATIONS(mBrushModeComboBox)

    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    void setSubjectToolAndBlockSignals(bool inChecked);

    VESK_TOOL_BAR_BUTTON(Grow, mGrow)
    VESK_TOOL_BAR_BUTTON(Invert, mInvert)
    VESK_TOOL_BAR_BUTTON(Reset, mReset)

    /// Room beside Reset for the host's own widgets.
    QWidget* rightSideButtons() const { return mRightSideButtons; }

public Q_SLOTS:
    void setBrushSize(int brushSize);
    void setBrushSizeWacomState(Qt::CheckState state);
    void setBrushMode(VXBrushMode brushMode);

Q_SIGNALS:
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void brushModeIndexChanged(int index);
    void brushModeChanged(VXBrushMode brushMode);
    void subjectToolClickedSignal();
    void growClicked();
    void invertClicked();
    void resetClicked();

protected:
    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeWidget; }
    void disableAndHideInvertAndResetButtons();

private:
    void buildForm();

    VeskLabeledBrushModeComboWidget* mBrushModeComboBox = nullptr;
    VeskBrushSizePopupSliderEditWidget* mBrushSizeWidget = nullptr;
    VeskQuickMaskBoxToolButton* mSubjectToolButton = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckBox = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    QWidget* mRightSideButtons = nullptr;
    VeskButton* mGrowButton = nullptr;
    VeskButton* mInvertButton = nullptr;
    VeskButton* mResetButton = nullptr;

    VXToolBarButton mGrow;
    VXToolBarButton mInvert;
    VXToolBarButton mReset;
};
