#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreItems.h>

#include <QHash>
#include <QMutex>

#include <vector>

/// The stacks of a model's current scene, indexed by their own keys and by those of their photos. Thread-safe.
class VeskBrowserStackTable
{
public:
    /// Where several stacks claim a key, the first has it.
    void reset(const std::vector<VXRef<VXExploreStack>>& inStacks);

    VXRef<VXExploreStack> stack(const VXExploreKey& inStack) const;
    VXRef<VXExploreStack> stackHolding(const VXExploreKey& inPhoto) const;
    /// The photo's position in its stack, or -1.
    int positionOf(const VXExploreKey& inPhoto) const;

private:
    struct Index
    {
        QHash<VXExploreKey, VXRef<VXExploreStack>> stackByKey;
        QHash<VXExploreKey, VXRef<VXExploreStack>> stackByPhoto;
        QHash<VXExploreKey, int> positionByPhoto;

        void add(const VXRef<VXExploreStack>& inStack);
    };

    mutable QMutex mMutex;
    Index mIndex;
};
