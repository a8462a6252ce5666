#pragma once

#include <vxwidgets/services/selection/IVXSelection.h>

#include <vector>

/// Lets code outside a browser step through and change its selection, as the host's Next Photo and Select All commands
/// do. An operation that the browser doesn't offer answers false.
class VXWIDGETS_EXPORT IVxSelectionIteratorForClient : public virtual CBaseCore
{
public:
    virtual bool selectNextBrowseItem() { return false; }
    virtual bool selectPreviousBrowseItem() { return false; }
    virtual bool hasNextBrowseItem() { return false; }
    virtual bool hasPreviousBrowseItem() { return false; }

    virtual bool selectBrowseItem(const VXExploreKey&, bool /*inEmit*/, EVXSelectionState) { return false; }
    virtual bool selectBrowseItems(const std::vector<VXExploreKey>&, bool /*inEmit*/, EVXSelectionState)
    {
        return false;
    }
    virtual bool selectAllBrowseItems() { return false; }
    virtual bool deselectBrowseItem(const VXExploreKey&, bool /*inNotify*/) { return false; }
    virtual bool clearSelectedBrowseItems(bool /*inEmit*/) { return false; }
};
