// The keyboard: scrolling, and moving or extending the selection. Every move starts from the last-selected key.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Asks the application rather than a key event, because the arrow handlers are called without one.
bool isHeld(Qt::KeyboardModifier inModifier)
{
    return QGuiApplication::keyboardModifiers().testFlag(inModifier);
}

// An empty list gives a default value, which is an unset key or a null pointer. Callers test for
// that instead of checking the list.
template <typename List>
typename List::value_type firstOf(const List& inList)
{
    return inList.empty() ? typename List::value_type() : inList.front();
}

} // namespace

void VeskBrowserController::keyPressed(QKeyEvent* inEvent)
{
    // Comes before the override, so that the presses it consumes put off the model update as well.
    mModelUpdateTimer.postpone();
    if (mKeyOverride && mKeyOverride(inEvent))
        return;

    QScrollBar* bar = scrollbar();
    // The first four keys only scroll and leave the selection alone. The arrows change the
    // selection and scroll just as far as showing the new item needs. Other keys have no effect
    // here.
    switch (inEvent->key()) {
    case Qt::Key_Home:
        return bar->setValue(bar->minimum());
    case Qt::Key_End:
        return bar->setValue(bar->maximum());
    case Qt::Key_PageUp:
        return bar->triggerAction(QScrollBar::SliderPageStepSub);
    case Qt::Key_PageDown:
        return bar->triggerAction(QScrollBar::SliderPageStepAdd);
    case Qt::Key_Left:
        return handleLeftArrowKeyDown();
    case Qt::Key_Right:
        return handleRightArrowKeyDown();
    case Qt::Key_Up:
        return handleUpArrowKeyDown();
    case Qt::Key_Down:
        return handleDownArrowKeyDown();
    }
}

void VeskBrowserController::handleLeftArrowKeyDown()
{
    selectPrevWithKeyboardModifiers(true);
}

void VeskBrowserController::handleRightArrowKeyDown()
{
    selectNextWithKeyboardModifiers(true);
}

void VeskBrowserController::handleUpArrowKeyDown()
{
    stepByRow(Direction::Backward);
}

void VeskBrowserController::handleDownArrowKeyDown()
{
    stepByRow(Direction::Forward);
}

bool VeskBrowserController::selectNextBrowseItem()
{
    // Ignores the modifiers, so a Shift key that happens to be held can't turn this step into an
    // extension.
    return selectNextWithKeyboardModifiers(false);
}

bool VeskBrowserController::selectPreviousBrowseItem()
{
    return selectPrevWithKeyboardModifiers(false);
}

bool VeskBrowserController::selectNextWithKeyboardModifiers(bool inUseModifiers)
{
    const VXExploreKey anchor = lastSelectedKey();
    // With Ctrl held on a container, the key opens it instead of stepping, provided that it is the
    // only item selected. With several selected, nothing happens.
    if (!inUseModifiers || !isHeld(Qt::ControlModifier) || !isContainer(anchor))
        stepByItem(Direction::Forward, inUseModifiers && isHeld(Qt::ShiftModifier));
    else if (browserSelectionCount() == 1)
        Q_EMIT folderOpenedSignal(anchor);
    // Says nothing of whether the selection moved: it is true at the end of the grid too.
    return true;
}

bool VeskBrowserController::selectPrevWithKeyboardModifiers(bool inUseModifiers)
{
    stepByItem(Direction::Backward, inUseModifiers && isHeld(Qt::ShiftModifier));
    return true;
}

void VeskBrowserController::stepByItem(Direction inDirection, bool inExtend)
{
    const VXExploreKey anchor = lastSelectedKey();
    // Without an anchor there is nothing to step from, so the key press only makes the initial
    // selection.
    if (!anchor.isSet())
        return setInitialSelection();
    if (sceneEmpty())
        return;

    const VXExploreKey toShow = inExtend ? extendByItem(anchor, inDirection) : moveByItem(anchor, inDirection);
    // An unset key means that the step found nowhere to go. The view then stays where it is and
    // the host is not told of an activation.
    if (toShow.isSet()) {
        ensureItemVisible(toShow);
        activateAnchor();
    }
}

// Tries a move inside the present selection first, and only then selects the neighbour in the
// grid. With neither, a step forward still returns the most selected key, so that it is scrolled
// into view, while a step backward returns an unset key.
VXExploreKey VeskBrowserController::moveByItem(const VXExploreKey& inAnchor, Direction inDirection)
{
    const bool isForward = inDirection == Direction::Forward;
    if (const auto within = isForward ? findNextFromSelection() : findPrevFromSelection(); !within.isEmpty())
        setSelectionChanges(within, true);
    else if (const VXExploreKey neighbour = firstOf(selectableKeysFrom(inAnchor, inDirection, 1)); neighbour.isSet())
        moveSelectionTo(neighbour);
    else if (!isForward)
        return {};
    return mostSelectedKey();
}

