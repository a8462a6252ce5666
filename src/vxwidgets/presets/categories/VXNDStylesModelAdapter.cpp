/*
 * Lists one plug-in's style categories by giving the base adapter's listing a different iterator,
 * so filtering, sub-models and sorting stay those of the base class. The favourites overrides are
 * reached through the base class, which calls them when it toggles a favourite. mPluginID is read
 * at each listing, so it has to be set before the first one.
 */
#include <vxwidgets/presets/categories/VXNDStylesModelAdapter.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/presets/VXNDService.h>

namespace {

VXRef<VXNDService> presetService()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

} // namespace

VXNDStylesModelAdapter::VXNDStylesModelAdapter(IVXHostConfig* inHostConfig)
    : VXNDModelAdapter(inHostConfig)
{
}

VXNDStylesModelAdapter::~VXNDStylesModelAdapter() = default;

void VXNDStylesModelAdapter::setPluginID(const std::string& inPluginID)
{
    mPluginID = inPluginID;
}

std::vector<VXExploreKey> VXNDStylesModelAdapter::getNonContainerIDList()
{
    // The style categories are themselves the items here, so this list is the same as the
    // container list.
    return getSortedContainersList();
}

std::vector<VXExploreKey> VXNDStylesModelAdapter::getSortedContainersList()
{
    return VXNDModelAdapter::getSortedContainersList({}, [this](IVXNDServiceCategoryIterator*& outIterator) {
        return presetService()->categoriesByUsageCopy(kVXNDUsageStyle, mPluginID, outIterator);
    });
}

// Appends to outKeys without clearing it and leaves out the base listing's filters and sorting. A
// null iterator with a success status adds nothing.
VXErrorStatus VXNDStylesModelAdapter::getAllItemsList(std::vector<VXExploreKey>& outKeys)
{
    IVXNDServiceCategoryIterator* madeIterator = nullptr;
    const VXErrorStatus status = presetService()->categoriesByUsageCopy(kVXNDUsageStyle, mPluginID, madeIterator);
    const auto iterator = VXRef<IVXNDServiceCategoryIterator>::adopt(madeIterator);
    if (status != kVXSuccess) {
        VXLogEvent(status, __FILE__, __LINE__);
        return status;
    }
    VXNDPresetCategory* category = nullptr;
    while (iterator && iterator->next(category)) {
        if (category)
            outKeys.push_back(uuidToKey(category->uuid()));
    }
    return status;
}

std::string VXNDStylesModelAdapter::getOrCreateFavoritesCategory()
{
    return VXNDModelAdapter::getOrCreateFavoritesCategory(kVXNDUsageStyle, {VXNDService::kVXRUXPluginIDTamberly});
}

VXErrorStatus VXNDStylesModelAdapter::getFavoritesCategoryCopy(VXNDUsage inUsage, VXNDPresetCategory*& outCategory)
{
    // The type is the one the base class gives to a favourites category it creates, so a created
    // category is found again by this lookup.
    return presetService()->getCategoryByNameCopy(QStringLiteral("User"), VXNDPresetCategory::kFavoritesCategoryName,
                                                  outCategory, inUsage);
}
