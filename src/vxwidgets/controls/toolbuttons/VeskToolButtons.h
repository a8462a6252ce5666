#pragma once

// Ready-made buttons for single tools and commands. Each fixes an icon, texts and a shortcut, so that a tool looks and
// reads the same in every application; what a click does is up to whoever connects to it. A class for each lets forms,
// style rules and findChild() name a tool by its type.

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/toolbuttons/VeskReadyMadeToolButton.h>

class QTimer;

#define VESK_READY_MADE_BUTTON(Class)                                                                                  \
    class VXWIDGETS_EXPORT Class : public VeskReadyMadeToolButton                                                      \
    {                                                                                                                  \
        Q_OBJECT                                                                                                       \
    public:                                                                                                            \
        explicit Class(QWidget* inParent = nullptr)                                                                    \
            : VeskReadyMadeToolButton(staticMetaObject, inParent)                                                      \
        {                                                                                                              \
        }                                                                                                              \
    }

// Tools with a name and a large animated tool tip.
VESK_READY_MADE_BUTTON(VeskAdjustableGradientToolButton);
VESK_READY_MADE_BUTTON(VeskAdjustmentBrushToolButton);
VESK_READY_MADE_BUTTON(VeskAIQuickMaskToolButton);
VESK_READY_MADE_BUTTON(VeskBlurBrushToolButton);
VESK_READY_MADE_BUTTON(VeskBrivantBrushToolButton);
VESK_READY_MADE_BUTTON(VeskBrivantEraserToolButton);
VESK_READY_MADE_BUTTON(VeskChiselBrushToolButton);
VESK_READY_MADE_BUTTON(VeskCloneStampToolButton);
VESK_READY_MADE_BUTTON(VeskCropToolButton);
VESK_READY_MADE_BUTTON(VeskGenerativeEraserToolButton);
VESK_READY_MADE_BUTTON(VeskHealingBrushToolButton);
VESK_READY_MADE_BUTTON(VeskLineMaskToolButton);
VESK_READY_MADE_BUTTON(VeskLiquifyBloatToolButton);
VESK_READY_MADE_BUTTON(VeskLiquifyPinchToolButton);
VESK_READY_MADE_BUTTON(VeskLiquifyToolButton);
VESK_READY_MADE_BUTTON(VeskMaskingBrushToolButton);
VESK_READY_MADE_BUTTON(VeskMaskingGradientLinearToolButton);
VESK_READY_MADE_BUTTON(VeskMaskingGradientRadialToolButton);
VESK_READY_MADE_BUTTON(VeskMoveToolButton);
VESK_READY_MADE_BUTTON(VeskOmnicutToolButton);
VESK_READY_MADE_BUTTON(VeskPortraitToolButton);
VESK_READY_MADE_BUTTON(VeskQuickMaskToolButton);
VESK_READY_MADE_BUTTON(VeskRefineBrushToolButton);
VESK_READY_MADE_BUTTON(VeskRetouchToolButton);
VESK_READY_MADE_BUTTON(VeskSegmentAnythingMaskToolButton);
VESK_READY_MADE_BUTTON(VeskSegmentAnythingToolButton);
VESK_READY_MADE_BUTTON(VeskTextToolButton);
VESK_READY_MADE_BUTTON(VeskZoomToolButton);

// Tools that only have a plain tool tip, or none.
VESK_READY_MADE_BUTTON(VeskCameraCenteringToolButton);
VESK_READY_MADE_BUTTON(VeskCenteringToolButton);
VESK_READY_MADE_BUTTON(VeskDropperToolButton);
VESK_READY_MADE_BUTTON(VeskFaceToolButton);
VESK_READY_MADE_BUTTON(VeskLightSourceCenteringToolButton);
VESK_READY_MADE_BUTTON(VeskPanToolButton);
VESK_READY_MADE_BUTTON(VeskQuickMaskBoxToolButton);
VESK_READY_MADE_BUTTON(VeskSkinRefineToolButton);
VESK_READY_MADE_BUTTON(VeskTrimToolButton);

// Layers and filters.
VESK_READY_MADE_BUTTON(VeskAddToolButton);
VESK_READY_MADE_BUTTON(VeskBlendToolButton);
VESK_READY_MADE_BUTTON(VeskCopyToolButton);
VESK_READY_MADE_BUTTON(VeskDeleteToolButton);
VESK_READY_MADE_BUTTON(VeskFillLayerToolButton);
VESK_READY_MADE_BUTTON(VeskMergeLayersToolButton);
VESK_READY_MADE_BUTTON(VeskReorderToolButton);
VESK_READY_MADE_BUTTON(VeskResetToolButton);
VESK_READY_MADE_BUTTON(VeskSmartLayerToolButton);

