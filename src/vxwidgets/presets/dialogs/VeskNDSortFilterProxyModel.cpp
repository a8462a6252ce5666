/*
 * Compares two rows of the category list, putting the two special top-level names first and
 * leaving other pairs to the base class.
 */
#include <vxwidgets/presets/dialogs/VeskNDSortFilterProxyModel.h>

#include <vxcore/presets/VXNDPresetCategory.h>

namespace {

// A nested row of the same name fails the parent test.
bool isTopLevelNamed(const QModelIndex& inIndex, const QString& inText, const QString& inName)
{
    return inIndex.isValid() && !inIndex.parent().isValid() && inText == inName;
}

} // namespace

VeskNDSortFilterProxyModel::VeskNDSortFilterProxyModel(QObject* inParent)
    : VeskSortFilterProxyModel(inParent)
{
}

bool VeskNDSortFilterProxyModel::lessThan(const QModelIndex& inLeft, const QModelIndex& inRight) const
{
    const QString left = sourceModel()->data(inLeft, Qt::DisplayRole).toString();
    const QString right = sourceModel()->data(inRight, Qt::DisplayRole).toString();
    // The names are tried in rank order: for favourites against off, the first pass finds off on
    // the right and returns false, so off stays ahead.
    for (const QString& leading : {VXNDPresetCategory::kOffCategoryName, VXNDPresetCategory::kFavoritesCategoryName}) {
        if (isTopLevelNamed(inLeft, left, leading))
            return true;
        if (isTopLevelNamed(inRight, right, leading))
            return false;
    }
    return VeskSortFilterProxyModel::lessThan(inLeft, inRight);
}
