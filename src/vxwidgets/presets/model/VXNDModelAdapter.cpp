// The adapter's life and its item tree: scenes, labels, parents and the lists of categories.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXFoundation.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/platform/IVXHostConfig.h>
#include <vxcore/platform/VXPluginIDs.h>
#include <vxcore/presets/VXNDUtilities.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <algorithm>
#include <set>

namespace {

// Upper bound for either side of the requested thumbnail, in device pixels. At ratio 1 the default
// 600 by 600 stays as it is; at ratio 2 it would become 1200 by 1200 and is cut to 1024 by 1024.
constexpr int kMaxThumbnailSide = 1024;

/// The first answer that is not empty (a label) or null (a picture), of the enabled sub-models in the order they were
/// registered.
template <typename Answer>
Answer firstAnswer(const std::vector<VXRef<VXNDSubModel>>& inSubModels,
                   Answer (VXNDSubModel::*inQuestion)(const std::string&), const std::string& inUuid)
{
    // The callers in this file hold mSubModelsLock during the loop, so the list cannot change
    // under it. Answer() is an empty string or a null picture, and a sub-model that returns one
    // counts as having no answer, so the next is asked.
    for (const VXRef<VXNDSubModel>& subModel : inSubModels) {
        if (!subModel->enabled())
            continue;
        if (Answer answer = (subModel.get()->*inQuestion)(inUuid); answer != Answer())
            return answer;
    }
    return {};
}

} // namespace

VXNDModelAdapter::VXNDModelAdapter(IVXHostConfig* inHostConfig)
    : VeskBrowserModel(nullptr)
    , mHostConfig(inHostConfig)
{
    setIDString(QStringLiteral("Presets"));
    // The service arrives with a reference already counted for this object; adopt() takes that one
    // over, and the destructor gives it back.
    mNDService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    mPreviewSvc = VXPreviewSvc::instance();
    subscribeToPreviews();

    mGenericPresetFolderImage = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/KVR/PresetFolder_thumb.png"));
    mGenericFavoritesFolderImage = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/KVR/PresetFolder_favorite.png"));

    mBrowserCache = makeRef<VeskBrowserCache>();
    // The callback only emits a signal, because it runs on the cache's thread. The queued
    // connection below then carries the key to onResizeDone() on the adapter's own thread.
    mBrowserCache->setCallback(
        [this](const VXExploreKey& inKey, int, const QString&, void*) { Q_EMIT resizeDone(inKey); });
    connect(this, &VXNDModelAdapter::resizeDone, this, &VXNDModelAdapter::onResizeDone, Qt::QueuedConnection);

    const int ratio = VXWidgetsGetDevicePixelRatio();
    mThumbnailSize *= ratio;
    if (mThumbnailSize.width() > kMaxThumbnailSide || mThumbnailSize.height() > kMaxThumbnailSide)
        mThumbnailSize = QSize(kMaxThumbnailSide, kMaxThumbnailSide);

    // Must come before any listing: createScene() and getAllItemsList() skip whatever shares no
    // plug-in with the filter filled here.
    readPluginIDs();
    mPhotoChangedTimer.start();
}

VXNDModelAdapter::~VXNDModelAdapter()
{
    // Renders and scalings call back into this object from their threads: stop both before anything goes.
    mPreviewSubscription.close();
    // The cache's callback captures this object, so the cache has to be detached and idle before
    // it is cleared and released, and before the members used by onResizeDone() go away.
    mBrowserCache->detachAndDrain();
    mBrowserCache->clear();
    mBrowserCache.reset();
    {
        std::unique_lock lock(mPhotoLock);
        mPhotoPreviewParams.reset();
    }
    clearPresetCache();
    {
        std::unique_lock lock(mPresetCacheLock);
        while (!mSavedPresetCaches.empty())
            mSavedPresetCaches.pop_back();
    }
    {
        std::lock_guard lock(mSubModelsLock);
        mSubModels.clear();
    }
    mNDService.reset();
    mPhotoSettings.reset();
}

std::string VXNDModelAdapter::keyToUuid(const VXExploreKey& inKey)
{
    return inKey.value();
}

VXExploreKey VXNDModelAdapter::uuidToKey(const std::string& inUuid)
{
    // The origin set here is that of the store. For a sub-model's item, addSubModelItems()
    // overwrites it afterwards, since the uuid alone does not tell where an item came from.
    VXExploreKey key;
    key.set(inUuid, false, true, VXExploreKey::kOriginPresets);
    return key;
}

bool VXNDModelAdapter::isPresetMode()
{
    return true;
}

