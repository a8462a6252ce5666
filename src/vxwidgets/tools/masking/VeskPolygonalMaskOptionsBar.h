#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

class VeskPopupSliderEditWidget;

/// The option bar of the polygon mask tool: whether the polygon adds to the mask or removes from it, and its feather.
/// It reports every change at once.
class VXWIDGETS_EXPORT VeskPolygonalMaskOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT
    Q_PROPERTY(bool brushModeButtonVisible READ isBrushModeButtonVisible WRITE setBrushModeButtonVisible)

public:
    explicit VeskPolygonalMaskOptionsBar(QWidget* inParent = nullptr);
    ~VeskPolygonalMaskOptionsBar() override;

    /// These follow the functions of VeskLabeledBrushModeComboWidget.
    VESK_BRUSH_MODE_COMBO_OPERATIONS(mBrushModeComboBox)

    void setBrushFeatherAndBlockSignals(int inFeather);

public Q_SLOTS:
    void setBrushMode(VXBrushMode brushMode);
    void setBrushFeather(int brushFeather);

Q_SIGNALS:
    /// 0 Add, 1 Remove, as the bar fills its combo.
    void brushModeIndexChanged(int index);
    void brushModeChanged(VXBrushMode brushMode);
    /// For the host to emit: the bar reports the feather only where a change ends.
    void brushFeatherChanging(int brushFeather);
    void brushFeatherChanged(int brushFeather);
    /// For the host to emit.
    void subjectToolClickedSignal();

private:
    void buildForm();

    VeskLabeledBrushModeComboWidget* mBrushModeComboBox = nullptr;
    VeskPopupSliderEditWidget* mBrushFeatherWidget = nullptr;
};
