// The current photo: how the host names it, and how its preview parameters come to be.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/imaging/VXQtImageUtils.h>

// Stamps a change of photo or settings. Callers hold mPhotoLock exclusively, so the number, the
// path and the flag change together for the readers that take the lock. If the increment returns 7
// and inMarkPath is set, the path becomes "7", and an ensurePhotoPreviewParams() run that noted an
// earlier number drops its result.
std::int32_t VXNDModelAdapter::startGeneration(bool inMarkPath)
{
    const std::int32_t generation = VXUtilsAtomicIncrement32(&mPhotoGeneration);
    if (inMarkPath) {
        // A photo without a file still needs a location, and one that no render's path will ever match.
        mPhotoPath = VXQtPath(QString::number(generation), false);
        // Digits and a real path are both non-empty, so this flag is what tells them apart before
        // a load is tried.
        mPhotoPathIsMarker = true;
    }
    mPhotoChangedTimer.restart();
    return generation;
}

// The settings live in two places, here and inside the preview parameters, and this keeps them in
// step. If the parameters don't exist yet, ensurePhotoPreviewParams() hands mPhotoSettings to them
// later. Call it with mPhotoLock held.
void VXNDModelAdapter::setPhotoSettingsImpl(VXNDPresetWrapper* inSettings)
{
    mPhotoSettings.reset(inSettings);
    if (mPhotoPreviewParams)
        mPhotoPreviewParams->setPhotoSettings(inSettings);
}

// Drops what was derived from the previous photo: its producer function, parameters and image.
// mPhotoItemID is left to the caller, which sets or clears it under the same lock.
void VXNDModelAdapter::startPhoto(bool inMarkPath, VXNDPresetWrapper* inSettings)
{
    startGeneration(inMarkPath);
    mPhotoPreviewParamsFn = nullptr;
    mPhotoSettings.reset(inSettings);
    mPhotoPreviewParams.reset();
    mPhotoImage = QImage();
}

// Callers release mPhotoLock first, because a directly connected slot of needsRefresh() may call
// back into something like photoPreviewParams(), which takes that lock.
void VXNDModelAdapter::photoReplaced(const std::vector<VXExploreKey>& inKeysToKeep)
{
    clearLocalResizedImageCache(inKeysToKeep);
    Q_EMIT needsRefresh();
}

void VXNDModelAdapter::setPhotoThumbnail(const PhotoPreviewParamsFn& inFn, VXNDPresetWrapper* inSettings,
                                         const std::vector<VXExploreKey>& inKeysToKeep, bool)
{
    {
        std::unique_lock lock(mPhotoLock);
        startPhoto(true, inSettings);
        // The function is only stored here; ensurePhotoPreviewParams() runs it on demand. Until
        // then the photo has a marker path and no item ID.
        mPhotoPreviewParamsFn = inFn;
        mPhotoItemID.clear();
    }
    photoReplaced(inKeysToKeep);
}

void VXNDModelAdapter::setPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings,
                                         const std::vector<VXExploreKey>& inKeysToKeep, bool)
{
    {
        std::unique_lock lock(mPhotoLock);
        startPhoto(false, inSettings);
        mPhotoPath = inPath;
        // An earlier photo may have left the flag set, and requiresOriginalImage() would then take
        // this real path for a marker and load nothing.
        mPhotoPathIsMarker = false;
        mPhotoItemID.clear();
    }
    photoReplaced(inKeysToKeep);
}

void VXNDModelAdapter::setPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings,
                                         const std::vector<VXExploreKey>& inKeysToKeep, bool)
{
    {
        std::unique_lock lock(mPhotoLock);
        startPhoto(false, inSettings);
        mPhotoItemID = inPhotoID;
    }
    photoReplaced(inKeysToKeep);
}

void VXNDModelAdapter::setPhotoThumbnail(VeskBrowserPreviewParams* inParams,
                                         const std::vector<VXExploreKey>& inKeysToKeep, bool)
{
    {
        std::unique_lock lock(mPhotoLock);
        // The parameters already in use, or null while there are none, start no new generation;
        // only the cache is trimmed and a refresh requested.
        if (inParams != mPhotoPreviewParams.get()) {
            startGeneration(true);
            mPhotoPreviewParamsFn = nullptr;
            if (inParams) {
                mPhotoItemID = inParams->photoID();
                mPhotoSettings.reset(inParams->photoSettings());
                mPhotoImage = VXQtImageUtils::createQImageFromVXImage(inParams->baseImage());
            } else {
                mPhotoItemID.clear();
                mPhotoImage = QImage();
            }
            mPhotoPreviewParams.reset(inParams);
        }
    }
    photoReplaced(inKeysToKeep);
}

// Returns false only when the parameters already have this orientation, and then nothing is
// cleared or refreshed.
bool VXNDModelAdapter::setPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation,
                                                    const std::vector<VXExploreKey>& inKeysToKeep)
{
    std::unique_lock lock(mPhotoLock);
    if (mPhotoPreviewParams) {
        if (mPhotoPreviewParams->orientation() == inOrientation)
            return false;
        clearThumbnailProcessing();
        mPhotoPreviewParams->setOrientation(inOrientation);
        if (mPhotoSettings) {
            VXRef<VXNDPresetWrapper> fresh;
            const VXErrorStatus status = mNDService->getPresetCopy(mPhotoSettings->uuid(), *fresh.out());
            logIfError(status);
            // If the copy fails, the status is logged and the present settings stay in use.
            if (status == kVXSuccess && fresh)
                setPhotoSettingsImpl(fresh.get());
        }
        clearLocalResizedImageCache(inKeysToKeep);
    }
    // A photo that has no file of its own cannot be loaded again: its parameters are all there is.
    if (!mPhotoPath.isEmpty() && !mPhotoPathIsMarker) {
        lock.unlock();
        logIfError(loadOriginalImageForPresetBrowser(mOriginalImageJobID, mOriginalImageJobTag));
        Q_EMIT needsRefresh();
        return true;
    }
    Q_EMIT needsRefresh();
    return true;
}