// Builds the scene in three passes: the store's presets, then the sub-models' items at the end,
// then the sub-categories pushed in front. On success the caller receives the scene's reference;
// if the store query fails, outScene stays null.
VXErrorStatus VXNDModelAdapter::createScene(VeskBrowserController* inController, const VXExploreKey& inKey,
                                            VeskBrowserControllerScene*& outScene, QString& outMessage,
                                            bool inClearCache)
{
    const std::string uuid = inKey.value();
    outScene = nullptr;
    VXRef<IVXNDServicePresetIterator> presets;
    VXErrorStatus status = VXNDUtilities::presetIteratorCreate(uuid, true, *presets.out());
    if (status != kVXSuccess)
        return logIfError(status);
    if (!presets)
        return logIfError(kVXErrorMissingObject);

    // Describes the current scene only, so it is lowered here and raised again by
    // addSubModelItems() when a sub-model delivers an item. Both this and the clearing come after
    // the store query, so a failed query leaves the old renders in place.
    mHasDynamicSubModelContent = false;
    if (inClearCache)
        clearCache();

    auto scene = makeRef<VeskBrowserControllerScene>();
    VXNDPresetWrapper* preset = nullptr;
    while (presets->next(preset)) {
        if (!preset)
            continue;
        const std::unordered_set<std::string> ids = pluginIdsForPreset(preset);
        // One shared plug-in is enough to show the preset. none_of() is true for an empty set, so
        // a preset without plug-in ids is left out.
        if (std::none_of(ids.begin(), ids.end(), [&](const std::string& inID) { return mPluginFilter.contains(inID); }))
            continue;
        const VXExploreKey key = uuidToKey(preset->uuid());
        auto item = makeRef<VeskBrowserModelItemPreset>();
        item->setKey(key);
        scene->push_back(item.get());
        // The lock is taken per preset rather than around the loop, so threads that read the cache
        // can get in between two presets.
        std::unique_lock lock(mPresetCacheLock);
        mPresetCache[key].reset(preset);
        mContainerFlags[key] = mPresetFlag;
    }

    status = addSubModelItems(inController, uuid, *scene, outMessage);
    // A message cuts the scene short: it keeps the items gathered so far, gets no sub-categories,
    // and is still handed to the caller along with the status.
    if (!outMessage.isEmpty()) {
        outScene = scene.detach();
        return status;
    }

    // An invalid key would make the listing return the top-level categories, which do not belong
    // in this scene.
    if (inKey.isValid()) {
        const std::vector<VXExploreKey> containers = getSortedContainersList(inKey);
        // Each item goes to the front, so the walk runs backwards to keep the sorted order: for A,
        // B, C it inserts C, then B, then A, and the scene reads A, B, C, presets.
        for (auto container = containers.rbegin(); container != containers.rend(); ++container) {
            mContainerFlags[*container] = mCategoryFlag;
            auto item = makeRef<VeskBrowserModelItemPresetCategory>();
            item->setKey(*container);
            scene->push_front(item.get());
        }
    }
    outScene = scene.detach();
    return status;
}

// Looks only among categories, so the answer for a preset is false even when it lies in the
// parent. An invalid parent stands for the top level.
bool VXNDModelAdapter::isChildOf(const VXExploreKey& inParent, const VXExploreKey& inChild)
{
    const std::vector<VXExploreKey> children = getSortedContainersList(inParent);
    return std::any_of(children.begin(), children.end(),
                       [&](const VXExploreKey& inKey) { return inKey.compare(inChild); });
}

VXExploreKey VXNDModelAdapter::parent(const VXExploreKey& inKey)
{
    VXRef<VXNDPresetCategory> category;
    if (logIfError(mNDService->getCategoryByUUIDCopy(inKey.value(), *category.out())) != kVXSuccess || !category
        || category->parentUUID().empty())
        return {};
    // Files edited by hand can name each other as parents. The store lists a category whose chain comes back to it at
    // the top, and a walk up from it must end there too.
    std::set<std::string> seen;
    // The walk only looks for a loop; the result is still the direct parent. If A and B name each
    // other, parent(A) goes to B, then meets A and returns an invalid key. If C hangs below that
    // pair, the walk from C sees A, B and A again, the second insertion of A fails, and C keeps
    // its parent A.
    for (std::string up = category->parentUUID(); !up.empty() && seen.insert(up).second;) {
        if (up == category->uuid())
            return {};
        VXRef<VXNDPresetCategory> ancestor;
        if (mNDService->getCategoryByUUIDCopy(up, *ancestor.out()) != kVXSuccess || !ancestor)
            break;
        up = ancestor->parentUUID();
    }
    return uuidToKey(category->parentUUID());
}

