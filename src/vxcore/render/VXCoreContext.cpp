#include <vxcore/render/VXCoreContext.h>

#include <algorithm>
#include <latch>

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

    const auto run = [&](int inBand) {
        inWork(inRowCount * inBand / bands, inRowCount * (inBand + 1) / bands, inBand);
    };
    // Threads take the next band as they become free; the caller works too rather than wait idle.
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int band = next++; band < bands; band = next++)
            run(band);
    };
    const int helpers = std::min(bands, mDesc.threadCount) - 1;
    std::latch done(helpers);
    for (int helper = 0; helper < helpers; ++helper) {
        mPool.start([&] {
            drain();
            done.count_down();
        });
    }
    drain();
    done.wait();
}
