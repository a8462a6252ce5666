// The mouse: hit tests, clicks and hover. All positions are the viewport's.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/controller/VeskGraphicsItems_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>

#include <QGraphicsSceneEvent>
#include <QMouseEvent>

namespace {

// Handed to mClickTimer by doubleClickedItemPosSlot(). The preview is announced by
// clickTimerSlot() when the time is up, not by the double click itself.
constexpr int kDoubleClickDelay = 500;

/// The band in which the cell to the left of a point is looked for.
constexpr int kBandLeft = 10;
constexpr int kBandHeight = 2;

// Climbs the parent chain, starting with the element itself, until it meets a cell. A null
// element, or one with no cell above it, gives null.
BrowserItem* owningCell(QGraphicsItem* inElement)
{
    for (QGraphicsItem* item = inElement; item; item = item->parentItem()) {
        // toGraphicsObject() is null for items that are not QObjects, and qobject_cast passes null
        // through, so such items are simply stepped over.
        if (auto* cell = qobject_cast<BrowserItem*>(item->toGraphicsObject()))
            return cell;
    }
    return nullptr;
}

/// A cell handles the clicks on its own controls and on its reject badge.
bool handlesClick(BrowserItem& inCell, QPointF inScenePosition)
{
    return inCell.ignoreMouseClick(inScenePosition.toPoint()) || inCell.cullRejectHit(inScenePosition);
}

} // namespace

// In the controller's own scene the cells are found directly. When the view shows another scene,
// the hit is a pixmap element and its cell is reached through owningCell(). Callers must expect
// null, as over a gap.
BrowserItem* VeskBrowserController::getItemAtPosition(QPoint inViewPosn) const
{
    const QList<QGraphicsItem*> items = mView->items(inViewPosn);
    return mView->scene() == scene() ? firstOfType<BrowserItem>(items) : owningCell(firstOfType<BItemPixmap>(items));
}

bool VeskBrowserController::dropsTakeTheCellLeftOfThem() const
{
    // A photo grid gives the gaps between its cells and the space after its last one to the folder it shows; the
    // plain and preset grids give them to the cell before.
    return mMode == VKGVMode::Plain || mMode == VKGVMode::Presets;
}

BrowserItem* VeskBrowserController::getItemLeftOfPosition(QPoint inViewPosn) const
{
    // In the other modes only an exact hit counts, so a drop in a gap yields null here.
    if (!dropsTakeTheCellLeftOfThem())
        return getItemAtPosition(inViewPosn);
    if (mView->scene() != scene())
        return nullptr;

    // The band reaches from the left margin to the point, two pixels upwards: for (200, 50) it
    // spans (10, 48) to (200, 50). Near the top edge it is not raised, so y = 2 gives top = 2 and
    // the rectangle never starts above the viewport.
    const int top = inViewPosn.y() > kBandHeight ? inViewPosn.y() - kBandHeight : inViewPosn.y();
    return firstOfType<BrowserItem>(mView->items(QRect(QPoint(kBandLeft, top), inViewPosn), Qt::IntersectsItemShape));
}

// A click on empty space announces an empty key and then clears the selection. A click on a cell
// selects it, unless the cell handles that spot itself or the quick view is showing presets.
void VeskBrowserController::singleClickedItemPosSlot(QPoint inViewPosn)
{
    BrowserItem* cell = getItemAtPosition(inViewPosn);
    clearDragHover();
    mModelUpdateTimer.postpone();

    if (!cell) {
        Q_EMIT itemSelectedSignal({});
        clearBrowserItemSelectionCheckPolicyFirst();
    } else if (!(isQVBMode() && mIsPresetMode) && !handlesClick(*cell, mView->mapToScene(inViewPosn))) {
        selectBrowerItem(cell->getCacheKey());
    }
}

