/*
 * Shows a pane's title row and turns mouse and button input into signals for the pane. The
 * disclosure button and the check box hold the expanded and on/off states themselves, so the
 * setters act on them and their toggled signals report the change. The name is shown by a label
 * that gives way to a line edit while it is being edited. Because a double click starts that edit,
 * a single click on an editable header is held back until it is clear that no second one follows.
 */
#include <vxwidgets/panes/panes/VeskPaneHeader.h>

#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kHeight = 38;
// Limits the text in the line edit; setHeaderName() applies no limit of its own.
constexpr int kMaxNameLength = 64;
/// The room that QLineEdit itself keeps before its text.
constexpr int kLineEditIndent = 2;

/// Long enough for most double clicks, and a little more responsive than waiting for the slowest.
int singleClickDelay()
{
    // With an interval of 400 ms the delay is 300 ms. A second press after 350 ms is still a
    // double click to Qt, but the single click has been reported by then.
    return QApplication::doubleClickInterval() * 3 / 4;
}

VeskPalette::PaletteRole titleRole(VeskFramePane::PaneStyle inStyle)
{
    switch (inStyle) {
    case VeskFramePane::PaneStyleList:
        return VeskPalette::ListPaneHeaderText;
    case VeskFramePane::PaneStyleSubPane:
        return VeskPalette::SubPaneHeaderText;
    case VeskFramePane::PaneStyleStandard:
        break;
    }
    // Reached by the standard style, and by a value that has no case above.
    return VeskPalette::PaneHeaderText;
}

} // namespace

VeskPaneHeader::VeskPaneHeader(QWidget* inParent)
    : VeskFramePane(inParent)
    , mForm(std::make_unique<PaneSupport::HeaderForm>(*this))
    , mNameEdit(new VeskLineEdit(this))
    , mOverflowButton(new VeskHamburgerMenuToolButton)
{
    completeForm();
    setPanePart(PanePartNone);
    updateHeaderStyle();

    connect(mForm->disclosureButton, &QAbstractButton::toggled, this, &VeskPaneHeader::expandedChanged);
    connect(mForm->onOffCheckBox, &QAbstractButton::toggled, this, &VeskPaneHeader::onOffToggled);
    connect(mForm->onOffCheckBox, &QAbstractButton::clicked, this, &VeskPaneHeader::onOffClicked);
    connect(mNameEdit, &QLineEdit::editingFinished, this, &VeskPaneHeader::finishHeaderNameEdit);
    connect(this, &VeskFramePane::paneSelectionStateChanged, this, &VeskPaneHeader::updateHeaderStyle);
    connect(this, &VeskFramePane::paneStyleChanged, this, &VeskPaneHeader::updateHeaderStyle);
    connect(this, &VeskFramePane::paneBorderStyleChanged, this, &VeskPaneHeader::updateHeaderStyle);
}

VeskPaneHeader::~VeskPaneHeader()
{
    // An edit that is under way finishes when it loses the focus, which ~QWidget makes it do.
    mNameEdit->disconnect(this);
}

void VeskPaneHeader::completeForm()
{
    Forms::setDefaultName(this, "VeskPaneHeader");
    setWindowTitle(tr("Frame"));
    resize(494, kHeight);
    setMinimumHeight(kHeight);
    setLineWidth(0);

    mForm->label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mNameEdit->setSizePolicy(mForm->label->sizePolicy());
    mNameEdit->setMaxLength(kMaxNameLength);
    mNameEdit->setIgnoreLocaleSeparator(false);
    // Keeps the text from shifting when the edit replaces the label: with a label margin of 8 the
    // edit gets 6, and its own indent of 2 makes up the rest.
    mNameEdit->setTextMargins(mForm->label->contentsMargins().left() - kLineEditIndent, 0, 0, 0);
    // Edit and label are neighbours of the same size policy and take turns being shown, so the
    // edit appears where the label was.
    mForm->mainLayout->insertWidget(mForm->mainLayout->indexOf(mForm->label) + 1, mNameEdit);
    mForm->rightLayout->addWidget(mOverflowButton);

    mForm->onOffCheckBox->hide();
    // A hidden edit is the sign that no editing is under way; beginHeaderNameEdit() and
    // finishHeaderNameEdit() both test for it.
    mNameEdit->hide();
    mForm->rightContainer->hide();
    mOverflowButton->hide();
}

