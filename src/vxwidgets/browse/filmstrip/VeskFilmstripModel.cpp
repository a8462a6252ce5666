/*
 * Answers a filmstrip's questions about its items by asking the leader, and passes the leader's
 * previews to a cache that resizes them and reports keys through itemImageReadySignal(). A photo
 * with settings of its own takes another path: setPhotoThumbnail() stores an entry, loadOriginal()
 * opens the photo, originalLoadDone() puts the pixels into the entry, processOverride() queues a
 * render and appliedPresetDone() hands the result to the same cache. The override mutex guards the
 * entries, the last size and the display profile, and generation numbers tell outdated renders
 * from current ones.
 */
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXQtPhotoBuilder.h>
#include <vxwidgets/browser/cache/VeskColorTransformThread.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

namespace {

/// Of the jobs that open a photo and render it with settings.
constexpr int kJobPriority = 120;
/// The size at which a photo is opened before any cell has asked for one.
constexpr QSize kFirstLoadSize(600, 400);

} // namespace

VeskFilmstripModel::VeskFilmstripModel()
    : VeskBrowserModel(nullptr)
    , mCache(makeRef<VeskBrowserCache>())
    , mUnavailableImage(QStringLiteral(":/VXWidgets/VeskImageUnavailable"))
{
    // The callback captures this while the cache is reference-counted and could outlive the model,
    // which is why the destructor detaches it.
    mCache->setCallback(
        [this](const VXExploreKey& inKey, int, const QString&, void*) { Q_EMIT itemImageReadySignal(inKey); });
}

VeskFilmstripModel::~VeskFilmstripModel()
{
    // The cache is detached and the jobs are waited for here in the body, while the members that
    // their callbacks use still exist.
    mCache->detachAndDrain();
    // A job's callback may queue the next job, so it must find the subscription closed rather than wait for the lock.
    VXPreviewSubscription subscription;
    {
        const std::scoped_lock lock(mSubscriptionLock);
        // Set under the lock that clientID() takes, so that a job still running cannot subscribe
        // anew once the subscription has been moved out.
        mClosed = true;
        subscription = std::move(mSubscription);
    }
    subscription.close();
}

void VeskFilmstripModel::setLeader(IFilmstripLeader* inLeader)
{
    // The new reference is taken before the old one goes, so that setting the same leader again keeps it alive.
    VXRef<IFilmstripLeader> leader(inLeader);
    // Declared after the local reference, so it is destroyed first: the mutex is already free when
    // the old leader is released. In the other order a leader's destructor could run under the
    // mutex, and would block if it came back to leader().
    const QMutexLocker lock(&mLeaderMutex);
    mLeader.swap(leader);
}

VXRef<IFilmstripLeader> VeskFilmstripModel::leader() const
{
    const QMutexLocker lock(&mLeaderMutex);
    return mLeader;
}

int VeskFilmstripModel::requiredLevel(const VXExploreKey& inKey) const
{
    // Runs leader code, so the methods that also need the override mutex call this before they
    // lock it.
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->requiredPreviewLevel(inKey) : 0;
}

void VeskFilmstripModel::setMakePhotobuilderFunc(const PhotoBuilderFactory& inFactory)
{
    mPhotoBuilderFactory = inFactory;
}

void VeskFilmstripModel::clearLastSize()
{
    const QMutexLocker lock(&mOverridesMutex);
    // An empty size makes reprocessPreview() do nothing and loadOriginal() fall back to
    // kFirstLoadSize, until imageForItem() records a real one.
    mLastSize = QSize(0, 0);
}

QSize VeskFilmstripModel::lastSize() const
{
    const QMutexLocker lock(&mOverridesMutex);
    return mLastSize;
}

QString VeskFilmstripModel::displayProfile() const
{
    const QMutexLocker lock(&mOverridesMutex);
    return mDisplayProfile;
}

// Subscribes on first need and returns the same client afterwards. While no service runs it gives
// no client, and the next call tries again. processOverride() calls this with the override mutex
// held, so code that holds the subscription lock must not go on to take the override mutex, or two
// threads could block each other.
VXPreviewClientID VeskFilmstripModel::clientID()
{
    const std::scoped_lock lock(mSubscriptionLock);
    if (!mSubscription.clientID() && !mClosed) {
        // The service may have started after the model; the jobs' own callbacks receive the results.
        if (const std::shared_ptr<VXPreviewSvc> service = VXPreviewSvc::instance())
            mSubscription = service->subscribeInline(
                QStringLiteral("VeskFilmstripModel"), [](const VXPreviewResult&) {}, 0, -1);
    }
    return mSubscription.clientID();
}

