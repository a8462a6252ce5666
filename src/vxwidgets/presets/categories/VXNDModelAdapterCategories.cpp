/*
 * Lists the preset categories in sorted order and keeps favourites by filing presets in a category
 * with a fixed name. A listing reads store categories from an iterator that the caller's function
 * makes, drops those that the plug-in filter or the host rules out, adds the categories of enabled
 * sub-models and sorts the whole. Toggling a favourite finds or creates the favourites category,
 * changes the preset's flag and membership together, and saves. The preset cache and the
 * sub-models have a lock each, taken by the methods here that search them by key or walk them.
 */
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/platform/IVXHostConfig.h>
#include <vxcore/platform/VXPluginIDs.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXNDUtilities.h>
#include <vxwidgets/presets/model/VXNDSubModel.h>

#include <algorithm>

// The categories, favourites and plug-in filter of the preset model adapter.

namespace {

const QString kUserCategoryType = QStringLiteral("User");

// One shared id is enough: ids {a, b} meet the filter {b}. An empty filter is met by nothing, so
// it lets no store category through.
bool meetsFilter(const std::unordered_set<std::string>& inIds, const std::unordered_set<std::string>& inFilter)
{
    return std::ranges::any_of(inIds, [&](const std::string& inId) { return inFilter.contains(inId); });
}

} // namespace

std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList()
{
    return getSortedContainersList(VXExploreKey());
}

std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList(const VXExploreKey& inParent)
{
    const std::string parentUuid = inParent.isValid() ? inParent.value() : std::string();
    // The function is called before this call returns, so it may hold the local uuid by reference.
    return getSortedContainersList(parentUuid, [&](IVXNDServiceCategoryIterator*& outIterator) {
        return VXNDUtilities::categoryIteratorCreate(parentUuid, outIterator);
    });
}

// The function alone decides which store categories are read; inParentUuid goes only to the
// sub-models.
std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList(const std::string& inParentUuid,
                                                                    const CategoryIteratorFn& inMakeIterator)
{
    IVXNDServiceCategoryIterator* madeIterator = nullptr;
    const VXErrorStatus status = inMakeIterator(madeIterator);
    // Adopted before the status is checked, so that an iterator handed back along with an error is
    // released too.
    const auto iterator = VXRef<IVXNDServiceCategoryIterator>::adopt(madeIterator);
    if (status != kVXSuccess) {
        VXLogEvent(status, __FILE__, __LINE__);
        return {};
    }
    if (!iterator)
        return {};

    std::vector<std::pair<QString, VXExploreKey>> listed;
    VXExploreKey favoritesKey;
    VXNDPresetCategory* category = nullptr;
    while (iterator->next(category)) {
        if (!meetsFilter(pluginIdsForCategory(category), mPluginFilter))
            continue;
        if (mHostConfig && !mHostConfig->showsPresetCategory(category->uuid()))
            continue;
        const VXExploreKey key = uuidToKey(category->uuid());
        // Done before the visibility check, so a category hidden from the user is still known as a
        // container although it is not listed. One dropped by the two checks above is not flagged
        // here.
        mContainerFlags[key] = mCategoryFlag;
        if (!category->isVisibleToUser())
            continue;
        // The name in hand is the one the store would give again for the uuid.
        listed.emplace_back(category->name(), key);
        if (isFavoriteCategory(category->name()))
            favoritesKey = key;
    }
    {
        // Held while the sub-models are asked for their categories, so that none can be registered
        // during the walk.
        const std::scoped_lock lock(mSubModelsLock);
        for (const VXRef<VXNDSubModel>& subModel : mSubModels) {
            if (subModel->enabled()) {
                const std::vector<std::pair<QString, VXExploreKey>> categories = subModel->getCategories(inParentUuid);
                listed.insert(listed.end(), categories.begin(), categories.end());
            }
        }
    }

    // Collation keys are built once a name, rather than once a comparison.
    const QCollator collator = VXNaturalCollator();
    std::vector<std::tuple<bool, QCollatorSortKey, VXExploreKey>> sorted;
    sorted.reserve(listed.size());
    // The flag sets the favourites category apart from the others, and the sort looks at it before
    // the name.
    for (const auto& [name, key] : listed)
        sorted.emplace_back(!key.compare(favoritesKey), collator.sortKey(name), key);
    // An entry whose flag is false comes before one whose flag is true; the name decides only
    // between equal flags. The sort is not stable, so entries with equal flags and equal sort keys
    // may come out in either order.
    std::ranges::sort(sorted, [](const auto& inLeft, const auto& inRight) {
        if (std::get<0>(inLeft) != std::get<0>(inRight))
            return !std::get<0>(inLeft);
        return std::get<1>(inLeft).compare(std::get<1>(inRight)) < 0;
    });
    std::vector<VXExploreKey> keys;
    keys.reserve(sorted.size());
    for (const auto& entry : sorted)
        keys.push_back(std::get<2>(entry));
    return keys;
}

