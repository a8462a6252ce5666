/*
 * Wraps contents in collapsible panes, stacks them in one layout and keeps expansion, selection
 * and saved state in step. The layout alone holds the order of the panes, and lookups and saved
 * states go by position in it. insertPane() wires container, pane and contents together by
 * signals. destroyPane() takes a pane out on request, and whichever way a pane leaves, the
 * ChildRemoved event ends in forgetChild(), which drops what still points to it. Listeners may
 * change the column in the middle of an operation, so guarded pointers are tested again after
 * signals, and a flag keeps changes of the selection from nesting.
 */
#include <vxwidgets/panes/panes/VeskPanes.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/panes/panes/PaneSupport_p.h>
#include <vxwidgets/panes/panes/VXPaneEvents.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/panes/VeskPanesLayout.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDragMoveEvent>
#include <QScopedValueRollback>
#include <QWindow>

namespace {

constexpr int kStandardSpacing = 3;

// A saved state is the magic number, the version and the number of panes, then each pane's position and whether it
// is expanded.
constexpr quint32 kStateMagic = 0xDEAD1234;
constexpr qint32 kStateVersion = 1;
// Fixed, so that the encoding of a saved state does not change with the Qt version the program
// runs on.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

void detachContents(VeskPaneBase& ioPane)
{
    const QPointer<QWidget> contents = ioPane.controlsWidget();
    if (auto* standardPane = qobject_cast<VeskPane*>(&ioPane))
        standardPane->setBody(nullptr);
    else
        ioPane.setControlsWidget(nullptr);
    // Contents that are still inside the pane at this point would be deleted along with it.
    if (ioPane.isAncestorOf(contents))
        contents->setParent(nullptr);
}

/// Gives an orphan a parent that does not lay it out.
void park(QWidget* ioWidget, QWidget* inParent)
{
    // Contents that a listener has deleted or already given to another parent are left alone.
    if (!ioWidget || ioWidget->parent())
        return;
    ioWidget->setParent(inParent);
    // Otherwise it appears, over the panes, with a parent that has yet to be shown. Unlike hide(), this lets the next
    // layout that takes the widget show it.
    ioWidget->setAttribute(Qt::WA_WState_Hidden);
}

} // namespace

// Shared by all containers and incremented before use: the first pane gets 1, and 0 means that a
// pane has no ID yet.
int VeskPanes::sNextPaneID = 0;

VeskPanes::VeskPanes(QWidget* inParent)
    : VeskFramePane(inParent)
    , mLayout(new VeskPanesLayout(this))
{
    Forms::setDefaultName(this, "VeskPanes");
    setWindowTitle(tr("Frame"));
    resize(302, 392);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    setMouseTracking(true);
    setPaneBorderStyle(PaneBorderStyleStandard);
    setPanePart(PanePartNone);
    mLayout->setContentsMargins({});
    mLayout->setSpacing(kStandardSpacing);
    watchMainWindow();

    connect(mLayout, &VeskPanesLayout::updateGeometryComplete, this, &VeskPanes::updateGeometryComplete);
    connect(this, &VeskFramePane::paneStyleChanged, this, &VeskPanes::onPaneStyleChanged);
    connect(this, &VeskFramePane::paneBorderStyleChanged, this, &VeskPanes::onPaneBorderStyleChanged);
}

VeskPanes::~VeskPanes()
{
    // The panes outlive this part of the object, and their contents may still have something to say.
    for (const VeskPaneBase* pane : panes())
        pane->disconnect(this);
}

int VeskPanes::paneCount() const
{
    return mLayout->count();
}

// Null if the layout has no item there or the item is not a pane. paneWithID() relies on this when
// it passes on the -1 of an unknown ID.
VeskPaneBase* VeskPanes::paneAtIndex(int inIndex) const
{
    const QLayoutItem* item = mLayout->itemAt(inIndex);
    return item ? qobject_cast<VeskPaneBase*>(item->widget()) : nullptr;
}

