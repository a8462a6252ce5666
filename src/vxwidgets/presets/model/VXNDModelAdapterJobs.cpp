// The renders: preset thumbnails and the photo's own render, ordered from the preview service and received on its
// threads.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/imaging/VXDocument.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

namespace {

// Orders renders from the preview service and sorts its answers into preset thumbnails and the
// photo's own parameters. The photo comes first: loadOriginalImageForPresetBrowser() orders it,
// and installPhotoResult() turns its document into the parameters without which queueJob() orders
// no thumbnail. Each order carries the photo generation, and a result of another generation is
// dropped. Results arrive on service threads, so the photo, the jobs, the presets and the pictures
// are each guarded by a lock. Where these locks nest, mPhotoLock is taken first.
constexpr int kPresetJobPriority = 115;
constexpr int kPhotoJobPriority = 100;

} // namespace

// Half the processors, but at least one job: 8 processors allow 4 jobs, and a single one, where
// the division gives 0, still allows 1.
void VXNDModelAdapter::subscribeToPreviews()
{
    if (!mPreviewSvc)
        return;
    mPreviewSubscription = mPreviewSvc->subscribeInline(
        QStringLiteral("VXNDModelAdapter"), [this](const VXPreviewResult& inResult) { onPreviewResult(inResult); }, 0,
        -1);
    // Thumbnails share the machine with the photo that the user edits.
    const VXPreviewSvcClientConfig config{.maxConcurrentJobs = std::max(1, VXProcessGetNumProcessors() / 2)};
    // Has to follow the subscription, which supplies the client ID.
    logIfError(mPreviewSvc->setClientConfig(getPreviewSvcClientID(), config));
}

VXPreviewClientID VXNDModelAdapter::getPreviewSvcClientID() const
{
    return mPreviewSubscription.clientID();
}

// Success does not mean that a job was queued: it is also returned when the photo has no picture
// yet, when the preset is not cached, or when a job for the key is still active and may not be
// replaced.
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
        if (!inReplaceRunning) {
            if (mPreviewSvc->jobActive(job->second))
                return kVXSuccess;
        } else {
            // The cancel itself tells whether the job was still to be delivered: asking first would leave a moment in
            // which a worker delivers it. A job already delivered, whose result may still be on its way here, is no
            // reason to hold back the newer request: its render, not the older one's, has to be shown.
            if (const VXErrorStatus status = mPreviewSvc->cancelJob(job->second);
                status != kVXSuccess && status != kVXErrorCancelled)
                return logIfError(status);
        }
        // Reached when the recorded job is no longer active or has just been cancelled, so the new
        // one can take its place.
        mJobs.erase(job);
    }

    VXPreviewSvcParams params;
    {
        std::shared_lock presetsLock(mPresetCacheLock);
        const auto preset = mPresetCache.find(inKey);
        if (preset == mPresetCache.end())
            return kVXSuccess;
        params.setPhotoSettings(preset->second.get());
    }
    const VeskBrowserPreviewParams& photo = *mPhotoPreviewParams;
    params.clientID = getPreviewSvcClientID();
    params.userRequestID = mUserRequestID;
    params.key = inKey;
    params.setPreset(photo.photoSettings());
    params.setBaseImage(photo.baseImage());
    params.setColorProfile(photo.colorProfile());
    params.setRawData(photo.rawData());
    params.setImageParams(photo.imageParams());
    params.documentBounds = photo.documentBounds();
    params.orientation = photo.orientation();
    params.photoID = mPhotoItemID;
    // Lets storePresetResult() refuse the render if the photo has moved on to another generation
    // by the time it arrives.
    params.settingsGeneration = mPhotoGeneration;
    params.setPriority(kPresetJobPriority);
    params.setTransformsForDisplay({inDisplayProfile});
    // storePresetResult() needs both: it rejects a result without a document and takes its picture
    // from an attached output.
    params.keepDocument = true;
    params.attachOutputs = true;

    const VXErrorStatus status = mPreviewSvc->queueJob(&params);
    // mJobsLock has been held since before the order, so a worker that finishes at once waits in
    // onPreviewResult() until the ID is recorded. Otherwise its result could pass first and leave
    // behind an entry for a finished job.
    if (status == kVXSuccess && params.jobID != 0)
        mJobs[inKey] = params.jobID;
    return logIfError(status);
}

