#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/presets/IVXNDServiceIterators.h>
#include <vxcore/presets/VXNDPresetCategory.h>

/// Short ways to the questions that browsers of the preset service ask most, on its shared instance.
class VXCORE_EXPORT VXNDUtilities
{
public:
    /// The presets of a category, in natural order of their names; inVisibleOnly leaves out hidden ones. A uuid that
    /// names no category, the empty one included, gives an iterator that yields nothing.
    static VXErrorStatus presetIteratorCreate(const std::string& inCategoryUuid, bool inVisibleOnly,
                                              IVXNDServicePresetIterator*& outIterator);
    /// The sub-categories of a category, hidden ones included; the empty uuid lists the top level.
    static VXErrorStatus categoryIteratorCreate(const std::string& inParentUuid,
                                                IVXNDServiceCategoryIterator*& outIterator);
    /// The favourites category of presets; success with null when there is none yet.
    static VXErrorStatus getFavoritesCategoryCopy(VXNDPresetCategory*& outCategory);
    /// Whether the category has sub-categories.
    static bool hasCategories(const std::string& inCategoryUuid);
    /// Empty when there is no such category.
    static QString getCategoryName(const std::string& inCategoryUuid);
};
