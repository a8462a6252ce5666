/*
 * Shows the title row and reports what the user does with it. The widgets in mForm are themselves
 * the store for the title and the on/off state, while the expanded state lives in the base class
 * and is mirrored by the disclosure button. The header knows nothing of a body: its signals carry
 * each change and click to whoever owns it.
 */
#include <vxwidgets/panes/subpanes/VeskSubPaneHeader.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QMouseEvent>
#include <QPointer>

namespace {

constexpr int kHeight = 28;

} // namespace

VeskSubPaneHeader::VeskSubPaneHeader(QWidget* inParent, Qt::WindowFlags inFlags)
    : VeskFramePane(inParent, inFlags)
    , mForm(std::make_unique<PaneSupport::HeaderForm>(*this))
{
    Forms::setDefaultName(this, "VeskSubPaneHeader");
    setWindowTitle(tr("Frame"));
    resize(317, kHeight);
    setMinimumHeight(kHeight);
    setPaneBorderStyle(PaneBorderStyleStandard);
    setPaneStyle(PaneStyleSubPane);
    setPanePart(PanePartNone);

    QSizePolicy keepsItsRoom(QSizePolicy::Preferred, QSizePolicy::Fixed);
    keepsItsRoom.setRetainSizeWhenHidden(true);
    mForm->onOffCheckBox->setSizePolicy(keepsItsRoom);
    mForm->disclosureButton->setChecked(paneExpanded());
    // Set before the connections below, so that the initial check neither expands the pane nor
    // emits a signal.
    setOnOffChecked(true);
    // Takes effect because a new box starts out enabled; setOnOffEnabled() returns early if
    // nothing changes.
    setOnOffEnabled(false);
    updateHeaderStyle();

    // Together with the last connection this ties button and state both ways. The circle ends
    // because toggled is emitted only on a real change.
    connect(mForm->disclosureButton, &QAbstractButton::toggled, this, &VeskFramePane::setPaneExpanded);
    // Connected before the slot that expands, so that receivers hear of the check first and
    // VeskSubPane has enabled its body by the time it opens.
    connect(mForm->onOffCheckBox, &QAbstractButton::toggled, this, &VeskSubPaneHeader::onOffCheckedChanged);
    connect(mForm->onOffCheckBox, &QAbstractButton::toggled, this, &VeskSubPaneHeader::onOnOffCheckedChanged);
    connect(this, &VeskFramePane::paneSelectionStateChanged, this, &VeskSubPaneHeader::updateHeaderStyle);
    connect(this, &VeskFramePane::paneStyleChanged, this, &VeskSubPaneHeader::updateHeaderStyle);
    connect(this, &VeskFramePane::paneBorderStyleChanged, this, &VeskSubPaneHeader::updateHeaderStyle);
    connect(this, &VeskFramePane::paneExpandedChanged, mForm->disclosureButton, &QAbstractButton::setChecked);
}

// Defined here because the class declaration sees HeaderForm only as a forward declaration, and
// unique_ptr needs the complete type to delete it.
VeskSubPaneHeader::~VeskSubPaneHeader() = default;

QString VeskSubPaneHeader::title() const
{
    return mForm->label->text();
}

void VeskSubPaneHeader::setTitle(const QString& inTitle)
{
    if (title() == inTitle)
        return;
    mForm->label->setText(inTitle);
    Q_EMIT titleChanged(inTitle);
}

bool VeskSubPaneHeader::onOffEnabled() const
{
    // Not isEnabled(): the header keeps its box while something around it is disabled.
    return mForm->onOffCheckBox->isEnabledTo(this);
}

void VeskSubPaneHeader::setOnOffEnabled(bool inEnabled)
{
    if (onOffEnabled() == inEnabled)
        return;
    mForm->onOffCheckBox->setVisible(inEnabled);
    mForm->onOffCheckBox->setEnabled(inEnabled);
    // The box takes the place of the disclosure button, which cannot be used while the box is
    // there.
    mForm->disclosureButton->setEnabled(!inEnabled);
    Q_EMIT onOffEnabledChanged(inEnabled);
}

bool VeskSubPaneHeader::onOffChecked() const
{
    return mForm->onOffCheckBox->isChecked();
}

void VeskSubPaneHeader::setOnOffChecked(bool inChecked)
{
    mForm->onOffCheckBox->setChecked(inChecked);
}

void VeskSubPaneHeader::setLeftControlWidget(QWidget* inWidget)
{
    mForm->leftLayout->addWidget(inWidget);
}

void VeskSubPaneHeader::setRightControlWidget(QWidget* inWidget)
{
    constexpr int kAfterSpacer = 1;
    // Index 0 stays in front. From a row of spacer and A, adding B here gives spacer, B, A;
    // insertRightControlWidget() with C then gives spacer, B, A, C.
    mForm->rightLayout->insertWidget(kAfterSpacer, inWidget);
}

void VeskSubPaneHeader::insertRightControlWidget(QWidget* inWidget)
{
    mForm->rightLayout->addWidget(inWidget);
}

QWidget* VeskSubPaneHeader::leftControlsWidget() const
{
    return mForm->leftContainer;
}

void VeskSubPaneHeader::onOnOffCheckedChanged(bool inState)
{
    // Works one way only: unchecking the box does not collapse the pane.
    if (inState && mOnOffExpandsPane)
        setPaneExpanded(true);
}

void VeskSubPaneHeader::updateHeaderStyle()
{
    mForm->restyle(VeskPalette::SubPaneHeaderText);
}

void VeskSubPaneHeader::changeEvent(QEvent* inEvent)
{
    VeskFramePane::changeEvent(inEvent);
    // Qt also sends this event when an ancestor is enabled or disabled, which no signal connected
    // in the constructor would report.
    if (inEvent->type() == QEvent::EnabledChange)
        updateHeaderStyle();
}

void VeskSubPaneHeader::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // A receiver of headerClicked may delete this header, so the base class gets the event only if
    // it is still there. A release outside the header is no click.
    const QPointer<QWidget> self(this);
    if (rect().contains(inEvent->position().toPoint()))
        Q_EMIT headerClicked();
    if (self)
        VeskFramePane::mouseReleaseEvent(inEvent);
}

#include "moc_VeskSubPaneHeader.cpp"