VXExploreKey VeskBrowserController::extendByItem(const VXExploreKey& inAnchor, Direction inDirection)
{
    if (!policyAllows(1))
        return {};

    VXExploreKey key = inAnchor;
    // The anchor may have been deselected since. Extending then starts from the outermost selected
    // key on the side it moves towards.
    if (!isKeySelected(key)) {
        if (const std::vector<VXExploreKey> selected = sortedSelectionKeys(); !selected.empty())
            key = inDirection == Direction::Forward ? selected.back() : selected.front();
    }

    const auto items = flatModel();
    const int step = int(inDirection);
    const int start = items->indexOf(key);
    // Passes over items that are selected already or can't be, so repeated presses keep growing
    // the selection. From index 4, with 5 selected and 6 not selectable, 7 is added. A null item
    // marks either end of the grid. The test of start matters because a step forward from -1 would
    // begin at item 0.
    for (int index = start + step; start >= 0 && items->itemAt(index); index += step) {
        key = items->keyAt(index);
        if (isItemSelectable(*items->itemAt(index)) && !isKeySelected(key)) {
            extendSelectionTo(key);
            return key;
        }
    }
    return {};
}

void VeskBrowserController::stepByRow(Direction inDirection)
{
    const VXExploreKey anchor = lastSelectedKey();
    if (!anchor.isSet()) {
        setInitialSelection();
        return ensureItemVisible(lastSelectedKey());
    }

    const bool isForward = inDirection == Direction::Forward;
    // On the outermost row the key does nothing at all, so the anchor is not activated again.
    if (isForward ? isOnLastRow(anchor) : isOnFirstRow(anchor))
        return;

    // One row on is as many selectable items as there are columns. With 5 columns, going down from
    // index 7 gives 8 to 12, and 12 lies directly below. If 10 is not selectable, the list runs to
    // 13 and the move ends there.
    const std::vector<VXExploreKey> passed = selectableKeysFrom(anchor, inDirection, getNumColumns());
    if (!passed.empty()) {
        const bool extends = isHeld(Qt::ShiftModifier);
        ensureItemVisible(extends ? extendByRow(passed, inDirection) : moveByRow(passed.back(), inDirection));
    }
    if (isForward || !passed.empty())
        activateAnchor();
}

VXExploreKey VeskBrowserController::moveByRow(const VXExploreKey& inTarget, Direction inDirection)
{
    VXSelectionChanges within;
    // False means that there is no move to make: the selection stays as it is and its last key is
    // shown.
    if (!findUpDownFromSelection(inTarget, within))
        return lastSelectedKey();

    if (!within.isEmpty()) {
        setSelectionChanges(within, true);
    } else {
        moveSelectionTo(inTarget);
        // Only a downward move to a new item asks for its metadata.
        if (inDirection == Direction::Forward)
            requestMetaDataInfo(inTarget);
    }
    return lastSelectedKey();
}

// Skips ahead while the whole row is selected, so each press with Shift adds something new. With 4
// columns and 4 to 7 selected, a row of 4 to 7 is exchanged for 8 to 11. A row with fewer selected
// keys than columns ends the search, and its keys are all added.
VXExploreKey VeskBrowserController::extendByRow(std::vector<VXExploreKey> inRow, Direction inDirection)
{
    const auto isSelected = [this](const VXExploreKey& inKey) { return isKeySelected(inKey); };
    const int columns = getNumColumns();
    // Bounded, for a key that is in the grid twice leads back to its first place.
    for (int rowsLeft = itemCount(); rowsLeft > 0 && std::ranges::count_if(inRow, isSelected) >= columns; --rowsLeft)
        inRow = selectableKeysFrom(inRow.back(), inDirection, columns);
    // The search ran off the grid, so there is nothing to add.
    if (inRow.empty())
        return {};

    for (const VXExploreKey& key : inRow)
        extendSelectionTo(key);
    return inDirection == Direction::Forward ? inRow.back() : inRow.front();
}

void VeskBrowserController::extendSelectionTo(const VXExploreKey& inKey)
{
    selectBrowseItem(inKey, true, kVXSelected);
    scheduleBrowserItemUpdate(inKey);
}

// Reads the anchor afresh, since the step just made may have changed it. Containers are left out,
// so stepping onto a folder does not activate it.
void VeskBrowserController::activateAnchor()
{
    if (const VXExploreKey anchor = lastSelectedKey(); hostFollowsSelection() && !isContainer(anchor))
        Q_EMIT activateItemSignal(anchor);
}