// Both presets must be in the cache already, as at() throws for a key that is not there.
bool VXNDModelAdapter::PresetCompare(const VXExploreKey& inLeft, const VXExploreKey& inRight)
{
    return NaturalStringCaseInsensitiveCompareLessThan(mPresetCache.at(inLeft)->name(),
                                                       mPresetCache.at(inRight)->name());
}

// Asks the store for the name. Each failure is logged and answered with an empty string, so a
// caller cannot tell a missing category from one without a name.
QString VXNDModelAdapter::getCategoryName(const std::string& inUuid)
{
    const auto service = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    if (inUuid.empty()) {
        VXLogEvent(kVXErrorBadArgument, __FILE__, __LINE__);
        return {};
    }
    if (!service) {
        VXLogEvent(kVXErrorNotFound, __FILE__, __LINE__);
        return {};
    }
    VXRef<VXNDPresetCategory> category;
    if (const VXErrorStatus status = service->getCategoryByUUIDCopy(inUuid, *category.out())) {
        VXLogEvent(status, __FILE__, __LINE__);
        return {};
    }
    // The call can succeed and still hand back nothing, which is logged as not found.
    if (!category) {
        VXLogEvent(kVXErrorNotFound, __FILE__, __LINE__);
        return {};
    }
    return category->name();
}

bool VXNDModelAdapter::isFavoriteCategory(const std::string& inUuid)
{
    return isFavoriteCategory(getCategoryName(inUuid));
}

// The match is exact, so a category whose name differs only in case is an ordinary one.
bool VXNDModelAdapter::isFavoriteCategory(const QString& inName)
{
    return QString::compare(inName, VXNDPresetCategory::kFavoritesCategoryName, Qt::CaseSensitive) == 0;
}

// Answers the uuid of the favourites category, or an empty string when the lookup or the save
// fails. The lookup is virtual, so a derived adapter can search among its own kind of category
// before a new one is made.
std::string VXNDModelAdapter::getOrCreateFavoritesCategory(VXNDUsage inUsage,
                                                           const std::vector<std::string>& inPluginIds)
{
    VXRef<VXNDPresetCategory> category;
    if (const VXErrorStatus status = getFavoritesCategoryCopy(inUsage, *category.out())) {
        VXLogEvent(status, __FILE__, __LINE__);
        return {};
    }
    if (category)
        return category->uuid();

    const auto created = makeRef<VXNDPresetCategory>();
    created->setUsage(inUsage);
    created->setName(VXNDPresetCategory::kFavoritesCategoryName);
    created->setUUID(VXQtStringUtils::createUniqueID().toStdString());
    created->setType(kUserCategoryType);
    created->setPluginID(inPluginIds);
    created->setVisibleToUser(true);
    // A category that was not saved does not exist: answering its uuid would file presets under nothing.
    if (const VXErrorStatus status = mNDService->saveCategory(created.get(), {})) {
        VXLogEvent(status, __FILE__, __LINE__);
        return {};
    }
    return created->uuid();
}

std::string VXNDModelAdapter::getOrCreateFavoritesCategory()
{
    // A category created here carries every id of the current plug-in filter.
    return getOrCreateFavoritesCategory(kVXNDUsagePreset,
                                        std::vector<std::string>(mPluginFilter.begin(), mPluginFilter.end()));
}