// Only prepares the double click: it settles which key is the last selected one, sets the flag and
// starts the timer. clickTimerSlot() does the rest.
void VeskBrowserController::doubleClickedItemPosSlot(QPoint inViewPosn)
{
    clearDragHover();
    mTooltipTimer.stop();
    BrowserItem* cell = getItemAtPosition(inViewPosn);
    if (!cell)
        return;
    mModelUpdateTimer.postpone();
    if (handlesClick(*cell, mView->mapToScene(inViewPosn)))
        return;

    if (const VXExploreKey key = cell->getCacheKey(); key.isValid()) {
        // A double click inside a multiple selection only changes which key counts as last;
        // outside it, the selection moves to the clicked cell.
        if (isKeySelected(key))
            setLastSelectedKey(key);
        else
            moveSelectionTo(key);
    }
    mDoubleClicked = true;
    mClickTimer.start(kDoubleClickDelay);
}

// The key is read when the timer fires, not when the click came, so a selection change in between
// decides what is opened.
void VeskBrowserController::clickTimerSlot()
{
    const VXExploreKey key = lastSelectedKey();
    if (!key.isSet())
        return;

    // Reads and clears the flag in one step, so the next timeout without a new double click
    // activates the item instead of previewing it.
    if (std::exchange(mDoubleClicked, false)) {
        mClickTimer.stop();
        Q_EMIT doubleClickPreviewSignal(key);
    } else {
        Q_EMIT activateItemSignal(key);
    }
}

void VeskBrowserController::shiftClickedItemPosSlot(QPoint inViewPosn)
{
    mTooltipTimer.stop();
    BrowserItem* cell = getItemAtPosition(inViewPosn);
    if (cell && cell->cullRejectHit(mView->mapToScene(inViewPosn)))
        return;

    const VXExploreKey anchor = lastSelectedKey();
    // Without multiple selection a range makes no sense, so once there is an anchor the click is
    // treated as a plain one.
    if (anchor.isSet() && !isMultiModeSupported()) {
        singleClickedItemPosSlot(inViewPosn);
    } else if (cell) {
        mModelUpdateTimer.postpone();
        setShiftClickedSelection(anchor, cell->getCacheKey());
    }
}

// Selects the cells from the anchor to the clicked one, in the order of the flat model, whichever
// of the two comes first.
void VeskBrowserController::setShiftClickedSelection(const VXExploreKey& inAnchor, const VXExploreKey& inClicked)
{
    // The empty key would match a banner.
    if (!inAnchor.isValid() || !inClicked.isValid())
        return;
    if (!gridKeysContains(inAnchor, true) || !gridKeysContains(inClicked, true))
        return;

    const auto items = flatModel();
    // An anchor at 7 and a click at 3 give first = 3 and last = 7. A key that is not found has a
    // negative index and lands in first, so one test covers both keys. The braced list makes
    // std::minmax return values rather than references to temporaries.
    const auto [first, last] = std::minmax({items->indexOf(inAnchor), items->indexOf(inClicked)});
    if (first < 0)
        return;

    VXSelectionChanges changes;
    for (int index = first; index <= last; ++index) {
        const VXExploreKey key = items->keyAt(index);
        // Cells already selected are left out, so the policy is asked about new ones only: for 3
        // to 7 with the anchor at 7 and 5 already selected, the changes are 3, 4 and 6.
        if (key != inAnchor && isItemSelectable(*items->itemAt(index)) && getSelectedStateByKey(key) != kVXSelected)
            changes.emplaceBack(key, kVXSelected);
    }
    // The range is taken whole or not at all; a refusal leaves the selection as it was.
    if (!changes.isEmpty() && policyAllows(int(changes.size())))
        setSelectionChanges(changes, true);
}

