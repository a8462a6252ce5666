#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/services/selection/IVXSelection.h>

#include <algorithm>
#include <span>
#include <vector>

/// The states of a selection's keys, with constant-time look-up, insertion and removal.
///
/// A general hash map scatters its keys, and spends most of a large Select All waiting for memory. Here the keys lie
/// side by side, and only an index of a few bytes a key is visited at random.
///
/// Exported for the tests alone.
class VXWIDGETS_EXPORT VXKeyStateTable
{
public:
    /// In no particular order.
    const VXSelectionChanges& entries()
    {
        if (!mGone.empty())
            ownEntries();
        return mEntries;
    }
    size_t count() const { return heldCount() - mGone.size(); }
    EVXSelectionState stateOf(const VXExploreKey& inKey) const;

    /// Each returns whether the number of keys has changed.
    bool set(const VXExploreKey& inKey, EVXSelectionState inState);
    /// As set() of each pair in turn, for a batch whose states are all kVXMostSelected or kVXSelected.
    bool setAll(std::span<const VXSelectionKeyStatePair> inPairs);
    /// Into an empty table, a batch as setAll() takes, and whose keys don't repeat, goes in by sharing the list rather
    /// than by copying each key, which is an atomic operation: a Select All costs a third less. Answers whether it
    /// did; it changes nothing when it doesn't. The keys that leave the batch again, as one that a click takes out of
    /// a Select All, are only noted as gone: the list is copied at the first other change, or when the entries are
    /// asked for, into the room that the table kept from before.
    bool adopt(const VXSelectionChanges& inPairs);
    bool remove(const VXExploreKey& inKey);

    void reserve(size_t inCount)
    {
        if (slotsFor(inCount) > mSlots.size())
            grow(inCount);
    }
    /// How many keys the table holds before it takes more memory.
    size_t capacity() const { return size_t(std::max(mEntries.capacity(), mSpare.capacity())); }
    /// Keeps the memory for the next batch of keys when the keys held filled a fair share of it; otherwise keeps only
    /// room for as many as were held. Either way the room left is at most four times what was held, however large.
    void clear();

private:
    static constexpr quint32 kNoEntry = ~0u;
    static constexpr size_t kFewestSlots = 8;

    struct Slot
    {
        bool isFree() const { return entry == kNoEntry; }

        quint32 hash = 0;
        quint32 entry = kNoEntry;
    };

    static size_t slotsFor(size_t inCount) { return 2 * inCount + 1; }
    static size_t roomIn(size_t inSlots) { return (inSlots - 1) / 2; }
    void grow(size_t inCount);

    /// The slot that holds the key, or else the free one where it belongs. inKeyOf gives the key of an entry.
    template <typename KeyOf>
    size_t find(const VXExploreKey& inKey, quint32 inHash, KeyOf inKeyOf) const;
    size_t find(const VXExploreKey& inKey) const;
    /// Where the search for a hash starts: its range is scaled to that of the slots.
    size_t home(quint32 inHash) const { return size_t(quint64(inHash) * mSlots.size() >> 32); }
    size_t after(size_t inPosition) const { return inPosition + 1 == mSlots.size() ? 0 : inPosition + 1; }
    void vacate(size_t inPosition);

    size_t heldCount() const { return size_t(mEntries.size()); }
    /// Makes the entries the table's own before they change, should they still be a caller's list, and takes out those
    /// that are gone.
    void ownEntries();
    void copyEntries();

    VXSelectionChanges mEntries;
    /// While the entries are a caller's list, the table's own room, empty, for the copy that a change makes.
    VXSelectionChanges mSpare;
    /// While the entries are a caller's list, the places of those that have left it. No slot names them.
    std::vector<quint32> mGone;
    /// Probed linearly. At least half of them are free.
    std::vector<Slot> mSlots = std::vector<Slot>(kFewestSlots);
};
