#pragma once

#include <vxcore/platform/VXPreviewDisplayMode.h>
#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/tools/base/VXPreviewContentMode.h>

#include <functional>
#include <map>

class QAbstractButton;
class QAction;
class QActionGroup;
class VeskCheckBox;
class VeskColorPickerButton;
class VeskDisplayModeToolButton;
class VeskHSliderEditWidget;
class VeskLabeledComboWidget;
class VeskMaskPreviewToolButton;
class VeskMenu;
class VeskPopupControlsButton;
class VeskPopupMenuButton;
class VeskSubPane;
class VeskToolButton;

/// The strip with which a masking tool's bar lets the user choose what the canvas shows: the preview on or off, the
/// split view, the mask, and how the mask is drawn. The host decides what the canvas does with each choice.
///
/// The mask view starts as a menu of three modes, reported through a callback. A host that offers the overlay's
/// opacity, colour and area calls enableMaskOverlayOptionsPopup(), and then hears the strip's signals instead.
class VXWIDGETS_EXPORT VeskMaskPreviewWidget : public VeskFrame
{
    Q_OBJECT

public:
    explicit VeskMaskPreviewWidget(QWidget* inParent = nullptr);
    ~VeskMaskPreviewWidget() override;

    QAbstractButton* photoPreviewButton() const;
    QAbstractButton* maskPreviewButton() const;
    VeskDisplayModeToolButton* splitScreenPreviewButton() const { return mSplitscreenPreviewButton; }

    void setPreviewDisplayMode(VXPreviewDisplayMode inMode, bool inUnused);

    /// Called when the user picks a mode from the menu.
    void setMaskingOverlayTypeChangedCallback(std::function<void(VXPreviewContentMode)> inCallback);
    /// Shows inMode in the menu, and tells the callback unless inSilently; once the pop-up replaced the menu, shows it
    /// there and tells nobody. A mode that the menu lacks changes nothing.
    void setMaskingOverlayType(VXPreviewContentMode inMode, bool inSilently);

    /// Replaces the menu by the pop-up of overlay options, for good. Later calls do nothing.
    void enableMaskOverlayOptionsPopup();
    /// These fill the pop-up silently, and do nothing before it is enabled. The opacity is a fraction of 1.
    void setMaskOverlayOptions(VXPreviewContentMode inMode, bool inShowAffected, float inOpacity,
                               const QColor& inColor);
    void setShowMaskPreviewHover(bool inShow);

    void showHideMaskModeButtons(bool inVisible);

Q_SIGNALS:
    void maskOptionsPopupWillShow();
    void maskOverlayModeChanged(VXPreviewContentMode inMode);
    void maskOverlayShowAffectedChanged(bool inShowAffected);
    void maskOverlayOpacityChanging(int32_t inOpacity);
    void maskOverlayOpacityChanged(int32_t inOpacity);
    void maskOverlayColorChanging(QColor inColor);
    void maskOverlayColorChanged(QColor inColor);
    void showMaskPreviewHoverChanged(bool inState);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private Q_SLOTS:
    void updateButtonStates() {}
    void maskOptionsMenuTriggered(QAction* /*inAction*/) {}

private:
    void buildForm();
    void buildMaskViewMenu();
    QWidget* buildOverlayOptions();
    void connectOverlayOptions();
    void showCheckedMode();

    // The strip.
    VeskToolButton* mPhotoPreviewButton = nullptr;
    VeskDisplayModeToolButton* mSplitscreenPreviewButton = nullptr;
    VeskMaskPreviewToolButton* mMaskPreviewButton = nullptr;
    VeskPopupMenuButton* mMaskOptionsMenuButton = nullptr;

    VeskMenu* mMaskViewMenu = nullptr;
    QActionGroup* mMaskViewGroup = nullptr;
    std::map<int, QAction*> mMaskViewActions;
    std::function<void(VXPreviewContentMode)> mOverlayTypeChangedCallback;

    // The overlay options, all null until enableMaskOverlayOptionsPopup().
    VeskPopupControlsButton* mMaskOptionsPopupButton = nullptr;
    VeskSubPane* mOverlayOptionsPane = nullptr;
    VeskHSliderEditWidget* mOpacitySlider = nullptr;
    VeskColorPickerButton* mColorButton = nullptr;
    VeskLabeledComboWidget* mModeComboBox = nullptr;
    VeskLabeledComboWidget* mShowComboBox = nullptr;
    VeskCheckBox* mHoverCheckBox = nullptr;
};
