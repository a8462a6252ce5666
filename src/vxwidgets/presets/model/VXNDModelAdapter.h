#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/imaging/VXImage.h>
#include <vxcore/presets/VXNDPresetCategory.h>
#include <vxcore/presets/VXNDPresetWrapper.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/presets/model/VXNDSubModel.h>

#include <QElapsedTimer>
#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class IVXHostConfig;
class IVXNDServiceCategoryIterator;
class VeskBrowserCache;
struct __VXDoc;

/// The browser model of the preset browser: the categories and presets of the preset store as a tree of keys, with
/// each preset's thumbnail rendered on the current photo. Choose it for a grid or a list of presets; a styles browser
/// takes VXNDStylesModelAdapter, which only lists other categories.
///
/// A key's value is the uuid of its preset or category, and its origin tells the store's items (3) from those that a
/// registered sub-model adds. Thumbnails are rendered by the preview service in the background and scaled per cell size
/// on the adapter's own cache; both stages announce themselves with itemImageReadySignal(), from their own threads, so
/// connect to it queued. Every change of the photo or its settings starts a new generation, and renders made for an
/// older one are dropped when they arrive.
///
/// A photo named by its file or its guid must be in the catalogue, which gives what its own render needs; a photo
/// that is not is handed over as parameters with its pixels.
///
///     VXExploreService::sharedInstance()->scan(VXQtPath(file, false), {}, 0, nullptr, photoKey);
///     VXNDModelAdapter adapter(hostConfig);
///     adapter.setPhotoThumbnail(VXQtPath(file, false), nullptr, {}, true);
///     adapter.requiresOriginalImage();   // the photo's own render arrives, then photoThumbnailLoaded()
class VXWIDGETS_EXPORT VXNDModelAdapter : public VeskBrowserModel
{
    Q_OBJECT

public:
    /// Makes the parameters of the current photo, with one reference for the caller.
    using PhotoPreviewParamsFn = std::function<VXErrorStatus(VeskBrowserPreviewParams*& outParams)>;
    /// Whether a render made under the first settings is out of date for the preset in the second.
    using StaleTestFn = std::function<bool(VXNDPresetWrapper* inPhotoSettings, VXNDPresetWrapper* inPreset)>;
    /// Hands over an iterator of categories, with one reference for the caller.
    using CategoryIteratorFn = std::function<VXErrorStatus(IVXNDServiceCategoryIterator*& outIterator)>;
    using PresetCache = std::map<VXExploreKey, VXRef<VXNDPresetWrapper>>;

    /// The host configuration may be null; it is not owned.
    explicit VXNDModelAdapter(IVXHostConfig* inHostConfig);
    /// Waits for the renders and scalings under way, which call back into the adapter.
    ~VXNDModelAdapter() override;

    static std::string keyToUuid(const VXExploreKey& inKey);
    /// A key of the preset store (origin 3).
    static VXExploreKey uuidToKey(const std::string& inUuid);

