/*
 * Keeps the selected keys and their states in a hash table, with the most-selected and
 * last-selected keys beside it. Single changes go through apply() to store() or remove(), while
 * batches put whole runs of keys into the table directly. A change of membership raises
 * mKeysDirty, and sortedKeys() rebuilds its listing only when it finds that flag up. The sender
 * and notify arguments have no effect here.
 */
#include <vxwidgets/services/selection/VXBasicSelection.h>

#include <vxwidgets/services/selection/VXKeyStateTable_p.h>

#include <algorithm>
#include <span>

VXBasicSelection::VXBasicSelection(VXSelectionTypeID inTypeID, int inInstanceID)
    : mTypeID(inTypeID)
    , mInstanceID(inInstanceID)
    , mStates(std::make_unique<VXKeyStateTable>())
{
}

VXBasicSelection::~VXBasicSelection() = default;

void VXBasicSelection::select(const VXSelectionChanges& inPairs, size_t, bool)
{
    if (mTypeID == kVXSelectionTypeSingle) {
        for (const auto& [key, state] : inPairs)
            apply(key, state);
        return;
    }

    // Runs of keys that join or stay go to the table at once, which is much faster for a large batch.
    const qsizetype count = inPairs.size();
    // For A selected, B most-selected, C not selected, D selected, the first run is A and B, with
    // B as primary; C is then removed by itself, and D forms a second run. If a run has several
    // most-selected keys, the last one becomes the primary.
    for (qsizetype first = 0; first < count;) {
        qsizetype end = first;
        qsizetype primary = -1;
        for (; end < count; ++end) {
            const EVXSelectionState state = inPairs[end].state;
            if (state == kVXMostSelected)
                primary = end;
            else if (state != kVXSelected)
                break;
        }
        if (end == first) {
            apply(inPairs[first].key, inPairs[first].state);
            ++first;
            continue;
        }
        // Only a batch that is a single run from start to end can be shared whole. adopt()
        // declines if the table already holds keys or if a key repeats, and setAll() then takes
        // the same run.
        if (first == 0 && end == count && mStates->adopt(inPairs))
            mKeysDirty = true;
        else
            mKeysDirty |= mStates->setAll(std::span(inPairs).subspan(first, end - first));
        if (primary >= 0)
            mMostSelectedKey = mLastSelectedKey = inPairs[primary].key;
        first = end;
    }
}

void VXBasicSelection::select(const VXExploreKey& inKey, EVXSelectionState inState, size_t, bool)
{
    apply(inKey, inState);
}

void VXBasicSelection::select(const VXExploreKey& inKey, size_t)
{
    apply(inKey, kVXMostSelected);
}

void VXBasicSelection::deselect(const VXExploreKey& inKey, size_t)
{
    remove(inKey);
}

void VXBasicSelection::clearAll(size_t)
{
    mStates->clear();
    mMostSelectedKey.clear();
    mKeysDirty = true;
    // The listing holds a copy of every key, which the room that the table keeps for the next batch does not need.
    mCachedKeys = std::vector<VXExploreKey>();
}

void VXBasicSelection::rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    const EVXSelectionState state = mStates->stateOf(inOldKey);
    if (inOldKey == inNewKey || state == kVXNotSelected)
        return;
    // If the new key is selected already, the two become one entry and the count drops by one.
    mStates->remove(inOldKey);
    mStates->set(inNewKey, state);
    mKeysDirty = true;
    if (mMostSelectedKey == inOldKey)
        mMostSelectedKey = inNewKey;
    if (mLastSelectedKey == inOldKey)
        mLastSelectedKey = inNewKey;
}

void VXBasicSelection::selectedKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys) const
{
    outMostSelectedKey = mMostSelectedKey;
    outKeys = sortedKeys();
}

void VXBasicSelection::selectedKeys(std::vector<VXExploreKey>& outKeys) const
{
    outKeys = sortedKeys();
}

void VXBasicSelection::selectedKeys(std::unordered_set<VXExploreKey>& outKeys) const
{
    // With a bucket for each key from the start, the insertions below need no rehash.
    outKeys = std::unordered_set<VXExploreKey>(mStates->count());
    for (const VXSelectionKeyStatePair& entry : mStates->entries())
        outKeys.insert(entry.key);
}

VXExploreKey VXBasicSelection::mostSelectedKey() const
{
    return mMostSelectedKey;
}

EVXSelectionState VXBasicSelection::selectedState(const VXExploreKey& inKey) const
{
    return mStates->stateOf(inKey);
}

int VXBasicSelection::countOfSelected()
{
    return int(mStates->count());
}

VXExploreKey VXBasicSelection::lastSelectedKey()
{
    return mLastSelectedKey;
}

void VXBasicSelection::setLastSelectedKey(const VXExploreKey& inKey, size_t)
{
    mLastSelectedKey = inKey;
}

void VXBasicSelection::clearLastSelectedKey(size_t)
{
    mLastSelectedKey.clear();
}

void VXBasicSelection::apply(const VXExploreKey& inKey, EVXSelectionState inState)
{
    switch (inState) {
    case kVXNotSelected:
        remove(inKey);
        break;
    case kVXMostSelected:
    case kVXSelected:
        if (mTypeID == kVXSelectionTypeSingle) {
            // Emptying the table first also makes set() report the key as new, even if it was the
            // one held, so store() marks the listing stale.
            mStates->clear();
            inState = kVXMostSelected;
        }
        store(inKey, inState);
        break;
    }
}

void VXBasicSelection::store(const VXExploreKey& inKey, EVXSelectionState inState)
{
    mKeysDirty |= mStates->set(inKey, inState);
    if (inState == kVXMostSelected)
        mMostSelectedKey = mLastSelectedKey = inKey;
}

void VXBasicSelection::remove(const VXExploreKey& inKey)
{
    if (!mStates->remove(inKey))
        return;
    mKeysDirty = true;
    if (mMostSelectedKey == inKey)
        mMostSelectedKey.clear();
}

const std::vector<VXExploreKey>& VXBasicSelection::sortedKeys() const
{
    // A change of state alone leaves the flag down, since the listing holds keys only. The rebuild
    // writes to mutable members, so even const calls that list the keys must not run at the same
    // time.
    if (std::exchange(mKeysDirty, false)) {
        const size_t count = mStates->entries().size();
        // Like the table, the listing keeps its room only while it lists a fair share of it.
        if (count < mCachedKeys.capacity() / 4)
            mCachedKeys = std::vector<VXExploreKey>();
        mCachedKeys.resize(count);
        std::ranges::transform(mStates->entries(), mCachedKeys.begin(), &VXSelectionKeyStatePair::key);
        std::sort(mCachedKeys.begin(), mCachedKeys.end());
    }
    return mCachedKeys;
}
