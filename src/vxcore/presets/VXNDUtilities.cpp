/*
 * Stateless shortcuts that each fetch the shared preset service, ask it one question and let it go
 * again. Iterators and categories handed out through a reference parameter carry a reference that
 * the caller must release.
 */
#include <vxcore/presets/VXNDUtilities.h>

#include <vxcore/presets/VXNDService.h>

namespace {

VXRef<VXNDService> service()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

} // namespace

VXErrorStatus VXNDUtilities::presetIteratorCreate(const std::string& inCategoryUuid, bool inVisibleOnly,
                                                  IVXNDServicePresetIterator*& outIterator)
{
    return service()->presetsByCategoryCopy(inCategoryUuid, inVisibleOnly, outIterator);
}

VXErrorStatus VXNDUtilities::categoryIteratorCreate(const std::string& inParentUuid,
                                                    IVXNDServiceCategoryIterator*& outIterator)
{
    return service()->categoriesInCopy(inParentUuid, outIterator);
}

VXErrorStatus VXNDUtilities::getFavoritesCategoryCopy(VXNDPresetCategory*& outCategory)
{
    // Type, name and usage must all match, so a style category of the same name is not taken for
    // this one.
    return service()->getCategoryByNameCopy(QStringLiteral("User"), VXNDPresetCategory::kFavoritesCategoryName,
                                            outCategory, kVXNDUsagePreset);
}

bool VXNDUtilities::hasCategories(const std::string& inCategoryUuid)
{
    return service()->hasCategories(inCategoryUuid);
}

QString VXNDUtilities::getCategoryName(const std::string& inCategoryUuid)
{
    VXRef<VXNDPresetCategory> category;
    // The status is not looked at: a failed lookup that leaves the reference null also reads as an
    // empty name.
    service()->getCategoryByUUIDCopy(inCategoryUuid, *category.out());
    return category ? category->name() : QString();
}
