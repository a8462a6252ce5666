#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

class VeskHSliderEditWidget;
class VeskLabeledBrushModeComboWidget;
class VeskSteppedHSliderEditWidget;

/// The Properties pane of the masking brush bar's pop-up: the brush's size, feather, opacity, flow and angle at full
/// width, and its mode. The bar connects to the controls; the widget only holds them.
class VXWIDGETS_EXPORT VeskMaskingBrushPropertiesWidget : public VeskPaneControlsWidget
{
    Q_OBJECT

public:
    explicit VeskMaskingBrushPropertiesWidget(QWidget* inParent = nullptr);

    VeskSteppedHSliderEditWidget* sizeSlider() const { return mSizeSlider; }
    VeskHSliderEditWidget* featherSlider() const { return mFeatherSlider; }
    VeskHSliderEditWidget* opacitySlider() const { return mOpacitySlider; }
    VeskHSliderEditWidget* flowSlider() const { return mFlowSlider; }
    VeskHSliderEditWidget* angleSlider() const { return mAngleSlider; }
    VeskLabeledBrushModeComboWidget* brushModeComboBox() const { return mBrushModeComboBox; }

private:
    void buildForm();

    VeskSteppedHSliderEditWidget* mSizeSlider = nullptr;
    VeskHSliderEditWidget* mFeatherSlider = nullptr;
    VeskHSliderEditWidget* mOpacitySlider = nullptr;
    VeskHSliderEditWidget* mFlowSlider = nullptr;
    VeskHSliderEditWidget* mAngleSlider = nullptr;
    VeskLabeledBrushModeComboWidget* mBrushModeComboBox = nullptr;
};
