/*
 * Builds the crop tool's bar, with fields for size, resolution and angle, menus for presets and
 * overlays, and buttons for the actions. Children report through signal-to-signal forwards, whose
 * handles are kept in one list for the destructor; the overlay menu has its own handlers, which
 * update the ticks before they emit. The host answers through the AndBlockSignals setters, which
 * change a control without sending the value back. What the user has chosen lives in the widgets
 * and menu actions, and the getters read it from there.
 */
#include <vxwidgets/tools/crop/VeskCropOptionsBar.h>

#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/crop/VeskTransformButtons.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/platform/VXQtSysInfo.h>

#include <QHBoxLayout>

namespace {

// One range serves every unit: setUpFields() sets it once, and a change of unit leaves it alone,
// so the fields take 1 to 100000 whether that means pixels, inches or percent.
constexpr double kMinimumDimension = 1.0;
constexpr double kMaximumDimension = 100000.0;
constexpr int kMaximumResolution = 1000000;
constexpr QSize kSmallButtonSize(20, 20);
constexpr int kComboHeight = 22;

/// The overlays in the order of the menu. Built at the first bar rather than at load, so that a translator
/// installed after the library loaded still applies.
const QList<std::pair<RUXCropOverlayType, QString>>& overlayTypes()
{
    // Filled on the first call and kept from then on, so later bars show the texts in the language
    // that was in force for the first one.
    static const QList<std::pair<RUXCropOverlayType, QString>> sOverlayTypeList = {
        {kRUXCropOverlayRuleOfThirds, VeskCropOptionsBar::tr("Rule of Thirds")},
        {kRUXCropOverlayGrid, VeskCropOptionsBar::tr("Grid")},
        {kRUXCropOverlayDiagonal, VeskCropOptionsBar::tr("Diagonal")},
        {kRUXCropOverlayTriangles, VeskCropOptionsBar::tr("Triangles")},
        {kRUXCropOverlayGoldenRatio, VeskCropOptionsBar::tr("Golden Ratio")},
        {kRUXCropOverlayGoldenSpiral, VeskCropOptionsBar::tr("Golden Spiral")},
        {kRUXCropOverlayNone, VeskCropOptionsBar::tr("None")},
    };
    return sOverlayTypeList;
}

} // namespace

VeskCropOptionsBar::VeskCropOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    // The order matters. buildForm() creates the children that the other steps use. setUpFields()
    // sets the limits and the angle before connectForwards() runs, so the host hears nothing of
    // these first values. buildMenus() needs the two pop-up buttons from the form.
    buildForm();
    setUpButtons();
    setUpFields();
    connectForwards();
    buildMenus();
}

VeskCropOptionsBar::~VeskCropOptionsBar()
{
    // The children are deleted later, by the base class, and a field that changes on the way out
    // could otherwise still send its signal through this bar.
    for (const QMetaObject::Connection& forward : std::as_const(mForwards))
        disconnect(forward);
}