    // The item tree
    bool isPresetMode() override;
    using VeskBrowserModel::createScene;
    /// The sub-categories of the key, then its presets, then what the sub-models add. The presets' wrappers stay cached
    /// for labels and renders. A sub-model's message ends the scene and comes back in outMessage.
    VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inKey,
                              VeskBrowserControllerScene*& outScene, QString& outMessage, bool inClearCache) override;
    bool isChildOf(const VXExploreKey& inParent, const VXExploreKey& inChild) override;
    VXExploreKey parent(const VXExploreKey& inKey) override;
    bool isContainer(const VXExploreKey& inKey) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override;
    /// A cached preset's name; empty for a category.
    QString getTooltipByID(const VXExploreKey& inKey) override;
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inOption) override;

    /// The top-level categories.
    virtual std::vector<VXExploreKey> getNonContainerIDList();
    /// The top-level categories, favourites first and then in natural order of their names.
    virtual std::vector<VXExploreKey> getSortedContainersList();
    /// The sub-categories of the key, or the top level for an invalid key.
    std::vector<VXExploreKey> getSortedContainersList(const VXExploreKey& inParent);
    /// The user's categories that pass the plug-in filter.
    virtual VXErrorStatus getAllItemsList(std::vector<VXExploreKey>& outKeys);

    /// The cached wrapper of the preset, with one reference for the caller; null when it is not cached.
    [[nodiscard]] VXNDPresetWrapper* getPresetCopy(const std::string& inUuid);
    bool canShowContextMenu(const VXExploreKey& inKey);
    /// Whether the key is one of the recommended presets of a sub-model.
    bool isSelectedRecommendedPresets(const VXExploreKey& inKey);

    // Categories, favourites and plug-ins
    /// The category's name in the preset store; empty, and logged, when there is none.
    static QString getCategoryName(const std::string& inUuid);
    static bool isFavoriteCategory(const std::string& inUuid);
    static bool isFavoriteCategory(const QString& inName);
    /// Flips a cached preset's favourite flag and its membership of the favourites, and stores the preset.
    void toggleFavorite(const VXExploreKey& inKey) override;
    bool needsFavoriteIcon(const VXExploreKey& inKey) override;
    /// Whether an enabled sub-model issues keys of this origin.
    bool isDynamicContent(const VXExploreKey& inKey);
    /// The plug-ins whose categories and presets are shown.
    void setPluginFilter(const std::vector<std::string>& inPluginIDs);
    void getPluginFilter(std::vector<std::string>& outPluginIDs);

    // Sub-models
    /// Takes a reference, which the adapter keeps for its life.
    void registerSubModel(VXNDSubModel* inSubModel);
    bool usesDynamicSubModelContent();

    // Thumbnail jobs
    /// Orders a render of the preset on the current photo. The size is not used: renders come at the service's size.
    /// Without replacing, a render under way for the key is left alone.
    VXErrorStatus queueJob(const VXExploreKey& inKey, const QSize& inSize, const QString& inDisplayProfile,
                           bool inReplaceRunning);
    void clearThumbnailProcessing() override;
    /// Takes the preset from the store again and renders it anew, if the adapter shows it.
    void reloadPreset(const std::string& inUuid, const QString& inDisplayProfile);

    // Caches
    void invalidateFullThumbnail(const VXExploreKey& inKey) override;
    /// Drops the scaled copies; the renders stay.
    void clearLocalResizedImageCache() override;
    /// Drops the renders of every key but these.
    void clearLocalResizedImageCache(const std::vector<VXExploreKey>& inKeysToKeep);
    /// Drops every render and forgets the jobs under way.
    void clearCache();
    /// Takes new settings for the photo and returns, of the keys to keep, those whose renders are now out of date; the
    /// renders of the other out-of-date keys are dropped. An empty test makes every render out of date.
    std::vector<VXExploreKey> resetCache(VXNDPresetWrapper* inSettings, const StaleTestFn& inStaleTest,
                                         const std::vector<VXExploreKey>& inKeysToKeep);
    /// Sets the cached presets aside, as for a second view over the same adapter, and brings them back.
    void pushCache();
    void popCache();
    void clearPresetCache();

    // The photo
    // These hide the base's per-key setPhotoThumbnail() on purpose: every preset is rendered on one photo, and a
    // photo's own parameters mean nothing here, so a call with a key fails to compile rather than being ignored.
    /// The photo comes from a function that makes its parameters when they are first needed.
    void setPhotoThumbnail(const PhotoPreviewParamsFn& inFn, VXNDPresetWrapper* inSettings,
                           const std::vector<VXExploreKey>& inKeysToKeep, bool inStartLoading);
    /// A file of the catalogue; requiresOriginalImage() then has the photo's own render made. Nothing is rendered
    /// on a file that the catalogue does not hold.
    void setPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings,
                           const std::vector<VXExploreKey>& inKeysToKeep, bool inStartLoading);
    /// A photo of the catalogue, by its guid.
    void setPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings,
                           const std::vector<VXExploreKey>& inKeysToKeep, bool inStartLoading);
    void setPhotoThumbnail(VeskBrowserPreviewParams* inParams, const std::vector<VXExploreKey>& inKeysToKeep,
                           bool inStartLoading);
    /// Returns whether the orientation changed.
    bool setPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation,
                                      const std::vector<VXExploreKey>& inKeysToKeep);
    /// New settings of the same photo.
    void setPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled);
    /// Replaces the parameters without starting a new generation.
    void setPhotoData(VeskBrowserPreviewParams* inParams);
    /// Empty when there are none yet.
    VXSharedPtrCpp<VeskBrowserPreviewParams> photoPreviewParams();
    /// Has the photo's function make its parameters: 0 when they are there, kVXErrorNotFound when the photo's own
    /// render is needed instead (see requiresOriginalImage()).
    VXErrorStatus ensurePhotoPreviewParams();
    /// Orders the photo's own render when the photo is a file or a catalogue item without parameters; 0 otherwise.
    VXErrorStatus requiresOriginalImage();
    bool isRawPhoto();
    bool locationValid() const;

    // Pictures
    /// A category's picture at its own size, for a header.
    QImage categoryImage(const VXExploreKey& inKey);
    /// One picture that every preset shows in place of its render; a null one restores the renders.
    void setPlaceholderImage(const QImage& inImage);
    void getPlaceholderImage(QImage& outImage);
    QImage genericPresetFolder() const;
    QImage genericFavoritesFolder() const;

    void setIVXHostConfig(IVXHostConfig* inHostConfig);