VeskPaneControlsWidget* VeskPanes::controlsWidgetAtIndex(int inIndex) const
{
    const VeskPaneBase* pane = paneAtIndex(inIndex);
    return pane ? pane->controlsWidget() : nullptr;
}

int VeskPanes::indexOfPaneWithID(int inID) const
{
    for (int index = 0; index < paneCount(); ++index) {
        if (const VeskPaneBase* pane = paneAtIndex(index); pane && pane->paneID() == inID)
            return index;
    }
    return -1;
}

QList<QPointer<VeskPaneBase>> VeskPanes::panes() const
{
    // Items that are not panes are skipped, so a position in this list can be lower than the index
    // in the layout. An entry turns null when its pane is deleted.
    QList<QPointer<VeskPaneBase>> all;
    for (int index = 0; index < paneCount(); ++index) {
        if (VeskPaneBase* pane = paneAtIndex(index))
            all.append(pane);
    }
    return all;
}

VeskPaneBase* VeskPanes::paneHolding(const VeskPaneControlsWidget* inWidget) const
{
    // Null must not enter the loop, as it would match the first pane without contents.
    for (int index = 0; inWidget && index < paneCount(); ++index) {
        if (controlsWidgetAtIndex(index) == inWidget)
            return paneAtIndex(index);
    }
    return nullptr;
}

void VeskPanes::updatePaneStates()
{
    VeskFramePane::updatePaneStates(mLayout);
    updateGeometry();
    // activate() does nothing for a layout that counts as up to date, hence invalidate() first.
    // Together they lay out the column now, not when the event loop gets to it.
    mLayout->invalidate();
    mLayout->activate();
}

VeskPaneBase* VeskPanes::addControlsWidget(VeskPaneControlsWidget* inWidget, bool inExpanded)
{
    if (!inWidget) {
        logIfError(kVXErrorBadArgument);
        return nullptr;
    }
    auto* pane = new VeskPane(this);
    // Both sides get their state before insertPane() connects them, so neither setter sets off the
    // other.
    inWidget->setExpandedValue(inExpanded);
    pane->setExpanded(inExpanded);
    pane->setBody(inWidget);
    return insertPane(pane, -1, inExpanded);
}

VeskPaneBase* VeskPanes::insertPane(VeskPaneBase* inPane, int inIndex, bool inExpanded)
{
    if (!inPane || mLayout->paneIndexOf(inPane) >= 0) {
        logIfError(kVXErrorBadArgument);
        return inPane;
    }
    // If the pane comes from another VeskPanes, that one receives ChildRemoved here and lets go of
    // it.
    inPane->setParent(this);
    // A pane that already has an ID keeps it, for instance when it moves here from another
    // container.
    if (inPane->paneID() == 0)
        inPane->setPaneID(++sNextPaneID);

    VeskPaneControlsWidget* contents = inPane->controlsWidget();
    if (contents)
        connectContents(inPane, contents);
    connectPane(inPane);
    inPane->setPaneStyle(paneStyle());
    inPane->setPaneBorderStyle(paneBorderStyle());
    mLayout->insertPaneWidget(inPane, inIndex);
    if (contents && contents->userHidden())
        inPane->hide();

    expandPane(inPane, inExpanded);
    // A new VeskPane calls itself collapsed, yet shows its body until it is first told either way.
    if (inPane->paneExpanded() != inPane->isExpanded())
        inPane->setExpanded(inPane->isExpanded());
    if (contents) {
        // Takes the state the pane has ended up in, not inExpanded: expandPane() keeps a pane
        // collapsed if its contents have no child widgets.
        contents->setExpandedValue(inPane->isExpanded());
        contents->didAddToContainer();
    }

    // Lets eventFilter() lay out the column again when the pane is shown or hidden. It is
    // installed after the hide() above, which needs no update of its own as one follows below.
    inPane->installEventFilter(this);
    Q_EMIT paneAdded(inPane);
    updatePaneStates();
    return inPane;
}