void VXNDModelAdapter::clearThumbnailProcessing()
{
    // The photo's own render is ordered under the same client ID, so this call covers it too, not
    // just the thumbnails.
    if (mPreviewSvc)
        mPreviewSvc->clearProcessingByClient(getPreviewSvcClientID());
    std::lock_guard lock(mJobsLock);
    mJobs.clear();
}

// Does nothing for a preset that is not cached. The replacement is read under the same lock that
// removes the old copy, so no reader finds the key missing in between; if the read yields nothing,
// the key stays out of the cache.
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
    // Called after the scope has ended because queueJob() locks mPresetCacheLock itself, and a
    // thread may not lock a shared mutex that it already holds exclusively. The last argument
    // replaces a job still rendering the old settings.
    queueJob(key, {}, inDisplayProfile, true);
}

// Runs on a service thread. The original-image job fields are therefore changed through a queued
// call on the adapter's own thread, which gets the job ID by value because the result may be gone
// by then.
void VXNDModelAdapter::onPreviewResult(const VXPreviewResult& inResult)
{
    const VXPreviewJobID jobID = inResult.jobID();
    QMetaObject::invokeMethod(
        this,
        [this, jobID] {
            if (jobID == mOriginalImageJobID) {
                mOriginalImageJobID = 0;
                mOriginalImageJobTag.clear();
            }
        },
        Qt::QueuedConnection);

    // A render whose request a newer one for the same preset replaced shows settings that no longer hold, whenever
    // it arrives; only the newest request's render is kept.
    bool replaced = false;
    {
        std::lock_guard lock(mJobsLock);
        const auto job = mJobs.find(inResult.exploreKey());
        // If job 8 has replaced job 7 for a key, the result of 7 counts as replaced. A key with no
        // entry does not, so its render can still be stored.
        replaced = job != mJobs.end() && job->second != jobID;
    }

    bool stored = false;
    if (inResult.succeeded() && inResult.userRequestID() == mUserRequestID) {
        bool isPhoto = false;
        {
            std::shared_lock lock(mPhotoLock);
            if (inResult.generation() == mPhotoGeneration) {
                // The emptiness tests keep an unset path or ID from matching a result that has
                // none either.
                isPhoto = (!mPhotoPath.isEmpty() && mPhotoPath == inResult.photoPath())
                          || (!mPhotoItemID.isEmpty() && mPhotoItemID == inResult.photoGuid());
            }
        }
        if (isPhoto)
            installPhotoResult(inResult);
        else if (!replaced)
            stored = storePresetResult(inResult);
    }

    {
        std::lock_guard lock(mJobsLock);
        // The ID is compared so that a late result of job 7 leaves the entry of job 8 in place.
        if (const auto job = mJobs.find(inResult.exploreKey()); job != mJobs.end() && job->second == jobID)
            mJobs.erase(job);
    }
    // Emitted with no lock held, so a directly connected receiver can call back into the adapter.
    if (stored)
        Q_EMIT itemImageReadySignal(inResult.exploreKey());
}

bool VXNDModelAdapter::storePresetResult(const VXPreviewResult& inResult)
{
    // onPreviewResult() let go of this lock after its own check, so the generation is tested
    // again. Held to the end, it keeps a writer of the photo's state out until the render is
    // stored.
    std::shared_lock photoLock(mPhotoLock);
    if (inResult.generation() != mPhotoGeneration || !mPhotoPreviewParams || !inResult.document())
        return false;
    const auto output =
        std::find_if(inResult.outputs.begin(), inResult.outputs.end(),
                     [](const VXPreviewOutput& inOut) { return inOut.image && !inOut.attached.isEmpty(); });
    if (output == inResult.outputs.end())
        return false;
    const QImage image = VXQtImageUtils::createQImageFromVXImage(output->image.get());
    // A render made for another orientation would show the thumbnail turned the wrong way.
    if (image.isNull() || inResult.orientation() != mPhotoPreviewParams->orientation())
        return false;

    std::unique_lock imagesLock(mResizedImageCacheLock);
    mResizedImageCache[inResult.exploreKey()] = image;
    // Only this key's copies are out of date: marking all of them would rescale every thumbnail for each render.
    mBrowserCache->setStale(inResult.exploreKey());
    Q_EMIT needsRefresh();
    return true;
}