Q_SIGNALS:
    /// The photo's parameters are in place; emitted on a preview thread.
    void photoThumbnailLoaded();
    /// A scaled copy is stored; emitted on the cache's thread.
    void resizeDone(VXExploreKey inKey);

protected Q_SLOTS:
    void onResizeDone(VXExploreKey inKey);

protected:
    VXPreviewClientID getPreviewSvcClientID() const;
    IVXHostConfig* getIVXHostConfig() const;

    /// The listing of categories, through the given iterator.
    std::vector<VXExploreKey> getSortedContainersList(const std::string& inParentUuid,
                                                      const CategoryIteratorFn& inMakeIterator);
    /// By the names of the cached presets; both must be cached.
    bool PresetCompare(const VXExploreKey& inA, const VXExploreKey& inB);
    /// The favourites category's uuid, after making the category if there is none; empty on failure.
    std::string getOrCreateFavoritesCategory(VXNDUsage inUsage, const std::vector<std::string>& inPluginIDs);
    virtual std::string getOrCreateFavoritesCategory();
    virtual VXErrorStatus getFavoritesCategoryCopy(VXNDUsage inUsage, VXNDPresetCategory*& outCategory);
    std::unordered_set<std::string> pluginIdsForCategory(const VXNDPresetCategory* inCategory) const;
    std::unordered_set<std::string> pluginIdsForPreset(const VXNDPresetWrapper* inPreset) const;

    /// Runs on a preview thread.
    void onPreviewResult(const VXPreviewResult& inResult);

    /// The render of the key, or a null image. Renders land from the preview threads at any time, so two look-ups
    /// may answer differently.
    virtual QImage checkCache(const VXExploreKey& inKey);
    QImage getPlaceholderImageSized(const QSize& inSize);

    /// Expects mPhotoLock to be held exclusively.
    void setPhotoSettingsImpl(VXNDPresetWrapper* inSettings);
    VXErrorStatus loadOriginalImageForPresetBrowser(VXPreviewJobID& ioJobID, QString& ioPhotoGuid);
    /// Parameters of a photo developed from raw data; none, and success, for any other document.
    static VXErrorStatus createPreviewParamsFromDoc(__VXDoc* inDocument, const VXExploreKey& inKey,
                                                    CFDataRef inSettingsData, const VXQtPath& inPath,
                                                    bool inUseTextures, VeskBrowserPreviewParams*& outParams);
    VXErrorStatus getDocBoundsFromExploreService(const VXExploreKey& inKey, QSize& outSize);

