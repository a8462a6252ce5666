#include <vxwidgets/services/selection/VXKeyStateTable_p.h>

#include <algorithm>
#include <utility>

EVXSelectionState VXKeyStateTable::stateOf(const VXExploreKey& inKey) const
{
    const Slot& slot = mSlots[find(inKey)];
    return slot.isFree() ? kVXNotSelected : mEntries[slot.entry].state;
}

bool VXKeyStateTable::set(const VXExploreKey& inKey, EVXSelectionState inState)
{
    reserve(mEntries.size() + 1);
    Slot& slot = mSlots[find(inKey)];
    if (!slot.isFree()) {
        mEntries[slot.entry].state = inState;
        return false;
    }
    slot = {quint32(inKey.hash()), quint32(mEntries.size())};
    // Copying a key is an atomic operation, which waits for every store before it: the lines that the next entries
    // go to are claimed ahead, so that it doesn't wait for them.
    if (mEntries.size() + kEntriesAhead < mEntries.capacity())
        __builtin_prefetch(mEntries.data() + mEntries.size() + kEntriesAhead, 1);
    mEntries.emplace_back(inKey, inState);
    return true;
}

bool VXKeyStateTable::remove(const VXExploreKey& inKey)
{
    const size_t position = find(inKey);
    if (mSlots[position].isFree())
        return false;

    // The last entry fills the gap.
    const quint32 entry = mSlots[position].entry;
    mSlots[find(mEntries.back().key)].entry = entry;
    std::swap(mEntries[entry], mEntries.back());
    mEntries.pop_back();
    vacate(position);
    return true;
}

void VXKeyStateTable::clear()
{
    // A selection filled and emptied again and again, as by Select All, would otherwise take fresh memory from the
    // system for every batch and fault it in page by page, which costs more than storing the keys. Memory that the keys
    // used only a small part of, or that a huge batch took, goes back at once.
    if (mEntries.capacity() > kMostKeptEntries || mEntries.size() < mEntries.capacity() / 4) {
        *this = {};
        return;
    }
    mEntries.clear();
    std::ranges::fill(mSlots, Slot{});
}

void VXKeyStateTable::reserve(size_t inCount)
{
    const size_t needed = inCount + inCount / 2 + 1;
    if (needed <= mSlots.size())
        return;

    const size_t size = std::max(needed, 2 * mSlots.size());
    for (const Slot& slot : std::exchange(mSlots, std::vector<Slot>(size))) {
        if (slot.isFree())
            continue;
        size_t position = home(slot.hash);
        while (!mSlots[position].isFree())
            position = after(position);
        mSlots[position] = slot;
    }
    mEntries.reserve(size * 2 / 3 + 1);
}

size_t VXKeyStateTable::find(const VXExploreKey& inKey) const
{
    const auto hash = quint32(inKey.hash());
    for (size_t position = home(hash);; position = after(position)) {
        const Slot& slot = mSlots[position];
        if (slot.isFree() || (slot.hash == hash && mEntries[slot.entry].key == inKey))
            return position;
    }
}

void VXKeyStateTable::vacate(size_t inPosition)
{
    // A search stops at a free slot, so whatever had to probe past this one moves up.
    const auto distance = [this](size_t inFrom, size_t inTo) {
        return (inTo + mSlots.size() - inFrom) % mSlots.size();
    };
    size_t gap = inPosition;
    for (size_t next = after(gap); !mSlots[next].isFree(); next = after(next)) {
        if (distance(home(mSlots[next].hash), next) >= distance(gap, next))
            mSlots[std::exchange(gap, next)] = mSlots[next];
    }
    mSlots[gap] = {};
}
