#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskOverflowToolButton;
class VeskPopupSliderEditWidget;
class VeskToolButton;

/// The option bar of the retouch brush, which paints over dust and blemishes: the brush's size, feather and opacity,
/// a switch that makes the dust stand out, and the tablet and legacy options behind the gear. It reports every change
/// at once.
class VXWIDGETS_EXPORT VeskRetouchBrushOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskRetouchBrushOptionsBar(QWidget* inParent = nullptr);
    ~VeskRetouchBrushOptionsBar() override;

    virtual void setupBrushSizes();
    virtual void setMaximumBrushSize(int inSize);
    virtual void setMinimumBrushSize(int inSize);

public Q_SLOTS:
    void setBrushSize(int brushSize);
    void setBrushSizeWacomState(Qt::CheckState state);
    void setInpaintLegacyState(Qt::CheckState state);
    void setBrushFeather(int brushFeather);
    void setBrushOpacity(int brushOpacity);
    /// Silent: only a click reports the dust switch.
    void setVisualizeDustState(bool inIsChecked);
    /// Shows and enables feather and opacity, or hides and disables them, and lets Tab reach only what is shown.
    void setOpacityAndFeatherVisible(bool bVisible);
    /// Puts the standard sizes back, silently, whatever the argument.
    void setStandardSizeIncrements(bool standard);

Q_SIGNALS:
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void inpaintLegacyStateChanged(int state);
    void brushFeatherChanging(int brushFeather);
    void brushFeatherChanged(int brushFeather);
    void brushOpacityChanging(int brushOpacity);
    void brushOpacityChanged(int brushOpacity);
    void visualizeDustStateChanged(bool inIsChecked);

protected Q_SLOTS:
    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    void setInpaintLegacyStateAndBlockSignals(Qt::CheckState inState);
    void setBrushFeatherAndBlockSignals(int inFeather);
    void setBrushOpacityAndBlockSignals(int inOpacity);

protected:
    /// Offers "Legacy" in the pop-up, below the check boxes already there.
    void addInpaintLegacyCheckBox();

    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeWidget; }
    VeskPopupSliderEditWidget* brushFeatherWidget() const { return mBrushFeatherWidget; }
    VeskPopupSliderEditWidget* brushOpacityWidget() const { return mBrushOpacityWidget; }

private:
    void buildForm();

    VeskBrushSizePopupSliderEditWidget* mBrushSizeWidget = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckBox = nullptr;
    VeskCheckBox* mInpaintLegacyCheckBox = nullptr;
    VeskPopupSliderEditWidget* mBrushFeatherWidget = nullptr;
    VeskPopupSliderEditWidget* mBrushOpacityWidget = nullptr;
    VeskToolButton* mVisualizeDustButton = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
};
