#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <memory>
#include <vector>

class VeskBrowserController;
class VeskBrowserFlatModel;

/// The keys that a browser's grid had when the list was made, in grid order. It is cheap to make and to copy, and
/// stays usable after the grid has changed.
class VXWIDGETS_EXPORT VeskBrowserGridKeyList
{
public:
    /// The flag has no effect.
    VeskBrowserGridKeyList(VeskBrowserController* inController, bool inFlag);

    /// The number of positions, which includes banners and other items without a key.
    int count() const;
    /// Throws std::out_of_range outside the list.
    VXExploreKey at(int inIndex) const;
    /// count() for a key that is not in the list.
    int indexOf(const VXExploreKey& inKey) const;

    /// The valid keys only.
    std::vector<VXExploreKey> keys() const;
    std::vector<VXExploreKey> constKeys() const { return keys(); }

private:
    std::shared_ptr<const VeskBrowserFlatModel> mItems;
};