// Works in three steps: copies what it needs under a shared lock, builds the parameters with no
// lock held, then installs them under the exclusive lock if the generation still matches.
void VXNDModelAdapter::installPhotoResult(const VXPreviewResult& inResult)
{
    VXSharedPtrC<CFDataRef> settingsData;
    VXQtPath path;
    bool useTextures = false;
    {
        std::shared_lock lock(mPhotoLock);
        if (mPhotoSettings)
            settingsData.reset(mPhotoSettings->data());
        path = mPhotoPath;
        useTextures = mPhotoPreviewParams && mPhotoPreviewParams->useTextures();
    }

    __VXDoc* document = inResult.document();
    VXRef<VeskBrowserPreviewParams> made;
    if (document) {
        if (const VXErrorStatus status = createPreviewParamsFromDoc(document, inResult.exploreKey(), settingsData.get(),
                                                                    path, useTextures, *made.out());
            status != kVXSuccess) {
            logIfError(status);
            return;
        }
    }

    std::unique_lock lock(mPhotoLock);
    if (inResult.generation() != mPhotoGeneration)
        return;
    // A result without a document leaves the photo with no parameters, and queueJob() then orders
    // nothing.
    mPhotoPreviewParams.reset();
    if (!document)
        return;
    // Null here means a document of plain pixels. The fallback reads mPhotoSettings and
    // mPhotoItemID, so it has to run while mPhotoLock is held.
    if (!made)
        made = paramsFromPlainDocument(inResult);
    mPhotoPreviewParams = std::move(made);
    mPhotoImage = VXQtImageUtils::createQImageFromVXImage(mPhotoPreviewParams->baseImage());
    Q_EMIT photoThumbnailLoaded();
}

VXRef<VeskBrowserPreviewParams> VXNDModelAdapter::paramsFromPlainDocument(const VXPreviewResult& inResult)
{
    __VXDoc* document = inResult.document();
    auto params = makeRef<VeskBrowserPreviewParams>();
    params->setColorProfile(VXDocGetColorProfile(document));
    params->setPhotoSettings(mPhotoSettings.get());
    params->setOrientation(inResult.orientation());
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Dimensions come from the metadata, so 6000 by 4000 gives the rectangle 0, 0, 6000, 4000; the
    // document's bounds serve if that read fails.
    _VXRect bounds = VXMetaDataGetDimensions(VXDocGetMetaData(document), width, height) == kVXSuccess
                         ? _VXRect(0, 0, width, height)
                         : VXDocGetBounds(document);
    // Also catches metadata that was read successfully but holds a zero size.
    if (VXRectEmpty(bounds)) {
        QSize size;
        logIfError(getDocBoundsFromExploreService(inResult.exploreKey(), size));
        bounds = _VXRect(QPoint(), size);
    }
    params->setDocumentBounds(bounds);
    params->setPhotoID(mPhotoItemID);
    // The first source present wins: raw data, intermediate preview, composite, then thumbnail. If
    // even the thumbnail is null, queueJob() finds neither raw data nor a base image and orders no
    // presets.
    if (__VXDocRawData* rawData = VXDocGetRawData(document)) {
        params->setRaw(true);
        params->setRawData(rawData);
    } else if (__VXImage* intermediate = VXDocGetIntermediatePreview(document)) {
        params->setBaseImage(intermediate);
    } else if (__VXImage* composite = VXDocGetCompositeImage(document)) {
        params->setBaseImage(composite);
    } else {
        params->setBaseImage(VXDocGetThumbnail(document));
    }
    return params;
}

