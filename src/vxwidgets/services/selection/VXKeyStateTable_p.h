#pragma once

#include <vxwidgets/services/selection/IVXSelection.h>

#include <vector>

/// The states of a selection's keys, with constant-time look-up, insertion and removal.
///
/// A general hash map scatters its keys, and spends most of a large Select All waiting for memory. Here the keys lie
/// side by side, and only an index of a few bytes a key is visited at random.
class VXKeyStateTable
{
public:
    /// In no particular order.
    const std::vector<VXSelectionKeyStatePair>& entries() const { return mEntries; }
    EVXSelectionState stateOf(const VXExploreKey& inKey) const;

    /// Both return whether the number of keys has changed.
    bool set(const VXExploreKey& inKey, EVXSelectionState inState);
    bool remove(const VXExploreKey& inKey);

    void reserve(size_t inCount);
    /// Starts fetching the slot where the key belongs, for a loop that will soon look it up.
    void prefetch(const VXExploreKey& inKey) const { __builtin_prefetch(&mSlots[home(quint32(inKey.hash()))]); }
    /// Keeps the memory for the next batch of keys when the last one filled a fair share of it, up to a bound.
    void clear();

private:
    static constexpr quint32 kNoEntry = ~0u;
    static constexpr size_t kFewestSlots = 8;
    static constexpr size_t kEntriesAhead = 16;
    /// An emptied table keeps room for at most this many keys, a little more than a Select All of 100,000 photos takes.
    static constexpr size_t kMostKeptEntries = size_t(1) << 17;

    struct Slot
    {
        bool isFree() const { return entry == kNoEntry; }

        quint32 hash = 0;
        quint32 entry = kNoEntry;
    };

    /// The slot that holds the key, or else the free one where it belongs.
    size_t find(const VXExploreKey& inKey) const;
    /// Where the search for a hash starts: its range is scaled to that of the slots.
    size_t home(quint32 inHash) const { return size_t(quint64(inHash) * mSlots.size() >> 32); }
    size_t after(size_t inPosition) const { return inPosition + 1 == mSlots.size() ? 0 : inPosition + 1; }
    void vacate(size_t inPosition);

    std::vector<VXSelectionKeyStatePair> mEntries;
    /// Probed linearly. At least a third of them are free.
    std::vector<Slot> mSlots = std::vector<Slot>(kFewestSlots);
};
