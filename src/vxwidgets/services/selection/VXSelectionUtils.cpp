/*
 * Answers what a list of changes would do to a selection without applying it. Both countChanges()
 * overloads feed the same counting loop and differ only in how they find out whether a key is
 * selected now.
 */
#include <vxwidgets/services/selection/VXSelectionUtils.h>

#include <QSet>

#include <algorithm>

namespace {

using KeyFilter = VXSelectionUtils::KeyFilter;

// inWasSelected must describe the selection before the changes. If A is selected and the list
// selects B and then deselects A, the result is 1 - 1 = 0.
int netChange(const KeyFilter& inWasSelected, const VXSelectionChanges& inChanges, const KeyFilter& inFilter)
{
    // Only the last change to each key counts.
    QSet<VXExploreKey> seen;
    int count = 0;
    for (auto change = inChanges.rbegin(); change != inChanges.rend(); ++change) {
        if (seen.contains(change->key) || !inFilter(change->key))
            continue;
        seen.insert(change->key);
        // Selected and most-selected both count as 1, so promoting a key that is selected already
        // adds 1 - 1 = 0.
        count += int(change->state != kVXNotSelected) - int(inWasSelected(change->key));
    }
    return count;
}

} // namespace

void VXSelectionUtils::countChanges(const std::vector<VXExploreKey>& inSelectedKeys,
                                    const VXSelectionChanges& inChanges, const KeyFilter& inFilter, int& outCount)
{
    // Hashing the keys once avoids a linear search through them for each change, at a cost that
    // grows with the selection.
    const QSet<VXExploreKey> selected(inSelectedKeys.begin(), inSelectedKeys.end());
    outCount = netChange([&](const VXExploreKey& inKey) { return selected.contains(inKey); }, inChanges, inFilter);
}

int VXSelectionUtils::countChanges(const IVXSelection& inSelection, const VXSelectionChanges& inChanges,
                                   const KeyFilter& inFilter)
{
    const auto wasSelected = [&](const VXExploreKey& inKey) {
        return inSelection.selectedState(inKey) != kVXNotSelected;
    };
    return netChange(wasSelected, inChanges, inFilter);
}

VXExploreKey VXSelectionUtils::mostSelected(const VXSelectionChanges& inChanges)
{
    const auto found = std::ranges::find(inChanges, kVXMostSelected, &VXSelectionKeyStatePair::state);
    return found == inChanges.end() ? VXExploreKey() : found->key;
}
