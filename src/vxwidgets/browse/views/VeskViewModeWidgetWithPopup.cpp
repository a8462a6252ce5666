#include <vxwidgets/browse/views/VeskViewModeWidgetWithPopup.h>

#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>
#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <vxcore/platform/VXQtSignalBlocker.h>

#include <QHBoxLayout>

struct VeskViewModeWidgetWithPopup::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskGridViewToolButton* mGridViewButton = nullptr;
    /// Only carries the icon of another mode.
    VeskDetailViewToolButton* mCurrentOrLastButton = nullptr;
    VeskOverflowToolButtonBase* mOverflowToolButtonBase = nullptr;
};

namespace {

QSizePolicy fixedPolicy(const QWidget& inWidget)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(inWidget.sizePolicy().hasHeightForWidth());
    return policy;
}

VeskToolButton* createModeButton(ViewMode inMode)
{
    switch (inMode) {
    case kViewModeDetail:
        return new VeskDetailViewToolButton;
    case kViewModeFilmstrip:
        return new VeskFilmstripViewToolButton;
    case kViewModeCompare:
        return new VeskCompareViewToolButton;
    case kViewModeMap:
        return new VeskMapViewToolButton;
    default:
        return nullptr;
    }
}

} // namespace

VeskViewModeWidgetWithPopup::VeskViewModeWidgetWithPopup(QWidget* inParent)
    : VeskWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskViewModeWidgetWithPopup");
    resize(100, 23);
    setSizePolicy(fixedPolicy(*this));
    setMinimumSize(100, 23);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(2), margins(0),
        make(form.mGridViewButton, "mGridViewButton"),
        make(form.mCurrentOrLastButton, "mCurrentOrLastButton"),
        make(form.mOverflowToolButtonBase, "mOverflowToolButtonBase",
             VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/ViewMore.png"))),
    }.attachTo(this);
    // clang-format on
    form.mGridViewButton->setChecked(true);
    VeskOverflowToolButtonBase* overflow = form.mOverflowToolButtonBase;
    overflow->setSizePolicy(fixedPolicy(*overflow));
    overflow->setMinimumSize(22, 18);
    overflow->setMaximumSize(22, 18);
    overflow->setIconSize(QSize(20, 15));
    // Its picture says what it offers; the base's arrow would take the picture's place.
    overflow->setArrowType(Qt::NoArrow);

    setWindowTitle(tr("Form"));
    overflow->setToolTip(tr("More Views"));

    initUi();
}

VeskViewModeWidgetWithPopup::~VeskViewModeWidgetWithPopup() = default;

void VeskViewModeWidgetWithPopup::initUi()
{
    for (const ViewMode mode : {kViewModeGrid, kViewModeDetail, kViewModeFilmstrip, kViewModeCompare, kViewModeMap}) {
        VeskToolButton* button = mode == kViewModeGrid ? mForm->mGridViewButton : createModeButton(mode);
        mViewModeButtons[mode] = button;
        connect(button, &QAbstractButton::pressed, this, &VeskViewModeWidgetWithPopup::onViewModeButtonPressed);
    }
    connect(mForm->mCurrentOrLastButton, &QAbstractButton::pressed, this,
            &VeskViewModeWidgetWithPopup::onViewModeButtonPressed);
    // Until the host chooses a mode, the grid and the detail view's button are both checked.
    setCurrentOrLastButton(kViewModeDetail, true);
    createPopupWidget();
}

void VeskViewModeWidgetWithPopup::createPopupWidget()
{
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("popupOverflowWidgetBase2"));
    auto* layout = new QHBoxLayout(contents);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    for (const auto& [mode, button] : mViewModeButtons) {
        if (mode != kViewModeGrid)
            layout->addWidget(button);
    }
    auto* popup = new VeskPopupOverflowWidgetBase;
    popup->setContentsWidget(contents);
    mForm->mOverflowToolButtonBase->setPopupWidget(popup);
}

VeskToolButton* VeskViewModeWidgetWithPopup::getButtonForViewMode(ViewMode inMode) const
{
    const auto found = mViewModeButtons.find(inMode);
    return found == mViewModeButtons.end() ? nullptr : found->second;
}

