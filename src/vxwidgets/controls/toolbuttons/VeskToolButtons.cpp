/*
 * Defines ready-made buttons, mostly by changing the defaults of VeskToolButton in their
 * constructors. Order matters there: the base constructor, and any picture set through
 * setIconOnOffPixmap(), resets icon size, size policy and tinting, so the changes come after it. A
 * few buttons also react to input: the disclosure button turns its arrow, the mask button times
 * the pointer's stay, and the preview button changes its label while pressed. The last four only
 * carry a label.
 */
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

namespace {

// Shared set-up for the small icon buttons below. It uses setIcon(), which does not touch the
// button style, so IconOnOffStyle has to be set explicitly. It also turns checkability off; a
// caller that needs it must turn it on again afterwards. The icon leaves 12 of the 22 pixels free
// in each direction.
void makeRoundIconButton(VeskToolButton& ioButton, const QString& inImage, VeskToolButton::BackgroundStyle inBackground)
{
    ioButton.setIcon(VXWidgetsLoadIcon(inImage));
    ioButton.setIconSize({10, 10});
    ioButton.setFixedSize(22, 22);
    ioButton.setCheckable(false);
    ioButton.setButtonStyle(VeskToolButton::IconOnOffStyle);
    ioButton.setIconTinting(VeskIconPalette::IconTintingAlternate);
    ioButton.setHighlightedIconScaling(true);
    ioButton.setBackgroundStyle(inBackground);
}

} // namespace

VeskBrowseViewToolButton::VeskBrowseViewToolButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/ViewGrid.png"),
                              QStringLiteral(":/VXWidgets/ToolButtons/ViewDetail.png")));
    setIconTinting(VeskIconPalette::IconTintingForeground);
    setIconSize({30, 20});
    // Leaves one pixel around the 30 by 20 icon when it is centred.
    setFixedSize(32, 22);
}

VeskCloseButton::VeskCloseButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setFixedSize(20, 20);
    setIconSize({10, 10});
    setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/Dialog/CloseButton.png")));
}

VeskHamburgerMenuToolButton::VeskHamburgerMenuToolButton(QWidget* inParent)
    : VeskToolButton(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/Hamburger.png")), inParent)
{
    // The image constructor has just set 24 by 24 and a Preferred width, so both are replaced
    // here. The Fixed policy comes without a fixed size, which leaves the button at its
    // sizeHint().
    setIconSize({12, 12});
    setToolTip(tr("More options"));
    setCheckable(false);
    // The menu opens on the press itself, without the delay of Qt's default mode.
    setPopupMode(InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

VeskPresetToolButton::VeskPresetToolButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setIconSize({40, 40});
    // Needed for the text below to appear, because the base constructor chose icon only.
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setText(QStringLiteral("Preset"));
}

VeskSaveButton::VeskSaveButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    makeRoundIconButton(*this, QStringLiteral(":/VXWidgets/ToolButtons/TOBSaveApply.png"), BackgroundStyleAccentButton);
    setIconPunchout(true);
}

VeskCloseCancelButton::VeskCloseCancelButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    makeRoundIconButton(*this, QStringLiteral(":/VXWidgets/ToolButtons/ModuleCloseCancel.png"),
                        BackgroundStyleAlternateButton);
    setIconPunchout(true);
}

VeskResetAllButton::VeskResetAllButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    makeRoundIconButton(*this, QStringLiteral(":/VXWidgets/ToolButtons/ModuleResetAll.png"), BackgroundStyleButton);
}

// The tint role has no setter in VeskToolButton, so it is put into the option each time one is
// filled. It concerns the alternate tinting that makeRoundIconButton() selected. A plain option
// makes the cast null and is left alone.
void VeskResetAllButton::initStyleOption(QStyleOptionToolButton* outOption) const
{
    VeskToolButton::initStyleOption(outOption);
    if (auto* option = qstyleoption_cast<VeskStyleOptionToolButton*>(outOption))
        option->alternateTintRole = VeskPalette::ButtonText;
}

VeskTobIconButton::VeskTobIconButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    makeRoundIconButton(*this, QStringLiteral(":/VXWidgets/ToolButtons/TOBPlus.png"), BackgroundStyleAlternateButton);
    setIconPunchout(true);
    // Has to follow makeRoundIconButton(), which switches it off.
    setCheckable(true);
}

// For bringing the button in line with a state held elsewhere without setting off the handlers of
// toggled(). The blocker silences all signals of the button and restores the earlier blocking
// state when it goes out of scope; the button still repaints.
void VeskTobIconButton::setCheckedAndBlockSignals(bool inChecked)
{
    const QSignalBlocker blocker(this);
    setChecked(inChecked);
}

VeskDisclosureButton::VeskDisclosureButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setFixedSize(16, 16);
    setIconSize({14, 14});
    // No toggled() is emitted for the initial state, so the first arrow is set by hand: unchecked
    // gives the right arrow.
    onToggled(isChecked());
    connect(this, &QAbstractButton::toggled, this, &VeskDisclosureButton::onToggled);
}

