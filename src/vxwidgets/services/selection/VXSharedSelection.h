#pragma once

#include <vxwidgets/services/selection/IVXSharedSelection.h>
#include <vxwidgets/services/selection/VXBasicSelection.h>

#include <QMutex>

/// A selection that several views and threads share. Every change but rekey() is followed by a message, unless inNotify
/// is false. The lock is released by then, so listeners may read the selection.
class VXWIDGETS_EXPORT VXSharedSelection : public VXBasicSelection, public IVXSharedSelection
{
public:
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
    VXSharedSelection(VXSelectionTypeID inTypeID, int inInstanceID);

private:
    friend class VXSelectionFactory;

    template <typename Operation>
    auto locked(Operation inOperation) const;
    void notify(size_t inSender);

    mutable QMutex mMutex;
};
