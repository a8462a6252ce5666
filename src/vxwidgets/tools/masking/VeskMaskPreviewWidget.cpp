/*
 * Builds the strip of preview buttons and keeps the mask view choice in one of two forms. At first
 * a menu hangs from a button: picking an entry relabels the button and calls the host's callback.
 * enableMaskOverlayOptionsPopup() deletes that button and puts a pop-up button in its place, whose
 * controls report through the strip's signals. From then on mMaskOptionsMenuButton is null and the
 * pop-up's members are set, and the other methods test these pointers to tell which form is in
 * use. The setters that fill the pop-up do so with signals blocked, so that the host does not hear
 * its own values back.
 */
#include <vxwidgets/tools/masking/VeskMaskPreviewWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/shortcuts/VXMenuText.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskDisplayModeToolButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>
#include <vxwidgets/panes/subpanes/VeskSubPanes.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/base/CodeCombo_p.h>

#include <QActionGroup>
#include <QEvent>

namespace {

constexpr int kHeight = 24;

/// The menu's entries by position, with the mode that each stands for.
constexpr std::pair<VXPreviewContentMode, const char*> kMaskViewModes[] = {
    {VXPreviewContentModeOverlay, VXMenuText::kMaskViewModeMenuRedOverlay},
    {VXPreviewContentModeOverlayWhileBrushing, VXMenuText::kMaskViewModeMenuRedOverlayWhileBrushing},
    {VXPreviewContentModeGrayscale, VXMenuText::kMaskViewModeMenuGrayscale},
};

// Gives -1 for a mode that the menu lacks. No action is stored under -1, so
// setMaskingOverlayType() then finds nothing and changes nothing.
int menuPosition(VXPreviewContentMode inMode)
{
    for (int position = 0; position < int(std::size(kMaskViewModes)); ++position)
        if (kMaskViewModes[position].first == inMode)
            return position;
    return -1;
}

/// A percentage of the slider for a fraction of 1. The small addition keeps a value such as 0.53, which a float or a
/// double holds as a hair less, from losing a whole percent to the truncation.
int percentOf(float inFraction)
{
    // As a float, 0.53 is about 0.52999997, which gives 52.999997; with 0.001 added it is
    // 53.000997 and truncates to 53. Other fractions are still cut, not rounded: 0.539 also gives
    // 53.
    return int(double(inFraction) * 100 + 0.001);
}

} // namespace

VeskMaskPreviewWidget::VeskMaskPreviewWidget(QWidget* inParent)
    : VeskFrame(inParent)
{
    // The form comes first: buildMaskViewMenu() attaches its menu to the button that buildForm()
    // creates, and writes the button's text.
    buildForm();
    buildMaskViewMenu();
    connect(mMaskOptionsMenuButton, &VeskPopupMenuButton::triggered, this,
            &VeskMaskPreviewWidget::maskOptionsMenuTriggered);
}

// The buttons and the menu are children of the strip, so Qt deletes them with it; the raw pointers
// here own nothing.
VeskMaskPreviewWidget::~VeskMaskPreviewWidget() = default;

void VeskMaskPreviewWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskMaskPreviewWidget");
    resize(117, kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The minimum and maximum heights are equal, so a layout can stretch the strip in width only.
    setMinimumSize(0, kHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kHeight);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    // clang-format off
    Row{name("horizontalLayout"), spacing(6), margins(8, 0, 8, 0),
        make(mPhotoPreviewButton, "mPhotoPreviewButton"),
        make(mSplitscreenPreviewButton, "mSplitscreenPreviewButton"),
        make(mMaskPreviewButton, "mMaskPreviewButton"),
        make(mMaskOptionsMenuButton, "mMaskOptionsMenuButton"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskMaskPreviewWidget"));

    const QString preview = QStringLiteral(":/VXWidgets/ToolButtons/PreviewToggle.png");
    mPhotoPreviewButton->setMinimumSize(32, 22);
    mPhotoPreviewButton->setIcon(VXWidgetsLoadIcon(preview, preview));
    mPhotoPreviewButton->setIconSize({20, 20});
    mPhotoPreviewButton->setFixedSize(22, 22);
    mPhotoPreviewButton->setIconTinting(VeskIconPalette::IconTintingOnAlternateOffForeground);
    mPhotoPreviewButton->setToolTip(tr("Show/Hide the Preview"));

    // With a fixed policy the button keeps to the size it asks for, whatever room the strip has.
    // The pop-up button takes over this policy when it replaces this one.
    mMaskOptionsMenuButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMaskOptionsMenuButton->setMinimumSize(0, 0);
    mMaskOptionsMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mMaskOptionsMenuButton->setArrowType(Qt::DownArrow);
}

void VeskMaskPreviewWidget::buildMaskViewMenu()
{
    mMaskViewMenu = new VeskMenu(this);
    mMaskViewGroup = new QActionGroup(mMaskViewMenu);
    // Checking one action unchecks the one before, so checkedAction() is the single mode shown, or
    // null until a first mode is set.
    mMaskViewGroup->setExclusive(true);
    for (int position = 0; position < int(std::size(kMaskViewModes)); ++position) {
        const auto& [mode, text] = kMaskViewModes[position];
        QAction* action = mMaskViewMenu->addAction(VXMenuText::tr(text));
        action->setCheckable(true);
        mMaskViewGroup->addAction(action);
        // The key is the position in kMaskViewModes, the same number that menuPosition() gives for
        // a mode.
        mMaskViewActions.emplace(position, action);
        // Qt emits triggered() after the check mark has moved, so showCheckedMode() already sees
        // the new action. It is also emitted when the user picks the entry that is checked
        // already, so the callback can get the same mode twice in a row. The callback is looked up
        // at that moment and may be set or replaced after the menu is built.
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            showCheckedMode();
            if (mOverlayTypeChangedCallback)
                mOverlayTypeChangedCallback(mode);
        });
    }
    mMaskOptionsMenuButton->setMenu(mMaskViewMenu);
    // Lets eventFilter() place the menu each time it is shown.
    mMaskViewMenu->installEventFilter(this);
    // No action is checked yet, so the button starts with the general text "Mask View" until a
    // mode is picked or set.
    showCheckedMode();
}

void VeskMaskPreviewWidget::showCheckedMode()
{
    // The button names the mode shown, so that it never stands empty in the strip.
    if (!mMaskOptionsMenuButton)
        return;
    const QAction* checked = mMaskViewGroup->checkedAction();
    mMaskOptionsMenuButton->setText(checked ? checked->text() : tr("Mask View"));
}

// The strip connects neither this button nor the mask button to anything. The host gets them as
// plain buttons and listens to them itself.
QAbstractButton* VeskMaskPreviewWidget::photoPreviewButton() const
{
    return mPhotoPreviewButton;
}

QAbstractButton* VeskMaskPreviewWidget::maskPreviewButton() const
{
    return mMaskPreviewButton;
}

void VeskMaskPreviewWidget::setPreviewDisplayMode(VXPreviewDisplayMode inMode, bool /*inUnused*/)
{
    mSplitscreenPreviewButton->setDisplayMode(inMode);
}

void VeskMaskPreviewWidget::setMaskingOverlayTypeChangedCallback(std::function<void(VXPreviewContentMode)> inCallback)
{
    // Replaces an earlier callback. An empty function ends the reports, since both callers test it
    // before the call.
    mOverlayTypeChangedCallback = std::move(inCallback);
}

void VeskMaskPreviewWidget::setMaskingOverlayType(VXPreviewContentMode inMode, bool inSilently)
{
    // With the pop-up in place the mode belongs to its combo box. The index is set silently and
    // the callback is not used, whatever inSilently says.
    if (mModeComboBox) {
        if (const int index = CodeCombo::find(*mModeComboBox, inMode); index >= 0)
            mModeComboBox->setCurrentIndexAndBlockSignals(index);
        return;
    }
    // A mode that is already checked also ends here, so the callback hears only of real changes
    // from this method.
    const auto found = mMaskViewActions.find(menuPosition(inMode));
    if (!mMaskViewGroup || found == mMaskViewActions.end() || mMaskViewGroup->checkedAction() == found->second)
        return;
    // setChecked() does not emit triggered(), so the menu's own handler does not run. The label
    // and the callback therefore have to be seen to here.
    found->second->setChecked(true);
    showCheckedMode();
    if (!inSilently && mOverlayTypeChangedCallback)
        mOverlayTypeChangedCallback(inMode);
}

