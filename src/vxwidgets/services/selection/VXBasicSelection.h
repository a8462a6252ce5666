#pragma once

#include <vxwidgets/services/selection/IVXSelection.h>

#include <memory>

class VXKeyStateTable;

/// A selection for one thread at a time, which tells nobody of its changes. Asking about a key or changing one takes
/// constant time; the keys are sorted only when someone asks for the list, and once per change of membership.
class VXWIDGETS_EXPORT VXBasicSelection : public IVXSelection
{
public:
    ~VXBasicSelection() override;

    void select(const VXSelectionChanges& inPairs, size_t inSender, bool inNotify) override;
    void select(const VXExploreKey& inKey, EVXSelectionState inState, size_t inSender, bool inNotify) override;
    void select(const VXExploreKey& inKey, size_t inSender) override;
    void deselect(const VXExploreKey& inKey, size_t inSender) override;
    void clearAll(size_t inSender) override;
    void rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey) override;

    void selectedKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys) const override;
    void selectedKeys(std::vector<VXExploreKey>& outKeys) const override;
    void selectedKeys(std::unordered_set<VXExploreKey>& outKeys) const override;

    VXExploreKey mostSelectedKey() const override;
    EVXSelectionState selectedState(const VXExploreKey& inKey) const override;
    int countOfSelected() override;

    VXExploreKey lastSelectedKey() override;
    void setLastSelectedKey(const VXExploreKey& inKey, size_t inSender) override;
    void clearLastSelectedKey(size_t inSender) override;

protected:
    VXBasicSelection(VXSelectionTypeID inTypeID, int inInstanceID);

    VXSelectionTypeID typeID() const { return mTypeID; }
    int instanceID() const { return mInstanceID; }

private:
    friend class VXSelectionFactory;

    // No operation calls a virtual one, which lets a subclass wrap each in a plain lock.
    void apply(const VXExploreKey& inKey, EVXSelectionState inState);
    void store(const VXExploreKey& inKey, EVXSelectionState inState);
    void remove(const VXExploreKey& inKey);
    const std::vector<VXExploreKey>& sortedKeys() const;

    const VXSelectionTypeID mTypeID;
    const int mInstanceID;
    const std::unique_ptr<VXKeyStateTable> mStates;
    VXExploreKey mMostSelectedKey;
    VXExploreKey mLastSelectedKey;
    mutable std::vector<VXExploreKey> mCachedKeys;
    mutable bool mKeysDirty = true;
};
