#include <vxcore/edits/VXCoreStackCtrlr.h>

VXCoreStackCtrlr::VXCoreStackCtrlr(VXCoreStackItem* inRoot)
    : mRoot(inRoot ? VXRef<VXCoreStackItem>(inRoot)
                   : VXRef<VXCoreStackItem>::adopt(new VXCoreStackItem(QStringLiteral("root"))))
{
}

VXCoreStackCtrlr::~VXCoreStackCtrlr() = default;

VXCoreStackItem* VXCoreStackCtrlr::nodeWithClassID(int inClassID) const
{
    return mRoot->nodeWithClassID(inClassID);
}

void VXCoreStackCtrlr::stackChanged(bool inStructural)
{
    std::vector<ChangeFn> followers;
    {
        const std::scoped_lock lock(mLock);
        ++mChangeCount;
        followers = mFollowers;
    }
    // Called unlocked: a follower may well read the stack, or add a follower.
    for (const ChangeFn& follower : followers)
        follower(inStructural);
}

int VXCoreStackCtrlr::changeCount() const
{
    const std::scoped_lock lock(mLock);
    return mChangeCount;
}

void VXCoreStackCtrlr::addChangeFollower(ChangeFn inFollower)
{
    if (!inFollower)
        return;
    const std::scoped_lock lock(mLock);
    mFollowers.push_back(std::move(inFollower));
}

VXCoreStackCtrlrLayer::VXCoreStackCtrlrLayer(VXCoreStackCtrlr* inPhotoStack, VXCoreStackItem* inRoot)
    : VXCoreStackCtrlr(inRoot)
    , mPhotoStack(inPhotoStack)
{
}

VXCoreStackCtrlrLayer::~VXCoreStackCtrlrLayer() = default;

VXCoreStackDocCtrlr::VXCoreStackDocCtrlr() = default;

VXCoreStackDocCtrlr::~VXCoreStackDocCtrlr() = default;
