// The renders: preset thumbnails and the photo's own render, ordered from the preview service and received on its
// threads.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

namespace {

constexpr int kPresetJobPriority = 115;
constexpr int kPhotoJobPriority = 100;

} // namespace

void VXNDModelAdapter::subscribeToPreviews()
{
    if (!mPreviewSvc)
        return;
    mPreviewSubscription =
        mPreviewSvc->subscribeInline([this](const VXPreviewResult& inResult) { onPreviewResult(inResult); });
}

VXPreviewClientID VXNDModelAdapter::getPreviewSvcClientID() const
{
    return mPreviewSubscription.clientID();
}

VXErrorStatus VXNDModelAdapter::queueJob(const VXExploreKey& inKey, const QSize&, const QString& inDisplayProfile,
                                         bool inReplaceRunning)
{
    if (!mPreviewSvc)
        return kVXErrorCancelled;
    std::shared_lock photoLock(mPhotoLock);
    std::lock_guard jobsLock(mJobsLock);
    if (!mPhotoPreviewParams || (!mPhotoPreviewParams->baseImage() && !mPhotoPreviewParams->rawData()))
        return kVXSuccess;

    if (const auto job = mJobs.find(inKey); job != mJobs.end()) {
        if (mPreviewSvc->jobActive(job->second)) {
            if (!inReplaceRunning)
                return kVXSuccess;
            mPreviewSvc->cancelJob(job->second);
        }
        mJobs.erase(job);
    }

    VXPreviewSvcParams params;
    {
        std::shared_lock presetsLock(mPresetCacheLock);
        if (!mPresetCache.contains(inKey))
            return kVXSuccess;
    }
    params.clientID = getPreviewSvcClientID();
    params.key = inKey;
    params.displayProfile = inDisplayProfile;
    params.priority = kPresetJobPriority;
    const VXErrorStatus status = mPreviewSvc->queueJob(&params);
    if (status == kVXSuccess && params.jobID != 0)
        mJobs[inKey] = params.jobID;
    else
        logIfError(status);
    return status;
}

void VXNDModelAdapter::clearThumbnailProcessing()
{
    if (mPreviewSvc)
        mPreviewSvc->clearProcessingByClient(getPreviewSvcClientID());
    std::lock_guard lock(mJobsLock);
    mJobs.clear();
}

void VXNDModelAdapter::reloadPreset(const std::string& inUuid, const QString& inDisplayProfile)
{
    const VXExploreKey key = uuidToKey(inUuid);
    {
        std::unique_lock lock(mPresetCacheLock);
        const auto cached = mPresetCache.find(key);
        if (cached == mPresetCache.end())
            return;
        mPresetCache.erase(cached);
        VXRef<VXNDPresetWrapper> preset;
        logIfError(mNDService->getPresetCopy(inUuid, *preset.out()));
        if (!preset)
            return;
        mPresetCache[key] = std::move(preset);
    }
    queueJob(key, {}, inDisplayProfile, true);
}

void VXNDModelAdapter::onPreviewResult(const VXPreviewResult& inResult)
{
    const VXPreviewJobID jobID = inResult.request.jobID;
    QMetaObject::invokeMethod(
        this,
        [this, jobID] {
            if (jobID == mOriginalImageJobID) {
                mOriginalImageJobID = 0;
                mOriginalImageJobTag.clear();
            }
        },
        Qt::QueuedConnection);

    const bool stored = inResult.success() && storePresetResult(inResult);
    {
        std::lock_guard lock(mJobsLock);
        if (const auto job = mJobs.find(inResult.request.key); job != mJobs.end() && job->second == jobID)
            mJobs.erase(job);
    }
    if (stored)
        Q_EMIT itemImageReadySignal(inResult.request.key);
}

bool VXNDModelAdapter::storePresetResult(const VXPreviewResult& inResult)
{
    std::shared_lock photoLock(mPhotoLock);
    if (!mPhotoPreviewParams || inResult.image.isNull())
        return false;
    std::unique_lock imagesLock(mResizedImageCacheLock);
    mResizedImageCache[inResult.request.key] = inResult.image;
    // Only this key's copies are out of date: marking all of them would rescale every thumbnail for each render.
    mBrowserCache->setStale(inResult.request.key);
    Q_EMIT needsRefresh();
    return true;
}

void VXNDModelAdapter::installPhotoResult(const VXPreviewResult&) {}

VXErrorStatus VXNDModelAdapter::loadOriginalImageForPresetBrowser(VXPreviewJobID& ioJobID, QString& ioPhotoGuid)
{
    if (!mPreviewSvc)
        return kVXErrorNotInitialized;
    VXExploreService* service = VXExploreService::sharedInstance();
    if (!service)
        return kVXErrorServiceUnavailable;
    Q_UNUSED(ioJobID)
    Q_UNUSED(ioPhotoGuid)
    return kVXSuccess;
}

VXErrorStatus VXNDModelAdapter::createPreviewParamsFromDoc(__VXDoc*, const VXExploreKey&, CFDataRef, const VXQtPath&,
                                                           bool, VeskBrowserPreviewParams*& outParams)
{
    outParams = nullptr;
    return kVXSuccess;
}
