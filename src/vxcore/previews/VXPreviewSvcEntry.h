#pragma once

#include <vxcore/base/CBaseCore.h>

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>

/// The preview service's record of one photo, through which a browser says that it shows that photo. The previews of
/// such photos are made first and leave the cache last.
class VXCORE_EXPORT VXPreviewSvcEntry : public CBaseCore
{
public:
    enum CachePriority { kUnused, kInHiddenView, kInVisibleView };

    VXPreviewSvcEntry() = default;
    ~VXPreviewSvcEntry() override;
    Q_DISABLE_COPY_MOVE(VXPreviewSvcEntry)

    /// Calls nest, and the priority holds until the last is undone.
    void incrementCachePriority(bool inViewIsVisible);
    void decrementCachePriority();
    /// Undoes every increment at once, for a browser that gives up its photos.
    void clearCachePriority();
    CachePriority cachePriority() const { return mPriority; }

    /// How many small previews the service holds for the photo. The service sets it.
    int countThumbnailLQ() const { return mThumbnailCount; }
    void setThumbnailCount(int inCount) { mThumbnailCount = inCount; }

    /// Calls the function with each entry whose priority is raised: the photos that some browser shows, a few screens
    /// at most. The entries are only named, not kept alive: an entry going away waits until the walk is done.
    static void forEachRaised(const std::function<void(const VXPreviewSvcEntry* inEntry)>& inFunction);

private:
    /// Expects mLock to be held.
    void setPriority(CachePriority inPriority);

    std::mutex mLock;
    int mViewCount = 0;
    std::atomic<CachePriority> mPriority = kUnused;
    std::atomic<int> mThumbnailCount = 0;
};