void VeskDisclosureButton::onToggled(bool inState)
{
    setArrowType(inState ? Qt::DownArrow : Qt::RightArrow);
}

// Builds both icons once and keeps them. The base class is constructed before the members, so
// icon() already holds the right arrows when mRightArrows copies it; the body then loads the left
// arrows with the same tinting and copies those. The left ones stay on the button until
// setDoubleArrowState() is called.
VeskDoubleArrowButton::VeskDoubleArrowButton(QWidget* inParent)
    : VeskToolButton(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/DoubleRightArrow.png")), inParent)
    , mRightArrows(icon())
{
    setCheckable(false);
    setIconOnOffPixmap(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/DoubleLeftArrow.png")),
                       iconTinting());
    mLeftArrows = icon();
}

void VeskDoubleArrowButton::setDoubleArrowState(bool inPointsLeft)
{
    setIcon(inPointsLeft ? mLeftArrows : mRightArrows);
}

// The default icon is copied right after the base constructor has built it, so that resetIcon()
// can bring it back after another icon was set.
VeskMaskToolButton::VeskMaskToolButton(QWidget* inParent)
    : VeskToolButton(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/EffectsMask.png")), inParent)
    , mHoverTimer(new QTimer(this))
    , mDefaultIcon(icon())
{
    mHoverTimer->setSingleShot(true);
    connect(mHoverTimer, &QTimer::timeout, this, &VeskMaskToolButton::mouseEnterDelayed);
    setIconSize({30, 20});
    setFixedSize(32, 22);
    // Replaces the tinting that the image constructor chose, so the picture keeps its own colours.
    setIconTinting(VeskIconPalette::IconTintingNone);
    setToolTip(tr("Show/Hide Masking Options"));
    setCheckable(false);
}

void VeskMaskToolButton::resetIcon()
{
    setIcon(mDefaultIcon);
}

// mouseEnter() goes out at once and mouseEnterDelayed() only if the pointer stays until the timer
// runs out. Starting a running timer begins its interval again.
void VeskMaskToolButton::enterEvent(QEnterEvent* inEvent)
{
    VeskToolButton::enterEvent(inEvent);
    Q_EMIT mouseEnter();
    mHoverTimer->start(style()->styleHint(QStyle::SH_Menu_SupportsSections, nullptr, this));
}

void VeskMaskToolButton::leaveEvent(QEvent* inEvent)
{
    // Stopped before mouseLeave() goes out, so that no delayed enter can follow a leave.
    mHoverTimer->stop();
    VeskToolButton::leaveEvent(inEvent);
    Q_EMIT mouseLeave();
}

// A right press is accepted without reaching the base class, which keeps it from travelling on to
// the parent widget. The release is handled the same way, so the parent sees neither half.
void VeskMaskToolButton::mousePressEvent(QMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::RightButton)
        inEvent->accept();
    else
        VeskToolButton::mousePressEvent(inEvent);
}

void VeskMaskToolButton::mouseReleaseEvent(QMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::RightButton)
        inEvent->accept();
    else
        VeskToolButton::mouseReleaseEvent(inEvent);
}

VeskPreviewOriginalButton::VeskPreviewOriginalButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setCheckable(true);
    showLabel(false);
    setToolTip(tr("Show/Hide the Preview"));
    setFont(VeskFont::largeFont());

    // Room for both labels, so that the button stays put under the pointer.
    const QFontMetrics metrics = fontMetrics();
    // Measured after setFont(), as the metrics depend on it. The united rectangle covers the wider
    // label in any translation; with an ascent of 14 and a width of 60 the minimum is 2 * 14 + 60
    // = 88.
    const QRect labels = metrics.boundingRect(tr("Preview")) | metrics.boundingRect(tr("Original"));
    setMinimumWidth(2 * metrics.ascent() + labels.width());

    // On a press isChecked() is still the old state, so the label previews the coming one.
    // Unchecked, a press shows "Original"; letting go inside checks the button before released()
    // arrives, and "Original" stays. Dragging off emits released() with the state unchanged, and
    // "Preview" returns.
    connect(this, &QAbstractButton::pressed, this, [this] { showLabel(!isChecked()); });
    connect(this, &QAbstractButton::released, this, [this] { showLabel(isChecked()); });
}

void VeskPreviewOriginalButton::showLabel(bool inOriginal)
{
    setText(inOriginal ? tr("Original") : tr("Preview"));
}

// This constructor and the three below differ only in their translated label.
VeskExtrasToolButton::VeskExtrasToolButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setText(tr("Extras"));
}

VeskFilesToolButton::VeskFilesToolButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setText(tr("Files"));
}

VeskFiltersToolButton::VeskFiltersToolButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setText(tr("Filters"));
}

VeskPresetsToolButton::VeskPresetsToolButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setText(tr("Presets"));
}

#include "moc_VeskToolButtons.cpp"
