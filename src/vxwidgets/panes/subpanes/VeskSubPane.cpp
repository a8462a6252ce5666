/*
 * Joins a header and a body into one section and passes most properties straight on to them. The
 * expanded state of the base class is the hub: a click on the header or a change of the header's
 * own expanded state sets it, and its signal shows or hides the body. The title is kept in the
 * header alone, and a change to it decides anew whether header and body are seen. The on/off box
 * enables the body, independently of whether that is in view.
 */
#include <vxwidgets/panes/subpanes/VeskSubPane.h>

#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/panes/subpanes/VeskSubPaneBody.h>
#include <vxwidgets/panes/subpanes/VeskSubPaneHeader.h>
#include <vxwidgets/panes/subpanes/VeskSubPanes.h>
#include <vxwidgets/theme/Forms_p.h>

VeskSubPane::VeskSubPane(QWidget* inParent, Qt::WindowFlags inFlags)
    : VeskFramePane(inParent, inFlags)
{
    // Sets mHeader and mBody, which everything below dereferences, so it has to come first.
    buildForm();
    setPaneStyle(PaneStyleSubPane);
    PaneSupport::followPane(*this, *mHeader);
    PaneSupport::followPane(*this, *mBody);

    connect(this, &VeskFramePane::paneExpandedChanged, this, &VeskSubPane::updateBodyVisibility);
    connect(this, &VeskFramePane::paneSequenceStateChanged, this, &VeskSubPane::updateHeaderVisibility);
    // Direct connections run in the order they were made: headerTitleChanged goes out before the
    // header and the body have adapted to the new title.
    connect(mHeader, &VeskSubPaneHeader::titleChanged, this, &VeskSubPane::headerTitleChanged);
    connect(mHeader, &VeskSubPaneHeader::titleChanged, this, &VeskSubPane::updateHeaderVisibility);
    connect(mHeader, &VeskSubPaneHeader::titleChanged, this, &VeskSubPane::updateBodyVisibility);
    connect(mHeader, &VeskFramePane::paneExpandedChanged, this, &VeskFramePane::setPaneExpanded);
    connect(mHeader, &VeskSubPaneHeader::onOffEnabledChanged, this, &VeskSubPane::headerOnOffEnabledChanged);
    connect(mHeader, &VeskSubPaneHeader::onOffCheckedChanged, this, &VeskSubPane::onHeaderOnOffCheckedChanged);
    connect(mHeader, &VeskSubPaneHeader::headerClicked, this, &VeskSubPane::onHeadClicked);
    connect(mBody, &VeskSubPaneBody::indentationLevelChanged, this, &VeskSubPane::bodyIndentationLevelChanged);
}

void VeskSubPane::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskSubPane");
    setWindowTitle(tr("VeskSubPane"));
    resize(301, 224);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make(mHeader, "mHeader"),
        make(mBody, "mBody").stretched(1),
    }.attachTo(this);
    // clang-format on
    mHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The header has a fixed height, so the body takes whatever the sub-pane has to spare.
    mBody->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
}

QWidget* VeskSubPane::controls() const
{
    return mBody->controls();
}

void VeskSubPane::setControls(QWidget* inWidget)
{
    mBody->setControls(inWidget);
}

int VeskSubPane::bodyIndentationLevel() const
{
    return mBody->indentationLevel();
}

void VeskSubPane::setBodyIndentationLevel(int inLevel)
{
    mBody->setIndentationLevel(inLevel);
}

QString VeskSubPane::headerTitle() const
{
    return mHeader->title();
}

void VeskSubPane::setHeaderTitle(const QString& inTitle) const
{
    // The header ignores a title equal to its own, so setting it again undoes no earlier
    // setHeaderVisible().
    mHeader->setTitle(inTitle);
}

void VeskSubPane::setHeaderVisible(bool inVisible)
{
    // Keeps the first showEvent() from overruling a choice made before it.
    mHeaderVisibilityDecided = true;
    mHeader->setVisible(inVisible);
    // Directly under its pane's own header the body needs no further room.
    QMargins margins = mBody->layout()->contentsMargins();
    // Only the top margin is replaced, because the left one holds the body's indentation level.
    // paneIsFirst() can change later, and the sequence signal then leads back here through
    // updateHeaderVisibility().
    margins.setTop(!inVisible && paneIsFirst() ? 0 : kSubPaneMargin);
    mBody->layout()->setContentsMargins(margins);
}

