/*
 * Builds a lookup index from a scene's stacks and puts it in place as a whole. reset fills a local
 * Index before it takes the table's mutex, so lookups wait only for the swap and never see a
 * half-filled index. Lookups return their own reference, which outlives a later reset.
 */
#include <vxwidgets/browser/model/VeskBrowserStackTable_p.h>

void VeskBrowserStackTable::Index::add(const VXRef<VXExploreStack>& inStack)
{
    std::vector<VXExploreKey> photos;
    QMap<VXExploreKey, int> positions;
    {
        // Keys and positions are read under one lock, so that both describe the same state of the
        // stack.
        const VXExploreItemLocker lock(inStack.get());
        inStack->getChildKeys(photos);
        inStack->getComputedIndexes(positions);
    }

    stackByKey.insert(inStack->id(), inStack);
    for (const VXExploreKey& photo : photos)
        stackByPhoto.insert(photo, inStack);
    for (const auto& [photo, position] : std::as_const(positions).asKeyValueRange())
        positionByPhoto.insert(photo, position);
}

void VeskBrowserStackTable::reset(const std::vector<VXRef<VXExploreStack>>& inStacks)
{
    Index index;
    // Backwards, so that earlier stacks overwrite the claims of later ones.
    for (auto stack = inStacks.rbegin(); stack != inStacks.rend(); ++stack)
        index.add(*stack);

    const QMutexLocker lock(&mMutex);
    // The old index now sits in the local, which is destroyed after the lock is released.
    std::swap(mIndex, index);
}

VXRef<VXExploreStack> VeskBrowserStackTable::stack(const VXExploreKey& inStack) const
{
    const QMutexLocker lock(&mMutex);
    return mIndex.stackByKey.value(inStack);
}

VXRef<VXExploreStack> VeskBrowserStackTable::stackHolding(const VXExploreKey& inPhoto) const
{
    const QMutexLocker lock(&mMutex);
    return mIndex.stackByPhoto.value(inPhoto);
}

int VeskBrowserStackTable::positionOf(const VXExploreKey& inPhoto) const
{
    const QMutexLocker lock(&mMutex);
    return mIndex.positionByPhoto.value(inPhoto, -1);
}