// View switches.
VESK_READY_MADE_BUTTON(VeskCompareViewToolButton);
VESK_READY_MADE_BUTTON(VeskDetailViewToolButton);
VESK_READY_MADE_BUTTON(VeskFilmstripViewToolButton);
VESK_READY_MADE_BUTTON(VeskGridViewToolButton);
VESK_READY_MADE_BUTTON(VeskMapViewToolButton);
VESK_READY_MADE_BUTTON(VeskMaskPreviewToolButton);
VESK_READY_MADE_BUTTON(VeskQVBToolButton);
VESK_READY_MADE_BUTTON(VeskSoftProofToolButton);

// Marking and turning photos.
VESK_READY_MADE_BUTTON(VeskDislikeToolButton);
VESK_READY_MADE_BUTTON(VeskLikeToolButton);
VESK_READY_MADE_BUTTON(VeskRotateClockwiseToolButton);
VESK_READY_MADE_BUTTON(VeskRotateCounterClockwiseToolButton);
VESK_READY_MADE_BUTTON(VeskStarToolButton);

// Small arrows.
VESK_READY_MADE_BUTTON(VeskBackButton);
VESK_READY_MADE_BUTTON(VeskLeftArrowToolButton);
VESK_READY_MADE_BUTTON(VeskRightArrowToolButton);

#undef VESK_READY_MADE_BUTTON

/// Shows the grid of thumbnails while unchecked, and the single photo while checked.
class VXWIDGETS_EXPORT VeskBrowseViewToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskBrowseViewToolButton(QWidget* inParent = nullptr);
};

/// The cross in a dialog's title bar.
class VXWIDGETS_EXPORT VeskCloseButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskCloseButton(QWidget* inParent = nullptr);
};

/// Opens its menu of further options as soon as it is pressed.
class VXWIDGETS_EXPORT VeskHamburgerMenuToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskHamburgerMenuToolButton(QWidget* inParent = nullptr);
};

/// A large tile with a caption below the icon that its owner gives it.
class VXWIDGETS_EXPORT VeskPresetToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskPresetToolButton(QWidget* inParent = nullptr);
};

/// The round accent button that applies what was done in a module.
class VXWIDGETS_EXPORT VeskSaveButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskSaveButton(QWidget* inParent = nullptr);
};

/// The round button that leaves a module without applying.
class VXWIDGETS_EXPORT VeskCloseCancelButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskCloseCancelButton(QWidget* inParent = nullptr);
};

/// The round button that resets everything in a module.
class VXWIDGETS_EXPORT VeskResetAllButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskResetAllButton(QWidget* inParent = nullptr);

protected:
    void initStyleOption(QStyleOptionToolButton* outOption) const override;
};

/// The small round button of the tool option bars. It shows a plus until it is given another icon.
class VXWIDGETS_EXPORT VeskTobIconButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskTobIconButton(QWidget* inParent = nullptr);

    void setCheckedAndBlockSignals(bool inChecked);
};

/// The triangle of a collapsible row: checked is expanded.
class VXWIDGETS_EXPORT VeskDisclosureButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskDisclosureButton(QWidget* inParent = nullptr);

private:
    void onToggled(bool inState);
};

/// A pair of arrows for sliding a side panel in and out.
class VXWIDGETS_EXPORT VeskDoubleArrowButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskDoubleArrowButton(QWidget* inParent = nullptr);

    /// The arrows point left for true, as they do at first, and right for false.
    void setDoubleArrowState(bool inPointsLeft);

private:
    QIcon mLeftArrows;
    QIcon mRightArrows;
};

/// Shows and hides the masking options. Its icon is untinted, so that a host can put a mask's thumbnail there.
class VXWIDGETS_EXPORT VeskMaskToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskMaskToolButton(QWidget* inParent = nullptr);

    /// Brings back the icon that the button started with.
    void resetIcon();

Q_SIGNALS:
    void mouseEnter();
    void mouseEnterDelayed();
    void mouseLeave();

protected:
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    QTimer* mHoverTimer;
    QIcon mDefaultIcon;
};

/// Switches between the edited photo and, while checked, the original. While it is held, its label names the state
/// that a release would leave it in.
class VXWIDGETS_EXPORT VeskPreviewOriginalButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskPreviewOriginalButton(QWidget* inParent = nullptr);

private:
    void showLabel(bool inOriginal);
};

/// The push button "Extras".
class VXWIDGETS_EXPORT VeskExtrasToolButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskExtrasToolButton(QWidget* inParent = nullptr);
};

/// The push button "Files".
class VXWIDGETS_EXPORT VeskFilesToolButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskFilesToolButton(QWidget* inParent = nullptr);
};

/// The push button "Filters".
class VXWIDGETS_EXPORT VeskFiltersToolButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskFiltersToolButton(QWidget* inParent = nullptr);
};

/// The push button "Presets".
class VXWIDGETS_EXPORT VeskPresetsToolButton : public VeskButton
{
    Q_OBJECT

public:
    explicit VeskPresetsToolButton(QWidget* inParent = nullptr);
};
