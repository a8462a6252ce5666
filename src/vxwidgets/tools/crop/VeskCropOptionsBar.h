#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

#include <vxcore/edits/RUXCropOverlayType.h>
#include <vxcore/ml/VXCoreMLImageGenerationID.h>

#include <QVariant>

#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class VeskComboBox;
class VeskDoubleLineEdit;
class VeskIntLineEdit;
class VeskLabel;
class VeskLabeledComboWidget;
class VeskLabeledPopupMenuButton;
class VeskMenu;
class VeskPopupButton;
class VeskSteppedPopupSliderDoubleEditWidget;
class VeskTobIconButton;
class VeskToolButton;
class VeskTransformButtons;

/// The option bar of the crop tool: the preset or size of the crop, its width, height and resolution with their units,
/// straightening by the Level tool or by angle, quarter turns of the document, the composition overlay, AutoCrop, the
/// canvas extension, and Apply, Cancel and Reset.
///
/// The bar converts nothing. Units are indexes that the host gives their meaning: a new unit is only reported, and the
/// host answers with new values through the AndBlockSignals setters. The host also fills the presets menu and the
/// canvas-extension methods. The bar forwards its controls from construction to destruction, whether it is ordered in
/// or not.
class VXWIDGETS_EXPORT VeskCropOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskCropOptionsBar(QWidget* inParent = nullptr);
    ~VeskCropOptionsBar() override;

    void addPreset(QString& inName, QVariant inData);
    /// Adds nothing when the two lists differ in length.
    void addPresetCategory(const QString& inTitle, const std::vector<QString>& inNames, std::vector<QVariant>& inData);
    void addSeparator();
    /// Removes every entry, the category sub-menus included.
    void clearPresetCombo();
    void setCurrentPresetAndBlockSignals(const QString& inName);
    QMenu* presetsMenu() const;
    QMenu* overlayMenu() const;

    void setWidthAndBlockSignals(double inWidth);
    void setHeightAndBlockSignals(double inHeight);
    void setUnitsAndBlockSignals(int inIndex);
    void setResolutionAndBlockSignals(int inResolution);
    void setResolutionUnitsAndBlockSignals(int inIndex);
    void setAngleAndBlockSignals(double inAngle);
    void setLevelAndBlockSignals(bool inChecked);
    /// A checked AutoCrop also takes the accent background, which a click of the user leaves as it is.
    void setAutoCropAndBlockSignals(bool inChecked);
    /// Checks the entry of inType, shows its name on the overlay button and enables the flips that the type can take.
    void setOverlayTypeAndBlockSignals(RUXCropOverlayType inType);
    void setOverlayAutoHideAndBlockSignals(bool inAutoHide);
    void setOverlayFlipHorizontalAndBlockSignals(bool inFlip);
    void setOverlayFlipVerticalAndBlockSignals(bool inFlip);

    bool isAutoCropChecked() const;
    bool isLevelChecked() const;
    bool overlayFlipHorizontal() const;
    bool overlayFlipVertical() const;
    VeskPopupButton* overflowToolButton() const;
    VeskLabeledComboWidget* canvasExtensionComboBox() const;
    VXCoreMLImageGenerationID canvasExtensionMethod() const;

    virtual void setResolutionVisible(bool inVisible);
    virtual void setDimensionUnitsVisible(bool inVisible);
    virtual void enableWidthHeight(bool inEnable);
    virtual void enableApplyCancelReset(bool inEnable);
    virtual void enableDimensionUnits(bool inEnable);
    virtual void enableResolution(bool inEnable);
    virtual void enableFlipWidthHeight(bool inEnable);
    /// These three also show or hide their controls.
    virtual void enableDocumentRotation(bool inEnable);
    virtual void enableCanvasExtension(bool inEnable);
    virtual void enableAutoCrop(bool inEnable);
    void setApplyEnabled(bool inEnable);

    /// Generate offers a new preview as "Regenerate" once there is one.
    void setGenerationActionState(bool inVisible, bool inEnabled, bool inRegenerate);

Q_SIGNALS:
    void presetChangedSignal(QAction* action);
    void widthChangedSignal(double width);
    void heightChangedSignal(double height);
    void flipWidthHeightClickedSignal();
    /// The Changing signals of the units and the resolution are the host's to emit; the bar never does.
    void unitsChangingSignal(int index);
    void dimensionUnitsChangedSignal(int index);
    void resolutionChangingSignal(int resolution);
    void resolutionChangedSignal(int resolution);
    void resolutionUnitsChangingSignal(int index);
    void resolutionUnitsChangedSignal(int index);
    void levelClickedSignal();
    void angleChangingSignal(double angle);
    void angleChangedSignal(double angle);
    void rotateDocumentCWClickedSignal();
    void rotateDocumentCCWClickedSignal();
    void autoCropSignal();
    void generateClickedSignal();
    void applyClickedSignal();
    void cancelClickedSignal();
    void resetClickedSignal();
    void overlayTypeChangedSignal(RUXCropOverlayType type);
    void overlayAutoHideChangedSignal(bool autoHide);
    void overlayFlipHorizontalChangedSignal(bool inState);
    void overlayFlipVerticalChangedSignal(bool inState);

private:
    void buildForm();
    void setUpButtons();
    void setUpFields();
    void connectForwards();
    void buildMenus();
    void chooseAutoHide(bool inAutoHide);

    VeskLabeledPopupMenuButton* mOverlayMenuPopup = nullptr;
    VeskLabeledPopupMenuButton* mPresetsToolButton = nullptr;
    VeskTobIconButton* mAutoCropButton = nullptr;
    VeskLabel* mWidthLabel = nullptr;
    VeskDoubleLineEdit* mWidthLineEdit = nullptr;
    VeskToolButton* mFlipWidthHeightButton = nullptr;
    VeskLabel* mHeightLabel = nullptr;
    VeskDoubleLineEdit* mHeightLineEdit = nullptr;
    VeskComboBox* mUnitsComboBox = nullptr;
    VeskIntLineEdit* mResolutionLineEdit = nullptr;
    VeskComboBox* mResolutionUnitsComboBox = nullptr;
    VeskLabel* mLevelLabel = nullptr;
    VeskToolButton* mLevelButton = nullptr;
    VeskSteppedPopupSliderDoubleEditWidget* mAngleSlider = nullptr;
    VeskTransformButtons* mTransformButtons = nullptr;
    VeskLabeledComboWidget* mCanvasExtensionComboBox = nullptr;
    VeskTobIconButton* mGenerateButton = nullptr;
    VeskPopupButton* mOverflowToolButton = nullptr;
    QWidget* mApplyCancelResetWidget = nullptr;
    VeskTobIconButton* mResetButton = nullptr;
    QWidget* mApplyCancelWidget = nullptr;
    QHBoxLayout* mApplyCancelButtonLayout = nullptr;
    VeskTobIconButton* mCancelButton = nullptr;
    VeskTobIconButton* mApplyButton = nullptr;

    VeskMenu* mPresetsMenu = nullptr;
    VeskMenu* mOverlayMenu = nullptr;
    QAction* mAlwaysShowAction = nullptr;
    QAction* mAutoHideAction = nullptr;
    QAction* mFlipHorizontalAction = nullptr;
    QAction* mFlipVerticalAction = nullptr;
    QList<QMetaObject::Connection> mForwards;
};