bool VeskSubPane::headerOnOffEnabled() const
{
    return mHeader->onOffEnabled();
}

void VeskSubPane::setHeaderOnOffEnabled(bool inEnabled)
{
    mHeader->setOnOffEnabled(inEnabled);
}

bool VeskSubPane::headerOnOffChecked() const
{
    return mHeader->onOffChecked();
}

void VeskSubPane::setHeaderOnOffChecked(bool inChecked)
{
    mHeader->setOnOffChecked(inChecked);
}

void VeskSubPane::setHeaderOnOffExpandsPane(bool inExpands)
{
    mHeader->setOnOffExpandsPane(inExpands);
}

QWidget* VeskSubPane::leftHeaderWidget() const
{
    return mHeader->leftControlsWidget();
}

void VeskSubPane::setLeftHeaderWidget(QWidget* inWidget)
{
    mHeader->setLeftControlWidget(inWidget);
}

QWidget* VeskSubPane::rightHeaderWidget() const
{
    return mHeader->rightControlsWidget();
}

void VeskSubPane::setRightHeaderWidget(QWidget* inWidget)
{
    // Null is ignored and removes nothing. The tool tip below is copied once, so later changes to
    // the widget's own do not reach the header.
    if (!inWidget)
        return;
    mHeader->setRightControlWidget(inWidget);
    mHeader->setToolTip(inWidget->toolTip());
}

void VeskSubPane::insertRightControlWidget(QWidget* inWidget)
{
    mHeader->insertRightControlWidget(inWidget);
}

void VeskSubPane::setCollapsible(bool inCollapsible)
{
    if (mCollapsible == inCollapsible)
        return;
    mCollapsible = inCollapsible;
    // Once clicks are ignored, a closed sub-pane could not be opened by them. It is opened before
    // the signal goes out.
    if (!inCollapsible)
        setPaneExpanded(true);
    Q_EMIT collapsibleChanged(inCollapsible);
}

void VeskSubPane::setAlwaysExpanded(bool inAlwaysExpanded)
{
    // The expanded state itself is left alone, so turning this off brings the body back to what
    // that state says.
    mAlwaysExpanded = inAlwaysExpanded;
    updateBodyVisibility();
}

void VeskSubPane::showEvent(QShowEvent* inEvent)
{
    VeskFramePane::showEvent(inEvent);
    // In the middle of a group a sub-pane is neither first nor last, so no change of its sequence state decides this.
    if (!mHeaderVisibilityDecided && qobject_cast<VeskSubPanes*>(parentWidget()))
        updateHeaderVisibility();
}

void VeskSubPane::updateHeaderVisibility()
{
    setHeaderVisible(headerVisible());
}

void VeskSubPane::updateBodyVisibility()
{
    // Without a title there is no header to click, so the body must show even if the state is
    // collapsed. headerVisible() asks for the title and not for the widget: hiding a titled header
    // with setHeaderVisible(false) does not open the body.
    mBody->setVisible(paneExpanded() || mAlwaysExpanded || !headerVisible());
}

void VeskSubPane::onHeaderOnOffCheckedChanged(bool inState)
{
    // Unchecking disables the controls but leaves them in view.
    mBody->setEnabled(inState);
    Q_EMIT headerOnOffCheckedChanged(inState);
}

void VeskSubPane::onHeadClicked()
{
    if (!mCollapsible)
        return;
    // The new state is worked out once and given to the siblings as it is. If each toggled its
    // own, a mixed group would stay mixed.
    const bool expanded = !paneExpanded();
    setPaneExpanded(expanded);

    if (!parentWidget() || !PaneSupport::isExpandSiblingModifierHeld())
        return;
    // findChildren() searches recursively, so sub-panes nested within the siblings follow too.
    // Those that are not collapsible keep their state.
    for (VeskSubPane* sibling : parentWidget()->findChildren<VeskSubPane*>()) {
        if (sibling->collapsible())
            sibling->setPaneExpanded(expanded);
    }
}

#include "moc_VeskSubPane.cpp"