// Lays out the row and gives the children their fixed texts, sizes and tool tips. Cancel and Apply
// have an inner layout of their own, stored so that setUpButtons() can reverse the two on Windows;
// Reset lies outside it and keeps its place.
void VeskCropOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskCropOptionsBar");
    resize(1383, 36);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mOverlayMenuPopup, "mOverlayMenuPopup"),
        make(mPresetsToolButton, "mPresetsToolButton"),
        make(mAutoCropButton, "mAutoCropButton"),
        make(mWidthLabel, "mWidthLabel", tr("W")),
        make(mWidthLineEdit, "mWidthLineEdit"),
        make(mFlipWidthHeightButton, "mFlipWidthHeightButton"),
        make(mHeightLabel, "mHeightLabel", tr("H")),
        make(mHeightLineEdit, "mHeightLineEdit"),
        make(mUnitsComboBox, "mUnitsComboBox"),
        make(mResolutionLineEdit, "mResolutionLineEdit"),
        make(mResolutionUnitsComboBox, "mResolutionUnitsComboBox"),
        make(mLevelLabel, "mLevelLabel", tr("Level")),
        make(mLevelButton, "mLevelButton"),
        make(mAngleSlider, "mAngleSlider"),
        make(mTransformButtons, "mTransformButtons"),
        make(mCanvasExtensionComboBox, "mCanvasExtensionComboBox"),
        make(mGenerateButton, "mGenerateButton"),
        make(mOverflowToolButton, "mOverflowToolButton"),
        Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
        make(mApplyCancelResetWidget, "mApplyCancelResetWidget").containing(
            Row{name("mApplyCancelResetButtonLayout"), spacing(4), margins(0),
                make(mResetButton, "mResetButton"),
                make(mApplyCancelWidget, "mApplyCancelWidget").containing(
                    Row{name("mApplyCancelButtonLayout"), spacing(4), margins(0), store(mApplyCancelButtonLayout),
                        make(mCancelButton, "mCancelButton"),
                        make(mApplyButton, "mApplyButton"),
                    }),
            }),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskCropOptionsBar"));

    // The dots stand in until a choice is known. setOverlayTypeAndBlockSignals() and
    // setCurrentPresetAndBlockSignals() then replace them with its name.
    for (VeskLabeledPopupMenuButton* popup : {mOverlayMenuPopup, mPresetsToolButton}) {
        popup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        popup->setLabelText(QString());
        popup->setText(tr("..."));
    }
    mOverlayMenuPopup->setLabelObjectName(QStringLiteral("mOverlayLabel"));
    mOverlayMenuPopup->setToolTip(tr("Set the overlay options"));
    mPresetsToolButton->setLabelObjectName(QStringLiteral("mPresetLabel"));
    mPresetsToolButton->setToolTip(tr("Select the crop mode or size"));

    const std::tuple<VeskTobIconButton*, QString, QString> buttons[] = {
        {mAutoCropButton, tr("AutoCrop"), tr("Crop image using AI")},
        {mGenerateButton, tr("Generate"), tr("Generate a canvas extension preview")},
        {mResetButton, tr("Reset"), tr("Reset the crop and rotation")},
        {mCancelButton, tr("Cancel"), tr("Cancels the Crop tool")},
        {mApplyButton, tr("Apply"), tr("Apply the current crop and rotation")},
    };
    for (const auto& [button, text, toolTip] : buttons) {
        // A minimum width of 0 sets no floor of its own, so the layout goes by the button's size
        // hint, which can follow the translated text.
        button->setMinimumSize(0, 20);
        button->setText(text);
        button->setToolTip(toolTip);
    }
    // Once set, an accessible name no longer follows the button's text, so
    // setGenerationActionState() has to update both.
    mGenerateButton->setAccessibleName(tr("Generate"));

    mWidthLabel->setAlignment(Qt::AlignCenter);
    mWidthLabel->setToolTip(tr("Set the width of the image"));
    mWidthLineEdit->setToolTip(tr("Set the width of the image"));
    mHeightLabel->setAlignment(Qt::AlignCenter);
    mHeightLabel->setToolTip(tr("Set the height of the image"));
    mHeightLineEdit->setToolTip(tr("Set the height of the image"));
    for (VeskDoubleLineEdit* field : {mWidthLineEdit, mHeightLineEdit}) {
        field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Only the height of 20 lasts: setUpFields() replaces the width of 50 with one measured
        // from the font.
        field->setMinimumSize(50, 20);
        field->setBorderStyle(VeskDoubleLineEdit::BorderHighlight);
    }
    mFlipWidthHeightButton->setFixedSize(kSmallButtonSize);
    // Like the Level button beside it, the icon fills the square: the room that a plate would take leaves the arrows
    // a faint smudge at this size.
    mFlipWidthHeightButton->setButtonStyle(VeskToolButton::IconOnOffStyle);
    mFlipWidthHeightButton->setIconTinting(VeskIconPalette::IconTintingForeground);
    // The on-off style is wanted for its looks only. Swapping is a single action, and the button
    // must not stay down after it.
    mFlipWidthHeightButton->setCheckable(false);
    mFlipWidthHeightButton->setToolTip(tr("Swap the width and height, rotates the crop box"));

    // The rows carry no data, so their order is what the unit index means to the host: 0 is
    // pixels, 1 inches, 2 cm, 3 mm and 4 percent. A new unit put in the middle would shift the
    // meaning of those after it.
    mUnitsComboBox->addItems({tr("pixels"), tr("inches"), tr("cm"), tr("mm"), tr("percent")});
    mUnitsComboBox->setToolTip(tr("Set the unit of measure for width/height"));
    mResolutionLineEdit->setMinimumSize(30, 20);
    // Together with the minimum above, this fixes the width at 30 and leaves the height free to
    // grow.
    mResolutionLineEdit->setMaximumSize(30, QWIDGETSIZE_MAX);
    mResolutionLineEdit->setBorderStyle(VeskIntLineEdit::BorderHighlight);
    mResolutionLineEdit->setToolTip(tr("Set the image resolution, important when printing"));
    // Again the row is the value: 0 is pixels/inch and 1 pixels/cm.
    mResolutionUnitsComboBox->addItems({tr("pixels/inch"), tr("pixels/cm")});
    mResolutionUnitsComboBox->setToolTip(tr("Set the unit of measure for resolution"));
    for (VeskComboBox* combo : {mUnitsComboBox, mResolutionUnitsComboBox})
        combo->setMinimumSize(0, kComboHeight);

    mLevelLabel->setToolTip(tr("Click and drag across a horizontal or vertical element to straighten the image"));
    mLevelButton->setFixedSize(kSmallButtonSize);
    mLevelButton->setToolTip(tr("Click and drag across a horizontal or vertical element to straighten the photo"));
    mAngleSlider->setLabelText(QString());
    mAngleSlider->setToolTip(tr("Set the angle to straighten the image"));
    // The bar forwards only the two rotate signals of this group, so its flip and fill buttons are
    // not offered.
    mTransformButtons->setFlipButtonsVisible(false);
    mTransformButtons->setFillButtonVisible(false);

    mCanvasExtensionComboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mCanvasExtensionComboBox->setLabelObjectName(QStringLiteral("mCanvasExtensionComboBoxLabel"));
    mCanvasExtensionComboBox->setLabelText(tr("Canvas Extension"));

    mOverflowToolButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mOverflowToolButton->setCheckable(false);
    mOverflowToolButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mOverflowToolButton->setArrowType(Qt::NoArrow);
    mOverflowToolButton->setButtonImage(VeskToolButton::SettingsImage);
    mOverflowToolButton->setButtonStyle(VeskToolButton::IconOnOffStyle);
    mOverflowToolButton->setBackgroundStyle(VeskToolButton::BackgroundStyleToolButton);
    mOverflowToolButton->setText(tr("Overflow"));
}

