/*
 * Holds state for a browser model: sort settings, the keys that count as containers, thumbnail
 * overrides and a table of stacks. Most queries are answered from that state alone; the depth of a
 * key is found by climbing with parent(), and a top photo that the table cannot supply is asked of
 * the explore service. mOverridesMutex guards only the overrides, and a stack is locked while its
 * members are read or counted.
 */
#include <vxwidgets/browser/model/VeskBrowserModel.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/browser/model/VeskBrowserStackTable_p.h>

#include <algorithm>
#include <atomic>

namespace {

constinit std::atomic<int> sNextModelID = 0;

/// The member whose key spells the top photo's guid, which saves a question to the catalogue.
VXExploreKey topMember(const VXExploreStack& inStack)
{
    // One lock spans both questions, so that the top and the list of members belong to the same
    // state of the stack.
    const VXExploreItemLocker lock(&inStack);
    const std::string top = inStack.getTop().toStdString();
    std::vector<VXExploreKey> members;
    inStack.getChildKeys(members);
    const auto member = std::ranges::find(members, top, &VXExploreKey::value);
    return member != members.end() ? *member : VXExploreKey();
}

} // namespace

VeskBrowserModel::VeskBrowserModel(QObject* inParent)
    : QObject(inParent)
    , mLoadingImage(QStringLiteral(":/VXWidgets/VeskLoadingImage"))
    , mID(sNextModelID++)
    , mStacks(std::make_unique<VeskBrowserStackTable>())
{
}

// Defined here, where the headers above make VeskBrowserStackTable complete, as std::unique_ptr
// needs in order to delete it.
VeskBrowserModel::~VeskBrowserModel() = default;

QString VeskBrowserModel::getIDString()
{
    return mIDString;
}

void VeskBrowserModel::setIDString(const QString& inIDString)
{
    mIDString = inIDString;
}

bool VeskBrowserModel::isHidePathSet()
{
    return mHidePath;
}

void VeskBrowserModel::setHidePath(bool inHide)
{
    mHidePath = inHide;
}

void VeskBrowserModel::setSortType(VXExploreSortParams::SortType inType)
{
    mSortParams.setSortType(inType);
}

void VeskBrowserModel::setAscendingSort(bool inAscending)
{
    mSortParams.setAscending(inAscending);
}

int VeskBrowserModel::numParents(const VXExploreKey& inKey)
{
    const VXExploreKey root = rootKey();
    int count = 0;
    // Neither the key itself nor the root counts: for a photo in B, which is in A under the root,
    // the loop counts B and A and gives 2. An unset parent also ends the climb.
    for (VXExploreKey key = parent(inKey); key.isSet() && key != root; key = parent(key))
        ++count;
    return count;
}

bool VeskBrowserModel::isContainer(const VXExploreKey& inKey)
{
    return mContainers.contains(inKey);
}

ExploreItemType VeskBrowserModel::getTypeByID(const VXExploreKey& inKey)
{
    // A key that was not added as a container passes for a photo, even if it is unknown.
    return isContainer(inKey) ? kExploreItemFolder : kExploreItemPhoto;
}

void VeskBrowserModel::addContainer(const VXExploreKey& inKey)
{
    mContainers.insert(inKey);
}

bool VeskBrowserModel::removeContainer(const VXExploreKey& inKey)
{
    return mContainers.remove(inKey);
}

void VeskBrowserModel::clearContainers()
{
    mContainers.clear();
}

bool VeskBrowserModel::setPhotoThumbnail(const VXExploreKey& inKey, VeskBrowserPreviewParams* inParams)
{
    // Nothing is stored under an invalid key, and inParams is left untouched.
    if (!inKey.isValid())
        return false;

    const QMutexLocker lock(&mOverridesMutex);
    // Null withdraws the override, so a result of true means that one is now in place.
    if (!inParams) {
        mOverrides.erase(inKey);
        return false;
    }
    mOverrides[inKey].reset(inParams);
    return true;
}

void VeskBrowserModel::clearPhotoThumbnail(const VXExploreKey& inKey)
{
    // The qualified name runs this class's version even where a subclass has its own.
    VeskBrowserModel::setPhotoThumbnail(inKey, nullptr);
}

bool VeskBrowserModel::doesPhotoHaveOverride(const VXExploreKey& inKey) const
{
    const QMutexLocker lock(&mOverridesMutex);
    const auto found = mOverrides.find(inKey);
    // An entry with neither settings nor an image does not count as an override.
    return found != mOverrides.end() && (found->second->photoSettings() || found->second->overrideImage());
}

bool VeskBrowserModel::isStacked(const VXExploreKey& inPhoto) const
{
    return bool(mStacks->stackHolding(inPhoto));
}

VXExploreKey VeskBrowserModel::stackForItem(const VXExploreKey& inPhoto) const
{
    const VXRef<VXExploreStack> stack = mStacks->stackHolding(inPhoto);
    return stack ? stack->id() : VXExploreKey();
}

int VeskBrowserModel::stackIndex(const VXExploreKey& inPhoto) const
{
    return mStacks->positionOf(inPhoto);
}

int VeskBrowserModel::stackSize(const VXExploreKey& inStack) const
{
    const VXRef<VXExploreStack> stack = mStacks->stack(inStack);
    if (!stack)
        return 0;
    const VXExploreItemLocker lock(stack.get());
    return stack->itemCount();
}

bool VeskBrowserModel::stackExpanded(const VXExploreKey& inStack) const
{
    const VXRef<VXExploreStack> stack = mStacks->stack(inStack);
    return stack && stack->visualState() == VXExploreStack::kExpanded;
}

VXExploreKey VeskBrowserModel::topItemInStack(const VXExploreKey& inStack) const
{
    const VXRef<VXExploreStack> stack = mStacks->stack(inStack);
    VXExploreKey top = stack ? topMember(*stack) : VXExploreKey();
    if (top.isValid())
        return top;
    // Reached when the stack is not in the table or no valid member key matches its top. adopt()
    // takes over the reference that the call added. An error is only logged, and without a service
    // the invalid key is returned.
    if (const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef()))
        logIfError(service->getTopPhotoInStack(inStack, top));
    return top;
}

void VeskBrowserModel::clearStacks()
{
    mStacks->reset({});
}

#include "moc_VeskBrowserModel.cpp"