// Both arguments go in with the previous job and come out with the new one. Success with an
// unchanged ioJobID means that nothing was ordered, because there was no photo or it is offline.
VXErrorStatus VXNDModelAdapter::loadOriginalImageForPresetBrowser(VXPreviewJobID& ioJobID, QString& ioPhotoGuid)
{
    if (!mPreviewSvc)
        return kVXErrorNotInitialized;
    VXExploreService* service = VXExploreService::sharedInstance();
    if (!service)
        return kVXErrorServiceUnavailable;

    VXQtPath path;
    QString photoID;
    {
        std::unique_lock lock(mPhotoLock);
        startGeneration(false);
        path = mPhotoPath;
        photoID = mPhotoItemID;
    }

    VXRef<VXExplorePhoto> photo;
    // Without an ID the photo is looked up by its path; with one, the path is derived from the
    // photo.
    if (photoID.isEmpty()) {
        if (path.isEmpty())
            return logIfError(kVXErrorBadArgument);
        VXExploreKey key;
        if (const VXErrorStatus status = service->keyFromPath(path, key); status != kVXSuccess)
            return logIfError(status);
        if (const VXErrorStatus status = service->readPhotoCopy(key, *photo.out(), nullptr); status != kVXSuccess)
            return logIfError(status);
    } else {
        if (const VXErrorStatus status = service->readPhotoCopy(photoID, true, *photo.out()); status != kVXSuccess)
            return logIfError(status);
        if (const VXErrorStatus status = VXExploreService::makePhotoPath(photo.get(), 0, path); status != kVXSuccess)
            return logIfError(status);
        // Stored so that onPreviewResult() can recognise the photo's render by its path as well.
        std::unique_lock lock(mPhotoLock);
        mPhotoPath = path;
        mPhotoPathIsMarker = false;
    }
    if (!photo)
        return kVXSuccess;

    QString guid;
    VXExploreKey key;
    bool skip = false;
    bool isRaw = false;
    VXExploreMetadataProperties properties;
    {
        // The locker covers these reads only; the values are copied out so that the photo is not
        // held locked while the job is ordered.
        const VXExploreItemLocker locker(photo.get());
        guid = photo->guid();
        key = photo->id();
        // A photo whose file has gone cannot be rendered: ordering it would only bring back a failure.
        skip = photo->isOffline();
        isRaw = photo->isRaw();
        if (!skip)
            properties = photo->metadataProperties();
    }
    if (skip)
        return kVXSuccess;

    if (ioJobID != 0) {
        if (mPreviewSvc->jobActive(ioJobID)) {
            if (const VXErrorStatus status = mPreviewSvc->cancelJob(ioJobID); status != kVXSuccess)
                return logIfError(status);
        }
        // Cleared before the new order, so that if queueJob() fails the caller is left with 0 and
        // not the ID of a finished job.
        ioJobID = 0;
        ioPhotoGuid.clear();
    }

    VXPreviewSvcParams params;
    params.processorCount = VXProcessGetNumProcessors();
    {
        std::shared_lock lock(mPhotoLock);
        params.settingsGeneration = mPhotoGeneration;
    }
    params.targetSize = mThumbnailSize;
    params.path = path;
    const bool pathIsRaw = path.isRawPhoto();
    params.fileKindFlags = pathIsRaw ? kVXPreviewFileKindDocument | kVXPreviewFileKindRaw | kVXPreviewFileKindPhoto
                                     : kVXPreviewFileKindDocument | kVXPreviewFileKindPhoto;
    params.isRaw = pathIsRaw;
    params.setPriority(kPhotoJobPriority);
    params.clientID = getPreviewSvcClientID();
    params.key = key;
    params.photoID = guid;
    params.userRequestID = mUserRequestID;
    params.keepDocument = true;
    // installPhotoResult() works from the document alone and needs no attached pictures.
    params.attachOutputs = false;
    params.isNotRaw = !isRaw;
    if (properties.isValid() && properties.hasOrientation())
        params.orientation = properties.orientation();

    const VXErrorStatus status = mPreviewSvc->queueJob(&params);
    if (status != kVXSuccess)
        return logIfError(status);
    ioJobID = params.jobID;
    ioPhotoGuid = guid;
    return kVXSuccess;
}

VXErrorStatus VXNDModelAdapter::createPreviewParamsFromDoc(__VXDoc*, const VXExploreKey&, CFDataRef, const VXQtPath&,
                                                           bool, VeskBrowserPreviewParams*& outParams)
{
    // Only a document developed from raw data by an edit stack has parameters of its own, and this core develops
    // none: every document is one of pixels, whose parameters the adapter makes from its pictures.
    outParams = nullptr;
    // Success with null parameters is no failure: it sends installPhotoResult() to
    // paramsFromPlainDocument().
    return kVXSuccess;
}