// The usage is ignored here; the styles adapter overrides this method and searches by it.
VXErrorStatus VXNDModelAdapter::getFavoritesCategoryCopy(VXNDUsage, VXNDPresetCategory*& outCategory)
{
    return VXNDUtilities::getFavoritesCategoryCopy(outCategory);
}

void VXNDModelAdapter::toggleFavorite(const VXExploreKey& inKey)
{
    // Kept to the end, because preset is a bare pointer into the cache entry and must outlive the
    // save.
    const std::shared_lock lock(mPresetCacheLock);
    const auto cached = mPresetCache.find(inKey);
    if (cached == mPresetCache.end())
        return;
    VXNDPresetWrapper* preset = cached->second.get();
    // Virtual without arguments, so the styles adapter files its favourites in a style category.
    const std::string favoritesUuid = getOrCreateFavoritesCategory();
    if (favoritesUuid.empty()) {
        VXLogEvent(kVXErrorNotFound, __FILE__, __LINE__);
        return;
    }

    // Flag and membership are recorded apart because they may disagree. A preset that is a member
    // with its flag off has the flag turned on; if the save then fails, the flag goes off again
    // and the membership stays.
    const bool wasFavorite = preset->isFavorite();
    const bool wasMember = preset->isInCategory(favoritesUuid);
    preset->setFavorite(!wasFavorite);
    if (preset->isFavorite())
        preset->addCategoryMembership(favoritesUuid);
    else
        preset->removeCategoryMembership(favoritesUuid);

    if (const VXErrorStatus status = mNDService->savePreset(preset, false, {})) {
        VXLogEvent(status, __FILE__, __LINE__);
        // The heart shows what is stored, so a save that failed leaves the preset as it was.
        preset->setFavorite(wasFavorite);
        if (wasMember)
            preset->addCategoryMembership(favoritesUuid);
        else
            preset->removeCategoryMembership(favoritesUuid);
    }
}

// A key that is not in the cache gets no icon.
bool VXNDModelAdapter::needsFavoriteIcon(const VXExploreKey& inKey)
{
    const std::shared_lock lock(mPresetCacheLock);
    const auto cached = mPresetCache.find(inKey);
    return cached != mPresetCache.end() && cached->second->isFavorite();
}

// The key's origin tells where it came from: it is dynamic when an enabled sub-model has the same
// origin.
bool VXNDModelAdapter::isDynamicContent(const VXExploreKey& inKey)
{
    const std::scoped_lock lock(mSubModelsLock);
    return std::ranges::any_of(mSubModels, [&](const VXRef<VXNDSubModel>& inSubModel) {
        return inSubModel->enabled() && inSubModel->keyOrigin() == inKey.origin();
    });
}

// A category without ids counts as belonging to the default plug-ins. A null one gives an empty
// set, which meets no filter, so the listing skips it before reading its uuid.
std::unordered_set<std::string> VXNDModelAdapter::pluginIdsForCategory(const VXNDPresetCategory* inCategory) const
{
    if (!inCategory)
        return {};
    if (inCategory->pluginID().empty())
        return mDefaultPluginIDs;
    return {inCategory->pluginID().begin(), inCategory->pluginID().end()};
}

std::unordered_set<std::string> VXNDModelAdapter::pluginIdsForPreset(const VXNDPresetWrapper* inPreset) const
{
    if (!inPreset)
        return {};
    const std::vector<std::string>& ids = inPreset->pluginID();
    // The single id tested here counts as no id at all. Next to a second id it is kept, and both
    // are returned as they stand.
    if (ids.empty() || (ids.size() == 1 && ids.front() == VXUtilsCFStringToStdString(kVXRUXPluginIDBrundle)))
        return mDefaultPluginIDs;
    return {ids.begin(), ids.end()};
}

// Replaces the whole filter and drops duplicates. After an empty list no store category is listed.
void VXNDModelAdapter::setPluginFilter(const std::vector<std::string>& inPluginIds)
{
    mPluginFilter = {inPluginIds.begin(), inPluginIds.end()};
}

void VXNDModelAdapter::getPluginFilter(std::vector<std::string>& outPluginIds)
{
    // The ids come out in the order of the hash set, which need not be the order they were set in.
    outPluginIds.assign(mPluginFilter.begin(), mPluginFilter.end());
}
