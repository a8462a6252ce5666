// Changing the selection, showing that on the cells and telling the host.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/services/selection/VXSelectionUtils.h>

#include <QGuiApplication>

#include <algorithm>
#include <unordered_set>

namespace {

using KeySet = std::unordered_set<VXExploreKey>;

// Callers pass the result of a lookup by key untested, and an item without a cell gives null. Only
// the most-selected state sets the badge flag, so a plain selected cell and a deselected one get
// the same call.
void showState(BrowserItem* ioCell, EVXSelectionState inState)
{
    if (!ioCell)
        return;
    ioCell->updateBadges(inState == kVXMostSelected);
    ioCell->update();
}

/// The item that takes over from the one at the index: the next that stays, or else the nearest before it.
VXExploreKey successorOf(const VeskBrowserFlatModel& inItems, int inIndex, const KeySet& inRemoved, bool inPhotosOnly)
{
    // A key that is itself being removed can't take over, nor can an entry without a valid key.
    const auto stays = [&](const VXExploreKey& inKey) { return inKey.isValid() && !inRemoved.contains(inKey); };
    // In a list A, B, C, D with B and C removed and the index at B, the search finds D. With D
    // removed as well, it turns back and finds A.
    for (int index = inIndex + 1; index < inItems.count(); ++index) {
        const VXExploreKey key = inItems.keyAt(index);
        if (stays(key) && (!inPhotosOnly || VXExploreService::isPhotoAnalog(key.itemType())))
            return key;
    }
    for (int index = inIndex - 1; index >= 0; --index) {
        if (const VXExploreKey key = inItems.keyAt(index); stays(key))
            return key;
    }
    return {};
}

} // namespace

// Decides whether requestMetaDataInfo sends anything. In the other modes that call does nothing.
bool VeskBrowserController::hostFollowsSelection() const
{
    return mMode == VKGVMode::Plain || mMode == VKGVMode::Presets;
}

void VeskBrowserController::requestMetaDataInfo(const VXExploreKey& inKey)
{
    if (hostFollowsSelection())
        Q_EMIT updateMetaDataInfo(inKey);
}

// With single selection, adding is possible only while nothing is selected.
// setBrowserItemSelectedByKeyNoEmit then refuses a second item instead of replacing the first.
bool VeskBrowserController::canAddToSelection()
{
    return isMultiModeSupported() || browserSelectionCount() == 0;
}

// Applies a list in one go, shows it on the cells and emits a single signal. A list that changes
// nothing is dropped without a signal. The policy isn't asked here, so callers that need its
// consent call canChangeSelection first. The second argument has no effect.
void VeskBrowserController::setSelectionChanges(const VXSelectionChanges& inChanges, bool)
{
    IVXSelection* selection = getSelection();
    if (!selection || inChanges.isEmpty() || !needToChangeBrowseItemSelection(inChanges))
        return;

    // Done before the cells and the signal, so that whoever reacts to either reads the new
    // selection.
    selection->select(inChanges, senderID(), true);

    // The list may name every photo of a large folder, and only a few of them have a cell.
    QHash<VXExploreKey, BrowserItem*> cells;
    for (BrowserItem* cell : usedCells())
        cells.insert(cell->getCacheKey(), cell);
    for (const auto& [key, state] : inChanges) {
        if (BrowserItem* cell = cells.value(key)) {
            cell->updateBadges(state == kVXMostSelected);
            scheduleBrowserItemUpdate(key);
        }
    }
    Q_EMIT browseItemSelectionChanged();
}

void VeskBrowserController::clearAndSetBrowserSelection(const VXSelectionChanges& inChanges)
{
    // Cleared silently, so that listeners hear of the change once, from setSelectionChanges, and
    // don't see the empty state in between.
    clearSelectedBrowseItems(false);
    setSelectionChanges(inChanges, true);
}

