#pragma once

#include <vxwidgets/browser/model/VeskBrowserModelItem.h>

#include <mutex>
#include <vector>

/// The visible items of a scene in display order, as they were at one revision. Ask the scene for it whenever you need
/// it: it is built once per revision, and every query takes constant time. It keeps its items alive, so it is safe to
/// go on walking it after a signal has changed the scene.
class VXWIDGETS_EXPORT VeskBrowserFlatModel
{
public:
    /// An empty list, to stand in for a missing scene.
    VeskBrowserFlatModel() = default;
    VeskBrowserFlatModel(std::vector<VeskBrowserModelItem*> inItems, quint64 inRevision);

    /// The VeskBrowserControllerScene::revision() that this list shows.
    quint64 revision() const { return mRevision; }

    const std::vector<VeskBrowserModelItem*>& items() const { return mItems; }
    int count() const { return int(mItems.size()); }
    /// Null outside the list.
    VeskBrowserModelItem* itemAt(int inIndex) const;
    /// An empty key outside the list.
    VXExploreKey keyAt(int inIndex) const;

    /// The number of items with a valid key.
    int keyCount() const { return mKeyCount; }
    /// The position of the first item with the key, or -1. The first call builds the index.
    int indexOf(const VXExploreKey& inKey) const;

    /// The ascending positions of the items that take a whole row or have a height of their own. All cells between two
    /// of them are alike, so rows can be worked out run by run, without a look at the items.
    const std::vector<int>& irregularIndices() const { return mIrregularIndices; }

private:
    /// The slot that holds the key's position, or the free one that would.
    int& slotFor(const VXExploreKey& inKey) const;

    std::vector<VeskBrowserModelItem*> mItems;
    std::vector<VXRef<VeskBrowserModelItem>> mReferences;
    std::vector<int> mIrregularIndices;
    quint64 mRevision = 0;
    int mKeyCount = 0;
    mutable std::once_flag mIndexBuilt;
    /// Positions, hashed by their items' keys. Without copies of the keys it fills much faster than a QHash.
    mutable std::vector<int> mSlots;
};
