/*
 * Runs preview and render jobs on a thread pool and hands their results to the clients that queued
 * them. queueJob() stores a copy of the request and lists it as waiting; workers take the most
 * urgent job, produce its result with no lock held and deliver it under the client's callLock. A
 * job is active as long as it is in mJobs, so cancelling just erases it, and deliver() drops a
 * result whose job has gone. mLock guards jobs, lists, clients and counters, and is never held
 * while a callLock is awaited or a callback runs.
 */
#include <vxcore/previews/VXPreviewSvc.h>

#include <vxcore/previews/VXPreviewCache_p.h>
#include <vxcore/previews/VXPreviewRender_p.h>

#include <QCoreApplication>

#include <tuple>

namespace {

struct RunningService
{
    std::mutex lock;
    std::shared_ptr<VXPreviewSvc> service;
};

RunningService& running()
{
    // Never destroyed, so that a client held in a static made before it can still ask for the service at exit.
    static auto* const sRunning = new RunningService;
    return *sRunning;
}

} // namespace

struct VXPreviewSvc::Client
{
    QString name;
    VXPreviewCallback callback;
    VXPreviewSvcClientConfig config;
    /// Guarded by the service's lock.
    int runningCount = 0;
    /// Held around each call. Recursive, so that a callback may close its own subscription.
    std::recursive_mutex callLock;
};

void VXPreviewSvc::startup()
{
    const std::scoped_lock lock(running().lock);
    if (running().service)
        return;
    // The private constructor is out of reach of std::make_shared. The shared_ptr also arms
    // weak_from_this(), which subscriptions need.
    running().service.reset(new VXPreviewSvc);
    qRemovePostRoutine(shutdown);
    qAddPostRoutine(shutdown);
}

void VXPreviewSvc::shutdown()
{
    std::unique_lock lock(running().lock);
    // Taken out under the lock, so that instance() answers empty from here on; stopped after
    // unlocking, because a running callback may call instance() while stop() waits for it.
    const std::shared_ptr<VXPreviewSvc> service = std::move(running().service);
    lock.unlock();
    if (service)
        service->stop();
}

std::shared_ptr<VXPreviewSvc> VXPreviewSvc::instance()
{
    const std::scoped_lock lock(running().lock);
    return running().service;
}

VXPreviewSvc::VXPreviewSvc()
    : mCache(std::make_unique<VXPreviewCache>())
{
    mPool.setObjectName(QStringLiteral("VXPreviewSvc"));
}

VXPreviewSvc::~VXPreviewSvc()
{
    // Workers hold a plain pointer to the service, so they must finish before its members go.
    stop();
}

void VXPreviewSvc::stop()
{
    {
        const std::scoped_lock lock(mLock);
        // Set under the same lock as the clearing, so queueJob() can't add a job afterwards.
        // Results of running jobs are dropped, unless deliver() has already claimed them.
        mStopped = true;
        mJobs.clear();
        mWaiting.clear();
        mWaitingByEntry.clear();
    }
    // Outside the lock, which each worker needs in order to retire.
    mPool.waitForDone();
}

VXPreviewSubscription VXPreviewSvc::subscribeInline(VXPreviewCallback inCallback)
{
    return subscribeInline({}, std::move(inCallback), 0, -1);
}

VXPreviewSubscription VXPreviewSvc::subscribeInline(const QString& inClientName, VXPreviewCallback inCallback,
                                                    int /*inDeliveryScope*/, int /*inLimit*/)
{
    VXPreviewSubscription subscription;
    if (!inCallback)
        return subscription;

    const auto client = std::make_shared<Client>();
    client->name = inClientName;
    client->callback = std::move(inCallback);
    const std::scoped_lock lock(mLock);
    subscription.mService = weak_from_this();
    subscription.mClientID = ++mLastID;
    mClients.emplace(subscription.mClientID, client);
    return subscription;
}

