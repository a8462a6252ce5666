#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreItems.h>

/// The items that a query found, in order. Later changes to the catalogue don't alter the list.
class VXCORE_EXPORT VXExploreResultView : public CBaseCore
{
public:
    using Items = std::vector<VXRef<VXExploreBaseItem>>;

    explicit VXExploreResultView(Items inItems = {});

    virtual int count() const;
    /// Hands over one reference to the item.
    virtual VXErrorStatus itemAtCopy(int inIndex, VXExploreBaseItem*& outItem) const;

private:
    const Items mItems;
};
