// Reading the selection, and asking the iterator what a gesture would change.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/services/selection/VXSelectionUtils.h>
#include <vxwidgets/services/selection/VxBasicSelectionIteratorForControllers.h>

// The key is only checked for validity, not looked up: any valid key gets the same selection,
// whether it is selected or not.
const IVXSelection* VeskBrowserController::getConstSelection(const VXExploreKey& inKey) const
{
    return inKey.isValid() ? mSelection.get() : nullptr;
}

// Null when the controller has no selection. The readers below then answer as for an empty one:
// not selected, a count of 0, an unset key or an empty list.
const IVXSelection* VeskBrowserController::getConstSelection() const
{
    return mSelection.get();
}

IVXSelection* VeskBrowserController::getSelection(const VXExploreKey& inKey)
{
    return inKey.isValid() ? mSelection.get() : nullptr;
}

IVXSelection* VeskBrowserController::getSelection()
{
    return mSelection.get();
}

EVXSelectionState VeskBrowserController::getSelectedStateByKey(const VXExploreKey& inKey) const
{
    const IVXSelection* selection = getConstSelection();
    return selection ? selection->selectedState(inKey) : kVXNotSelected;
}

// The most-selected item counts as selected too, since any state but kVXNotSelected will do.
bool VeskBrowserController::isKeySelected(const VXExploreKey& inKey) const
{
    return getSelectedStateByKey(inKey) != kVXNotSelected;
}

int VeskBrowserController::browserSelectionCount()
{
    IVXSelection* selection = getSelection();
    return selection ? selection->countOfSelected() : 0;
}

VXExploreKey VeskBrowserController::mostSelectedKey()
{
    return getCurrentItemKey();
}

VXExploreKey VeskBrowserController::getCurrentItemKey() const
{
    const IVXSelection* selection = getConstSelection();
    return selection ? selection->mostSelectedKey() : VXExploreKey();
}

VXExploreKey VeskBrowserController::lastSelectedKey()
{
    IVXSelection* selection = getSelection();
    return selection ? selection->lastSelectedKey() : VXExploreKey();
}

void VeskBrowserController::setLastSelectedKey(const VXExploreKey& inKey)
{
    if (IVXSelection* selection = getSelection())
        selection->setLastSelectedKey(inKey, senderID());
}

void VeskBrowserController::clearLastSelectedKey()
{
    if (IVXSelection* selection = getSelection())
        selection->clearLastSelectedKey(senderID());
}

std::vector<VXExploreKey> VeskBrowserController::selectionKeys()
{
    std::vector<VXExploreKey> selected;
    if (const IVXSelection* selection = getSelection())
        selection->selectedKeys(selected);
    return selected;
}

// Splits the selection into its leading key and the others. With A, B and C selected and B
// leading, it gives B and a list of A and C, so a caller that needs the whole selection has to put
// the two together.
void VeskBrowserController::selectionKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys)
{
    // Both are cleared first, so that without a selection the caller gets empty results and not
    // what the variables held before.
    outMostSelectedKey.clear();
    outKeys.clear();
    if (const IVXSelection* selection = getSelection())
        selection->selectedKeys(outMostSelectedKey, outKeys);
    if (outMostSelectedKey.isValid())
        std::erase(outKeys, outMostSelectedKey);
}

// Gives the whole selection as key and state pairs, the form that setSelectionChanges takes. The
// leading key stays in the list here and is told apart by its state. A missing selection is logged
// as an error, unlike in the other readers.
VXSelectionChanges VeskBrowserController::getBrowserSelection()
{
    const IVXSelection* selection = getSelection();
    if (!selection) {
        logIfError(kVXErrorNotFound);
        return {};
    }

    VXExploreKey mostSelected;
    std::vector<VXExploreKey> selected;
    selection->selectedKeys(mostSelected, selected);
    VXSelectionChanges pairs;
    pairs.reserve(std::ssize(selected));
    for (const VXExploreKey& key : selected)
        pairs.emplaceBack(key, key == mostSelected ? kVXMostSelected : kVXSelected);
    return pairs;
}

// The selected keys without the containers, so it can be empty although browserSelectionCount is
// not 0.
std::vector<VXExploreKey> VeskBrowserController::getCurrentItemList()
{
    std::vector<VXExploreKey> selected = selectionKeys();
    std::erase_if(selected, [this](const VXExploreKey& inKey) { return isContainer(inKey); });
    return selected;
}

// There is no grouping at this level: a key's group is the key alone, and
// allSelectedAndGroupedKeys is therefore just the selection.
std::vector<VXExploreKey> VeskBrowserController::allGroupedKeysForPrimaryKey(const VXExploreKey& inKey)
{
    return {inKey};
}

std::vector<VXExploreKey> VeskBrowserController::allSelectedAndGroupedKeys()
{
    return selectionKeys();
}

// mSelectionIterator is used without a test here and in the find methods below, so it has to be
// set before any of them is called. The selection is handed to it even when it is null.
bool VeskBrowserController::isSelectionValid(IVXSelection* inSelection) const
{
    return mSelectionIterator->isSelectionValid(inSelection);
}

