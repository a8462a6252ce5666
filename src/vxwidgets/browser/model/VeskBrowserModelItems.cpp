/*
 * Gives the kinds their defaults in constructors, and lets copySelf() build a plain new object of
 * the same kind. Since the constructor runs again there, copy() needs to carry over only the key,
 * element flags and children. The setters find no scene to notify, because an item under
 * construction has neither a parent nor a scene.
 */
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

namespace {

// Must stay above 0, which getPreferredHeight() reports as having no height.
constexpr int kGroupHeaderHeight = 30;

} // namespace

VeskBrowserModelItemFolder::VeskBrowserModelItemFolder()
{
    setExploreItemType(kExploreItemFolder);
}

VeskBrowserModelItem* VeskBrowserModelItemFolder::copySelf() const
{
    return new VeskBrowserModelItemFolder;
}

VeskBrowserModelItem* VeskBrowserModelItemFile::copySelf() const
{
    return new VeskBrowserModelItemFile;
}

VeskBrowserModelItem* VeskBrowserModelItemPreset::copySelf() const
{
    return new VeskBrowserModelItemPreset;
}

VeskBrowserModelItem* VeskBrowserModelItemPresetCategory::copySelf() const
{
    return new VeskBrowserModelItemPresetCategory;
}

VeskBrowserModelItemBanner::VeskBrowserModelItemBanner()
{
    // No preferred height is set, so the row is as tall as the grid's cells.
    setSpan(kSpanAllColumns, 1);
}

VeskBrowserModelItem* VeskBrowserModelItemBanner::copySelf() const
{
    return new VeskBrowserModelItemBanner;
}

VeskBrowserModelItemSimilarGroup::VeskBrowserModelItemSimilarGroup()
{
    setSpan(kSpanAllColumns, 1);
    setPreferredHeight(kGroupHeaderHeight);
}

VeskBrowserModelItem* VeskBrowserModelItemSimilarGroup::copySelf() const
{
    return new VeskBrowserModelItemSimilarGroup;
}

VeskBrowserModelItemAlbum::VeskBrowserModelItemAlbum()
{
    setExploreItemType(kExploreItemAlbum);
}

VeskBrowserModelItem* VeskBrowserModelItemAlbum::copySelf() const
{
    return new VeskBrowserModelItemAlbum;
}

VeskBrowserModelItemStack::VeskBrowserModelItemStack()
{
    setExploreItemType(kExploreItemStack);
}

VeskBrowserModelItem* VeskBrowserModelItemStack::copySelf() const
{
    return new VeskBrowserModelItemStack;
}