void VeskBrowserController::moveSelectionTo(const VXExploreKey& inKey)
{
    if (const auto changes = findSelectFromSelection({inKey, kVXMostSelected}); !changes.isEmpty())
        setSelectionChanges(changes, true);
}

// Emits no browseItemSelectionChanged, which is left to the caller. The selection is used without
// a test, so the caller must have made sure that there is one.
void VeskBrowserController::selectOneByOne(const VXSelectionChanges& inChanges)
{
    for (const auto& [key, state] : inChanges) {
        getSelection()->select(key, state, senderID(), true);
        showState(getItemByKey(key), state);
    }
}

// Tells whether anything changed, which setBrowserItemSelectedByKey uses to decide on the signal.
// Deselecting goes its own way before canAddToSelection is asked, so it works with single
// selection too.
bool VeskBrowserController::setBrowserItemSelectedByKeyNoEmit(const VXExploreKey& inKey, EVXSelectionState inState)
{
    const IVXSelection* selection = getSelection();
    if (!selection)
        return false;
    if (inState == kVXNotSelected)
        return deselectBrowseItem(inKey, false);
    if (!canAddToSelection() || selection->selectedState(inKey) == inState)
        return false;

    const VXSelectionChanges changes = findSelectFromSelection({inKey, inState});
    selectOneByOne(changes);
    return !changes.isEmpty();
}

bool VeskBrowserController::setBrowserItemSelectedByKey(const VXExploreKey& inKey, EVXSelectionState inState)
{
    const bool changed = setBrowserItemSelectedByKeyNoEmit(inKey, inState);
    if (changed)
        Q_EMIT browseItemSelectionChanged();
    // Sent even if the selection stayed as it was, so selecting the same item again asks for its
    // data once more.
    requestMetaDataInfo(inKey);
    return changed;
}

bool VeskBrowserController::selectBrowseItem(const VXExploreKey& inKey, bool inEmit, EVXSelectionState inState)
{
    return inEmit ? setBrowserItemSelectedByKey(inKey, inState) : setBrowserItemSelectedByKeyNoEmit(inKey, inState);
}

bool VeskBrowserController::selectBrowseItems(const std::vector<VXExploreKey>& inKeys, bool inEmit,
                                              EVXSelectionState inState)
{
    bool changedLast = false;
    for (const VXExploreKey& key : inKeys)
        changedLast = selectBrowseItem(key, inEmit, inState);
    if (changedLast)
        Q_EMIT browseItemSelectionChanged();
    // With inEmit, each key above has already asked for its own data, so this request comes last
    // and leaves the first key as the one asked for.
    if (!inKeys.empty())
        requestMetaDataInfo(inKeys.front());
    return changedLast;
}

// Returns -1 if there is no model or it knows no key for the path, and 0 otherwise, even when the
// selection stayed as it was.
int VeskBrowserController::setBrowserItemSelectedByPath(const VXQtPath& inPath, EVXSelectionState inSelection,
                                                        bool inUpdate, bool inEmit)
{
    const VXExploreKey key = mModel ? mModel->getObjectIDByPath(inPath) : VXExploreKey();
    if (!key.isSet())
        return -1;

    selectBrowseItem(key, inEmit, inSelection);
    if (BrowserItem* cell = inUpdate ? getItemByKey(key) : nullptr)
        cell->update();
    return 0;
}

int VeskBrowserController::setBrowserItemsSelectedByPath(const QList<VXQtPath>& inPaths, EVXSelectionState inSelection,
                                                         bool inUpdate)
{
    int lastResult = 0;
    // Each path is selected silently, and one signal after the loop covers the whole list.
    for (const VXQtPath& path : inPaths)
        lastResult = setBrowserItemSelectedByPath(path, inSelection, inUpdate, false);
    if (!inPaths.isEmpty())
        Q_EMIT browseItemSelectionChanged();
    return lastResult;
}

