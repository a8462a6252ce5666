#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/previews/VXPreviewJob.h>
#include <vxcore/previews/VXPreviewSvcEntry.h>

#include <QThreadPool>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class VXPreviewCache;
class VXPreviewSubscription;

/// Makes previews of photo files, and renders photos with settings, on all cores. Photos that a browser shows go
/// first (see VXPreviewSvcEntry), then the higher priority, then the older job. It may be used from any thread.
///
///     mSubscription = service->subscribeInline([this](const VXPreviewResult& inResult) { ... });
///     VXPreviewSvcParams params{mSubscription.clientID(), key, path, size, displayProfile};
///     service->queueJob(&params);
///
/// A render names no path: it brings a base image, or raw data, and the settings to apply (see VXPreviewSvcParams).
class VXCORE_EXPORT VXPreviewSvc : public std::enable_shared_from_this<VXPreviewSvc>
{
public:
    /// Starts the service, unless it is running. It shuts down with the application at the latest.
    static void startup();
    /// Drops the waiting jobs and waits for the running ones, so a callback must not call it.
    static void shutdown();
    /// Empty while the service is not running.
    static std::shared_ptr<VXPreviewSvc> instance();

    ~VXPreviewSvc();

    /// The callback runs on the service's threads, one call at a time, and never inside queueJob().
    [[nodiscard]] VXPreviewSubscription subscribeInline(VXPreviewCallback inCallback);
    /// The same, for a client that names itself in the log. The scope and the limit are kept for hosts that pass
    /// them: every result is delivered inline, and setClientConfig() limits a client.
    [[nodiscard]] VXPreviewSubscription subscribeInline(const QString& inClientName, VXPreviewCallback inCallback,
                                                        int inDeliveryScope, int inLimit);
    /// kVXErrorBadArgument for a client that is not subscribed.
    VXErrorStatus setClientConfig(VXPreviewClientID inClient, const VXPreviewSvcClientConfig& inConfig);

    /// Copies the request and writes the job's id into it. Every job that isn't cancelled gets one result.
    /// kVXErrorBadArgument for an invalid key, an unknown client, or a request that has neither a path with a target
    /// size nor a base image or raw data to render.
    VXErrorStatus queueJob(VXPreviewSvcParams* ioParams);
    /// Whether the job is waiting or being decoded.
    bool jobActive(VXPreviewJobID inJob) const;
    /// Cancels an active job, or all those of a client. A cancelled job has no result, and its job-done callback
    /// doesn't run; neither waits for a callback that runs already. cancelJob() answers kVXErrorCancelled for a job
    /// that was no longer active.
    VXErrorStatus cancelJob(VXPreviewJobID inJob);
    void clearProcessingByClient(VXPreviewClientID inClient);

    /// No job starts until every pause has had its resume.
    void pause();
    void resume();

    /// The photo's entry, with one reference for the caller; null for an empty path or an invalid key.
    [[nodiscard]] VXPreviewSvcEntry* makeCacheCopy(const VXQtPath& inPath, const VXExploreKey& inKey);
    /// The photo's entry, with one reference for the caller, if the service holds one; null otherwise. Makes none.
    [[nodiscard]] VXPreviewSvcEntry* checkCacheCopy(const VXExploreKey& inKey);
    /// Gives up the priority that browsers asked for the photos of these keys, however often they asked; keys that
    /// the service holds no entry for are passed over.
    VXErrorStatus removePreviewSvcCacheHints(const std::vector<VXExploreKey>& inKeys);
    /// The memory for finished previews: 256 MB at first.
    void setCacheLimit(qint64 inBytes);
    qint64 memoryFootprint() const;

    /// One for each core at first.
    void setThreadCount(int inCount);

private:
    friend class VXPreviewSubscription;
    struct Client;
    struct Job
    {
        VXPreviewSvcParams request;
        VXRef<VXPreviewSvcEntry> entry;
        bool isRunning = false;
    };
    using Clients = std::map<VXPreviewClientID, std::shared_ptr<Client>>;

    VXPreviewSvc();

    void stop();
    void unsubscribe(VXPreviewClientID inClient);
    /// Expects mLock to be held.
    void startWorkers();
    void work();
    std::optional<VXPreviewSvcParams> takeJobOrRetire();
    VXPreviewResult produce(const VXPreviewSvcParams& inRequest);
    void deliver(const VXPreviewResult& inResult);
    /// Expects mLock to be held.
    bool clientIsBusy(VXPreviewClientID inClient) const;
    /// Lists a job as waiting, or takes it off that list; expects mLock to be held.
    void listWaiting(VXPreviewJobID inID, const Job& inJob);
    void unlistWaiting(VXPreviewJobID inID, const Job& inJob);
    /// Forgets a job, waiting or running; expects mLock to be held. Answers whether there was one.
    bool eraseJob(VXPreviewJobID inID);

    const std::unique_ptr<VXPreviewCache> mCache;
    mutable std::mutex mLock;
    std::map<VXPreviewJobID, Job> mJobs;
    /// The jobs that wait, for each client by their own priority (highest first) and then in order of queueing, and
    /// for each photo entry: a worker looks only at the head of each client's line and at the photos in view.
    std::map<VXPreviewClientID, std::set<std::pair<int, VXPreviewJobID>>> mWaiting;
    std::unordered_map<const VXPreviewSvcEntry*, std::set<VXPreviewJobID>> mWaitingByEntry;
    Clients mClients;
    quint64 mLastID = 0;
    int mPauseCount = 0;
    int mWorkerCount = 0;
    bool mStopped = false;
    QThreadPool mPool;
};

/// A client's line to the preview service, open until it is closed or destroyed.
class VXCORE_EXPORT VXPreviewSubscription
{
public:
    VXPreviewSubscription() = default;
    VXPreviewSubscription(VXPreviewSubscription&& ioOther) noexcept;
    VXPreviewSubscription& operator=(VXPreviewSubscription&& ioOther) noexcept;
    ~VXPreviewSubscription();

    /// 0 when closed.
    VXPreviewClientID clientID() const { return mClientID; }

    /// Cancels the client's jobs. On return its callback is not running on another thread, and won't run again.
    void close();

private:
    friend class VXPreviewSvc;

    std::weak_ptr<VXPreviewSvc> mService;
    VXPreviewClientID mClientID = 0;
};
