#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/render/VXGPUDeviceMgr.h>

#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <mutex>

/// How a processing context is set up. The layout is what hosts fill in, member by member, so it never changes.
struct _VXCoreContextDesc
{
    /// Handles of a host's own device, queue and cache to share. This core renders on the processor and has nothing
    /// to share them with, so each must be 0.
    std::uint64_t sharedDevice = 0;
    std::uint64_t sharedQueue = 0;
    std::uint64_t sharedCache = 0;
    /// 1 runs every filter on one thread; 2 lets them split their work into bands of rows.
    std::int32_t apiLevel = 0;
    /// The version of this layout: 1.
    std::int32_t version = 0;
    /// Threads of the context's own pool, the calling one included.
    std::int32_t threadCount = 0;
    /// No band is cut smaller, so that small images are not spread over threads for nothing.
    std::int32_t minBandRows = 0;
    /// More bands than threads keep every thread busy when some rows cost more than others.
    std::int32_t bandsPerThread = 0;
    /// Queues that jobs of the context may use at once: 1.
    std::int32_t queueCount = 0;
    /// Handed back by userData(), for the host's own bookkeeping.
    std::uint64_t userData = 0;
    /// Logs the time of every job of the context under its name.
    bool logJobs = false;
};

/// Where pixel jobs run their filters: a pool of threads and the rules for splitting work among them. Any thread may
/// use an initialised context; initialise it before sharing it. Hold one in a VXRef.
class VXCORE_EXPORT VXCoreContext : public CBaseCore
{
public:
    VXCoreContext();
    ~VXCoreContext() override;

    /// kVXErrorBadArgument for a description that this core cannot honour, which leaves the context unusable.
    VXErrorStatus initializeWithDesc(const _VXCoreContextDesc& inDesc);
    bool isInitialized() const { return mInitialized; }
    const _VXCoreContextDesc& desc() const { return mDesc; }
    std::uint64_t userData() const { return mDesc.userData; }

    QString name() const;
    void setName(const QString& inName);

    /// Calls inWork(first row, end row, band) for bands that together cover [0, inRowCount), on as many threads as
    /// the context and the engine allow, and returns when all are done. Bands are numbered from 0 and fewer than
    /// bandCount(inRowCount, inEngine).
    using BandWork = std::function<void(int inFirstRow, int inEndRow, int inBand)>;
    void forEachBand(int inRowCount, VXGPUDeviceType inEngine, const BandWork& inWork);
    int bandCount(int inRowCount, VXGPUDeviceType inEngine) const;

private:
    _VXCoreContextDesc mDesc;
    bool mInitialized = false;
    QThreadPool mPool;
    mutable std::mutex mNameMutex;
    QString mName;
};