void VeskCropOptionsBar::setUpButtons()
{
    mTransformButtons->setRotateClockwiseIcon(
        VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/Browse/Badges/BrowseThumbRotate90CWLight.png")));
    mTransformButtons->setRotateCounterClockwiseIcon(
        VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/Browse/Badges/BrowseThumbRotate90CCWLight.png")));

    ToolBarRows::setUpRoundButton(mCancelButton, QStringLiteral(":/VXWidgets/ToolButtons/ModuleCloseCancel.png"),
                                  VeskToolButton::BackgroundStyleTobButton);
    ToolBarRows::setUpRoundButton(mResetButton, QStringLiteral(":/VXWidgets/ToolButtons/TOBReset.png"),
                                  VeskToolButton::BackgroundStyleTobButton);
    ToolBarRows::setUpRoundButton(mApplyButton, QStringLiteral(":/VXWidgets/ToolButtons/TOBSaveApply.png"),
                                  VeskToolButton::BackgroundStyleAccentButton);
    // Windows puts the confirming button first.
    if (VXQtSysInfo::isWinPlatform())
        mApplyCancelButtonLayout->setDirection(QBoxLayout::RightToLeft);

    setTabFocusChildrenOnly(true);
    // Names just the three number fields, in their order from left to right; the buttons and
    // combos between them are left out.
    QList<QWidget*> tabOrder = {mWidthLineEdit, mHeightLineEdit, mResolutionLineEdit};
    setTabFocusList(tabOrder);

    mFlipWidthHeightButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/CropSwap.png")));
    mLevelButton->initOnOffStyle(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/CropLevel.png")),
                                 VeskIconPalette::IconTintingOnAlternateOffForeground);

    ToolBarRows::setUpRoundButton(mAutoCropButton, QStringLiteral(":/VXWidgets/ToolButtons/CropAuto.png"),
                                  VeskToolButton::BackgroundStyleTobButton);
    ToolBarRows::setUpRoundButton(mGenerateButton, QStringLiteral(":/VXWidgets/ToolButtons/ModuleSyncAll.png"),
                                  VeskToolButton::BackgroundStyleAccentButton);
    mGenerateButton->setBackgroundButtonRole(VeskPalette::GreenAccentButtonBackground);
    // Both wait for the host. Generate appears through setGenerationActionState(), and the
    // overflow button when the host takes it from overflowToolButton() and shows it.
    mGenerateButton->hide();
    mOverflowToolButton->hide();
}

void VeskCropOptionsBar::setUpFields()
{
    for (VeskDoubleLineEdit* field : {mWidthLineEdit, mHeightLineEdit}) {
        field->setMinimum(kMinimumDimension);
        field->setMaximum(kMaximumDimension);
    }
    // Room for the longest number that the fields take, with two decimals, in the font that they show.
    const int widestNumber = mWidthLineEdit->fontMetrics().boundingRect(QStringLiteral("9999999.99")).width();
    mWidthLineEdit->setMinimumWidth(widestNumber);
    mHeightLineEdit->setMinimumWidth(widestNumber);
    // Zero is a legal resolution, while width and height start at 1.
    mResolutionLineEdit->setMinimum(0);
    mResolutionLineEdit->setMaximum(kMaximumResolution);

    // From -45 to 45 degrees in steps of 0.05 makes 90 / 0.05 = 1800 steps, with level at the
    // middle one. The two decimals are needed to show such a step, as in 0.05 or 12.35.
    mAngleSlider->setSteppedValues(-45.0, 45.0, 0.05, 2);
    mAngleSlider->setValue(0.0);
}

void VeskCropOptionsBar::connectForwards()
{
    using Bar = VeskCropOptionsBar;
    // Takes any sender class and connects signal to signal, with no slot between. The signal's
    // type is deduced, so an overloaded signal would need a cast to say which one is meant.
    const auto forward = [this](const auto* inSender, auto inSignal, auto inBarSignal) {
        // The destructor cuts only what is in this list, so a new forward belongs in this helper
        // and not in a connect() of its own.
        mForwards.append(connect(inSender, inSignal, this, inBarSignal));
    };
    forward(mPresetsToolButton, &VeskLabeledPopupMenuButton::triggered, &Bar::presetChangedSignal);
    forward(mWidthLineEdit, &VeskDoubleLineEdit::valueChanged, &Bar::widthChangedSignal);
    forward(mHeightLineEdit, &VeskDoubleLineEdit::valueChanged, &Bar::heightChangedSignal);
    forward(mFlipWidthHeightButton, &QAbstractButton::clicked, &Bar::flipWidthHeightClickedSignal);
    forward(mUnitsComboBox, &QComboBox::currentIndexChanged, &Bar::dimensionUnitsChangedSignal);
    forward(mResolutionLineEdit, &VeskIntLineEdit::valueChanged, &Bar::resolutionChangedSignal);
    forward(mResolutionUnitsComboBox, &QComboBox::currentIndexChanged, &Bar::resolutionUnitsChangedSignal);
    // For Level and AutoCrop it matters that this is clicked(): setting the checked state from
    // code does not emit it, so the host's updates do not come back as user actions.
    forward(mLevelButton, &QAbstractButton::clicked, &Bar::levelClickedSignal);
    forward(mAngleSlider, &VeskSteppedPopupSliderDoubleEditWidget::valueChanging, &Bar::angleChangingSignal);
    forward(mAngleSlider, &VeskSteppedPopupSliderDoubleEditWidget::valueChanged, &Bar::angleChangedSignal);
    forward(mTransformButtons, &VeskTransformButtons::rotateClockwiseClicked, &Bar::rotateDocumentCWClickedSignal);
    forward(mTransformButtons, &VeskTransformButtons::rotateCounterClockwiseClicked,
            &Bar::rotateDocumentCCWClickedSignal);
    forward(mAutoCropButton, &QAbstractButton::clicked, &Bar::autoCropSignal);
    forward(mApplyButton, &QAbstractButton::clicked, &Bar::applyClickedSignal);
    forward(mCancelButton, &QAbstractButton::clicked, &Bar::cancelClickedSignal);
    forward(mResetButton, &QAbstractButton::clicked, &Bar::resetClickedSignal);
    forward(mGenerateButton, &QAbstractButton::clicked, &Bar::generateClickedSignal);
}

void VeskCropOptionsBar::buildMenus()
{
    // The button is the menu's parent and deletes it. The same menu object serves for the bar's
    // whole life; clearPresetCombo() empties it and does not replace it, so setMenu() is needed
    // just once.
    mPresetsMenu = new VeskMenu(mPresetsToolButton);
    mPresetsToolButton->setMenu(mPresetsMenu);
    mOverlayMenu = new VeskMenu(mOverlayMenuPopup);
    mOverlayMenuPopup->setMenu(mOverlayMenu);

    for (const auto& [type, text] : overlayTypes()) {
        QAction* entry = mOverlayMenu->addAction(text);
        // The data is stored as a plain int because setOverlayTypeAndBlockSignals() tells overlay
        // entries from the other actions by that type. The entries added further down carry no
        // data.
        entry->setData(int(type));
        // The init capture copies the type: before C++20 a lambda cannot capture a structured
        // binding by its name alone.
        connect(entry, &QAction::triggered, this, [this, type = type] {
            // Qt toggles a checkable action before it emits triggered(), so a click on the ticked
            // overlay has just unticked it. This call ticks it again. The signal below goes out
            // even then: choosing Grid while Grid is current reports Grid once more.
            setOverlayTypeAndBlockSignals(type);
            Q_EMIT overlayTypeChangedSignal(type);
        });
    }
    mOverlayMenu->addSeparator();
    mAlwaysShowAction = mOverlayMenu->addAction(tr("Always Show Overlay"));
    mAutoHideAction = mOverlayMenu->addAction(tr("Auto Hide Overlay"));
    mOverlayMenu->addSeparator();
    mFlipHorizontalAction = mOverlayMenu->addAction(tr("Flip Overlay Horizontal"));
    mFlipVerticalAction = mOverlayMenu->addAction(tr("Flip Overlay Vertical"));
    // These four can be ticked from the start, while the overlay entries become checkable at the
    // first setOverlayTypeAndBlockSignals().
    for (QAction* entry : {mAlwaysShowAction, mAutoHideAction, mFlipHorizontalAction, mFlipVerticalAction})
        entry->setCheckable(true);

    // Passes a fixed value and not the action's new state. Clicking the entry that is already
    // ticked would otherwise leave both of the pair off; chooseAutoHide() sets both and so keeps
    // exactly one on.
    connect(mAlwaysShowAction, &QAction::triggered, this, [this] { chooseAutoHide(false); });
    connect(mAutoHideAction, &QAction::triggered, this, [this] { chooseAutoHide(true); });
    // The action has already toggled when triggered() arrives, so isChecked() gives the new state.
    connect(mFlipHorizontalAction, &QAction::triggered, this,
            [this] { Q_EMIT overlayFlipHorizontalChangedSignal(mFlipHorizontalAction->isChecked()); });
    connect(mFlipVerticalAction, &QAction::triggered, this,
            [this] { Q_EMIT overlayFlipVerticalChangedSignal(mFlipVerticalAction->isChecked()); });
}

void VeskCropOptionsBar::chooseAutoHide(bool inAutoHide)
{
    // The ticks are set before the signal, so a listener that looks at the menu finds the new
    // choice there.
    setOverlayAutoHideAndBlockSignals(inAutoHide);
    Q_EMIT overlayAutoHideChangedSignal(inAutoHide);
}

void VeskCropOptionsBar::addPreset(QString& inName, QVariant inData)
{
    // The entry gets no connection of its own; picks are reported by the preset button's triggered
    // signal, which connectForwards() passes on. The data is what the host stored to know the
    // preset by.
    QAction* entry = mPresetsMenu->addAction(inName);
    entry->setData(inData);
}

void VeskCropOptionsBar::addPresetCategory(const QString& inTitle, const std::vector<QString>& inNames,
                                           std::vector<QVariant>& inData)
{
    // Names and data are matched by position, so lists of different lengths are refused as a
    // whole: three names with two data values add neither a category nor a single entry. Two empty
    // lists do match, and add a category without entries.
    if (inNames.size() != inData.size())
        return;
    // The parent matters. addMenu() does not take ownership of a menu, and clearPresetCombo()
    // finds the categories as direct children of the presets menu.
    auto* category = new VeskMenu(inTitle, mPresetsMenu);
    mPresetsMenu->addMenu(category);
    for (std::size_t i = 0; i < inNames.size(); ++i)
        category->addAction(inNames[i])->setData(inData[i]);
}

void VeskCropOptionsBar::addSeparator()
{
    mPresetsMenu->addSeparator();
}

void VeskCropOptionsBar::clearPresetCombo()
{
    // QMenu::clear() deletes only the actions that the menu owns; the category menus are its children too, and would
    // otherwise pile up at every refill.
    const QList<QMenu*> categories = mPresetsMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    mPresetsMenu->clear();
    // Each category takes its own entries with it, so a host must not use action pointers that it
    // kept from before the refill.
    qDeleteAll(categories);
}

void VeskCropOptionsBar::setCurrentPresetAndBlockSignals(const QString& inName)
{
    // Changes the button's text and nothing else. The menu is not searched and no entry is ticked,
    // so the name may be one that the menu does not hold.
    mPresetsToolButton->setText(inName);
}

QMenu* VeskCropOptionsBar::presetsMenu() const
{
    // The menu stays with its button, so a caller may fill or read it but must not delete it.
    return mPresetsMenu;
}

QMenu* VeskCropOptionsBar::overlayMenu() const
{
    return mOverlayMenu;
}

void VeskCropOptionsBar::setWidthAndBlockSignals(double inWidth)
{
    mWidthLineEdit->setValueAndBlockSignals(inWidth);
}

void VeskCropOptionsBar::setHeightAndBlockSignals(double inHeight)
{
    mHeightLineEdit->setValueAndBlockSignals(inHeight);
}

void VeskCropOptionsBar::setUnitsAndBlockSignals(int inIndex)
{
    mUnitsComboBox->setCurrentIndexAndBlockSignals(inIndex);
}

void VeskCropOptionsBar::setResolutionAndBlockSignals(int inResolution)
{
    mResolutionLineEdit->setValueAndBlockSignals(inResolution);
}

void VeskCropOptionsBar::setResolutionUnitsAndBlockSignals(int inIndex)
{
    mResolutionUnitsComboBox->setCurrentIndexAndBlockSignals(inIndex);
}

void VeskCropOptionsBar::setAngleAndBlockSignals(double inAngle)
{
    mAngleSlider->setValueAndBlockSignals(inAngle);
}

void VeskCropOptionsBar::setLevelAndBlockSignals(bool inChecked)
{
    // Keeps toggled() quiet too, for anyone connected to the button directly.
    const VXQtSignalBlocker blocker(mLevelButton);
    mLevelButton->setChecked(inChecked);
}

void VeskCropOptionsBar::setAutoCropAndBlockSignals(bool inChecked)
{
    const VXQtSignalBlocker blocker(mAutoCropButton);
    mAutoCropButton->setChecked(inChecked);
    // The accent background marks AutoCrop as on. Nothing else in this class switches it after
    // set-up, and a click only emits autoCropSignal(), so the host has to call this for the colour
    // to follow the state.
    mAutoCropButton->setBackgroundStyle(inChecked ? VeskToolButton::BackgroundStyleAccentButton
                                                  : VeskToolButton::BackgroundStyleTobButton);
}

// Ticks the one matching overlay, unticks the rest and shows the match on the button. For Grid,
// the "Rule of Thirds" entry is cleared, "Grid" is ticked and its text goes to the button. A type
// that the menu lacks clears all the overlay ticks and leaves the button's text as it was.
void VeskCropOptionsBar::setOverlayTypeAndBlockSignals(RUXCropOverlayType inType)
{
    const VXQtSignalBlocker blocker(mOverlayMenu);
    for (QAction* entry : mOverlayMenu->actions()) {
        // Passes over the separators and the show, hide and flip entries. Without this test their
        // missing data would read as 0 in toInt(), and the lines below would overwrite their
        // ticks.
        if (entry->data().typeId() != QMetaType::Int)
            continue;
        const bool chosen = entry->data().toInt() == int(inType);
        // An action shows a tick only when it is checkable, which buildMenus() does not make the
        // overlay entries.
        entry->setCheckable(true);
        entry->setChecked(chosen);
        if (chosen)
            mOverlayMenuPopup->setText(entry->text());
    }
    // Only the triangles and the spiral are lopsided, and the triangles only from top to bottom.
    mFlipHorizontalAction->setEnabled(inType == kRUXCropOverlayGoldenSpiral);
    // So the spiral allows both flips, the triangles only the vertical one and the other overlays
    // neither. A disabled flip keeps its tick, and overlayFlipHorizontal() and
    // overlayFlipVertical() still report it; a host that draws the overlay may need to look at the
    // type as well.
    mFlipVerticalAction->setEnabled(inType == kRUXCropOverlayGoldenSpiral || inType == kRUXCropOverlayTriangles);
}

void VeskCropOptionsBar::setOverlayAutoHideAndBlockSignals(bool inAutoHide)
{
    const VXQtSignalBlocker blocker(mOverlayMenu);
    // The two entries are always written as opposites, since no action group ties them together.
    mAutoHideAction->setChecked(inAutoHide);
    mAlwaysShowAction->setChecked(!inAutoHide);
}

void VeskCropOptionsBar::setOverlayFlipHorizontalAndBlockSignals(bool inFlip)
{
    // Needs no blocker: setChecked() emits toggled() but not triggered(), and the handlers in
    // buildMenus() listen only to the latter.
    mFlipHorizontalAction->setChecked(inFlip);
}

void VeskCropOptionsBar::setOverlayFlipVerticalAndBlockSignals(bool inFlip)
{
    mFlipVerticalAction->setChecked(inFlip);
}

bool VeskCropOptionsBar::isAutoCropChecked() const
{
    return mAutoCropButton->isChecked();
}

bool VeskCropOptionsBar::isLevelChecked() const
{
    return mLevelButton->isChecked();
}

bool VeskCropOptionsBar::overlayFlipHorizontal() const
{
    return mFlipHorizontalAction->isChecked();
}

bool VeskCropOptionsBar::overlayFlipVertical() const
{
    return mFlipVerticalAction->isChecked();
}

VeskPopupButton* VeskCropOptionsBar::overflowToolButton() const
{
    return mOverflowToolButton;
}

VeskLabeledComboWidget* VeskCropOptionsBar::canvasExtensionComboBox() const
{
    return mCanvasExtensionComboBox;
}

VXCoreMLImageGenerationID VeskCropOptionsBar::canvasExtensionMethod() const
{
    // The bar puts no items in this combo. The host fills it through canvasExtensionComboBox() and
    // has to store the method's number under Qt::UserRole; data that is empty or not a number
    // reads as 0 here.
    return VXCoreMLImageGenerationID(mCanvasExtensionComboBox->currentData(Qt::UserRole).toUInt());
}

void VeskCropOptionsBar::setResolutionVisible(bool inVisible)
{
    // The number and its unit mean nothing apart, so they come and go together.
    mResolutionLineEdit->setVisible(inVisible);
    mResolutionUnitsComboBox->setVisible(inVisible);
}

void VeskCropOptionsBar::setDimensionUnitsVisible(bool inVisible)
{
    mUnitsComboBox->setVisible(inVisible);
}

void VeskCropOptionsBar::enableWidthHeight(bool inEnable)
{
    // Disabling the field that has the focus takes the focus away and so ends the edit; the
    // blockers keep a value change that this may bring from reaching the host. Both are in place
    // before either field changes, because the focus can pass from one to the other.
    const VXQtSignalBlocker widthBlocker(mWidthLineEdit);
    const VXQtSignalBlocker heightBlocker(mHeightLineEdit);
    mWidthLineEdit->setEnabled(inEnable);
    mHeightLineEdit->setEnabled(inEnable);
}

void VeskCropOptionsBar::enableApplyCancelReset(bool inEnable)
{
    // Sets Apply as well, so between this and setApplyEnabled() the later call decides. To allow
    // Cancel and Reset but not Apply, call this with true first and setApplyEnabled(false) after
    // it.
    for (VeskTobIconButton* button : {mApplyButton, mCancelButton, mResetButton})
        button->setEnabled(inEnable);
}

void VeskCropOptionsBar::enableDimensionUnits(bool inEnable)
{
    mUnitsComboBox->setEnabled(inEnable);
}

void VeskCropOptionsBar::enableResolution(bool inEnable)
{
    // Greys the pair out but leaves it in the row; setResolutionVisible() is the one that hides
    // it.
    mResolutionLineEdit->setEnabled(inEnable);
    mResolutionUnitsComboBox->setEnabled(inEnable);
}

void VeskCropOptionsBar::enableFlipWidthHeight(bool inEnable)
{
    mFlipWidthHeightButton->setEnabled(inEnable);
}

// Here, as for the canvas extension and AutoCrop below, enabling also shows the control and
// disabling hides it. The flip button, the units and the size fields are only greyed out by their
// functions and keep their place in the row.
void VeskCropOptionsBar::enableDocumentRotation(bool inEnable)
{
    mTransformButtons->setEnabled(inEnable);
    mTransformButtons->setVisible(inEnable);
}

void VeskCropOptionsBar::enableCanvasExtension(bool inEnable)
{
    mCanvasExtensionComboBox->setEnabled(inEnable);
    mCanvasExtensionComboBox->setVisible(inEnable);
}

void VeskCropOptionsBar::enableAutoCrop(bool inEnable)
{
    mAutoCropButton->setEnabled(inEnable);
    mAutoCropButton->setVisible(inEnable);
}

void VeskCropOptionsBar::setApplyEnabled(bool inEnable)
{
    mApplyButton->setEnabled(inEnable);
}

void VeskCropOptionsBar::setGenerationActionState(bool inVisible, bool inEnabled, bool inRegenerate)
{
    // Visible and enabled are set apart, so the host can keep the button in view but greyed out:
    // true, false, true gives a disabled "Regenerate".
    mGenerateButton->setVisible(inVisible);
    mGenerateButton->setEnabled(inEnabled);
    const QString text = inRegenerate ? tr("Regenerate") : tr("Generate");
    mGenerateButton->setText(text);
    // Set along with the text, so that a screen reader does not go on saying "Generate" for a
    // button that now reads "Regenerate".
    mGenerateButton->setAccessibleName(text);
    mGenerateButton->setToolTip(inRegenerate ? tr("Generate a new canvas extension preview")
                                             : tr("Generate a canvas extension preview"));
}

#include "moc_VeskCropOptionsBar.cpp"
