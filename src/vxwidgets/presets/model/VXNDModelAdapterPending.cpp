// Answers that stand in until the category, favourites and sub-model code is in place.
// The weak definitions give way to any other definition of the same function.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXFoundation.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/platform/VXPluginIDs.h>

// Gives the category, favourites, plugin and sub-model functions simple answers: some ask the
// preset service or read the adapter's fields, others return a fixed empty result. The weak
// attribute lets the linker prefer an ordinary definition of the same function, so one can be
// added elsewhere without a duplicate symbol.
#define VX_PENDING __attribute__((weak))

VX_PENDING std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList()
{
    return getSortedContainersList(VXExploreKey());
}

// Keeps the order in which the service returns the categories; nothing is sorted here. An invalid
// parent key is passed on as an empty string.
VX_PENDING std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList(const VXExploreKey& inParent)
{
    std::vector<VXExploreKey> keys;
    for (const VXRef<VXNDPresetCategory>& category :
         mNDService->categoriesIn(inParent.isValid() ? inParent.value() : std::string())) {
        const VXExploreKey key = uuidToKey(category->uuid());
        // Listing has a side effect: each key's flag is recorded as a category.
        mContainerFlags[key] = mCategoryFlag;
        keys.push_back(key);
    }
    return keys;
}

// The iterator function is not called.
VX_PENDING std::vector<VXExploreKey> VXNDModelAdapter::getSortedContainersList(const std::string&,
                                                                               const CategoryIteratorFn&)
{
    return {};
}

VX_PENDING bool VXNDModelAdapter::PresetCompare(const VXExploreKey& inA, const VXExploreKey& inB)
{
    return inA < inB;
}

VX_PENDING QString VXNDModelAdapter::getCategoryName(const std::string& inUuid)
{
    // The call hands over a reference already counted, so adopt() takes it without adding another,
    // and it is released on return.
    auto service = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    VXRef<VXNDPresetCategory> category;
    service->getCategoryByUUIDCopy(inUuid, *category.out());
    // The status is not examined; a category that was not found shows as a null pointer and gives
    // an empty name.
    return category ? category->name() : QString();
}

VX_PENDING bool VXNDModelAdapter::isFavoriteCategory(const std::string& inUuid)
{
    // An unknown category has an empty name and so is not a favourite.
    return isFavoriteCategory(getCategoryName(inUuid));
}

VX_PENDING bool VXNDModelAdapter::isFavoriteCategory(const QString& inName)
{
    // The match is exact and case-sensitive: "favorites" gives false.
    return inName == QLatin1String("Favorites");
}

VX_PENDING std::string VXNDModelAdapter::getOrCreateFavoritesCategory(VXNDUsage, const std::vector<std::string>&)
{
    return {};
}

VX_PENDING std::string VXNDModelAdapter::getOrCreateFavoritesCategory()
{
    return {};
}

// Callers have to test the pointer, since success comes with null.
VX_PENDING VXErrorStatus VXNDModelAdapter::getFavoritesCategoryCopy(VXNDUsage, VXNDPresetCategory*& outCategory)
{
    outCategory = nullptr;
    return kVXSuccess;
}

VX_PENDING void VXNDModelAdapter::toggleFavorite(const VXExploreKey&) {}

VX_PENDING bool VXNDModelAdapter::needsFavoriteIcon(const VXExploreKey&)
{
    return false;
}

VX_PENDING bool VXNDModelAdapter::isDynamicContent(const VXExploreKey&)
{
    return false;
}

VX_PENDING std::unordered_set<std::string>
VXNDModelAdapter::pluginIdsForCategory(const VXNDPresetCategory* inCategory) const
{
    if (!inCategory)
        return {};
    // A category that names no plug-in belongs to the default ones.
    if (inCategory->pluginID().empty())
        return mDefaultPluginIDs;
    return {inCategory->pluginID().begin(), inCategory->pluginID().end()};
}

VX_PENDING std::unordered_set<std::string> VXNDModelAdapter::pluginIdsForPreset(const VXNDPresetWrapper* inPreset) const
{
    if (!inPreset)
        return {};
    const std::vector<std::string>& ids = inPreset->pluginID();
    // A preset listing just this one ID counts as a default; if it lists a second ID as well, both
    // are returned as they stand.
    if (ids.empty() || (ids.size() == 1 && ids.front() == VXUtilsCFStringToStdString(kVXRUXPluginIDBrundle)))
        return mDefaultPluginIDs;
    return {ids.begin(), ids.end()};
}

VX_PENDING void VXNDModelAdapter::setPluginFilter(const std::vector<std::string>& inPluginIDs)
{
    // Replaces the previous filter and does not add to it.
    mPluginFilter = {inPluginIDs.begin(), inPluginIDs.end()};
}

VX_PENDING void VXNDModelAdapter::getPluginFilter(std::vector<std::string>& outPluginIDs)
{
    outPluginIDs.assign(mPluginFilter.begin(), mPluginFilter.end());
}

VX_PENDING void VXNDModelAdapter::registerSubModel(VXNDSubModel*) {}

VX_PENDING bool VXNDModelAdapter::usesDynamicSubModelContent()
{
    return mHasDynamicSubModelContent;
}
