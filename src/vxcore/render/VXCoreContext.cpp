#include <vxcore/render/VXCoreContext.h>

#include <algorithm>
#include <atomic>
#include <memory>

VXCoreContext::VXCoreContext() = default;

VXCoreContext::~VXCoreContext()
{
    mPool.waitForDone();
}

VXErrorStatus VXCoreContext::initializeWithDesc(const _VXCoreContextDesc& inDesc)
{
    mInitialized = false;
    const bool sharesNothing = inDesc.sharedDevice == 0 && inDesc.sharedQueue == 0 && inDesc.sharedCache == 0;
    const bool fits = inDesc.version == 1 && (inDesc.apiLevel == 1 || inDesc.apiLevel == 2) && inDesc.threadCount >= 1
                      && inDesc.minBandRows >= 1 && inDesc.bandsPerThread >= 1 && inDesc.queueCount == 1;
    if (!sharesNothing || !fits)
        return kVXErrorBadArgument;

    mDesc = inDesc;
    // The calling thread takes a band too.
    mPool.setMaxThreadCount(std::max(1, inDesc.threadCount - 1));
    mInitialized = true;
    return kVXSuccess;
}

QString VXCoreContext::name() const
{
    const std::scoped_lock lock(mNameMutex);
    return mName;
}

void VXCoreContext::setName(const QString& inName)
{
    const std::scoped_lock lock(mNameMutex);
    mName = inName;
}

int VXCoreContext::bandCount(int inRowCount, VXGPUDeviceType inEngine) const
{
    if (inRowCount <= 0)
        return 0;
    if (!mInitialized || mDesc.apiLevel < 2 || inEngine == kVXGPUDeviceTypeReference)
        return 1;
    const int most = mDesc.threadCount * mDesc.bandsPerThread;
    return std::clamp(inRowCount / mDesc.minBandRows, 1, most);
}

void VXCoreContext::forEachBand(int inRowCount, VXGPUDeviceType inEngine, const BandWork& inWork)
{
    const int bands = bandCount(inRowCount, inEngine);
    if (bands <= 1) {
        if (bands == 1)
            inWork(0, inRowCount, 0);
        return;
    }

    // Threads take the next band as they become free, and the caller works too rather than wait idle. The caller
    // waits for the bands, not for the threads: a helper that starts only after every band was taken, because the
    // machine is busy or the pool's threads are themselves in bands of this context, leaves without touching the work,
    // which may be gone by then. So the count of bands and the next one to take are shared with the helpers.
    struct Bands
    {
        std::atomic<int> next = 0;
        std::atomic<int> left = 0;
    };
    const auto shared = std::make_shared<Bands>();
    shared->left = bands;
    const auto drain = [shared, bands, inRowCount, work = &inWork] {
        for (int band = shared->next++; band < bands; band = shared->next++) {
            (*work)(inRowCount * band / bands, inRowCount * (band + 1) / bands, band);
            if (shared->left.fetch_sub(1) == 1)
                shared->left.notify_all();
        }
    };
    const int helpers = std::min(bands, mDesc.threadCount) - 1;
    for (int helper = 0; helper < helpers; ++helper)
        mPool.start(drain);
    drain();
    for (int left = shared->left.load(); left != 0; left = shared->left.load())
        shared->left.wait(left);
}