// One key to a line, each with a line break after it, and empty text when nothing is selected.
QString VeskBrowserController::showSelection()
{
    QString text;
    for (const VXExploreKey& key : selectionKeys())
        text += key.show() + u'\n';
    return text;
}

bool VeskBrowserController::selectable(const VXExploreKey& inKey) const
{
    return canSelectContainers() || !isContainer(inKey);
}

// The item's own flag, a valid key and the controller's rule on containers all have to agree.
bool VeskBrowserController::isItemSelectable(const VeskBrowserModelItem& inItem) const
{
    const VXExploreKey key = inItem.key();
    return inItem.isSelectable() && key.isValid() && selectable(key);
}

// An explicit setting wins over the mode. Only with Multimode::ByMode does the mode decide, and
// then Presets allows several items just while mIsPresetMode is off.
bool VeskBrowserController::isMultiModeSupported() const
{
    if (mMultimode != Multimode::ByMode)
        return mMultimode == Multimode::On;
    return mMode == VKGVMode::Photos || (mMode == VKGVMode::Presets && !mIsPresetMode);
}

bool VeskBrowserController::policyAllows(int inAddedCount) const
{
    return !mSelectionChangePolicy || mSelectionChangePolicy(inAddedCount);
}

// Asks the policy about a list before it is applied, and changes nothing itself. Without a
// selection or a policy everything is allowed.
bool VeskBrowserController::canChangeSelection(const VXSelectionChanges& inChanges)
{
    const IVXSelection* selection = getSelection();
    if (!selection || !mSelectionChangePolicy)
        return true;

    // Only keys that belong to this grid and aren't containers count, so a change that touches
    // nothing else is allowed without asking the policy.
    const auto counts = [this](const VXExploreKey& inKey) {
        return gridKeysContains(inKey, true) && !isContainer(inKey);
    };
    const int addedCount = VXSelectionUtils::countChanges(*selection, inChanges, counts);
    return addedCount == 0 || policyAllows(addedCount);
}

// False only if the list restates the current selection exactly. With A leading and B selected,
// the list A leading, B selected gives false. A alone gives true, as 2 keys are selected and 1 is
// named, and so does B leading, as its state differs.
bool VeskBrowserController::needToChangeBrowseItemSelection(const VXSelectionChanges& inChanges) const
{
    const IVXSelection* selection = getConstSelection();
    if (!selection)
        return false;

    // Nearly every list is settled by its first pair, without a look at the rest of a large selection.
    const VXExploreKey mostSelected = selection->mostSelectedKey();
    QSet<VXExploreKey> restated;
    for (const auto& [key, state] : inChanges) {
        // A pair with kVXNotSelected never counts as restated, so a list that deselects anything
        // always needs to be applied.
        const bool isRestated = selection->selectedState(key) != kVXNotSelected
                                && state == (key == mostSelected ? kVXMostSelected : kVXSelected);
        if (!isRestated || restated.contains(key))
            return true;
        restated.insert(key);
    }

    std::vector<VXExploreKey> selected;
    selection->selectedKeys(selected);
    // Here each listed key is selected and named once, so equal counts mean equal sets. An empty
    // list therefore asks for a change unless nothing is selected.
    return std::ssize(selected) != restated.size();
}

// This and the next three only hand back a list of changes. The caller applies it, with
// setSelectionChanges for instance, and an empty list means there is nothing to do.
VXSelectionChanges VeskBrowserController::findSelectFromSelection(const VXSelectionKeyStatePair& inPair)
{
    return mSelectionIterator->findSelectFromSelection(getSelection(), inPair);
}

VXSelectionChanges VeskBrowserController::findDeselectFromSelection(const VXExploreKey& inKey)
{
    return mSelectionIterator->findDeselectFromSelection(getSelection(), inKey);
}

VXSelectionChanges VeskBrowserController::findNextFromSelection()
{
    return mSelectionIterator->findNextFromSelection(getSelection());
}

VXSelectionChanges VeskBrowserController::findPrevFromSelection()
{
    return mSelectionIterator->findPrevFromSelection(getSelection());
}

bool VeskBrowserController::findUpFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges)
{
    return findUpDownFromSelection(inKey, outChanges);
}

bool VeskBrowserController::findDownFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges)
{
    return findUpDownFromSelection(inKey, outChanges);
}

// Up and down share this one search. The iterator gets no direction, only the key, so the caller's
// choice of key has to carry it.
bool VeskBrowserController::findUpDownFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges)
{
    return mSelectionIterator->findUpDownFromSelection(getSelection(), inKey, outChanges);
}

void VeskBrowserController::activateBrowserItem(const VXExploreKey& inKey)
{
    if (inKey.isSet())
        Q_EMIT activateItemSignal(inKey);
}

void VeskBrowserController::emitSelectionChanged()
{
    Q_EMIT browseItemSelectionChanged();
}
