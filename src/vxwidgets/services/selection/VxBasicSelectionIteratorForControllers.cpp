/*
 * Turns gestures such as stepping, clicking and deselecting into lists of key and state pairs.
 * Each method reads the current states and the most-selected key, then names just the keys whose
 * state should differ. Steps pass through findStep(), which looks for the next selectable key by
 * way of the adjacent-key function or, failing that, the ordered keys. Deselecting the
 * most-selected key builds on such a step. The answers hold only for the selection as it was read,
 * so a list should be applied before the selection changes again.
 */
#include <vxwidgets/services/selection/VxBasicSelectionIteratorForControllers.h>

#include <vxcore/base/VXLog.h>

#include <algorithm>

namespace {

// The key is checked first, so an invalid key counts as a bad argument even when the selection is
// missing too.
VXErrorStatus checkArguments(const IVXSelection* inSelection, const VXExploreKey& inKey)
{
    if (!inKey.isValid())
        return kVXErrorBadArgument;
    return inSelection ? kVXSuccess : kVXErrorNotFound;
}

void appendDeselectAll(const IVXSelection& inSelection, VXSelectionChanges& ioChanges)
{
    std::vector<VXExploreKey> keys;
    inSelection.selectedKeys(keys);
    ioChanges.reserve(ioChanges.size() + std::ssize(keys));
    for (VXExploreKey& key : keys)
        ioChanges.emplaceBack(std::move(key), kVXNotSelected);
}

} // namespace

// Without a function the list is empty, and a step that depends on it then finds no neighbour and
// changes nothing.
std::vector<VXExploreKey> IVxSelectionIteratorForControllers::orderedKeys(IVXSelection* inSelection)
{
    return mOrderedKeysFunction ? mOrderedKeysFunction(inSelection) : std::vector<VXExploreKey>();
}

bool IVxSelectionIteratorForControllers::canSelect(const VXExploreKey& inKey)
{
    return !mCanSelectFunction || mCanSelectFunction(inKey);
}

VXExploreKey IVxSelectionIteratorForControllers::mostSelectedKeyOf(IVXSelection* inSelection)
{
    return inSelection ? inSelection->mostSelectedKey() : VXExploreKey();
}

VXSelectionChanges VxBasicSelectionIteratorForControllers::findNextFromSelection(IVXSelection* inSelection)
{
    return findStep(inSelection, 1);
}

VXSelectionChanges VxBasicSelectionIteratorForControllers::findPrevFromSelection(IVXSelection* inSelection)
{
    return findStep(inSelection, -1);
}

// Up and down share one answer because the caller has already worked out the key that the move
// lands on, so the direction no longer matters.
bool VxBasicSelectionIteratorForControllers::findUpFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                                                 VXSelectionChanges& outChanges)
{
    return findUpDownFromSelection(inSelection, inKey, outChanges);
}

bool VxBasicSelectionIteratorForControllers::findDownFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                                                   VXSelectionChanges& outChanges)
{
    return findUpDownFromSelection(inSelection, inKey, outChanges);
}

bool VxBasicSelectionIteratorForControllers::findUpDownFromSelection(IVXSelection* inSelection,
                                                                     const VXExploreKey& inKey,
                                                                     VXSelectionChanges& outChanges)
{
    outChanges.clear();
    // True with an empty list means that the move is dealt with and nothing changes. There is no
    // role to pass on with fewer than two selected keys.
    if (!inKey.isValid() || !inSelection || inSelection->countOfSelected() < 2)
        return true;
    // This also turns away the key that is most-selected already, so the list below cannot name
    // one key in both roles. With A most-selected and B selected, landing on B gives A selected, B
    // most-selected.
    if (inSelection->selectedState(inKey) != kVXSelected)
        return false;

    // Demoting a most-selected key that is not there would select the empty key.
    if (const VXExploreKey mostSelected = mostSelectedKeyOf(inSelection); mostSelected.isValid())
        outChanges.emplaceBack(mostSelected, kVXSelected);
    outChanges.emplaceBack(inKey, kVXMostSelected);
    return true;
}

VXSelectionChanges
VxBasicSelectionIteratorForControllers::findSelectFromSelection(IVXSelection* inSelection,
                                                                const VXSelectionKeyStatePair& inPair)
{
    const auto& [key, wantedState] = inPair;
    // An invalid key is not passed on but falls through to the argument check, which reports it.
    if (key.isValid() && wantedState == kVXNotSelected)
        return findDeselectFromSelection(inSelection, key);
    if (logIfError(checkArguments(inSelection, key)) != kVXSuccess)
        return {};

    const VXExploreKey mostSelected = mostSelectedKeyOf(inSelection);
    // Makes the key most-selected and gives the former holder, if it is another key, the state
    // passed in.
    const auto promoteOver = [&](EVXSelectionState inStateOfFormer) {
        VXSelectionChanges changes{{key, kVXMostSelected}};
        if (mostSelected.isValid() && mostSelected != key)
            changes.emplaceBack(mostSelected, inStateOfFormer);
        return changes;
    };

    // The first key of a selection becomes most-selected even if only kVXSelected was asked for,
    // as otherwise there would be keys without a most-selected one.
    if (inSelection->countOfSelected() == 0)
        return promoteOver(kVXNotSelected);
    // For a key that is already selected the wanted state no longer matters: a selected key is
    // promoted, and the most-selected one yields an empty list.
    if (const EVXSelectionState state = inSelection->selectedState(key); state != kVXNotSelected)
        return state == kVXSelected ? promoteOver(kVXSelected) : VXSelectionChanges();
    if (wantedState != kVXMostSelected)
        return {{key, kVXSelected}};

    VXSelectionChanges changes{{key, kVXMostSelected}};
    // The key is known to be unselected here, so the appended deselections cannot undo its
    // promotion. With A and B selected and C wanted as most-selected, the list promotes C and
    // deselects A and B.
    if (mostSelected.isValid())
        appendDeselectAll(*inSelection, changes);
    return changes;
}

