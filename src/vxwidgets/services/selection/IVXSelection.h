#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QList>

#include <unordered_set>
#include <vector>

/// How a key stands in a selection.
enum EVXSelectionState : std::int32_t {
    kVXNotSelected = 0,
    /// Selected as the primary item, which previews and info panels follow.
    kVXMostSelected = 1,
    kVXSelected = 2,
};

/// The kinds of selection that VXSelectionFactory hands out. All but the single one are a VXSharedSelection.
enum VXSelectionTypeID : std::int32_t {
    kVXSelectionTypePrimary = 1,
    /// Holds at most one key, takes no lock and sends no messages.
    kVXSelectionTypeSingle = 2,
    kVXSelectionTypeSecondary = 3,
    kVXSelectionTypeTertiary = 4,
    /// Never registered: every request makes a new one.
    kVXSelectionTypePrivate = 5,
};

/// One change to a selection. Pairs are compared and ordered by their keys alone.
struct VXSelectionKeyStatePair
{
    VXSelectionKeyStatePair() = default;
    VXSelectionKeyStatePair(VXExploreKey inKey, EVXSelectionState inState)
        : key(std::move(inKey))
        , state(inState)
    {
    }

    bool operator==(const VXSelectionKeyStatePair& inOther) const { return key == inOther.key; }
    bool operator<(const VXSelectionKeyStatePair& inOther) const { return key < inOther.key; }

    VXExploreKey key;
    EVXSelectionState state = kVXNotSelected;
};
Q_DECLARE_TYPEINFO(VXSelectionKeyStatePair, Q_RELOCATABLE_TYPE);

/// Changes to a selection, applied in order.
using VXSelectionChanges = QList<VXSelectionKeyStatePair>;

/// The catalogue items that a view has selected, with two distinguished keys: the most-selected one, and the
/// last-selected one, from which keyboard and range selection continue. Get one from VXSelectionFactory.
///
/// inSender names who makes a change, by convention the caller's address, so that a listener can tell its own changes
/// from those of others. inNotify asks a shared selection to tell its listeners.
class VXWIDGETS_EXPORT IVXSelection : public virtual CBaseCore
{
public:
    virtual void select(const VXSelectionChanges& inPairs, size_t inSender, bool inNotify) = 0;
    /// A new most-selected key does not demote the one before it: send that one kVXSelected as well.
    virtual void select(const VXExploreKey& inKey, EVXSelectionState inState, size_t inSender, bool inNotify) = 0;
    /// Makes the key the most-selected one.
    virtual void select(const VXExploreKey& inKey, size_t inSender) = 0;
    virtual void deselect(const VXExploreKey& inKey, size_t inSender) = 0;
    /// The last-selected key survives this, as it does being deselected.
    virtual void clearAll(size_t inSender) = 0;
    /// Carries a selected item over to its new key, as after a rename.
    virtual void rekey(const VXExploreKey& /*inOldKey*/, const VXExploreKey& /*inNewKey*/) {}

    /// Keys come in their own order, not in that of their selection or display.
    virtual void selectedKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys) const = 0;
    virtual void selectedKeys(std::vector<VXExploreKey>& outKeys) const = 0;
    virtual void selectedKeys(std::unordered_set<VXExploreKey>& outKeys) const = 0;

    virtual VXExploreKey mostSelectedKey() const = 0;
    virtual EVXSelectionState selectedState(const VXExploreKey& inKey) const = 0;
    virtual int countOfSelected() = 0;

    virtual VXExploreKey lastSelectedKey() = 0;
    /// The key need not be selected.
    virtual void setLastSelectedKey(const VXExploreKey& inKey, size_t inSender) = 0;
    virtual void clearLastSelectedKey(size_t inSender) = 0;
};
