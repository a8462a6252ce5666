#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/IVXBrushToolOptionsBar.h>

class QAbstractButton;
class VeskBrushModeSegmentedWidget;
class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskHSliderEditWidget;
class VeskOverflowToolButton;
class VeskTobIconButton;

/// The option bar of the second quick mask tool: Keep or Erase, the brush size, and Apply, Reset and Done, with the
/// tablet, edge, heads-up panel and overlay options behind the gear. It reports the brush and the overlay at once; the
/// three buttons and the panel's check box have no signals of the bar, and a derived bar wires them through the
/// protected accessors.
class VXWIDGETS_EXPORT VeskQuickMaskOptionsBar2 : public VeskToolOptionsBar, public IVXBrushToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskQuickMaskOptionsBar2(QWidget* inParent = nullptr);
    ~VeskQuickMaskOptionsBar2() override;

    void setBrushModeAndBlockSignals(VXBrushMode inMode) override;
    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    virtual void setupBrushSizes();

Q_SIGNALS:
    void brushModeChanged(VXBrushMode brushMode);
    /// Declared for hosts; the switch reports modes only.
    void brushModeIndexChanged(int index);
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void refineEdgeStateChanged(int state);
    void overlayOpacityChanging(int inValue);
    void overlayOpacityChanged(int inValue);

protected:
    QAbstractButton* applyButton() const;
    QAbstractButton* resetButton() const;
    QAbstractButton* doneButton() const;
    VeskCheckBox* showHUDCheckbox() const { return mShowHUDCheckbox; }
    VeskCheckBox* refineEdgeCheckbox() const { return mRefineEdgeCheckbox; }
    VeskHSliderEditWidget* overlayOpacitySlider() const { return mOverlayOpacitySlider; }
    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeSlider; }

private:
    void buildForm();

    VeskBrushModeSegmentedWidget* mBrushModeWidget = nullptr;
    VeskBrushSizePopupSliderEditWidget* mBrushSizeSlider = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckbox = nullptr;
    VeskCheckBox* mRefineEdgeCheckbox = nullptr;
    VeskCheckBox* mShowHUDCheckbox = nullptr;
    VeskHSliderEditWidget* mOverlayOpacitySlider = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    VeskTobIconButton* mApplyButton = nullptr;
    VeskTobIconButton* mResetButton = nullptr;
    VeskTobIconButton* mDoneButton = nullptr;
};