void VeskPanes::connectPane(VeskPaneBase* inPane)
{
    connect(inPane, qOverload<QWidget*, bool>(&VeskPaneBase::expandedChanged), this, &VeskPanes::onExpandedChanged);
    // The lambda may hold a plain pointer, because the pane is also the sender and the connection
    // ends with it.
    connect(inPane, &VeskPaneBase::heightChanged, this, [this, inPane](int inNewHeight, int inOldHeight) {
        Q_EMIT paneHeightChanged(inPane, inNewHeight, inOldHeight);
    });
    connect(inPane, &VeskFramePane::paneSelectionStateChanged, this, &VeskPanes::updatePaneStates);
    if (auto* pane = qobject_cast<VeskPane*>(inPane))
        connect(pane, &VeskPane::headerClicked, this, [this, pane] { onHeaderClicked(pane); });
}

void VeskPanes::connectContents(VeskPaneBase* inPane, VeskPaneControlsWidget* inContents)
{
    using Contents = VeskPaneControlsWidget;
    if (QWidget* header = inContents->createHeader())
        inPane->setRightHeaderWidget(header);
    if (QWidget* footer = inContents->createFooter())
        inPane->setFooter(footer);
    inContents->setPaneID(inPane->paneID());
    if (auto* pane = qobject_cast<VeskPane*>(inPane))
        connectHeader(pane, inContents);

    connect(inPane, qOverload<bool>(&VeskPaneBase::expandedChanged), inContents, &Contents::setExpanded);
    // With the line above this forms a circle: each side sets the other. It comes to rest only as
    // long as neither setter emits for a value it already has.
    connect(inContents, &Contents::expandedChanged, inPane, &VeskPaneBase::setExpanded);
    connect(inContents, &Contents::headerVisible, inPane, &VeskPaneBase::setHeaderVisible);
    connect(inContents, &Contents::autoResizeHeightIncrement, inPane, &VeskPaneBase::onAutoResizeHeightIncrement);
    inContents->setPreferences(mPreferences.get());
}

void VeskPanes::connectHeader(VeskPane* inPane, VeskPaneControlsWidget* inContents)
{
    using Contents = VeskPaneControlsWidget;
    inPane->setOnOffRetainSizeWhenHidden(inContents->onOffRetainSizeWhenHidden());
    inPane->setOnOffVisible(inContents->isOnOffVisible());
    // Asked once, on insertion: the switch is wired to the contents if they want it visible by
    // then. Its state is set before the connections are made, so the initial value is not reported
    // back as a change.
    if (inContents->isOnOffVisible()) {
        inPane->setOnOffChecked(inContents->isOnOffChecked());
        connect(inPane, &VeskPane::onOffChanged, inContents, &Contents::setOnOffChecked);
        connect(inContents, &Contents::onOffChanged, inPane, &VeskPane::setOnOffChecked);
        connect(inContents, &Contents::onOffEnabledChanged, inPane, &VeskPane::setOnOffEnabled);
    }
    connect(inContents, &Contents::selectionVisibleChanged, inPane, &VeskPane::setSelectionVisible);
    connect(inPane, &VeskPane::headerNameChanged, inContents, &Contents::onHeaderNameChanged);
    inPane->setOverflowMenuVisible(inContents->overflowMenuVisible());
}

void VeskPanes::movePane(VeskPaneBase* inPane, int inIndex, bool inExpand)
{
    const int current = mLayout->paneIndexOf(inPane);
    if (current < 0)
        return;
    mLayout->removeWidget(inPane);
    // Taking the pane out shifts those after it up by one. With A B C D, moving A to index 2
    // leaves B C D, so A goes in at 1, giving B A C D, in front of C as asked. Moving D to index 1
    // needs no correction and gives A D B C.
    mLayout->insertPaneWidget(inPane, current < inIndex ? inIndex - 1 : inIndex);
    if (inExpand) {
        // Posted, so that event() scrolls after the pane has been expanded and the column laid out
        // below.
        QCoreApplication::postEvent(this, new VXPaneEnsureVisibleEvent(inPane));
        expandPane(inPane, true);
    }
    updatePaneStates();
}

