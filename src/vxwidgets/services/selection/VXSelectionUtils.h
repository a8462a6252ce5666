#pragma once

#include <vxwidgets/services/selection/IVXSelection.h>

#include <functional>

/// Questions about a list of changes that has not been applied yet.
class VXWIDGETS_EXPORT VXSelectionUtils
{
public:
    using KeyFilter = std::function<bool(const VXExploreKey&)>;

    /// By how many the selected keys that pass the filter would grow; negative when they would shrink.
    static void countChanges(const std::vector<VXExploreKey>& inSelectedKeys, const VXSelectionChanges& inChanges,
                             const KeyFilter& inFilter, int& outCount);
    /// The same, at a cost that depends only on the number of changes.
    static int countChanges(const IVXSelection& inSelection, const VXSelectionChanges& inChanges,
                            const KeyFilter& inFilter);

    /// The first key that the changes make most-selected, or the empty key.
    static VXExploreKey mostSelected(const VXSelectionChanges& inChanges);
};