void VeskFilmstripModel::markChanged(const VXExploreKey& inKey)
{
    // The counter is shared by the photos but the mark is per key, so changing one photo leaves
    // the renders of the others valid. Say a job was queued at generation 4: setSettingsForPhoto()
    // raises the count to 5 and this line to 6, so the mark exceeds 4 and that job's result is
    // dropped. The job queued next carries 6, which the mark does not exceed.
    mChangedAt[inKey] = VXUtilsAtomicIncrement32(&mSettingsGeneration);
}

// ---- Questions that the leader answers ---------------------------------------------------------------------------

bool VeskFilmstripModel::isContainer(const VXExploreKey& inKey)
{
    // The local reference keeps the leader alive to the end of the call, even if setLeader()
    // replaces it on another thread. The forwarding methods below work the same way and give an
    // empty answer when there is no leader.
    const VXRef<IFilmstripLeader> held = leader();
    return held && held->isContainer(inKey);
}

VXErrorStatus VeskFilmstripModel::createScene(VeskBrowserController*, const VXExploreKey&,
                                              VeskBrowserControllerScene*& outScene, QString&, bool)
{
    // Cleared first, so the caller finds null on each early return. A leader without a result view
    // counts as success with no scene, so success alone does not mean that there is one.
    outScene = nullptr;
    const VXRef<IFilmstripLeader> held = leader();
    if (!held)
        return logIfError(kVXErrorNotInitialized);
    VXExploreResultView* result = held->resultView();
    if (!result)
        return kVXSuccess;

    const t_SceneParams params{.mIncludeContainers = held->sceneFlagContainers(),
                               .mIncludeType7Items = held->sceneFlagExtraItems()};
    const VXErrorStatus status = createStandardizedScene(params, result, outScene);
    // A cancelled scene is passed back without being logged as an error.
    return status == kVXErrorCancelled ? status : logIfError(status);
}

VXExploreKey VeskFilmstripModel::parent(const VXExploreKey& inKey)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->parent(inKey) : VXExploreKey();
}

VXExploreKey VeskFilmstripModel::getObjectIDByPath(const VXQtPath& inPath)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->getObjectIDByPath(inPath) : VXExploreKey();
}

QImage VeskFilmstripModel::overlayForItem(const VXExploreKey& inKey)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->overlayForItem(inKey) : QImage();
}

QString VeskFilmstripModel::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->labelForItem(inKey, inType) : QString();
}

VXQtPath VeskFilmstripModel::getObjectPathByID(const VXExploreKey& inKey)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->getObjectPathByID(inKey) : VXQtPath();
}

QString VeskFilmstripModel::getTooltipByID(const VXExploreKey&)
{
    // The one question about an item that is not put to the leader.
    return {};
}

QImage VeskFilmstripModel::previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext,
                                            const QSize& inSize, int inIndex)
{
    const VXRef<IFilmstripLeader> held = leader();
    return held ? held->previewForFolder(inKey, inContext, inSize, inIndex) : QImage();
}

// ---- Thumbnails --------------------------------------------------------------------------------------------------

void VeskFilmstripModel::clearLocalResizedImageCache()
{
    mCache->clear();
}

void VeskFilmstripModel::clearThumbnailProcessing()
{
    mCache->clearQueue(true);
}

void VeskFilmstripModel::invalidateFullThumbnail(const VXExploreKey& inKey)
{
    // Drops the key from this cache, so the next imageForItem() finds nothing there and goes back
    // to the leader or the override.
    mCache->remove({inKey});
}