void VXNDModelAdapter::setPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled)
{
    {
        std::unique_lock lock(mPhotoLock);
        // The photo itself stays, but the new generation makes a producer function that is running
        // at this moment lose its result.
        startGeneration(false);
        mPhotoPreviewParamsFn = nullptr;
        setPhotoSettingsImpl(inSettings);
    }
    if (inClearScaled)
        clearLocalResizedImageCache();
    Q_EMIT needsRefresh();
}

// Installs parameters for the present photo without a new generation or a refresh. An
// ensurePhotoPreviewParams() run that is under way finds them set and discards its own.
void VXNDModelAdapter::setPhotoData(VeskBrowserPreviewParams* inParams)
{
    std::unique_lock lock(mPhotoLock);
    mPhotoPreviewParamsFn = nullptr;
    mPhotoPreviewParams.reset(inParams);
}

VXSharedPtrCpp<VeskBrowserPreviewParams> VXNDModelAdapter::photoPreviewParams()
{
    std::shared_lock lock(mPhotoLock);
    return mPhotoPreviewParams;
}

// Works in three steps: note the function and generation under a shared lock, run the function
// unlocked so that readers aren't held up, then store the result under an exclusive lock. If
// generation 4 was noted and the host sets another photo meanwhile, the comparison with 5 fails
// and the late result is dropped with kVXErrorNotFound.
VXErrorStatus VXNDModelAdapter::ensurePhotoPreviewParams()
{
    PhotoPreviewParamsFn produce;
    std::int32_t generation = 0;
    {
        std::shared_lock lock(mPhotoLock);
        if (mPhotoPreviewParams)
            return kVXSuccess;
        produce = mPhotoPreviewParamsFn;
        generation = mPhotoGeneration;
    }
    if (!produce)
        return kVXErrorNotFound;

    VXRef<VeskBrowserPreviewParams> params;
    if (const VXErrorStatus status = produce(*params.out()); status != kVXSuccess)
        return logIfError(status);
    if (!params)
        return kVXErrorNotFound;

    std::unique_lock lock(mPhotoLock);
    if (mPhotoPreviewParams || generation != mPhotoGeneration)
        return kVXErrorNotFound;
    mPhotoItemID = params->photoID();
    // Settings that the host chose before the parameters existed win over those the function
    // delivered.
    if (mPhotoSettings)
        params->setPhotoSettings(mPhotoSettings.get());
    mPhotoImage = VXQtImageUtils::createQImageFromVXImage(params->baseImage());
    mPhotoPreviewParams = std::move(params);
    return kVXSuccess;
}

// Success without a load means that there is nothing to do: either the parameters exist, or the
// photo has neither a file nor an item ID.
VXErrorStatus VXNDModelAdapter::requiresOriginalImage()
{
    {
        std::shared_lock lock(mPhotoLock);
        // The generation's digits stand for a photo given by a function or by parameters, which has no file to load.
        const bool hasFile = !mPhotoPath.isEmpty() && !mPhotoPathIsMarker;
        if (mPhotoPreviewParams || (!hasFile && mPhotoItemID.isEmpty()))
            return kVXSuccess;
    }
    return loadOriginalImageForPresetBrowser(mOriginalImageJobID, mOriginalImageJobTag);
}

bool VXNDModelAdapter::isRawPhoto()
{
    QString photoID;
    VXQtPath path;
    {
        // Copies are taken so that the service lookup below runs without the lock.
        std::shared_lock lock(mPhotoLock);
        photoID = mPhotoItemID;
        path = mPhotoPath;
    }
    if (photoID.isEmpty())
        return path.isRawPhoto();
    VXExploreService* service = VXExploreService::sharedInstance();
    if (!service)
        return false;
    VXRef<VXExplorePhoto> photo;
    service->readPhotoCopy(photoID, false, *photo.out());
    return photo && photo->isRaw();
}

// A marker path counts as a location too, so a photo given by a function is valid before its
// parameters exist.
bool VXNDModelAdapter::locationValid() const
{
    std::shared_lock lock(mPhotoLock);
    return !mPhotoPath.isEmpty() || !mPhotoItemID.isEmpty();
}

VXErrorStatus VXNDModelAdapter::getDocBoundsFromExploreService(const VXExploreKey& inKey, QSize& outSize)
{
    auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    if (!service)
        return kVXErrorServiceUnavailable;
    VXRef<VXExplorePhoto> photo;
    if (const VXErrorStatus status = service->readPhotoCopy(inKey, *photo.out(), nullptr); status != kVXSuccess)
        return logIfError(status);
    // Success doesn't promise a size: without a photo, outSize keeps the caller's value.
    if (photo)
        outSize = photo->metadataProperties().pixelSize();
    return kVXSuccess;
}
