#include <vxcore/previews/VXPreviewSvcEntry.h>

#include <algorithm>
#include <unordered_set>

namespace {

/// The entries whose priority is raised, so that the service finds their jobs without looking at every job it holds.
struct RaisedEntries
{
    std::mutex lock;
    std::unordered_set<const VXPreviewSvcEntry*> entries;
};

RaisedEntries& raised()
{
    // Never destroyed: entries may still go away while the statics of the program are being torn down.
    static auto* const sRaised = new RaisedEntries;
    return *sRaised;
}

} // namespace

VXPreviewSvcEntry::~VXPreviewSvcEntry()
{
    const std::scoped_lock lock(raised().lock);
    raised().entries.erase(this);
}

void VXPreviewSvcEntry::forEachRaised(const std::function<void(const VXPreviewSvcEntry* inEntry)>& inFunction)
{
    const std::scoped_lock lock(raised().lock);
    for (const VXPreviewSvcEntry* entry : raised().entries)
        inFunction(entry);
}

void VXPreviewSvcEntry::setPriority(CachePriority inPriority)
{
    mPriority = inPriority;
    const std::scoped_lock lock(raised().lock);
    if (inPriority == kUnused)
        raised().entries.erase(this);
    else
        raised().entries.insert(this);
}

void VXPreviewSvcEntry::incrementCachePriority(bool inViewIsVisible)
{
    const std::scoped_lock lock(mLock);
    ++mViewCount;
    setPriority(std::max(mPriority.load(), inViewIsVisible ? kInVisibleView : kInHiddenView));
}

void VXPreviewSvcEntry::decrementCachePriority()
{
    const std::scoped_lock lock(mLock);
    if (mViewCount > 0 && --mViewCount == 0)
        setPriority(kUnused);
}

void VXPreviewSvcEntry::clearCachePriority()
{
    const std::scoped_lock lock(mLock);
    mViewCount = 0;
    setPriority(kUnused);
}