// Returns what the cache has at once, possibly a null image, and queues better pixels in the
// background. The strip learns of them through itemImageReadySignal() and then asks again.
QImage VeskFilmstripModel::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext,
                                        const QSize& inSize, bool)
{
    const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
    const VXRef<IFilmstripLeader> held = leader();
    if (!held || !inContext)
        return {};

    // A stack is shown as its top photo, and the cache, the overrides and the leader's preview are
    // looked up under that photo's key. If the top photo cannot be found, the stack's own key
    // stays in use.
    VXExploreKey key = inKey;
    if (VXExploreService::isKeyStackType(key)) {
        if (const auto explore = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef())) {
            VXExploreKey top;
            if (explore->getTopPhotoInStack(key, top) == kVXSuccess && top.isValid())
                key = top;
        }
    }

    const int required = held->requiredPreviewLevel(key);
    // Cells ask in logical pixels, the cache works in device pixels: 100 x 80 at a ratio of 2
    // becomes 200 x 160.
    const QSize size = inSize * VXWidgetsGetDevicePixelRatio();
    {
        // Recorded before the override is processed below, since processOverride() and the jobs'
        // callbacks take the size and the profile from these members and not from the request.
        const QMutexLocker lock(&mOverridesMutex);
        mDisplayProfile = inContext->displayProfile();
        mLastSize = size;
    }

    int level = 0;
    int tag = 0;
    bool stale = false;
    QImage result = mCache->get(key, size, nullptr, level, stale, tag, VeskBrowserCache::kSizeTolerance);
    // With a required level of 3, a cached image of level 3 ends the request here, while one of
    // level 2 is kept as a stopgap and the search for a better one goes on.
    if (!result.isNull() && level >= required)
        return result;

    // What is cached is still shown while a better one is on its way.
    if (doesPhotoHaveOverride(key)) {
        // The leader is not asked for such a photo, as its preview would lack the photo's own
        // settings.
        processOverride(key, required);
        return result;
    }
    // Stays true when there is no service or no cache entry for the key. An entry that counts one
    // or more low-quality thumbnails turns it false, and the leader is told either way.
    bool noLowQuality = true;
    if (previews) {
        if (const auto entry = VXRef<VXPreviewSvcEntry>::adopt(previews->checkCacheCopy(key)))
            noLowQuality = entry->countThumbnailLQ() < 1;
    }
    bool available = true;
    const auto image =
        VXRef<__VXImage>::adopt(held->previewForItem(key, size, inContext, noLowQuality, available, level, tag));
    // This takes precedence over a cached image of too low a level: the placeholder is returned in
    // its place.
    if (!available)
        return getItemUnavailableImage(size);
    if (image)
        mCache->queuePreviewForResize(key, image.get(), size, level, {}, nullptr, tag);
    return result;
}