ViewMode VeskViewModeWidgetWithPopup::getViewModeGivenButton(VeskToolButton* inButton) const
{
    if (!inButton)
        return kViewModeNone;
    if (inButton == mForm->mCurrentOrLastButton)
        return mCurrentOrLastMode;
    for (const auto& [mode, button] : mViewModeButtons) {
        if (button == inButton)
            return mode;
    }
    return kViewModeNone;
}

void VeskViewModeWidgetWithPopup::onViewModeButtonPressed()
{
    auto* pressed = qobject_cast<VeskToolButton*>(sender());
    const ViewMode mode = getViewModeGivenButton(pressed);
    if (mCanSelectViewMode && !mCanSelectViewMode(mode)) {
        // The release that follows would toggle the refused button and leave two modes checked.
        if (pressed)
            pressed->setDown(false);
        return;
    }
    mForm->mOverflowToolButtonBase->hidePopup();
    setViewModeButtonChecked(mode, true);
}

void VeskViewModeWidgetWithPopup::setViewModeButtonChecked(ViewMode inMode, bool inEmit)
{
    // A button that is no longer down ignores the release that follows the press, which would toggle it once more.
    for (const auto& [mode, button] : mViewModeButtons) {
        const VXQtSignalBlocker blocker(button);
        button->setDown(false);
        button->setChecked(mode == inMode);
    }

    bool checked = true;
    if (inMode != mCurrentOrLastMode) {
        VeskToolButton* button = inMode == kViewModeGrid ? nullptr : getButtonForViewMode(inMode);
        if (button)
            adoptCurrentOrLast(inMode, button);
        else
            checked = false;
    }
    setCurrentOrLastButtonCheckedState(checked);

    if (inEmit)
        Q_EMIT viewModeButtonClicked(inMode);
}

void VeskViewModeWidgetWithPopup::setCurrentOrLastButton(ViewMode inMode, bool inChecked)
{
    if (inMode != mCurrentOrLastMode) {
        VeskToolButton* button = inMode == kViewModeGrid ? nullptr : getButtonForViewMode(inMode);
        if (!button) {
            setCurrentOrLastButtonCheckedState(false);
            return;
        }
        adoptCurrentOrLast(inMode, button);
    }
    setCurrentOrLastButtonCheckedState(inChecked);
}

void VeskViewModeWidgetWithPopup::adoptCurrentOrLast(ViewMode inMode, VeskToolButton* inButton)
{
    mCurrentOrLastMode = inMode;
    mForm->mCurrentOrLastButton->setIcon(inButton->icon());
    mCurrentOrLastModeButton = inButton;
}

void VeskViewModeWidgetWithPopup::setCurrentOrLastButtonCheckedState(bool inChecked)
{
    VeskDetailViewToolButton* button = mForm->mCurrentOrLastButton;
    const VXQtSignalBlocker blocker(button);
    button->setDown(false);
    button->setChecked(inChecked);
}

void VeskViewModeWidgetWithPopup::setViewModeButtonEnabled(ViewMode inMode, bool inEnabled)
{
    if (VeskToolButton* button = getButtonForViewMode(inMode))
        button->setEnabled(inEnabled);
}

void VeskViewModeWidgetWithPopup::setViewModeButtonVisible(ViewMode inMode, bool inVisible)
{
    if (VeskToolButton* button = getButtonForViewMode(inMode)) {
        button->setVisible(inVisible);
        updateGeometry();
    }
}

bool VeskViewModeWidgetWithPopup::viewModeButtonEnabled(ViewMode inMode) const
{
    const VeskToolButton* button = getButtonForViewMode(inMode);
    return button && button->isEnabled();
}

bool VeskViewModeWidgetWithPopup::viewModeButtonVisible(ViewMode inMode) const
{
    const VeskToolButton* button = getButtonForViewMode(inMode);
    return button && button->isVisible();
}

void VeskViewModeWidgetWithPopup::setCanSelectViewModeCB(std::function<bool(ViewMode)> inCallback)
{
    mCanSelectViewMode = std::move(inCallback);
}

#include "moc_VeskViewModeWidgetWithPopup.cpp"