VXErrorStatus VXPreviewSvc::setClientConfig(VXPreviewClientID inClient, const VXPreviewSvcClientConfig& inConfig)
{
    const std::scoped_lock lock(mLock);
    const auto found = mClients.find(inClient);
    if (found == mClients.end())
        return kVXErrorBadArgument;
    found->second->config = inConfig;
    startWorkers();
    return kVXSuccess;
}

void VXPreviewSvc::unsubscribe(VXPreviewClientID inClient)
{
    std::unique_lock lock(mLock);
    // The client goes first: from here queueJob() refuses its id, so the clearing below can't miss
    // a job queued meanwhile.
    const std::shared_ptr<Client> client = mClients.extract(inClient).mapped();
    lock.unlock();

    clearProcessingByClient(inClient);
    // Waits for a call in progress. A worker that gets callLock later finds its job erased and
    // makes no call. On the callback's own thread the recursive lock lets this through, so closing
    // from inside doesn't deadlock.
    const std::scoped_lock waitForCall(client->callLock);
}

VXErrorStatus VXPreviewSvc::queueJob(VXPreviewSvcParams* ioParams)
{
    if (!ioParams || !ioParams->key.isValid())
        return kVXErrorBadArgument;
    const bool canOpen = !ioParams->path.isEmpty() && !ioParams->targetSize.isEmpty();
    const bool canRender = ioParams->isRender() && (ioParams->baseImage || ioParams->rawData);
    if (!canOpen && !canRender)
        return kVXErrorBadArgument;
    // Fetched before mLock is taken. The job then holds the reference, which keeps the pointer key
    // in mWaitingByEntry valid.
    VXRef<VXPreviewSvcEntry> entry = mCache->entry(ioParams->key);

    const std::scoped_lock lock(mLock);
    if (mStopped)
        return kVXErrorServiceUnavailable;
    if (!mClients.contains(ioParams->clientID))
        return kVXErrorBadArgument;
    ioParams->jobID = ++mLastID;
    const auto [job, isNew] = mJobs.emplace(ioParams->jobID, Job{*ioParams, std::move(entry)});
    listWaiting(job->first, job->second);
    startWorkers();
    return kVXSuccess;
}

bool VXPreviewSvc::jobActive(VXPreviewJobID inJob) const
{
    const std::scoped_lock lock(mLock);
    return mJobs.contains(inJob);
}

VXErrorStatus VXPreviewSvc::cancelJob(VXPreviewJobID inJob)
{
    const std::scoped_lock lock(mLock);
    return eraseJob(inJob) ? kVXSuccess : kVXErrorCancelled;
}

void VXPreviewSvc::clearProcessingByClient(VXPreviewClientID inClient)
{
    const std::scoped_lock lock(mLock);
    std::erase_if(mJobs, [&](const auto& inEntry) { return inEntry.second.request.clientID == inClient; });
    mWaiting.erase(inClient);
    for (auto entry = mWaitingByEntry.begin(); entry != mWaitingByEntry.end();) {
        // The sets hold bare ids, so the ones to drop are those that mJobs no longer has. Emptied
        // sets go too, as their pointer keys may have lost the last reference.
        std::erase_if(entry->second, [&](VXPreviewJobID inID) { return !mJobs.contains(inID); });
        entry = entry->second.empty() ? mWaitingByEntry.erase(entry) : std::next(entry);
    }
}

void VXPreviewSvc::pause()
{
    const std::scoped_lock lock(mLock);
    ++mPauseCount;
}

void VXPreviewSvc::resume()
{
    const std::scoped_lock lock(mLock);
    // Stops at 0, so a surplus resume() doesn't cancel out a later pause(). After two pauses one
    // resume leaves 1, and startWorkers() still does nothing.
    mPauseCount = std::max(0, mPauseCount - 1);
    startWorkers();
}

VXPreviewSvcEntry* VXPreviewSvc::makeCacheCopy(const VXQtPath& inPath, const VXExploreKey& inKey)
{
    return !inPath.isEmpty() && inKey.isValid() ? mCache->entry(inKey).detach() : nullptr;
}

