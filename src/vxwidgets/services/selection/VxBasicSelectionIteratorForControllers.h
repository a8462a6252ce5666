#pragma once

#include <vxwidgets/services/selection/IVXSelection.h>

#include <functional>

/// Works out the changes that a gesture asks of a selection. It only reads the selection: its owner applies the list,
/// and an empty list means that nothing is to change.
class VXWIDGETS_EXPORT IVxSelectionIteratorForControllers : public virtual CBaseCore
{
public:
    /// Move the most-selected key among the selected ones, wrapping at the ends.
    virtual VXSelectionChanges findNextFromSelection(IVXSelection* inSelection) = 0;
    virtual VXSelectionChanges findPrevFromSelection(IVXSelection* inSelection) = 0;

    /// For a vertical move that lands on inKey. False when the move leaves a multiple selection, which the caller then
    /// handles itself.
    virtual bool findUpFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                     VXSelectionChanges& outChanges) = 0;
    virtual bool findDownFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                       VXSelectionChanges& outChanges) = 0;
    virtual bool findUpDownFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                         VXSelectionChanges& outChanges) = 0;

    /// A selected key is promoted; an unselected one replaces the selection or joins it, by the state asked for.
    virtual VXSelectionChanges findSelectFromSelection(IVXSelection* inSelection,
                                                       const VXSelectionKeyStatePair& inPair) = 0;
    /// The most-selected key of a multiple selection hands its role to the next one, or stays if none can take it.
    virtual VXSelectionChanges findDeselectFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey) = 0;

    virtual std::vector<VXExploreKey> orderedKeys(IVXSelection* inSelection);
    virtual bool canSelect(const VXExploreKey& inKey);
    virtual VXExploreKey mostSelectedKeyOf(IVXSelection* inSelection);

    /// The selected keys in display order.
    std::function<std::vector<VXExploreKey>(IVXSelection*)> mOrderedKeysFunction;
    /// Whether a key may become the most-selected one. Without it, every key may.
    std::function<bool(const VXExploreKey&)> mCanSelectFunction;
    /// A short cut that spares ordering the whole selection for one step: the selected key that follows (inStep 1) or
    /// precedes (-1) inKey in display order, wrapping at the ends. An empty answer falls back on the ordered keys.
    std::function<VXExploreKey(IVXSelection*, const VXExploreKey& inKey, int inStep)> mAdjacentKeyFunction;
};

/// The iterator that browser controllers use. Apart from replacing the selection, and given an adjacent-key function,
/// no gesture costs more for a large selection than for a small one.
class VXWIDGETS_EXPORT VxBasicSelectionIteratorForControllers : public IVxSelectionIteratorForControllers
{
public:
    VXSelectionChanges findNextFromSelection(IVXSelection* inSelection) override;
    VXSelectionChanges findPrevFromSelection(IVXSelection* inSelection) override;
    bool findUpFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                             VXSelectionChanges& outChanges) override;
    bool findDownFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                               VXSelectionChanges& outChanges) override;
    bool findUpDownFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey,
                                 VXSelectionChanges& outChanges) override;
    VXSelectionChanges findSelectFromSelection(IVXSelection* inSelection,
                                               const VXSelectionKeyStatePair& inPair) override;
    VXSelectionChanges findDeselectFromSelection(IVXSelection* inSelection, const VXExploreKey& inKey) override;

    /// Whether the selection has a most-selected key exactly when it has keys.
    bool isSelectionValid(IVXSelection* inSelection);

private:
    VXSelectionChanges findStep(IVXSelection* inSelection, int inStep);
    VXExploreKey selectableNeighbour(IVXSelection* inSelection, const VXExploreKey& inKey, int inStep);
    VXExploreKey selectableInOrderedKeys(IVXSelection* inSelection, const VXExploreKey& inKey, int inStep);
};