private:
    friend class VeskPresetBrowserController;

    // The parts of the constructor and of onPreviewResult().
    void subscribeToPreviews();
    void readPluginIDs();
    void installPhotoResult(const VXPreviewResult& inResult);
    bool storePresetResult(const VXPreviewResult& inResult);
    /// Expects mPhotoLock to be held exclusively.
    VXRef<VeskBrowserPreviewParams> paramsFromPlainDocument(const VXPreviewResult& inResult);
    /// Expects mPhotoLock to be held exclusively.
    std::int32_t startGeneration(bool inMarkPath);
    /// A new photo under these settings, of which nothing is known yet. Expects mPhotoLock to be held exclusively.
    void startPhoto(bool inMarkPath, VXNDPresetWrapper* inSettings);
    /// Drops the renders of every key but these, and has the cells ask again.
    void photoReplaced(const std::vector<VXExploreKey>& inKeysToKeep);
    /// Queues a scaling of the source unless the same one is under way.
    void queueScaling(const VXExploreKey& inKey, const QImage& inSource, const QSize& inSize, int inExtra);
    /// The category's own picture, remembered in the render cache, or else a generic folder.
    QImage readCategoryPicture(const VXExploreKey& inKey);
    /// From the store, or else from a sub-model; null when neither has one.
    QImage categoryPreview(const VXExploreKey& inKey);

    // The questions that go to the sub-models, in the order they were registered.
    VXErrorStatus addSubModelItems(VeskBrowserController* inController, const std::string& inCategoryUuid,
                                   VeskBrowserControllerScene& ioScene, QString& outMessage);
    bool subModelIsContainer(const VXExploreKey& inKey);
    QString subModelLabel(const VXExploreKey& inKey);
    QImage subModelImage(const VXExploreKey& inKey);

    VXPreviewSubscription mPreviewSubscription;
    VXRef<VXNDService> mNDService;
    mutable std::shared_mutex mPresetCacheLock;
    const bool mCategoryFlag = true;
    const bool mPresetFlag = false;
    const QString mUserRequestID = QStringLiteral("PresetBrowser");
    std::shared_ptr<VXPreviewSvc> mPreviewSvc;

    VXRef<VeskBrowserPreviewParams> mPhotoPreviewParams;
    PhotoPreviewParamsFn mPhotoPreviewParamsFn;
    VXQtPath mPhotoPath;
    /// Set while mPhotoPath only holds the generation's digits, which name no file.
    bool mPhotoPathIsMarker = false;
    QString mPhotoItemID;
    VXRef<VXNDPresetWrapper> mPhotoSettings;
    mutable std::shared_mutex mPhotoLock;
    std::int32_t mPhotoGeneration = 0;

    std::map<VXExploreKey, bool> mContainerFlags;
    std::map<VXExploreKey, QImage> mResizedImageCache;
    /// Categories that have no picture of their own, until their entry is cleared.
    std::set<VXExploreKey> mCategoriesWithoutPicture;
    mutable std::shared_mutex mResizedImageCacheLock;
    VXRef<VeskBrowserCache> mBrowserCache;
    /// The picture (by its cache key) of each key's last scaling; only the cells, on the GUI thread, use it.
    std::map<VXExploreKey, qint64> mScalingSources;
    QSize mThumbnailSize{600, 600};

    std::mutex mSubModelsLock;
    std::vector<VXRef<VXNDSubModel>> mSubModels;
    bool mHasDynamicSubModelContent = false;

    std::map<VXExploreKey, VXPreviewJobID> mJobs;
    std::mutex mJobsLock;

    QImage mGenericPresetFolderImage;
    QImage mGenericFavoritesFolderImage;
    QImage mPhotoImage;
    QElapsedTimer mPhotoChangedTimer;
    VXPreviewJobID mOriginalImageJobID = 0;
    QString mOriginalImageJobTag;

    PresetCache mPresetCache;
    std::deque<PresetCache> mSavedPresetCaches;
    std::unordered_set<std::string> mPluginFilter;
    std::unordered_set<std::string> mDefaultPluginIDs;
    QImage mPlaceholderImage;
    QImage mSizedPlaceholderImage;
    IVXHostConfig* mHostConfig = nullptr;
};