void VeskPanes::removePane(VeskPaneBase* inPane)
{
    removeControlsWidget(inPane ? inPane->controlsWidget() : nullptr);
}

void VeskPanes::removeControlsWidget(VeskPaneControlsWidget* inWidget)
{
    if (!inWidget) {
        logIfError(kVXErrorBadArgument);
        return;
    }
    // Guarded, because the contents may be deleted by whoever hears of the removal.
    const QPointer<QWidget> contents(inWidget);
    if (VeskPaneBase* pane = paneHolding(inWidget))
        destroyPane(pane);
    updatePaneStates();
    park(contents, this);
}

// Whoever hears of the removal may finish it first, hence the guarded pointer.
void VeskPanes::destroyPane(QPointer<VeskPaneBase> inPane)
{
    // Deselects while the pane is still complete, so listeners can use it. If the removal comes
    // from a listener of a selection change, that change is still running, and forgetChild()
    // clears the pointer instead.
    if (inPane == getSelectedPane() && !mChangingSelection)
        replaceSelection(nullptr);
    if (inPane && inPane->controlsWidget())
        inPane->controlsWidget()->willRemoveFromContainer();
    if (!inPane)
        return;
    detachContents(*inPane);
    mLayout->removeWidget(inPane);
    // By now the pane is out of the layout, so listeners find the column without it. If one of
    // them deletes the pane, the pointer is null and the delete below does nothing.
    Q_EMIT paneRemoved(inPane);
    delete inPane;
}

// However a pane leaves: removed, deleted by its owner, or taken by another container.
void VeskPanes::forgetChild(QObject* inChild)
{
    // The child may be in the middle of its destruction and no longer a pane, so it is handled as
    // a plain QObject and its address is merely compared. The resets below matter for a pane that
    // lives on under another parent; for a deleted one the guarded pointers are null already.
    inChild->disconnect(this);
    inChild->removeEventFilter(this);
    if (inChild == mSelectedPane)
        mSelectedPane = nullptr;
    if (inChild == mDraggedSrcPane)
        mDraggedSrcPane = nullptr;
    if (inChild == mDraggedDestPane)
        mDraggedDestPane = nullptr;
    updateDraggedRubberBand();
    VeskFramePane::updatePaneStates(mLayout);
}

void VeskPanes::setPaneVisible(VeskPaneControlsWidget* inWidget, bool inVisible)
{
    // Showing or hiding the pane reaches eventFilter(), which updates the column.
    if (VeskPaneBase* pane = paneHolding(inWidget))
        pane->setVisible(inVisible);
}

void VeskPanes::setSizeLastPaneToBottom(bool inEnabled)
{
    mLayout->setSizeLastPaneToBottom(inEnabled);
}

void VeskPanes::expandPane(VeskPaneBase* ioPane, bool inExpanded)
{
    if (ioPane->isExpanded() == inExpanded)
        return;
    // A pane without contents, or whose contents have no child widget at any depth, is collapsed
    // even when asked to expand. Code that calls setExpanded() on the pane directly bypasses this
    // test.
    const QWidget* contents = ioPane->controlsWidget();
    const bool hasSomethingToShow = contents && contents->findChild<QWidget*>();
    ioPane->setExpanded(inExpanded && hasSomethingToShow);
}

void VeskPanes::setSoloPaneEnabled(bool inEnabled)
{
    mSoloPaneEnabled = inEnabled;
    if (!inEnabled)
        return;
    // The selected pane is spared even if it is collapsed, in which case no VeskPane stays open.
    // With nothing selected, A closed and B and C open, B stays open and C collapses.
    const VeskPane* soloist = getSelectedPane();
    for (int index = 0; !soloist && index < paneCount(); ++index) {
        if (const auto* pane = qobject_cast<VeskPane*>(paneAtIndex(index)); pane && pane->isExpanded())
            soloist = pane;
    }
    collapseAllBut(soloist);
}