bool VXNDModelAdapter::isContainer(const VXExploreKey& inKey)
{
    // Keys that a listing has recorded are answered from the flags, true for a category and false
    // for a preset. Sub-models are asked only about keys that have no entry.
    if (const auto flag = mContainerFlags.find(inKey); flag != mContainerFlags.end())
        return flag->second == mCategoryFlag;
    return subModelIsContainer(inKey);
}

QString VXNDModelAdapter::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType)
{
    QString label;
    if (const auto flag = mContainerFlags.find(inKey); flag != mContainerFlags.end()) {
        if (flag->second == mPresetFlag) {
            // Returns at once, so a recommended preset has no label at all: neither its cached
            // name nor a sub-model's is used.
            if (inKey.origin() == VXExploreKey::kOriginRecommendedPresets)
                return {};
            // This lock ends with the block, before subModelLabel() takes mSubModelsLock.
            // addSubModelItems() takes the two in the opposite order, so holding this one across
            // that call could deadlock.
            std::shared_lock lock(mPresetCacheLock);
            if (const auto preset = mPresetCache.find(inKey); preset != mPresetCache.end())
                label = preset->second->name();
        } else {
            VXRef<VXNDPresetCategory> category;
            const VXErrorStatus status = mNDService->getCategoryByUUIDCopy(inKey.value(), *category.out());
            logIfError(status);
            if (status == kVXSuccess && category)
                label = category->name();
        }
    }
    // Reached with an empty label when the key has no flag, the preset is not cached, the store
    // has no such category, or the name itself is empty.
    if (label.isEmpty())
        label = subModelLabel(inKey);
    return label;
}

VXQtPath VXNDModelAdapter::getObjectPathByID(const VXExploreKey&)
{
    return {};
}

QString VXNDModelAdapter::getTooltipByID(const VXExploreKey& inKey)
{
    // Presets of sub-models are in the same cache as the store's, so they get a tooltip too,
    // without a question to the sub-model.
    std::shared_lock lock(mPresetCacheLock);
    const auto preset = mPresetCache.find(inKey);
    return preset == mPresetCache.end() ? QString() : preset->second->name();
}

// Appends to outKeys without emptying it first. Excluded categories and those sharing no plug-in
// with the filter are skipped, and each key added is also flagged as a category for isContainer()
// and labelForItem().
VXErrorStatus VXNDModelAdapter::getAllItemsList(std::vector<VXExploreKey>& outKeys)
{
    std::unique_lock lock(mPresetCacheLock);
    VXRef<IVXNDServiceCategoryIterator> categories;
    const VXErrorStatus status = mNDService->categoriesByTypeCopy(QStringLiteral("User"), *categories.out());
    if (status != kVXSuccess || !categories)
        return logIfError(status);
    VXNDPresetCategory* category = nullptr;
    while (categories->next(category)) {
        if (!category || category->isExcluded())
            continue;
        const std::unordered_set<std::string> ids = pluginIdsForCategory(category);
        if (std::none_of(ids.begin(), ids.end(), [&](const std::string& inID) { return mPluginFilter.contains(inID); }))
            continue;
        const VXExploreKey key = uuidToKey(category->uuid());
        mContainerFlags[key] = mCategoryFlag;
        outKeys.push_back(key);
    }
    return status;
}

std::vector<VXExploreKey> VXNDModelAdapter::getNonContainerIDList()
{
    // Goes through the virtual overload, so a subclass that lists other categories changes this
    // answer as well.
    return getSortedContainersList();
}

VXNDPresetWrapper* VXNDModelAdapter::getPresetCopy(const std::string& inUuid)
{
    // Keys compare by value alone, so a key made from the uuid finds the entry whatever its origin.
    std::unique_lock lock(mPresetCacheLock);
    const auto preset = mPresetCache.find(uuidToKey(inUuid));
    // The temporary VXRef adds a reference and detach() passes it to the caller, so the wrapper
    // outlives a clearing of the cache. Making it under the lock keeps the entry from vanishing in
    // between.
    return preset == mPresetCache.end() ? nullptr : VXRef(preset->second).detach();
}

bool VXNDModelAdapter::canShowContextMenu(const VXExploreKey& inKey)
{
    std::lock_guard lock(mSubModelsLock);
    // The sub-model's return value says whether it has an opinion, and canShow carries that
    // opinion. The first enabled one that issued the key and has an opinion decides; otherwise the
    // menu is allowed.
    for (const VXRef<VXNDSubModel>& subModel : mSubModels) {
        bool canShow = true;
        if (subModel->enabled() && subModel->keyOrigin() == inKey.origin()
            && subModel->canShowContextMenu(inKey.value(), canShow))
            return canShow;
    }
    return true;
}

