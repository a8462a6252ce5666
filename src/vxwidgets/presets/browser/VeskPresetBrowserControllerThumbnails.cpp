/*
 * Hands photo changes to the preset store and queues thumbnail jobs for the presets on screen. A
 * change of photo resets the mark for the original image, passes the photo to the store, and then
 * rebuilds the grid or loads thumbnails as needed. Thumbnails need the photo's preview parameters:
 * while the store cannot find them, the original image is requested and no job is queued. Grid and
 * view belong to the main thread, so the entry points that take preview parameters post themselves
 * there when called from another one.
 */
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

#include <QMetaObject>

namespace {

/// The original image is asked for once per photo; cancelling is no failure.
void requestOriginal(VXNDModelAdapter& ioStore, bool& ioRequested)
{
    // The mark is set on success alone, so a cancelled or failed request is made again at the next
    // occasion. Each change of photo clears it.
    if (ioRequested)
        return;
    const VXErrorStatus status = ioStore.requiresOriginalImage();
    if (status == kVXSuccess)
        ioRequested = true;
    else if (status != kVXErrorCancelled)
        logIfError(status);
}

} // namespace

// True when at least one preset is on screen in a visible view; invalid keys and containers do not
// count. A null adapter gives false, which callers rely on before they use the pointer.
bool VeskPresetBrowserController::hasVisiblePresetItems(VXNDModelAdapter* inAdapter) const
{
    if (!mThumbsSupported || !view() || !view()->isVisible() || !inAdapter)
        return false;
    const std::vector<VXExploreKey>& shown = visibleKeys();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const VXExploreKey& inKey) { return inKey.isValid() && !isContainer(inKey); });
}

// Covers an open category whose content depends on the photo: it may show no preset at all until
// the preview parameters exist, so hasVisiblePresetItems alone would not get them loaded.
bool VeskPresetBrowserController::needsPreviewParamsForSubModels(VXNDModelAdapter* inAdapter) const
{
    if (!mThumbsSupported || !view() || !view()->isVisible() || !inAdapter || inAdapter->photoPreviewParams())
        return false;
    return inAdapter->usesDynamicSubModelContent() && mContainerKey.isValid()
           && inAdapter->isDynamicContent(mContainerKey);
}

void VeskPresetBrowserController::startingLoadingThumbs(const std::vector<VXExploreKey>& inKeys)
{
    VXNDModelAdapter* store = adapter();
    const bool presetsShown = hasVisiblePresetItems(store);
    // Has to be asked before the parameters are ensured, because it is false once they exist. Both
    // tests are false for a null store, so past the return below the pointer is valid.
    const bool subModelsWait = needsPreviewParamsForSubModels(store);
    if (!presetsShown && !subModelsWait)
        return;

    if (!store->photoPreviewParams()) {
        const VXErrorStatus status = store->ensurePhotoPreviewParams();
        if (status == kVXErrorNotFound) {
            // The photo's own render comes first; the thumbnails follow when it is there.
            requestOriginal(*store, mOriginalImageRequested);
            return;
        }
        if (status != kVXSuccess) {
            if (status != kVXErrorCancelled)
                logIfError(status);
            return;
        }
        // The parameters have just arrived, so the category that waited for them can now be
        // filled.
        if (subModelsWait)
            scheduleReinitGrid();
    }
    if (!presetsShown)
        return;

    // inKeys may name presets that are off screen, as after resetCache. With A, B and a container
    // in inKeys, and A and the container visible, only A is queued.
    const std::vector<VXExploreKey>& shown = visibleKeys();
    const std::unordered_set<VXExploreKey> visible(shown.begin(), shown.end());
    const QString profile = displayProfile();
    for (const VXExploreKey& key : inKeys)
        if (key.isValid() && visible.contains(key) && !isContainer(key))
            store->queueJob(key, QSize(), profile, true);
}

// An empty grid has no keys to load, so it is rebuilt instead.
void VeskPresetBrowserController::onStartingLoadingThumbs()
{
    if (gridKeysCount() == 0)
        scheduleReinitGrid();
    else
        startingLoadingThumbs(visibleKeys());
}

void VeskPresetBrowserController::onShow(QShowEvent*)
{
    loadOriginalImageForModel();
}

void VeskPresetBrowserController::loadOriginalImageForModel()
{
    VXNDModelAdapter* store = adapter();
    if (store && hasVisiblePresetItems(store))
        requestOriginal(*store, mOriginalImageRequested);
}

// Can be called from any thread: away from the main thread the visible keys are not read, and the
// signal is emitted instead.
void VeskPresetBrowserController::startThumbnails()
{
    if (VXProcessGetIsMainThread())
        startingLoadingThumbs(visibleKeys());
    else
        Q_EMIT startingLoadingThumbsSignal();
}