// The selection is settled before rightClickSignal goes out, so its receivers find the clicked
// cell selected. The signal is sent over empty space too.
void VeskBrowserController::rightClickSlot(QPoint inViewPosn)
{
    mTooltipTimer.stop();
    if (BrowserItem* cell = getItemAtPosition(inViewPosn)) {
        mModelUpdateTimer.postpone();
        const VXExploreKey key = cell->getCacheKey();
        if (mIsPresetMode && !isContainer(key)) {
            Q_EMIT rightClickedItemKey(key);
        } else if (key.isValid()) {
            // A right click within the selection keeps it, so that an action can apply to all of
            // it; one outside starts a new selection.
            if (!isKeySelected(key))
                clearSelectedBrowseItems(false);
            selectBrowseItem(key, true, kVXMostSelected);
            cell->update();
        } else {
            // A heading is never selected, so the selection goes as it would for any cell outside it, and those who
            // show it hear so. Its empty key is not for the selection.
            clearSelectedBrowseItems(true);
        }
    }
    Q_EMIT rightClickSignal(inViewPosn);
}

// Adds the cell to the selection without clearing the rest, and unlike rightClickSlot() sends no
// right-click signal.
void VeskBrowserController::shiftRightClickSlot(QPoint inViewPosn)
{
    mTooltipTimer.stop();
    if (const BrowserItem* cell = getItemAtPosition(inViewPosn)) {
        mModelUpdateTimer.postpone();
        if (const VXExploreKey key = cell->getCacheKey(); key.isValid())
            selectBrowseItem(key, true, kVXMostSelected);
    }
}

void VeskBrowserController::mouseMoveSlot(QMouseEvent* inMouseEvent)
{
    const QPoint position = inMouseEvent->position().toPoint();
    endHoversAwayFrom(mView->mapToScene(position));
    // Each move starts the timer again, so the hover is announced only after the pointer has
    // rested for the interval set in initTimers(). A held button means a drag or a press, and
    // cancels it.
    if (mHoverEnabled && inMouseEvent->buttons() == Qt::NoButton) {
        mHoverPosition = position;
        mHoverItemTimer.start();
    } else {
        mHoverItemTimer.stop();
    }

    const auto [pixmap, positionInPixmap] = getPixMapAtPosition(position);
    if (const BrowserItem* cell = owningCell(pixmap); cell && cell->getCacheKey() == mostSelectedKey())
        Q_EMIT mouseOverBrowsePixMap(cell->getCacheKey(), positionInPixmap);
}

/// A cell that was scrolled under the pointer is hovered without the graphics scene's knowledge, and would stay so.
void VeskBrowserController::endHoversAwayFrom(std::optional<QPointF> inScenePosition)
{
    for (BrowserItem* cell : usedCells()) {
        // No position means that the pointer has left the view, so no cell counts as being under
        // it.
        const bool isUnderPointer = inScenePosition && cell->geometry().contains(*inScenePosition);
        // While an item holds the mouse, as during a press, the hover state is left alone.
        if (cell->hovering() && !isUnderPointer && !mGraphicsScene->mouseGrabberItem()) {
            QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
            mGraphicsScene->sendEvent(cell, &leave);
        }
    }
}

void VeskBrowserController::onHoverItemTimerSlot()
{
    // The cell is looked up when the timer fires, so if the grid has scrolled since, the cell now
    // at that position is announced.
    if (const BrowserItem* cell = getItemAtPosition(mHoverPosition))
        Q_EMIT hoverItemSignal(cell->getCacheKey());
}

VXExploreKey VeskBrowserController::hoverItemKey() const
{
    const BrowserItem* cell = getItemAtPosition(mHoverPosition);
    return cell ? cell->getCacheKey() : VXExploreKey();
}

void VeskBrowserController::setEnableHoverItem(bool inState)
{
    mHoverEnabled = inState;
    if (!inState) {
        // A hover that is already waiting would otherwise still be announced after the switch.
        mHoverItemTimer.stop();
        mHoverPosition = {};
    }
}

void VeskBrowserController::enterSlot(QEnterEvent*)
{
    if (mHoverEnabled)
        Q_EMIT enterBrowserSignal();
}

void VeskBrowserController::leaveSlot(QEvent*)
{
    // The cells' own hover state is ended even if hover signals are switched off.
    endHoversAwayFrom(std::nullopt);
    if (mHoverEnabled) {
        mHoverItemTimer.stop();
        Q_EMIT leaveBrowserSignal();
    }
}