void VeskPanes::collapseAllBut(const QWidget* inPane)
{
    // Panes of other types than VeskPane take no part in solo mode and stay as they are.
    for (VeskPaneBase* pane : panes()) {
        if (pane != inPane && qobject_cast<VeskPane*>(pane) && pane->isExpanded())
            pane->setExpanded(false);
    }
}

void VeskPanes::onExpandedChanged(QWidget* inSender, bool inExpanded)
{
    // The collapses this causes come back here with inExpanded false, so they do not start another
    // round.
    if (inExpanded && mSoloPaneEnabled)
        collapseAllBut(inSender);
    updatePaneStates();
}

void VeskPanes::onHeaderClicked(VeskPane* inPane)
{
    // The first click on a selectable pane only selects it.
    if (!inPane->isSelectable() || inPane == mSelectedPane)
        expandPane(inPane, !inPane->isExpanded());

    // With the modifier held, the sub-panes follow the state the pane has after the code above,
    // even if the click left that state unchanged.
    if (!inPane->controlsWidget() || !PaneSupport::isExpandSiblingModifierHeld())
        return;
    // No click could open a sub-pane again that is not collapsible.
    for (VeskSubPane* subPane : inPane->controlsWidget()->findChildren<VeskSubPane*>())
        subPane->setPaneExpanded(inPane->isExpanded() || !subPane->collapsible());
}

VeskPane* VeskPanes::getSelectedPane() const
{
    // Switching selection off hides the selected pane from callers without forgetting it; it is
    // back when selection is switched on again.
    return mPanesSelectable ? mSelectedPane.get() : nullptr;
}

void VeskPanes::setSelectedPane(VeskPane* inPane)
{
    if (mChangingSelection || !mPanesSelectable)
        return;
    // Choosing the selected pane again is a refocus, as is passing null while nothing is selected.
    // If the pane's selection is not visible, the full change runs once more.
    if (inPane == mSelectedPane && (!inPane || inPane->isSelectionVisible())) {
        const QScopedValueRollback changing(mChangingSelection, true);
        Q_EMIT targetPaneRefocus(inPane);
    } else {
        replaceSelection(inPane);
    }
}

// Any of the signals may remove either pane, hence the guarded pointers.
void VeskPanes::replaceSelection(QPointer<VeskPane> inPane)
{
    // While this is set, setSelectedPane() returns at once, so a listener cannot start a second
    // change inside this one.
    const QScopedValueRollback changing(mChangingSelection, true);
    // Going from A to B, A is deselected, targetPaneChanged reports null and then B, B is
    // selected, expanded if so configured and scrolled to, and selectedPaneChanged reports B and
    // A. During the first signal getSelectedPane() still returns A.
    const QPointer<VeskPane> previous = mSelectedPane;
    if (previous) {
        previous->setSelected(false);
        Q_EMIT targetPaneChanged(nullptr);
    }

    mSelectedPane = inPane;
    if (mSelectedPane)
        Q_EMIT targetPaneChanged(mSelectedPane);
    // Tested again before each step, since a listener may have removed the pane, which resets the
    // member.
    if (mSelectedPane)
        mSelectedPane->setSelected(true);
    if (mSelectedPane && mExpandSelectedPanes)
        expandPane(mSelectedPane, true);
    ensurePaneVisible(mSelectedPane);

    Q_EMIT selectedPaneChanged(mSelectedPane, previous);
    VeskFramePane::updatePaneStates(mLayout);
}

void VeskPanes::setPaneSelectionVisible(bool inVisible)
{
    if (VeskPane* pane = getSelectedPane())
        pane->setSelectionVisible(inVisible);
}

