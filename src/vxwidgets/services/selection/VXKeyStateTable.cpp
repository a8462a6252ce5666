#include <vxwidgets/services/selection/VXKeyStateTable_p.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

EVXSelectionState VXKeyStateTable::stateOf(const VXExploreKey& inKey) const
{
    const Slot& slot = mSlots[find(inKey)];
    return slot.isFree() ? kVXNotSelected : mEntries.at(slot.entry).state;
}

bool VXKeyStateTable::set(const VXExploreKey& inKey, EVXSelectionState inState)
{
    ownEntries();
    reserve(heldCount() + 1);
    Slot& slot = mSlots[find(inKey)];
    if (!slot.isFree()) {
        mEntries[slot.entry].state = inState;
        return false;
    }
    slot = {quint32(inKey.hash()), quint32(heldCount())};
    mEntries.emplace_back(inKey, inState);
    return true;
}

bool VXKeyStateTable::setAll(std::span<const VXSelectionKeyStatePair> inPairs)
{
    ownEntries();
    reserve(heldCount() + inPairs.size());
    mEntries.reserve(qsizetype(heldCount() + inPairs.size()));
    const size_t before = heldCount();

    // Copying a key is an atomic operation, which holds up every load after it until the stores before it are done.
    // Copied as soon as it is found new, each key would wait for the look-up of the one before: instead a run of keys
    // is looked up first, the look-ups overlapping, and only then are its new keys copied in, one after the other.
    // Within a run, a new key's slot names a place in the run's list until it is copied.
    struct Pending
    {
        const VXExploreKey* key;
        EVXSelectionState state;
    };
    constexpr size_t kRun = 16;
    std::array<Pending, kRun> pending;
    const auto keyOf = [&](quint32 inEntry) -> const VXExploreKey& {
        return inEntry < heldCount() ? mEntries.at(inEntry).key : *pending[inEntry - heldCount()].key;
    };

    // The look-ups of a run wait for memory only once: the slots of its keys, and the places of its entries, are
    // fetched together before, and the values of the keys two runs on, where their hashes lie, meanwhile.
    const size_t count = inPairs.size();
    std::array<quint32, kRun> hashes;
    for (size_t first = 0; first < count; first += kRun) {
        const size_t end = std::min(first + kRun, count);
        for (size_t index = first; index < end; ++index) {
            if (index + 2 * kRun < count)
                inPairs[index + 2 * kRun].key.prefetch();
            const auto hash = quint32(inPairs[index].key.hash());
            hashes[index - first] = hash;
            __builtin_prefetch(&mSlots[home(hash)]);
            __builtin_prefetch(mEntries.data() + heldCount() + (index - first), 1);
        }

        size_t added = 0;
        for (size_t index = first; index < end; ++index) {
            const auto& [key, state] = inPairs[index];
            const quint32 hash = hashes[index - first];
            Slot& slot = mSlots[find(key, hash, keyOf)];
            if (slot.isFree()) {
                slot = {hash, quint32(heldCount() + added)};
                pending[added++] = {&key, state};
            } else if (slot.entry < heldCount()) {
                mEntries[slot.entry].state = state;
            } else {
                pending[slot.entry - heldCount()].state = state;
            }
        }
        // Mostly every key of the run is new, and the run goes in as it stands.
        if (added == end - first) {
            for (const VXSelectionKeyStatePair& pair : inPairs.subspan(first, end - first))
                mEntries.emplace_back(pair);
            continue;
        }
        for (const auto& [key, state] : std::span(pending).first(added))
            mEntries.emplace_back(*key, state);
    }
    return heldCount() != before;
}

bool VXKeyStateTable::adopt(const VXSelectionChanges& inPairs)
{
    if (!mEntries.isEmpty() || inPairs.isEmpty())
        return false;
    const size_t size = size_t(inPairs.size());
    reserve(size);
    // Looked up in runs, as setAll() does; each new key's slot names its place in the batch, which becomes its entry.
    constexpr size_t kRun = 16;
    std::array<quint32, kRun> hashes;
    const auto keyOf = [&](quint32 inEntry) -> const VXExploreKey& { return inPairs.at(inEntry).key; };
    for (size_t first = 0; first < size; first += kRun) {
        const size_t end = std::min(first + kRun, size);
        for (size_t index = first; index < end; ++index) {
            if (index + 2 * kRun < size)
                inPairs.at(qsizetype(index + 2 * kRun)).key.prefetch();
            const auto hash = quint32(inPairs.at(qsizetype(index)).key.hash());
            hashes[index - first] = hash;
            __builtin_prefetch(&mSlots[home(hash)]);
        }
        for (size_t index = first; index < end; ++index) {
            const quint32 hash = hashes[index - first];
            Slot& slot = mSlots[find(inPairs.at(qsizetype(index)).key, hash, keyOf)];
            if (!slot.isFree()) {
                std::ranges::fill(mSlots, Slot{});
                return false;
            }
            slot = {hash, quint32(index)};
        }
    }
    // The table's own list is empty, but keeps its room for the copy that the first change makes.
    if (mEntries.isDetached())
        mSpare = std::exchange(mEntries, inPairs);
    else
        mEntries = inPairs;
    return true;
}

