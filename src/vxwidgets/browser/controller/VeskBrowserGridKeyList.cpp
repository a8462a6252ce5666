/*
 * Answers questions about a grid's keys by holding on to the flat model that the controller had at
 * construction and asking it each time. Without a controller a newly made model takes its place.
 */
#include <vxwidgets/browser/controller/VeskBrowserGridKeyList.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>

VeskBrowserGridKeyList::VeskBrowserGridKeyList(VeskBrowserController* inController, bool)
    : mItems(inController ? inController->flatModel() : std::make_shared<VeskBrowserFlatModel>())
{
}

int VeskBrowserGridKeyList::count() const
{
    return mItems->count();
}

VXExploreKey VeskBrowserGridKeyList::at(int inIndex) const
{
    return mItems->items().at(inIndex)->key();
}

int VeskBrowserGridKeyList::indexOf(const VXExploreKey& inKey) const
{
    const int index = mItems->indexOf(inKey);
    // With 5 items an unknown key gives 5, a position that at() rejects.
    return index >= 0 ? index : count();
}

std::vector<VXExploreKey> VeskBrowserGridKeyList::keys() const
{
    std::vector<VXExploreKey> keys;
    keys.reserve(mItems->keyCount());
    for (const VeskBrowserModelItem* item : mItems->items()) {
        // Skipping keyless items shifts positions, so an index into this vector is no index for
        // at().
        if (VXExploreKey key = item->key(); key.isValid())
            keys.push_back(std::move(key));
    }
    return keys;
}