bool VeskPaneHeader::isExpanded() const
{
    return mForm->disclosureButton->isChecked();
}

void VeskPaneHeader::setExpanded(bool expanded)
{
    // The button emits toggled only on a change, so expandedChanged() does not follow a call that
    // repeats the present state.
    mForm->disclosureButton->setChecked(expanded);
}

VeskLabel* VeskPaneHeader::headerLabel() const
{
    return mForm->label;
}

void VeskPaneHeader::setHeaderName(const QString& inName)
{
    const bool changed = mHeaderName != inName;
    mHeaderName = inName;
    updateHeaderName();
    // Emitted last, so that a receiver finds the new name in place.
    if (changed)
        Q_EMIT headerNameChanged(inName);
}

void VeskPaneHeader::updateHeaderName()
{
    mForm->label->setText(mHeaderName);
}

void VeskPaneHeader::beginHeaderNameEdit()
{
    // With an edit already open, the typed text and the remembered name are left alone and only
    // the focus and the selection are renewed.
    if (mNameEdit->isHidden()) {
        mNameBeforeEdit = mHeaderName;
        mNameEdit->setText(mHeaderName);
        mNameEdit->setFont(mForm->label->font());
        mNameEdit->show();
        mForm->label->hide();
    }
    mNameEdit->setFocus();
    mNameEdit->selectAll();
}

void VeskPaneHeader::finishHeaderNameEdit()
{
    // The edit reports its end on Return and on loss of focus, so a call may come when the editing
    // is already over.
    if (mNameEdit->isHidden())
        return;
    const QString oldName = std::exchange(mNameBeforeEdit, {});
    const QString text = mNameEdit->text();
    {
        // Hiding takes the focus from the edit, which would then finish a second time.
        const QSignalBlocker blocker(mNameEdit);
        mNameEdit->hide();
    }
    mForm->label->show();
    // An empty text brings back the name from before the edit: clearing "Layers" gives "Layers"
    // again, and as the name is then unchanged, no signal follows.
    setHeaderName(text.isEmpty() ? oldName : text);
}

VeskCheckBox* VeskPaneHeader::onOffCheckbox() const
{
    return mForm->onOffCheckBox;
}

bool VeskPaneHeader::isOnOffChecked() const
{
    return mForm->onOffCheckBox->isChecked();
}

bool VeskPaneHeader::isOnOffEnabled() const
{
    return mForm->onOffCheckBox->isEnabled();
}

bool VeskPaneHeader::isOnOffVisible() const
{
    // isVisible() is also false while the header or a parent of it is hidden, even if the check
    // box itself is set to show.
    return mForm->onOffCheckBox->isVisible();
}

void VeskPaneHeader::setOnOffChecked(bool checked)
{
    mForm->onOffCheckBox->setChecked(checked);
}

void VeskPaneHeader::setOnOffCheckedAndBlockSignals(bool inChecked)
{
    mForm->onOffCheckBox->setCheckStateAndBlockSignals(inChecked ? Qt::Checked : Qt::Unchecked);
}

void VeskPaneHeader::setOnOffEnabled(bool enabled)
{
    mForm->onOffCheckBox->setEnabled(enabled);
}

void VeskPaneHeader::setOnOffVisible(bool visible)
{
    mForm->onOffCheckBox->setVisible(visible);
}

void VeskPaneHeader::setOnOffRetainSizeWhenHidden(bool inRetain)
{
    ControlSupport::keepRoomWhenHidden(*mForm->onOffCheckBox, inRetain);
}

void VeskPaneHeader::setOnOffCheckBoxToolTip(QString inToolTip)
{
    mForm->onOffCheckBox->setToolTip(inToolTip);
}

void VeskPaneHeader::onOffToggled(bool inChecked)
{
    // Changes made while the check box is not on screen are not reported.
    if (isOnOffVisible())
        Q_EMIT onOffChanged(inChecked);
}

void VeskPaneHeader::onOffClicked(bool inChecked)
{
    // The clicked signal comes from the user and not from setChecked(), so a switch set by code
    // leaves the pane as it is. Switching off does not collapse it.
    if (inChecked)
        setExpanded(true);
}

bool VeskPaneHeader::overflowMenuVisible() const
{
    return mOverflowButton->isVisible();
}

