#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/tools/base/VXToolBarButton.h>

class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskLabeledComboWidget;
class VeskOverflowToolButton;
class VeskPopupSliderEditWidget;

/// The option bar of the liquify tools: the brush's size and pressure, which parts of the mesh the brush moves, the
/// mesh overlay and a Delete button, with the tablet options behind the gear. It reports every change at once.
class VXWIDGETS_EXPORT VeskLiquifyToolOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT
    Q_PROPERTY(bool overlayModeButtonVisible READ isOverlayModeButtonVisible WRITE setOverlayModeButtonVisible)
    Q_PROPERTY(bool deleteButtonVisible READ isDeleteButtonVisible WRITE setDeleteButtonVisible)

public:
    explicit VeskLiquifyToolOptionsBar(QWidget* inParent = nullptr);
    ~VeskLiquifyToolOptionsBar() override;

    virtual void setupBrushSizes();

    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushOpacityAndBlockSignals(int inOpacity);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    void setBrushOpacityWacomStateAndBlockSignals(Qt::CheckState inState);
    /// 0 is Auto, 1 Selected.
    void setOverlayModeIndexAndBlockSignals(int inIndex);
    void setOverlayModeComboBoxEnabled(bool inEnabled);
    void setOverlayModeButtonVisible(bool inVisible);
    bool isOverlayModeButtonVisible() const;
    void setShowMeshStateAndBlockSignals(bool inShow);
    void setShowMeshCheckBoxEnabled(bool inEnabled);
    VESK_TOOL_BAR_BUTTON_ENABLED(Delete, mDeleteButton)
    VESK_TOOL_BAR_BUTTON_VISIBLE(Delete, mDeleteButton)

    /// Room at the right end of the strip for the host's own buttons, beside the mesh and Delete buttons.
    QWidget* rightSideButtons() const { return mRightSideButtons; }

public Q_SLOTS:
    void setBrushSize(int brushSize);
    void setBrushOpacity(int brushOpacity);
    void setBrushSizeWacomState(Qt::CheckState state);
    void setBrushOpacityWacomState(Qt::CheckState state);

Q_SIGNALS:
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void brushOpacityChanging(int brushOpacity);
    void brushOpacityChanged(int brushOpacity);
    void brushOpacityWacomStateChanged(int state);
    void showMeshCheckBoxChanged(bool inChecked);
    void overlayModeIndexChanged(int inIndex);
    void deleteClicked();
    /// For the host to emit; the bar has no Done button.
    void doneClicked();

protected:
    void useStandardBrushSizes();
    void disableAndHideDeleteAndDoneButtons();

    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeWidget; }
    VeskPopupSliderEditWidget* brushOpacityWidget() const { return mBrushOpacityWidget; }
    VeskLabeledComboWidget* overlayModeComboBox() const { return mOverlayModeComboBox; }

private:
    void buildForm();

    VeskBrushSizePopupSliderEditWidget* mBrushSizeWidget = nullptr;
    VeskPopupSliderEditWidget* mBrushOpacityWidget = nullptr;
    VeskLabeledComboWidget* mOverlayModeComboBox = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckBox = nullptr;
    VeskCheckBox* mBrushOpacityWacomCheckBox = nullptr;
    QWidget* mRightSideButtons = nullptr;
    VeskToolButton* mShowMeshCheckBox = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    VeskTobIconButton* mDeleteButton = nullptr;
};