// Counted over the whole grid rather than the cells on screen: a view only one row high would otherwise have every item
// on the first and the last row, and the arrows would not move.
bool VeskBrowserController::isOnFirstRow(const VXExploreKey& inKey) const
{
    // With a single row, each item is on both the first and the last row. gridKeysContains also
    // accepts a stack member that is represented only by its stack.
    if (itemCount() <= getNumColumns())
        return gridKeysContains(inKey, true);
    const int index = indexOfGridKey(inKey);
    return index >= 0 && index < getNumColumns();
}

bool VeskBrowserController::isOnLastRow(const VXExploreKey& inKey) const
{
    if (itemCount() <= getNumColumns())
        return gridKeysContains(inKey, true);
    const int index = indexOfGridKey(inKey);
    // Counts back from the last item, even if the last row isn't full. With 10 items in 4 columns
    // this holds for 6 to 9: 6 and 7 are in the row above, but have nothing beneath them.
    return index >= 0 && index >= itemCount() - getNumColumns();
}

// Lists the nearest key first, in either direction, and leaves out inKey itself. Fewer than
// inCount keys come back where the grid ends, and none if inKey is not in it.
std::vector<VXExploreKey> VeskBrowserController::selectableKeysFrom(const VXExploreKey& inKey, Direction inDirection,
                                                                    int inCount) const
{
    const auto items = flatModel();
    const int start = items->indexOf(inKey);
    if (start < 0)
        return {};

    const int step = int(inDirection);
    std::vector<VXExploreKey> found;
    for (int index = start + step; items->itemAt(index) && std::ssize(found) < inCount; index += step) {
        if (isItemSelectable(*items->itemAt(index)))
            found.push_back(items->keyAt(index));
    }
    return found;
}

std::vector<VXExploreKey> VeskBrowserController::nextSelectableItemKeys(const VXExploreKey& inKey, int inCount) const
{
    return selectableKeysFrom(inKey, Direction::Forward, inCount);
}

std::vector<VXExploreKey> VeskBrowserController::previousSelectableItemKeys(const VXExploreKey& inKey,
                                                                            int inCount) const
{
    return selectableKeysFrom(inKey, Direction::Backward, inCount);
}

VXExploreKey VeskBrowserController::nextSelectableItemKey() const
{
    const VXExploreKey current = getCurrentItemKey();
    return current.isValid() ? firstOf(nextSelectableItemKeys(current, 1)) : VXExploreKey();
}

VXExploreKey VeskBrowserController::previousSelectableItemKey() const
{
    const VXExploreKey current = getCurrentItemKey();
    return current.isValid() ? firstOf(previousSelectableItemKeys(current, 1)) : VXExploreKey();
}

// Searches the cells in use rather than the grid, so an item without a cell is not found.
// selectableKeysFrom covers the whole grid.
QList<BrowserItem*> VeskBrowserController::selectableCellsFrom(const VXExploreKey& inKey, Direction inDirection,
                                                               int inCount) const
{
    const std::vector<BrowserItem*> cells = usedCells();
    const auto start = std::ranges::find(cells, inKey, &BrowserItem::getCacheKey);
    if (!inKey.isValid() || start == cells.end())
        return {};

    const int step = int(inDirection);
    QList<BrowserItem*> found;
    // The index is a signed difference, so stepping back from 0 gives -1 and ends the loop.
    for (auto index = start - cells.begin() + step; index >= 0 && index < std::ssize(cells) && found.size() < inCount;
         index += step) {
        if (const VXExploreKey key = cells[index]->getCacheKey(); key.isValid() && selectable(key))
            found.append(cells[index]);
    }
    return found;
}

QList<BrowserItem*> VeskBrowserController::nextSelectableItem(const VXExploreKey& inKey, int inCount) const
{
    return selectableCellsFrom(inKey, Direction::Forward, inCount);
}

QList<BrowserItem*> VeskBrowserController::previousSelectableItem(const VXExploreKey& inKey, int inCount) const
{
    return selectableCellsFrom(inKey, Direction::Backward, inCount);
}

BrowserItem* VeskBrowserController::nextSelectableItem() const
{
    return firstOf(nextSelectableItem(getCurrentItemKey(), 1));
}

BrowserItem* VeskBrowserController::previousSelectableItem() const
{
    return firstOf(previousSelectableItem(getCurrentItemKey(), 1));
}

bool VeskBrowserController::hasNextBrowseItem()
{
    // Based on the cells in use, so false can also mean that the next item has no cell yet.
    return nextSelectableItem() != nullptr;
}

bool VeskBrowserController::hasPreviousBrowseItem()
{
    return previousSelectableItem() != nullptr;
}
