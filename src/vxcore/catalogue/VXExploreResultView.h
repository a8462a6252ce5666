#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreItems.h>

#include <QHash>

#include <mutex>

/// The items that a query found, in order. Later changes to the catalogue don't alter the list.
class VXCORE_EXPORT VXExploreResultView : public CBaseCore
{
public:
    using Items = std::vector<VXRef<VXExploreBaseItem>>;

    explicit VXExploreResultView(Items inItems = {});

    virtual int count() const;
    /// Hands over one reference to the item.
    virtual VXErrorStatus itemAtCopy(int inIndex, VXExploreBaseItem*& outItem) const;

    /// The JPEG of the list that a camera wrote beside a raw photo of the list: same folder, same name. Invalid when
    /// the key is no raw photo of the list or has no such twin.
    VXExploreKey groupedJpgKeyForRawKey(const VXExploreKey& inKey) const;

private:
    const Items mItems;
    /// Built at the first question, as most lists are never asked.
    mutable std::once_flag mPairsBuilt;
    mutable QHash<VXExploreKey, VXExploreKey> mJpgByRaw;
};