void VeskPanes::onPaneStyleChanged(PaneStyle inStyle)
{
    for (VeskPaneBase* pane : panes())
        pane->setPaneStyle(inStyle);
    // In the other styles the panes touch.
    mLayout->setSpacing(inStyle == PaneStyleStandard ? kStandardSpacing : 0);
}

void VeskPanes::onPaneBorderStyleChanged(PaneBorderStyle inStyle)
{
    for (VeskPaneBase* pane : panes())
        pane->setPaneBorderStyle(inStyle);
}

VXErrorStatus VeskPanes::saveState(QByteArray& outState) const
{
    outState.clear();
    QDataStream stream(&outState, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);

    // Two panes, the first open and the second closed, take 22 bytes: 12 for the magic number,
    // version and count, then 5 for each pane, 0 and true, 1 and false.
    const QList<QPointer<VeskPaneBase>> all = panes();
    stream << kStateMagic << kStateVersion << qint32(all.size());
    for (qint32 position = 0; position < all.size(); ++position)
        stream << position << all.at(position)->isExpanded();
    return kVXSuccess;
}

VXErrorStatus VeskPanes::restoreState(const QByteArray& inState)
{
    if (inState.isEmpty())
        return kVXSuccess;
    QDataStream stream(inState);
    stream.setVersion(kStreamVersion);

    quint32 magic = 0;
    qint32 version = 0;
    qint32 count = 0;
    stream >> magic >> version >> count;
    if (magic != kStateMagic)
        return logIfError(kVXErrorBadState);
    // Compared before the list below is allocated, so a damaged count cannot ask for a negative or
    // huge size.
    const QList<QPointer<VeskPaneBase>> all = panes();
    if (count != all.size())
        return logIfError(kVXErrorBadState);

    // Everything is read before any pane is touched, so a state that is cut short changes nothing.
    QList<bool> expanded(count);
    for (bool& flag : expanded) {
        // Read to get to the flag behind it. Flags are matched to panes by their order in the
        // stream.
        qint32 position = 0;
        stream >> position >> flag;
    }
    if (stream.status() != QDataStream::Ok)
        return logIfError(kVXErrorBadState);

    for (qsizetype index = 0; index < count; ++index) {
        // Expanding or collapsing sends signals, and a listener may have deleted a later pane
        // meanwhile. In solo mode each pane that opens closes the ones before it, so the last one
        // saved as open remains.
        if (VeskPaneBase* pane = all.at(index))
            pane->setExpanded(expanded.at(index));
    }
    return kVXSuccess;
}

bool VeskPanes::event(QEvent* inEvent)
{
    if (inEvent->type() == VXPaneEnsureVisibleEvent::kEventType) {
        scrollToTopOf(static_cast<VXPaneEnsureVisibleEvent*>(inEvent)->pane());
        inEvent->accept();
        return true;
    }

    if (inEvent->type() == QEvent::Show) {
        // On construction the container may not be in its final window yet, so the window is
        // looked up again when it is shown.
        watchMainWindow();
        VeskFramePane::updatePaneStates(mLayout);
    } else if (inEvent->type() == QEvent::ChildRemoved) {
        forgetChild(static_cast<QChildEvent*>(inEvent)->child());
    }
    return VeskFramePane::event(inEvent);
}

bool VeskPanes::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    const QEvent::Type type = inEvent->type();
    // This filter sits on the panes and on the window. Drags are followed at the window, where
    // positions are in window coordinates and moves arrive whichever widget is under the cursor.
    if (type == QEvent::DragMove && mPanesMoveable && inWatched == mWindowHandle)
        scrollToFollowDrag(static_cast<QDragMoveEvent*>(inEvent)->position().toPoint());
    else if (type == QEvent::ShowToParent || type == QEvent::HideToParent)
        updatePaneStates();
    return VeskFramePane::eventFilter(inWatched, inEvent);
}

#include "moc_VeskPanes.cpp"