void VeskMaskPreviewWidget::enableMaskOverlayOptionsPopup()
{
    // The pop-up button doubles as the mark that the exchange was made; a second run would use the
    // menu button after its deletion.
    if (mMaskOptionsPopupButton)
        return;
    mMaskOptionsPopupButton = new VeskPopupControlsButton(this);
    mMaskOptionsPopupButton->setObjectName(QStringLiteral("mMaskOptionsPopupButton"));
    mMaskOptionsPopupButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mMaskOptionsPopupButton->setPopupAboveButton(true);
    // The policy has to be read while the old button still exists.
    mMaskOptionsPopupButton->setSizePolicy(mMaskOptionsMenuButton->sizePolicy());
    mMaskOptionsPopupButton->setText(tr("Overlay"));
    // replaceWidget() hands back the layout item of the old button, which then belongs to the
    // caller; deleting it does not delete the button. The new button takes the same place in the
    // row.
    delete layout()->replaceWidget(mMaskOptionsMenuButton, mMaskOptionsPopupButton, Qt::FindChildrenRecursively);
    // Setting the member to null matters as much as the deletion: showCheckedMode(), eventFilter()
    // and showHideMaskModeButtons() test it or choose by it. The menu and its actions stay, as
    // children of the strip.
    delete std::exchange(mMaskOptionsMenuButton, nullptr);

    auto* container = new VeskSubPanes;
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins({});
    column->setSpacing(0);
    mOverlayOptionsPane = new VeskSubPane(container);
    mOverlayOptionsPane->setHeaderTitle(tr("Overlay Options"));
    mOverlayOptionsPane->setHeaderOnOffEnabled(false);
    mOverlayOptionsPane->setBodyIndentationLevel(0);
    mOverlayOptionsPane->setCollapsible(false);
    mOverlayOptionsPane->setControls(buildOverlayOptions());
    column->addWidget(mOverlayOptionsPane);
    mMaskOptionsPopupButton->addWidget(container);
    // Connected last, when the controls exist and the combo boxes are filled, so that filling them
    // sends nothing to the host.
    connectOverlayOptions();
}

// Creates the controls of the pop-up, sets the members that point to them and returns their parent
// widget, which the caller hands to the pane. The members must be set before
// connectOverlayOptions() and the setters use them.
QWidget* VeskMaskPreviewWidget::buildOverlayOptions()
{
    using namespace Forms;
    auto* controls = new QWidget;
    // clang-format off
    Column{name("verticalLayout"), margins(0, 10, 0, 0), spacing(2),
        make<QWidget>("mOpacityRow").containing(
            Row{margins(0), spacing(2),
                make(mOpacitySlider, "mOpacitySlider"),
                make(mColorButton, "mColorButton"),
            }),
        Row{margins(0), spacing(0), make(mModeComboBox, "mModeComboBox"), stretch(1)},
        Row{margins(0), spacing(0), make(mShowComboBox, "mShowComboBox"), stretch(1)},
        make(mHoverCheckBox, "mHoverCheckBox", tr("Show Mask Preview on Hover")),
    }.attachTo(controls);
    // clang-format on

    mOpacitySlider->setMinimumSize(154, 0);
    mOpacitySlider->setLabelText(tr("Opacity"));
    // The slider works in whole percent from 30 to 100, and the opacity signals carry its number.
    // setMaskOverlayOptions() takes a fraction instead: 0.5 goes in and 50 comes out.
    mOpacitySlider->setMinimum(30);
    mOpacitySlider->setMaximum(100);
    mColorButton->setFixedSize(30, 20);
    mColorButton->setParentForDialog(this);

    mModeComboBox->setLabelText(tr("Mode"));
    // Each entry carries its mode, and the lookups go by that mode, so the order and the
    // translated text can change without touching them.
    CodeCombo::append(*mModeComboBox, VXPreviewContentModeOverlay, tr("Color Overlay"));
    CodeCombo::append(*mModeComboBox, VXPreviewContentModeOverlayWhileBrushing, tr("Color Overlay While Brushing"));
    CodeCombo::append(*mModeComboBox, VXPreviewContentModeGrayscale, tr("Grayscale"));
    mShowComboBox->setLabelText(tr("Show"));
    // The bool stored with each entry is what findData() searches for and what the signal reports,
    // so neither depends on the order or the text.
    mShowComboBox->addItem(tr("Affected"), true);
    mShowComboBox->addItem(tr("Non-Affected"), false);
    return controls;
}