void VeskBrowserController::selectBrowerItem(const VXExploreKey& newSelection)
{
    if (!newSelection.isValid())
        return;

    // The argument may be a cell's key, and the host may answer the signal by scrolling.
    const VXExploreKey key = newSelection;
    Q_EMIT itemSelectedSignal(key);

    // A plain click makes the item the most selected. With several items allowed, any modifier key
    // held and something selected already, it toggles the item instead: a selected one is
    // deselected, another is added without taking the lead. All this is read after the signal,
    // whose receivers may have changed the selection.
    EVXSelectionState state = kVXMostSelected;
    if (isMultiModeSupported() && QGuiApplication::keyboardModifiers() && browserSelectionCount() > 0)
        state = isKeySelected(key) ? kVXNotSelected : kVXSelected;

    const VXSelectionChanges changes = findSelectFromSelection({key, state});
    // The policy has to be asked before the change, because setSelectionChanges doesn't ask it.
    if (!changes.isEmpty() && canChangeSelection(changes))
        setSelectionChanges(changes, true);
}

// The result says whether the item is selected afterwards, not whether anything changed: false
// after deselecting, and also when the item could not be added.
bool VeskBrowserController::browserItemInvertSelection(const VXExploreKey& inKey)
{
    IVXSelection* selection = getSelection();
    if (!selection)
        return false;

    if (selection->selectedState(inKey) != kVXNotSelected) {
        selection->deselect(inKey, senderID());
        showState(getItemByKey(inKey), kVXNotSelected);
        Q_EMIT browseItemSelectionChanged();
        return false;
    }
    if (!canAddToSelection())
        return false;

    VXSelectionChanges changes = findSelectFromSelection({inKey, kVXMostSelected});
    // If the iterator proposes nothing, the item is still selected, on its own and as the most
    // selected.
    if (changes.isEmpty())
        changes.emplaceBack(inKey, kVXMostSelected);
    selectOneByOne(changes);
    return true;
}

void VeskBrowserController::setInitialSelection()
{
    if (const VXExploreKey first = firstKeyOnScreen(); first.isValid())
        moveSelectionTo(first);
}

// False only without a scene. An empty grid or a refusal by the policy gives true with the
// selection left as it was.
bool VeskBrowserController::selectAllBrowseItems()
{
    if (!controllerScene())
        return false;

    VXExploreKey mostSelected = mostSelectedKey();
    const auto items = flatModel();
    VXSelectionChanges changes;
    changes.reserve(items->keyCount());
    for (const VeskBrowserModelItem* item : items->items()) {
        // The current leading item keeps its role if it is in the grid.
        if (const VXExploreKey key = item->key(); key.isValid() && item->isSelectable())
            changes.emplaceBack(key, key == mostSelected ? kVXMostSelected : kVXSelected);
    }
    if (changes.isEmpty() || !canChangeSelection(changes))
        return true;

    // A shared selection may be led by a photo of another folder, which is about to be deselected.
    if (!VXSelectionUtils::mostSelected(changes).isSet()) {
        changes.first().state = kVXMostSelected;
        // Kept in step with the list, since this is the key that is scrolled to below.
        mostSelected = changes.first().key;
    }
    // Reached only with the policy's consent, because the old selection is cleared first and isn't
    // restored.
    clearAndSetBrowserSelection(changes);
    ensureItemVisible(mostSelected);
    return true;
}

// Emits no browseItemSelectionChanged itself. inNotify only goes to the selection, so callers that
// want the signal send it.
bool VeskBrowserController::deselectBrowseItem(const VXExploreKey& inKey, bool inNotify)
{
    IVXSelection* selection = getSelection();
    if (!selection)
        return false;
    // With nothing selected, the last selected key is dropped as well, although the method then
    // returns false.
    if (selection->countOfSelected() == 0)
        selection->clearLastSelectedKey(senderID());
    if (selection->selectedState(inKey) == kVXNotSelected)
        return false;

    const VXSelectionChanges changes = findDeselectFromSelection(inKey);
    if (changes.isEmpty())
        return false;
    selection->select(changes, senderID(), inNotify);
    // The list may name more than the given key, as another item can take over the lead, so every
    // key in it is shown anew.
    for (const auto& [key, state] : changes)
        showState(getItemByKey(key), state);
    return true;
}