QImage VeskFilmstripModel::getItemUnavailableImage(const QSize& inSize)
{
    // The aspect ratio is kept, so the picture may be smaller than asked in one direction: a
    // square one scaled for 300 x 200 comes out at 200 x 200.
    if (mScaledUnavailableImage.isNull())
        mScaledUnavailableImage = mUnavailableImage.scaled(inSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return mScaledUnavailableImage.copy();
}

void VeskFilmstripModel::reprocessPreview(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext)
{
    const QSize size = lastSize();
    const VXRef<IFilmstripLeader> held = leader();
    // There is no size to work at before the first thumbnail request. A photo with an override is
    // left alone, since the leader's preview would replace its render in the cache.
    if (size.isEmpty() || !held || doesPhotoHaveOverride(inKey))
        return;
    bool available = true;
    int level = 0;
    int tag = 0;
    const auto image =
        VXRef<__VXImage>::adopt(held->previewForItem(inKey, size, inContext, false, available, level, tag));
    if (image)
        mCache->queuePreviewForResize(inKey, image.get(), size, level, {}, nullptr, tag);
}

// ---- Photos with settings of their own ---------------------------------------------------------------------------

void VeskFilmstripModel::processOverride(const VXExploreKey& inKey, int inLevel)
{
    // Does whatever the entry allows so far: a ready override image goes to the cache, settings
    // with pixels to apply them to become a render job, and an entry still waiting for its pixels
    // is passed over. It is therefore harmless to call early, and originalLoadDone() calls it
    // again once the photo is open.
    const QMutexLocker lock(&mOverridesMutex);
    const auto found = mOverrides.find(inKey);
    if (found == mOverrides.end())
        return;
    const VeskBrowserPreviewParams& entry = *found->second;

    if (__VXImage* image = entry.overrideImage()) {
        // An image without a profile is resized as it is. One with a profile has to be converted
        // for the display first, so it waits until imageForItem() has recorded the display's
        // profile and calls here again.
        if (!entry.colorProfile())
            mCache->queuePreviewForResize(inKey, image, mLastSize, inLevel, {}, nullptr, 0);
        else if (!mDisplayProfile.isEmpty())
            VeskColorTransformThread::transformAsync(inKey, image, inLevel, entry.colorProfile(), mDisplayProfile,
                                                     mCache.get(), mLastSize, nullptr, 0, {});
        return;
    }
    // True while loadOriginal() is still at work, as the entry then has settings but neither a
    // base image nor raw data.
    if (!entry.photoSettings() || !(entry.baseImage() || entry.rawData()))
        return;
    const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
    const VXPreviewClientID client = previews ? clientID() : 0;
    if (!client)
        return;

    VXPreviewSvcParams params{client, inKey};
    params.orientation = entry.orientation();
    params.setPhotoSettings(entry.photoSettings());
    params.setRawData(entry.rawData());
    params.setImageParams(entry.imageParams());
    params.documentBounds = entry.documentBounds();
    params.setBaseImage(entry.baseImage());
    params.setColorProfile(entry.colorProfile());
    params.level = inLevel;
    // Stamps the job with the current count, which appliedPresetDone() compares with the photo's
    // mark.
    params.settingsGeneration = mSettingsGeneration;
    params.targetSize = mLastSize;
    params.displayProfile = mDisplayProfile;
    params.setPriority(kJobPriority);
    // Set here and in loadOriginal(), whose callbacks both read the finished job's document.
    params.keepDocument = true;
    params.attachOutputs = false;
    params.jobDoneCallback = [this](VXPreviewSvcRunnable* inRunnable) { appliedPresetDone(inRunnable); };
    if (const VXErrorStatus status = previews->queueJob(&params); status != kVXErrorCancelled)
        logIfError(status);
}

void VeskFilmstripModel::appliedPresetDone(VXPreviewSvcRunnable* inRunnable)
{
    // Without a rendered preview the cache is left as it is, so the strip goes on showing the
    // image it had.
    __VXImage* image = VXDocGetIntermediatePreview(inRunnable->document());
    if (!image)
        return;
    const VXExploreKey& key = inRunnable->exploreKey();
    const QMutexLocker lock(&mOverridesMutex);
    // A render of settings that the photo no longer has, or no longer has any, is dropped.
    const auto changed = mChangedAt.find(key);
    if (!mOverrides.contains(key)
        || (changed != mChangedAt.end() && changed->second > inRunnable->settingsGeneration()))
        return;
    // The size is the one asked for last, which may differ from the targetSize that the job was
    // queued with.
    mCache->queuePreviewForResize(key, image, mLastSize, inRunnable->level(), {}, nullptr, inRunnable->resultTag());
}

// Opens the photo's file through the preview service to get the pixels that processOverride()
// renders from. It needs a builder factory, a running service and a client; if one is lacking it
// returns quietly, and the entry stays without pixels.
void VeskFilmstripModel::loadOriginal(const VXExploreKey& inKey)
{
    const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
    if (!mPhotoBuilderFactory || !previews)
        return;
    const std::unique_ptr<VXQtPhotoBuilder> builder(mPhotoBuilderFactory());
    if (!builder)
        return;
    builder->setUseEmbeddedPreview(false);
    std::optional<VXPreviewSvcParams> params;
    if (builder->makeParams(inKey, params) != kVXSuccess || !params)
        return;

    VXRef<VeskBrowserPreviewParams> entry;
    {
        const QMutexLocker lock(&mOverridesMutex);
        // Stored in the member and not just in the request, because the render that follows the
        // load takes its size from there.
        if (mLastSize.isEmpty())
            mLastSize = kFirstLoadSize;
        params->targetSize = mLastSize;
        // Remembers which entry this load is for, so that the callback can tell whether the photo
        // has been given another one since.
        if (const auto found = mOverrides.find(inKey); found != mOverrides.end())
            entry = found->second;
    }
    params->clientID = clientID();
    if (!params->clientID)
        return;
    params->setPriority(kJobPriority);
    // A raw photo carries both kind flags, another photo just the first.
    params->fileKindFlags = kVXPreviewFileKindPhoto | (builder->isRaw() ? std::uint32_t(kVXPreviewFileKindRaw) : 0u);
    params->isRaw = builder->isRaw();
    params->isNotRaw = !builder->isRaw();
    params->keepDocument = true;
    // The captured reference keeps the entry alive, so its address cannot be reused by a newer
    // entry and comparing the two references is reliable. The lock is released before
    // originalLoadDone() runs, which takes the mutex itself and looks the entry up once more.
    params->jobDoneCallback = [this, inKey, entry](VXPreviewSvcRunnable* inRunnable) {
        // The photo was given other parameters meanwhile, or none: this load is for nobody.
        if (const QMutexLocker lock(&mOverridesMutex); !mOverrides.contains(inKey) || mOverrides[inKey] != entry)
            return;
        originalLoadDone(inKey, inRunnable);
    };
    if (const VXErrorStatus status = previews->queueJob(&*params); status != kVXErrorCancelled)
        logIfError(status);
}

void VeskFilmstripModel::originalLoadDone(const VXExploreKey& inKey, VXPreviewSvcRunnable* inRunnable)
{
    const int level = requiredLevel(inKey);
    __VXDoc* document = inRunnable->document();
    {
        const QMutexLocker lock(&mOverridesMutex);
        const auto found = mOverrides.find(inKey);
        if (found == mOverrides.end() || !document)
            return;
        VeskBrowserPreviewParams& entry = *found->second;
        entry.setColorProfile(VXDocGetColorProfile(document));
        std::int32_t width = 0;
        std::int32_t height = 0;
        if (VXMetaDataGetDimensions(VXDocGetMetaData(document), width, height) == kVXSuccess)
            entry.setDocumentBounds(_VXRect(0, 0, width, height));
        // Raw data comes first, so that the settings are applied to it rather than to a preview
        // made from it. For other photos the first image found serves: the intermediate preview,
        // then the full-size one, then the composite or first layer.
        if (__VXDocRawData* raw = VXDocGetRawData(document)) {
            entry.setRaw(true);
            entry.setRawData(raw);
            entry.setOrientation(inRunnable->orientation());
        } else if (__VXImage* preview = VXDocGetIntermediatePreview(document)) {
            entry.setBaseImage(preview);
        } else if (__VXImage* full = VXDocGetFullSizePreview(document)) {
            entry.setBaseImage(full);
        } else {
            entry.setBaseImage(VXDocGetCompositeOrFirstLayerImage(document));
        }
    }
    // Called after the block has released the override mutex, which processOverride() takes
    // itself.
    processOverride(inKey, level);
}

void VeskFilmstripModel::setPhotoThumbnail(const VXExploreKey& inKey, VXNDPresetWrapper* inSettings)
{
    {
        const QMutexLocker lock(&mOverridesMutex);
        VXUtilsAtomicIncrement32(&mSettingsGeneration);
        if (!inKey.isValid())
            return;
        // A fresh entry replaces the photo's earlier one, so a load still under way for that one
        // finds a different entry and gives up. The new entry has no pixels yet, hence the call of
        // loadOriginal() after the mutex is released.
        auto entry = makeRef<VeskBrowserPreviewParams>();
        entry->setPhotoSettings(inSettings);
        mOverrides[inKey] = entry;
        markChanged(inKey);
    }
    loadOriginal(inKey);
}

void VeskFilmstripModel::setSettingsForPhoto(const VXExploreKey& inKey, VXNDPresetWrapper* inSettings)
{
    const int level = requiredLevel(inKey);
    {
        const QMutexLocker lock(&mOverridesMutex);
        VXUtilsAtomicIncrement32(&mSettingsGeneration);
        const auto found = mOverrides.find(inKey);
        if (!inKey.isValid() || found == mOverrides.end())
            return;
        // The entry stays the same and keeps its pixels, so the photo is rendered again without
        // being reopened. If it is still being opened, that load remains valid and its render uses
        // the settings set here.
        found->second->setPhotoSettings(inSettings);
        markChanged(inKey);
    }
    processOverride(inKey, level);
}

bool VeskFilmstripModel::setPhotoThumbnail(const VXExploreKey& inKey, VeskBrowserPreviewParams* inParams)
{
    const int level = requiredLevel(inKey);
    VXUtilsAtomicIncrement32(&mSettingsGeneration);
    // The base class decides whether the parameters are accepted; on refusal nothing is marked or
    // rendered.
    if (!VeskBrowserModel::setPhotoThumbnail(inKey, inParams))
        return false;
    {
        const QMutexLocker lock(&mOverridesMutex);
        markChanged(inKey);
    }
    processOverride(inKey, level);
    return true;
}

void VeskFilmstripModel::clearPhotoThumbnail(const VXExploreKey& inKey)
{
    if (!inKey.isValid())
        return;
    VeskBrowserModel::clearPhotoThumbnail(inKey);
    {
        const QMutexLocker lock(&mOverridesMutex);
        markChanged(inKey);
    }
    // Without this a cached render of high enough level would still satisfy imageForItem(), and
    // the leader's own preview would not come back.
    mCache->remove({inKey});
}
