#pragma once

#include <vxcore/base/CBaseCore.h>

#include <atomic>
#include <mutex>

/// The preview service's record of one photo, through which a browser says that it shows that photo. The previews of
/// such photos are made first and leave the cache last.
class VXCORE_EXPORT VXPreviewSvcEntry : public CBaseCore
{
public:
    enum CachePriority { kUnused, kInHiddenView, kInVisibleView };

    /// Calls nest, and the priority holds until the last is undone.
    void incrementCachePriority(bool inViewIsVisible);
    void decrementCachePriority();
    /// Undoes every increment at once, for a browser that gives up its photos.
    void clearCachePriority();
    CachePriority cachePriority() const { return mPriority; }

    /// How many small previews the service holds for the photo. The service sets it.
    int countThumbnailLQ() const { return mThumbnailCount; }
    void setThumbnailCount(int inCount) { mThumbnailCount = inCount; }

private:
    std::mutex mLock;
    int mViewCount = 0;
    std::atomic<CachePriority> mPriority = kUnused;
    std::atomic<int> mThumbnailCount = 0;
};