void VeskPresetBrowserController::setPhotoThumbnail(const PhotoPreviewParamsFn& inFn, VXNDPresetWrapper* inSettings,
                                                    bool inLoad)
{
    if (!VXProcessGetIsMainThread()) {
        // The grid and the view are the GUI thread's: the whole change goes there.
        QMetaObject::invokeMethod(
            this,
            [this, inFn, settings = VXRef<VXNDPresetWrapper>(inSettings), inLoad] {
                setPhotoThumbnail(inFn, settings.get(), inLoad);
            },
            Qt::QueuedConnection);
        return;
    }
    // Cleared before the adapter is checked, so the new photo can have its original image
    // requested even if an adapter appears later.
    mOriginalImageRequested = false;
    mPhotoFromParameters = true;
    VXNDModelAdapter* store = adapter();
    if (!store)
        return;
    // Read before the store gets the new photo. If presets were already on screen, the grid and a
    // running search stay and only the thumbnails are renewed.
    const bool presetsWereShown = hasVisiblePresetItems(store);
    store->setPhotoThumbnail(inFn, inSettings, visibleKeys(), inLoad);
    if (VeskGraphicsView* grid = view())
        grid->setShowNoSelectionMessage(false);
    if (!presetsWereShown) {
        Q_EMIT clearSearchSignal();
        scheduleReinitGrid();
    }
    if (inLoad)
        startThumbnails();
}

void VeskPresetBrowserController::setPhotoThumbnail(VeskBrowserPreviewParams* inParams, bool inLoad)
{
    if (!VXProcessGetIsMainThread()) {
        QMetaObject::invokeMethod(
            this,
            [this, params = VXRef<VeskBrowserPreviewParams>(inParams), inLoad] {
                setPhotoThumbnail(params.get(), inLoad);
            },
            Qt::QueuedConnection);
        return;
    }
    mOriginalImageRequested = false;
    mPhotoFromParameters = true;
    VXNDModelAdapter* store = adapter();
    if (!store)
        return;
    if (store->usesDynamicSubModelContent())
        scheduleReinitGrid();
    store->setPhotoThumbnail(inParams, visibleKeys(), inLoad);
    if (VeskGraphicsView* grid = view())
        grid->setShowNoSelectionMessage(false);
    // Unlike the overload that takes a function, this one ends the search and rebuilds the grid
    // whether or not presets were shown.
    Q_EMIT clearSearchSignal();
    scheduleReinitGrid();
    if (inLoad)
        startThumbnails();
}

void VeskPresetBrowserController::setPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings, bool inFlag)
{
    // Capturing by reference works because changePhotoFile calls the function before it returns,
    // or not at all when there is no adapter.
    changePhotoFile(
        [&](VXNDModelAdapter& ioStore) { ioStore.setPhotoThumbnail(inPath, inSettings, visibleKeys(), inFlag); },
        inPath.isEmpty());
}

void VeskPresetBrowserController::setPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings,
                                                    bool inFlag)
{
    changePhotoFile(
        [&](VXNDModelAdapter& ioStore) { ioStore.setPhotoThumbnail(inPhotoID, inSettings, visibleKeys(), inFlag); },
        inPhotoID.isEmpty());
}

// Common course for a photo given by path or by ID. The hand-over comes before the request for the
// original image, so that the request concerns the new photo.
void VeskPresetBrowserController::changePhotoFile(const std::function<void(VXNDModelAdapter&)>& inHandOver,
                                                  bool inPhotoEmpty)
{
    mOriginalImageRequested = false;
    mPhotoFromParameters = false;
    VXNDModelAdapter* store = adapter();
    if (!store)
        return;
    if (store->usesDynamicSubModelContent())
        scheduleReinitGrid();
    inHandOver(*store);
    loadOriginalImageForModel();
    VeskGraphicsView* grid = view();
    if (!grid)
        return;
    // No photo: the message goes up and the grid is rebuilt, but no thumbnails are started.
    if (inPhotoEmpty) {
        grid->setShowNoSelectionMessage(true);
        scheduleReinitGrid();
        return;
    }
    // The message answers whether it had been shown. A grid that was left empty for want of a photo fills as well.
    const bool messageShown = grid->setShowNoSelectionMessage(false);
    // Going from one photo to another meets neither condition, so the grid and a running search
    // are left as they are.
    if (messageShown || mEmptiedForNoPhoto) {
        Q_EMIT clearSearchSignal();
        scheduleReinitGrid();
        if (grid->isVisible())
            startingLoadingThumbs(visibleKeys());
    }
}

// Nothing happens when the store answers false. Otherwise the resized images of the visible
// presets are dropped first, so that the loading signalled for a raw photo does not find the old
// ones.
void VeskPresetBrowserController::setPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation)
{
    VXNDModelAdapter* store = adapter();
    if (!store || !store->setPhotoThumbnailOrientation(inOrientation, visibleKeys()))
        return;
    store->clearLocalResizedImageCache(visibleKeys());
    if (store->isRawPhoto())
        Q_EMIT startingLoadingThumbsSignal();
}

void VeskPresetBrowserController::setPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled)
{
    if (VXNDModelAdapter* store = adapter())
        store->setPhotoSettings(inSettings, inClearScaled);
}

void VeskPresetBrowserController::resetCache(VXNDPresetWrapper* inSettings, const StaleTestFn& inStaleTest)
{
    // The keys returned by the store pass through the same visibility filter as any other load.
    if (VXNDModelAdapter* store = adapter())
        startingLoadingThumbs(store->resetCache(inSettings, inStaleTest, visibleKeys()));
}

VXSharedPtrCpp<VeskBrowserPreviewParams> VeskPresetBrowserController::photoPreviewParams()
{
    VXNDModelAdapter* store = adapter();
    return store ? store->photoPreviewParams() : VXSharedPtrCpp<VeskBrowserPreviewParams>();
}

// Without a preview service there are no hints to remove, which counts as success.
int VeskPresetBrowserController::removePreviewSvcCacheHints()
{
    return mPreviewService ? mPreviewService->removePreviewSvcCacheHints(keys().constKeys()) : kVXSuccess;
}
