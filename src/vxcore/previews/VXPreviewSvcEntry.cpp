#include <vxcore/previews/VXPreviewSvcEntry.h>

#include <algorithm>

void VXPreviewSvcEntry::incrementCachePriority(bool inViewIsVisible)
{
    const std::scoped_lock lock(mLock);
    ++mViewCount;
    mPriority = std::max(mPriority.load(), inViewIsVisible ? kInVisibleView : kInHiddenView);
}

void VXPreviewSvcEntry::decrementCachePriority()
{
    const std::scoped_lock lock(mLock);
    if (mViewCount > 0 && --mViewCount == 0)
        mPriority = kUnused;
}

void VXPreviewSvcEntry::clearCachePriority()
{
    const std::scoped_lock lock(mLock);
    mViewCount = 0;
    mPriority = kUnused;
}