VXPreviewSvcEntry* VXPreviewSvc::checkCacheCopy(const VXExploreKey& inKey)
{
    return inKey.isValid() ? mCache->existingEntry(inKey).detach() : nullptr;
}

VXErrorStatus VXPreviewSvc::removePreviewSvcCacheHints(const std::vector<VXExploreKey>& inKeys)
{
    for (const VXExploreKey& key : inKeys)
        if (const auto entry = VXRef<VXPreviewSvcEntry>::adopt(checkCacheCopy(key)))
            entry->clearCachePriority();
    return kVXSuccess;
}

void VXPreviewSvc::setCacheLimit(qint64 inBytes)
{
    mCache->setLimit(inBytes);
}

qint64 VXPreviewSvc::memoryFootprint() const
{
    return mCache->footprint();
}

void VXPreviewSvc::setThreadCount(int inCount)
{
    const std::scoped_lock lock(mLock);
    // At least one thread, or queued jobs would never run.
    mPool.setMaxThreadCount(std::max(1, inCount));
    startWorkers();
}

// Counts a worker before it runs, so that later calls don't start too many. With 4 threads, no
// workers and 1 job, 4 workers start, and those that find nothing retire.
void VXPreviewSvc::startWorkers()
{
    if (mPauseCount > 0)
        return;
    // A worker may be busy with a job that was cancelled, so any job at all is reason to start the idle ones.
    for (; !mJobs.empty() && mWorkerCount < mPool.maxThreadCount(); ++mWorkerCount)
        mPool.start([this] { work(); });
}

void VXPreviewSvc::work()
{
    while (const std::optional<VXPreviewSvcParams> request = takeJobOrRetire())
        deliver(produce(*request));
}

VXPreviewResult VXPreviewSvc::produce(const VXPreviewSvcParams& inRequest)
{
    if (inRequest.isRender())
        return VXPreviewRender::render(inRequest);
    VXPreviewResult result = mCache->preview(inRequest);
    VXPreviewRender::finishOpened(result);
    return result;
}

bool VXPreviewSvc::clientIsBusy(VXPreviewClientID inClient) const
{
    const auto found = mClients.find(inClient);
    if (found == mClients.end())
        return false;
    const Client& client = *found->second;
    // A limit of 0 or less means none. With a limit of 2, a third job waits until deliver() lowers
    // the count.
    return client.config.maxConcurrentJobs > 0 && client.runningCount >= client.config.maxConcurrentJobs;
}

std::optional<VXPreviewSvcParams> VXPreviewSvc::takeJobOrRetire()
{
    // The most urgent job shows a photo in view, then has the highest priority of its own, then waited longest.
    // Visibility changes while jobs wait, so it is read now: the job is the head of some client's line, unless its
    // photo is in view, and the photos in view are few.
    const auto urgency = [](const std::pair<const VXPreviewJobID, Job>& inJob) {
        // Tuples compare left to right, and the greatest wins. The id is negated because lower ids
        // are older: of jobs 7 and 9 that are otherwise alike, -7 beats -9.
        return std::tuple(inJob.second.entry->cachePriority(), inJob.second.request.priority, -qint64(inJob.first));
    };
    const std::scoped_lock lock(mLock);
    std::pair<const VXPreviewJobID, Job>* next = nullptr;
    const auto consider = [&](VXPreviewJobID inID) {
        // The find relies on the waiting lists naming only jobs in mJobs, so whatever erases a job
        // must unlist it under the same lock.
        auto& job = *mJobs.find(inID);
        if (!job.second.isRunning && !clientIsBusy(job.second.request.clientID)
            && (!next || urgency(job) > urgency(*next)))
            next = &job;
    };
    for (const auto& [client, waiting] : mWaiting) {
        if (!waiting.empty())
            consider(waiting.begin()->second);
    }
    VXPreviewSvcEntry::forEachRaised([&](const VXPreviewSvcEntry* inEntry) {
        if (const auto waiting = mWaitingByEntry.find(inEntry); waiting != mWaitingByEntry.end())
            for (const VXPreviewJobID id : waiting->second)
                consider(id);
    });
    // The count drops under the lock in which no job was found, so a job queued next sees the free
    // place and starts a worker. With 8 workers and a maximum lowered to 5, the next three to come
    // here retire.
    if (!next || mPauseCount > 0 || mWorkerCount > mPool.maxThreadCount()) {
        --mWorkerCount;
        return std::nullopt;
    }
    Job& job = next->second;
    unlistWaiting(next->first, job);
    job.isRunning = true;
    if (const auto client = mClients.find(job.request.clientID); client != mClients.end())
        ++client->second->runningCount;
    // A copy, because cancelling may erase the job while the worker is still using the request.
    return job.request;
}