void VeskPaneHeader::setOverflowMenuVisible(bool visible)
{
    mOverflowButton->setVisible(visible);
}

bool VeskPaneHeader::controlsVisible() const
{
    return mForm->rightContainer->isVisible();
}

void VeskPaneHeader::setControlsVisible(bool inVisible)
{
    const bool wasVisible = controlsVisible();
    mForm->rightContainer->setVisible(inVisible);
    // The actual visibility is compared before and after. While the header itself is not on screen
    // both are false, and no signal is emitted.
    if (controlsVisible() != wasVisible)
        Q_EMIT controlsVisibleChanged(inVisible);
}

void VeskPaneHeader::setLeftControlWidget(QWidget* inWidget)
{
    // Goes directly after the check box. A widget from an earlier call is not removed but moves
    // one place along.
    mForm->leftLayout->insertWidget(mForm->leftLayout->indexOf(mForm->onOffCheckBox) + 1, inWidget);
}

void VeskPaneHeader::setRightControlWidget(QWidget* inWidget)
{
    // Inserting at the button's index pushes the button along, so the overflow menu stays behind
    // the widgets added here.
    mForm->rightLayout->insertWidget(mForm->rightLayout->indexOf(mOverflowButton), inWidget);
}

QWidget* VeskPaneHeader::leftControlsWidget() const
{
    return mForm->rightContainer;
}

QWidget* VeskPaneHeader::rightControlsWidget() const
{
    return mForm->leftContainer;
}

void VeskPaneHeader::updateHeaderStyle()
{
    mForm->restyle(titleRole(paneStyle()));
}

void VeskPaneHeader::changeEvent(QEvent* inEvent)
{
    VeskFramePane::changeEvent(inEvent);
    // The enabled state is announced by an event, unlike the three changes that the constructor
    // connects to signals.
    if (inEvent->type() == QEvent::EnabledChange)
        updateHeaderStyle();
}

void VeskPaneHeader::paintEvent(QPaintEvent* inEvent)
{
    VeskFramePane::paintEvent(inEvent);
    updateHeaderName();
}

// Only a genuine left press arms the click. The second press of a double click has another event
// type and disarms it, so the release after it reports nothing.
void VeskPaneHeader::mousePressEvent(QMouseEvent* inEvent)
{
    // A double click arrives here as well.
    mMousePressed = inEvent->type() == QEvent::MouseButtonPress && inEvent->button() == Qt::LeftButton;
    VeskFramePane::mousePressEvent(inEvent);
}

void VeskPaneHeader::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    // Tells a click that is still waiting for its timer to stay silent.
    mDoubleClickHandled = true;
    const QPoint position = inEvent->position().toPoint();
    const bool onLabel = mHeaderNameEditable && mForm->label->geometry().contains(position);
    // A double click inside an edit that is already open selects its whole text again.
    if (onLabel || (mNameEdit->isVisible() && mNameEdit->geometry().contains(position)))
        beginHeaderNameEdit();
    VeskFramePane::mouseDoubleClickEvent(inEvent);
}

void VeskPaneHeader::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // Without an editable name the click is reported at once, and a receiver may delete the header
    // in response. The base class is then not called.
    const QPointer<QWidget> self(this);
    if (mMousePressed) {
        // Each new click starts afresh; a double click within the delay sets the flag again before
        // reportClick() looks at it.
        mDoubleClickHandled = false;
        const QPoint position = inEvent->position().toPoint();
        // Only an editable name gives the double click a meaning, so other headers need not wait.
        // The timer is bound to this object and does not fire once the header is gone.
        if (mHeaderNameEditable)
            QTimer::singleShot(singleClickDelay(), this, [this, position] { reportClick(position); });
        else
            reportClick(position);
    }
    if (self)
        VeskFramePane::mouseReleaseEvent(inEvent);
}

void VeskPaneHeader::reportClick(QPoint inPosition)
{
    // A press that is released outside the header does not count as a click.
    if (!mDoubleClickHandled && rect().contains(inPosition))
        Q_EMIT headerClicked();
}

void VeskPaneHeader::contextMenuEvent(QContextMenuEvent* inEvent)
{
    // The event is valid only during this call, so a receiver has to use it directly and not over
    // a queued connection.
    Q_EMIT headerContextMenu(inEvent);
}

#include "moc_VeskPaneHeader.cpp"
