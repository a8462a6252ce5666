#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/VXBrushMode.h>

class VeskLabeledBrushModeComboWidget;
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
    void addBrushMode(VXBrushMode inMode, const QString& inText);
    void clearBrushModes();
    void setBrushModeAndBlockSignals(VXBrushMode inMode);
    void setBrushModeIndexAndBlockSignals(int inIndex);
    void setBrushModeText(VXBrushMode inMode, const QString& inText);
    void setBrushModeButtonText(VXBrushMode inMode, const QString& inText);

    void setBrushModeButtonVisible(bool inVisible);
    bool isBrushModeButtonVisible() const;
    void setBrushModeComboBoxEnabled(bool inEnabled);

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