void VXPreviewSvc::listWaiting(VXPreviewJobID inID, const Job& inJob)
{
    // Negated so that the set begins with the highest priority: 5 and 2 are stored as -5 and -2.
    // Equal ones fall back to the lower id.
    mWaiting[inJob.request.clientID].emplace(-inJob.request.priority, inID);
    mWaitingByEntry[inJob.entry.get()].insert(inID);
}

void VXPreviewSvc::unlistWaiting(VXPreviewJobID inID, const Job& inJob)
{
    if (const auto waiting = mWaiting.find(inJob.request.clientID); waiting != mWaiting.end()) {
        waiting->second.erase({-inJob.request.priority, inID});
        if (waiting->second.empty())
            mWaiting.erase(waiting);
    }
    if (const auto waiting = mWaitingByEntry.find(inJob.entry.get()); waiting != mWaitingByEntry.end()) {
        waiting->second.erase(inID);
        if (waiting->second.empty())
            mWaitingByEntry.erase(waiting);
    }
}

bool VXPreviewSvc::eraseJob(VXPreviewJobID inID)
{
    const auto job = mJobs.find(inID);
    if (job == mJobs.end())
        return false;
    if (!job->second.isRunning)
        unlistWaiting(inID, job->second);
    mJobs.erase(job);
    return true;
}

void VXPreviewSvc::deliver(const VXPreviewResult& inResult)
{
    std::unique_lock lock(mLock);
    const auto found = mClients.find(inResult.request.clientID);
    if (found == mClients.end()) {
        eraseJob(inResult.request.jobID);
        return;
    }
    const std::shared_ptr<Client> client = found->second;
    --client->runningCount;
    // A limited client may have jobs waiting for the place that this one leaves.
    startWorkers();
    // Released before callLock is awaited: another worker may hold callLock in a callback that
    // needs mLock, for instance to queue a job.
    lock.unlock();

    // The job stays cancellable until it is this call's turn.
    const std::scoped_lock call(client->callLock);
    lock.lock();
    // Erasing claims the result: whichever comes first, this or a cancel, decides whether the
    // callbacks run.
    const bool isWanted = eraseJob(inResult.request.jobID);
    lock.unlock();
    if (!isWanted)
        return;
    if (inResult.request.jobDoneCallback) {
        VXPreviewSvcRunnable runnable(inResult);
        inResult.request.jobDoneCallback(&runnable);
    }
    client->callback(inResult);
}

VXPreviewSubscription::VXPreviewSubscription(VXPreviewSubscription&& ioOther) noexcept
{
    *this = std::move(ioOther);
}

VXPreviewSubscription& VXPreviewSubscription::operator=(VXPreviewSubscription&& ioOther) noexcept
{
    if (this != &ioOther) {
        close();
        mService = std::move(ioOther.mService);
        mClientID = std::exchange(ioOther.mClientID, 0);
    }
    return *this;
}

VXPreviewSubscription::~VXPreviewSubscription()
{
    close();
}

void VXPreviewSubscription::close()
{
    // mService is emptied before the call, so a repeated close() finds nothing to unsubscribe. If
    // the service is gone, only the id is left to clear.
    if (const std::shared_ptr<VXPreviewSvc> service = std::exchange(mService, {}).lock())
        service->unsubscribe(mClientID);
    mClientID = 0;
}