void VeskBrowserController::deselectMostSelected()
{
    if (const VXExploreKey key = mostSelectedKey(); key.isSet())
        deselectBrowseItem(key, true);
}

bool VeskBrowserController::clearSelectedBrowseItems(bool inEmit)
{
    IVXSelection* selection = getSelection();
    if (!selection)
        return true;

    // Gathered before clearing, since afterwards no cell would count as selected and none would be
    // redrawn.
    std::vector<BrowserItem*> cells = usedCells();
    std::erase_if(
        cells, [&](BrowserItem* inCell) { return selection->selectedState(inCell->getCacheKey()) == kVXNotSelected; });
    selection->clearAll(senderID());
    selection->clearLastSelectedKey(senderID());
    for (BrowserItem* cell : cells)
        showState(cell, kVXNotSelected);

    if (inEmit) {
        requestMetaDataInfo({});
        Q_EMIT browseItemSelectionChanged();
    }
    return true;
}

void VeskBrowserController::clearBrowserItemSelectionCheckPolicyFirst()
{
    // The whole selection is written out as deselections just to ask the policy. If it refuses,
    // nothing is cleared.
    VXSelectionChanges changes;
    for (const VXExploreKey& key : selectionKeys())
        changes.emplaceBack(key, kVXNotSelected);
    if (canChangeSelection(changes))
        clearSelectedBrowseItems(true);
}

// Keeps a selection alive when items go. The first removed key must still be in the flat model,
// for its index there is where the search for a successor starts, so this has to run before the
// model drops it.
void VeskBrowserController::advanceSelectionAfterItemRemoval(const std::vector<VXExploreKey>& inRemovedKeys,
                                                             bool inPhotosOnly)
{
    if (inRemovedKeys.empty())
        return;

    const KeySet removed(inRemovedKeys.begin(), inRemovedKeys.end());
    // What remains in this list is both selected and about to be removed.
    std::vector<VXExploreKey> leaving = selectionKeys();
    std::erase_if(leaving, [&](const VXExploreKey& inKey) { return !removed.contains(inKey); });

    if (leaving.size() > 1) {
        // The most-selected key goes last, or it would hand its role from one leaving key to the next.
        std::ranges::partition(leaving, std::bind_front(std::not_equal_to(), mostSelectedKey()));
        // Done silently, as one signal follows further down, when the outcome is known.
        for (const VXExploreKey& key : leaving)
            deselectBrowseItem(key, false);
        // With A, B and C selected and A and B removed, C is left to lead, and no successor is
        // needed.
        if (const VXExploreKey remaining = mostSelectedKey(); remaining.isValid()) {
            ensureItemVisible(remaining);
            Q_EMIT browseItemSelectionChanged();
            return;
        }
    }

    // From here on at most one leaving key is still selected: several have been deselected above,
    // a single one has not.
    const auto items = flatModel();
    const int index = items->indexOf(inRemovedKeys.front());
    const VXExploreKey successor = index >= 0 ? successorOf(*items, index, removed, inPhotosOnly) : VXExploreKey();
    if (successor.isValid()) {
        VXSelectionChanges changes = findSelectFromSelection({successor, kVXMostSelected});
        // A successor that is selected already only takes the lead, which alone would leave the removed key selected.
        if (leaving.size() == 1 && isKeySelected(successor))
            changes.emplaceBack(leaving.front(), kVXNotSelected);
        setSelectionChanges(changes, true);
        requestMetaDataInfo(successor);
        ensureItemVisible(successor);
    } else if (!leaving.empty()) {
        // Without a successor, a single leaving key still has to be deselected. Several are gone
        // already, so only the signal is left to send.
        if (leaving.size() == 1)
            deselectBrowseItem(leaving.front(), false);
        Q_EMIT browseItemSelectionChanged();
    }
}
