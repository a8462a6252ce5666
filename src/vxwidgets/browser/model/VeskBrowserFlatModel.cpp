/*
 * Turns a finished list of items into a snapshot that holds a reference to each of them, and
 * answers look-ups by key from an open-addressed hash table that is built once, at the first such
 * question.
 */
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>

#include <bit>

namespace {

constexpr int kFreeSlot = -1;

bool isIrregular(const VeskBrowserModelItem& inItem)
{
    int height = 0;
    return inItem.columns() == VeskBrowserModelItem::kSpanAllColumns || inItem.getPreferredHeight(height);
}

} // namespace

VeskBrowserFlatModel::VeskBrowserFlatModel(std::vector<VeskBrowserModelItem*> inItems, quint64 inRevision)
    : mItems(std::move(inItems))
    , mRevision(inRevision)
{
    mReferences.reserve(mItems.size());
    for (int index = 0; index < count(); ++index) {
        VeskBrowserModelItem* item = mItems[index];
        mReferences.emplace_back(item);
        if (item->mKey.isValid())
            ++mKeyCount;
        if (isIrregular(*item))
            mIrregularIndices.push_back(index);
    }
}

VeskBrowserModelItem* VeskBrowserFlatModel::itemAt(int inIndex) const
{
    return inIndex >= 0 && inIndex < count() ? mItems[inIndex] : nullptr;
}

VXExploreKey VeskBrowserFlatModel::keyAt(int inIndex) const
{
    const VeskBrowserModelItem* item = itemAt(inIndex);
    return item ? item->key() : VXExploreKey();
}

int VeskBrowserFlatModel::indexOf(const VXExploreKey& inKey) const
{
    std::call_once(mIndexBuilt, [this] {
        // There are more than twice as many slots as items, so a free one always ends the probing
        // in slotFor(). The power of two lets a mask stand in for a modulo: 3 items give 8 slots,
        // 4 give 16.
        mSlots.assign(std::bit_ceil(2 * mItems.size() + 1), kFreeSlot);
        // Backwards, so that the first of several equal keys is the one that stays.
        for (int index = count() - 1; index >= 0; --index)
            slotFor(mItems[index]->mKey) = index;
    });
    // A missing key ends at a free slot, whose -1 is then the answer.
    return slotFor(inKey);
}

int& VeskBrowserFlatModel::slotFor(const VXExploreKey& inKey) const
{
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = inKey.hash() & mask;
    // Linear probing that wraps round: with 8 slots, slot 7 is followed by 0.
    while (mSlots[slot] != kFreeSlot && mItems[mSlots[slot]]->mKey != inKey)
        slot = (slot + 1) & mask;
    return mSlots[slot];
}
