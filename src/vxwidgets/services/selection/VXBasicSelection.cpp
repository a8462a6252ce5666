#include <vxwidgets/services/selection/VXBasicSelection.h>

#include <algorithm>

VXBasicSelection::VXBasicSelection(VXSelectionTypeID inTypeID, int inInstanceID)
    : mTypeID(inTypeID)
    , mInstanceID(inInstanceID)
{
}

void VXBasicSelection::select(const VXSelectionChanges& inPairs, size_t, bool)
{
    if (mTypeID != kVXSelectionTypeSingle && inPairs.size() > mStates.capacity())
        mStates.reserve(inPairs.size());
    for (const auto& [key, state] : inPairs)
        apply(key, state);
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
    mStates.clear();
    mMostSelectedKey.clear();
    mKeysDirty = true;
}

void VXBasicSelection::rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    if (inOldKey == inNewKey || !mStates.contains(inOldKey))
        return;
    const EVXSelectionState state = mStates.take(inOldKey);
    mStates.insert(inNewKey, state);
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
    outKeys = std::unordered_set<VXExploreKey>(mStates.keyBegin(), mStates.keyEnd(), mStates.size());
}

VXExploreKey VXBasicSelection::mostSelectedKey() const
{
    return mMostSelectedKey;
}

EVXSelectionState VXBasicSelection::selectedState(const VXExploreKey& inKey) const
{
    return mStates.value(inKey, kVXNotSelected);
}

int VXBasicSelection::countOfSelected()
{
    return int(mStates.size());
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
            mStates.clear();
            inState = kVXMostSelected;
        }
        store(inKey, inState);
        break;
    }
}

void VXBasicSelection::store(const VXExploreKey& inKey, EVXSelectionState inState)
{
    const qsizetype countBefore = mStates.size();
    mStates[inKey] = inState;
    mKeysDirty |= mStates.size() != countBefore;
    if (inState == kVXMostSelected)
        mMostSelectedKey = mLastSelectedKey = inKey;
}

void VXBasicSelection::remove(const VXExploreKey& inKey)
{
    if (!mStates.remove(inKey))
        return;
    mKeysDirty = true;
    if (mMostSelectedKey == inKey)
        mMostSelectedKey.clear();
    // Walking a table costs its capacity, which must not stay that of a long-gone Select All.
    if (mStates.capacity() > 64 * (mStates.size() + 16))
        mStates.squeeze();
}

const std::vector<VXExploreKey>& VXBasicSelection::sortedKeys() const
{
    if (std::exchange(mKeysDirty, false)) {
        mCachedKeys.assign(mStates.keyBegin(), mStates.keyEnd());
        std::sort(mCachedKeys.begin(), mCachedKeys.end());
    }
    return mCachedKeys;
}