void VeskMaskPreviewWidget::connectOverlayOptions()
{
    using Strip = VeskMaskPreviewWidget;
    // Tells the host that the pop-up is about to open, in time to fill it through
    // setMaskOverlayOptions().
    connect(mMaskOptionsPopupButton, &VeskPopupControlsButton::popupWillShow, this, &Strip::maskOptionsPopupWillShow);
    connect(mOpacitySlider, &VeskHSliderEditWidget::valueChanging, this, &Strip::maskOverlayOpacityChanging);
    connect(mOpacitySlider, &VeskHSliderEditWidget::valueChanged, this, &Strip::maskOverlayOpacityChanged);
    connect(mColorButton, &VeskColorPickerButton::colorChanging, this, &Strip::maskOverlayColorChanging);
    connect(mColorButton, &VeskColorPickerButton::colorChanged, this, &Strip::maskOverlayColorChanged);
    connect(mModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, [this](int inIndex) {
        Q_EMIT maskOverlayModeChanged(CodeCombo::at<VXPreviewContentMode>(*mModeComboBox, inIndex));
    });
    connect(mShowComboBox, &VeskLabeledComboWidget::currentIndexChanged, this,
            [this](int inIndex) { Q_EMIT maskOverlayShowAffectedChanged(mShowComboBox->itemData(inIndex).toBool()); });
    // toggled() is also emitted when code changes the box, which is why setShowMaskPreviewHover()
    // blocks the box's signals.
    connect(mHoverCheckBox, &QAbstractButton::toggled, this, &Strip::showMaskPreviewHoverChanged);
}

void VeskMaskPreviewWidget::setMaskOverlayOptions(VXPreviewContentMode inMode, bool inShowAffected, float inOpacity,
                                                  const QColor& inColor)
{
    if (!mMaskOptionsPopupButton)
        return;
    // A mode that the combo box lacks leaves its present choice as it is; the other options are
    // still set.
    if (const int index = CodeCombo::find(*mModeComboBox, inMode); index >= 0)
        mModeComboBox->setCurrentIndexAndBlockSignals(index);
    if (const int index = mShowComboBox->findData(inShowAffected); index >= 0)
        mShowComboBox->setCurrentIndexAndBlockSignals(index);
    mOpacitySlider->setValueAndBlockSignals(percentOf(inOpacity));
    // Held until the method returns, so that the new colour does not come back to the host as a
    // change by the user.
    const VXQtSignalBlocker blocker(mColorButton);
    mColorButton->setColor(inColor);
}

void VeskMaskPreviewWidget::setShowMaskPreviewHover(bool inShow)
{
    if (!mHoverCheckBox)
        return;
    const VXQtSignalBlocker blocker(mHoverCheckBox);
    mHoverCheckBox->setChecked(inShow);
}

void VeskMaskPreviewWidget::showHideMaskModeButtons(bool inVisible)
{
    // Takes whichever of the two buttons is in the strip. isHidden() tells a button's own state
    // even while the strip is not on screen, when isVisible() would be false for both. The preview
    // and split view buttons are left alone.
    QWidget* maskView =
        mMaskOptionsPopupButton ? static_cast<QWidget*>(mMaskOptionsPopupButton) : mMaskOptionsMenuButton;
    for (QWidget* button : {maskView, static_cast<QWidget*>(mMaskPreviewButton)})
        if (button->isHidden() == inVisible)
            button->setVisible(inVisible);
}

bool VeskMaskPreviewWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // The menu opens above its button, flush with its right edge, as a menu at the foot of a window does.
    if (mMaskOptionsMenuButton && inWatched == mMaskViewMenu && inEvent->type() == QEvent::Show) {
        // The menu's bottom right pixel lands on the button's top right pixel. With the corner at
        // (500, 900) and a menu of 160 by 90, the menu moves to (341, 811) and so ends at x 500
        // and y 900.
        const QPoint corner = mMaskOptionsMenuButton->mapToGlobal(mMaskOptionsMenuButton->rect().topRight());
        mMaskViewMenu->move(corner - QPoint(mMaskViewMenu->width() - 1, mMaskViewMenu->height() - 1));
        // The event stops here and does not reach the menu's own handler.
        return true;
    }
    return VeskFrame::eventFilter(inWatched, inEvent);
}

#include "moc_VeskMaskPreviewWidget.cpp"