VXSelectionChanges VxBasicSelectionIteratorForControllers::findDeselectFromSelection(IVXSelection* inSelection,
                                                                                     const VXExploreKey& inKey)
{
    if (logIfError(checkArguments(inSelection, inKey)) != kVXSuccess)
        return {};
    if (inSelection->selectedState(inKey) == kVXNotSelected)
        return {};
    // Only the most-selected key of a multiple selection needs a successor; any other key can
    // simply go.
    if (inSelection->countOfSelected() < 2 || inKey != mostSelectedKeyOf(inSelection))
        return {{inKey, kVXNotSelected}};

    // The step promotes the neighbour and demotes inKey to selected, and that demotion is then
    // turned into a deselection. With A most-selected and B next, the list becomes B
    // most-selected, A not selected. If no neighbour can take the role, the step is empty and
    // inKey stays as it is.
    VXSelectionChanges changes = findNextFromSelection(inSelection);
    const auto demoted = std::ranges::find(changes, inKey, &VXSelectionKeyStatePair::key);
    if (demoted != changes.end() && demoted->state == kVXSelected)
        demoted->state = kVXNotSelected;
    return changes;
}

// An empty selection without a most-selected key is valid, since both sides are then false. A null
// selection is not.
bool VxBasicSelectionIteratorForControllers::isSelectionValid(IVXSelection* inSelection)
{
    return inSelection && mostSelectedKeyOf(inSelection).isValid() == (inSelection->countOfSelected() > 0);
}

VXSelectionChanges VxBasicSelectionIteratorForControllers::findStep(IVXSelection* inSelection, int inStep)
{
    if (!inSelection)
        return {};
    const VXExploreKey from = mostSelectedKeyOf(inSelection);
    if (!from.isValid())
        return {};
    const VXExploreKey to = selectableNeighbour(inSelection, from, inStep);
    if (!to.isSet())
        return {};
    // The former key stays in the selection and loses only its role.
    return {{to, kVXMostSelected}, {from, kVXSelected}};
}

VXExploreKey VxBasicSelectionIteratorForControllers::selectableNeighbour(IVXSelection* inSelection,
                                                                         const VXExploreKey& inKey, int inStep)
{
    if (!mAdjacentKeyFunction)
        return selectableInOrderedKeys(inSelection, inKey, inStep);

    VXExploreKey candidate = inKey;
    // Bounded by the number of other selected keys, so the walk ends even if the function never
    // leads back to inKey. With four keys selected it asks at most three times, and with one it
    // does not ask at all.
    for (int others = inSelection->countOfSelected() - 1; others > 0; --others) {
        candidate = mAdjacentKeyFunction(inSelection, candidate, inStep);
        // The fallback starts over from inKey, not from the last candidate, so it may ask
        // canSelect() again about keys that were refused.
        if (!candidate.isSet())
            return selectableInOrderedKeys(inSelection, inKey, inStep);
        if (candidate == inKey)
            break;
        if (canSelect(candidate))
            return candidate;
    }
    return {};
}

VXExploreKey VxBasicSelectionIteratorForControllers::selectableInOrderedKeys(IVXSelection* inSelection,
                                                                             const VXExploreKey& inKey, int inStep)
{
    const std::vector<VXExploreKey> keys = orderedKeys(inSelection);
    const std::ptrdiff_t count = std::ssize(keys);

    // From a key that is not on display, the search enters at the near end.
    std::ptrdiff_t position = std::ranges::find(keys, inKey) - keys.begin();
    // A failed search leaves the position at count. Going forward, -1 makes the first step land on
    // 0; going backward, count itself leads to count - 1.
    if (position == count && inStep > 0)
        position = -1;

    for (std::ptrdiff_t others = count - 1; others > 0; --others) {
        // Adding count keeps the left side of the remainder from going negative. Of four keys, a
        // step back from position 0 gives (0 - 1 + 4) % 4 = 3. An empty list never gets here, so
        // there is no division by zero.
        position = (position + inStep + count) % count;
        if (canSelect(keys[position]))
            return keys[position];
    }
    return {};
}