bool VXKeyStateTable::remove(const VXExploreKey& inKey)
{
    size_t position = find(inKey);
    if (mSlots[position].isFree())
        return false;

    if (!mEntries.isDetached()) {
        mGone.push_back(mSlots[position].entry);
        vacate(position);
        return true;
    }
    // Those that left while the list was shared leave for good first, which moves entries.
    if (!mGone.empty()) {
        ownEntries();
        position = find(inKey);
    }
    // The last entry fills the gap.
    const quint32 entry = mSlots[position].entry;
    mSlots[find(std::as_const(mEntries).back().key)].entry = entry;
    std::swap(mEntries[entry], mEntries.back());
    mEntries.pop_back();
    vacate(position);
    return true;
}

void VXKeyStateTable::clear()
{
    // A selection filled and emptied again and again, as by Select All, would otherwise take fresh memory from the
    // system for every batch and fault it in page by page, which costs more than storing the keys. What is kept
    // follows what the table held: the room that a larger batch earlier, or keys that left again, made goes back.
    const size_t held = count();
    // A list shared with the caller is the caller's: clearing it in place would take memory for an empty copy. The
    // table's own room takes its place.
    if (!mEntries.isDetached())
        mEntries = std::exchange(mSpare, {});
    mGone = {};
    if (held < capacity() / 4 && mSlots.size() > kFewestSlots) {
        *this = {};
        reserve(held);
        return;
    }
    mEntries.clear();
    std::ranges::fill(mSlots, Slot{});
}

void VXKeyStateTable::ownEntries()
{
    if (!mEntries.isDetached())
        copyEntries();
    // From the last place to the first, so that the last entry, which fills a gap, has never left.
    std::ranges::sort(mGone, std::greater<>());
    for (const quint32 gone : std::exchange(mGone, {})) {
        if (gone + 1 != heldCount()) {
            mSlots[find(std::as_const(mEntries).back().key)].entry = gone;
            std::swap(mEntries[gone], mEntries.back());
        }
        mEntries.pop_back();
    }
}

void VXKeyStateTable::copyEntries()
{
    // Copied as QList copies, each key's count would be fetched from memory only when it is raised, one after the
    // other; fetched some keys ahead, the counts come in while the keys before them are copied.
    VXSelectionChanges own = std::exchange(mSpare, {});
    own.reserve(qsizetype(std::max(heldCount(), roomIn(mSlots.size()))));
    constexpr qsizetype kRun = 16;
    const VXSelectionKeyStatePair* const shared = std::as_const(mEntries).constData();
    const qsizetype count = mEntries.size();
    own.resize(count);
    VXSelectionKeyStatePair* const copy = own.data();
    for (qsizetype first = 0; first < count; first += kRun) {
        const qsizetype end = std::min(first + kRun, count);
        for (qsizetype ahead = first + kRun; ahead < std::min(end + kRun, count); ++ahead)
            shared[ahead].key.prefetch();
        std::copy(shared + first, shared + end, copy + first);
    }
    mEntries = std::move(own);
}

void VXKeyStateTable::grow(size_t inCount)
{
    const size_t size = std::max(slotsFor(inCount), 2 * mSlots.size());
    for (const Slot& slot : std::exchange(mSlots, std::vector<Slot>(size))) {
        if (slot.isFree())
            continue;
        size_t position = home(slot.hash);
        while (!mSlots[position].isFree())
            position = after(position);
        mSlots[position] = slot;
    }
    mEntries.reserve(qsizetype(roomIn(size)));
}

template <typename KeyOf>
size_t VXKeyStateTable::find(const VXExploreKey& inKey, quint32 inHash, KeyOf inKeyOf) const
{
    for (size_t position = home(inHash);; position = after(position)) {
        const Slot& slot = mSlots[position];
        if (slot.isFree() || (slot.hash == inHash && inKeyOf(slot.entry) == inKey))
            return position;
    }
}

size_t VXKeyStateTable::find(const VXExploreKey& inKey) const
{
    return find(inKey, quint32(inKey.hash()),
                [this](quint32 inEntry) -> const VXExploreKey& { return mEntries.at(inEntry).key; });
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