VXErrorStatus VXNDModelAdapter::addSubModelItems(VeskBrowserController* inController, const std::string& inCategoryUuid,
                                                 VeskBrowserControllerScene& ioScene, QString& outMessage)
{
    // Held while the sub-models are being asked. The mutex is not recursive, so a sub-model must
    // not call back, on this thread, into a method that locks it again, such as
    // canShowContextMenu().
    std::lock_guard lock(mSubModelsLock);
    if (mSubModels.empty())
        return kVXSuccess;
    const int estimate = inController ? inController->estimateVisibleItems() : 1;
    VXErrorStatus status = kVXSuccess;
    for (const VXRef<VXNDSubModel>& subModel : mSubModels) {
        if (!subModel->enabled())
            continue;
        std::vector<VXNDPresetWrapper*> items;
        QString message;
        status = logIfError(subModel->getCategoryItemsCopy(inCategoryUuid, estimate, items, message));
        // Each item arrives with a reference, which passes to the cache or goes here.
        std::vector<VXRef<VXNDPresetWrapper>> held;
        // All items are adopted before the message is looked at, so the early return below
        // releases them as well.
        for (VXNDPresetWrapper* item : items)
            held.push_back(VXRef<VXNDPresetWrapper>::adopt(item));
        if (!message.isEmpty()) {
            outMessage = message;
            return status;
        }
        std::unique_lock presetsLock(mPresetCacheLock);
        for (VXRef<VXNDPresetWrapper>& item : held) {
            if (!item)
                continue;
            VXExploreKey key = uuidToKey(item->uuid());
            // The origin is what later leads canShowContextMenu() back to this sub-model and marks
            // recommended presets for labelForItem().
            key.setOrigin(subModel->keyOrigin());
            auto cell = makeRef<VeskBrowserModelItemPreset>();
            cell->setKey(key);
            ioScene.push_back(cell.get());
            // Keys compare by value, so an item whose uuid is already cached replaces the wrapper
            // in the existing entry instead of adding a second one.
            mPresetCache[key] = std::move(item);
            mContainerFlags[key] = mPresetFlag;
            mHasDynamicSubModelContent = true;
        }
    }
    return status;
}

bool VXNDModelAdapter::subModelIsContainer(const VXExploreKey& inKey)
{
    std::lock_guard lock(mSubModelsLock);
    for (const VXRef<VXNDSubModel>& subModel : mSubModels) {
        bool isContainer = false;
        // As with the context menu, the return value means that the sub-model knows the key; a key
        // that none of them knows is not a container.
        if (subModel->enabled() && subModel->isContainer(inKey.value(), isContainer))
            return isContainer;
    }
    return false;
}

QString VXNDModelAdapter::subModelLabel(const VXExploreKey& inKey)
{
    std::lock_guard lock(mSubModelsLock);
    return firstAnswer(mSubModels, &VXNDSubModel::label, inKey.value());
}

QImage VXNDModelAdapter::subModelImage(const VXExploreKey& inKey)
{
    std::lock_guard lock(mSubModelsLock);
    return firstAnswer(mSubModels, &VXNDSubModel::image, inKey.value());
}

bool VXNDModelAdapter::isSelectedRecommendedPresets(const VXExploreKey& inKey)
{
    return inKey.origin() == VXExploreKey::kOriginRecommendedPresets;
}

void VXNDModelAdapter::readPluginIDs()
{
    if (mHostConfig) {
        const std::string family = VXProcessGetPluginFamily();
        const IVXHostConfig::PluginIDsByType byType = mHostConfig->pluginIDsByType();
        if (const auto ids = byType.find(family); ids != byType.end()) {
            for (const std::string& id : ids->second) {
                // A host entry may list ids of other families; only those that begin with this
                // process's family enter the filter.
                if (id.starts_with(family))
                    mPluginFilter.insert(id);
            }
        }
    }
    // These two are added even without a host configuration, so the filter is never empty after
    // construction. The copy kept as the default is taken last and includes them.
    mPluginFilter.insert(VXNDService::kVXRUXPluginIDTamberly);
    mPluginFilter.insert(VXNDService::kVXRUXPluginIDCorvane);
    mDefaultPluginIDs = mPluginFilter;
}

IVXHostConfig* VXNDModelAdapter::getIVXHostConfig() const
{
    return mHostConfig;
}

void VXNDModelAdapter::setIVXHostConfig(IVXHostConfig* inHostConfig)
{
    // Only the pointer changes; the plug-in filter read from the earlier configuration stays in
    // force.
    mHostConfig = inHostConfig;
}
