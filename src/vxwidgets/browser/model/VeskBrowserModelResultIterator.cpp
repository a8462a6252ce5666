/*
 * Steps an index over its own copy of the keys; once that equals the key count, next() stays put
 * and returns empty keys.
 */
#include <vxwidgets/browser/model/VeskBrowserModelResultIterator.h>

VeskBrowserModelResultIterator::VeskBrowserModelResultIterator(const std::vector<VXExploreKey>& inKeys)
    : mKeys(inKeys)
{
}

VXExploreKey VeskBrowserModelResultIterator::first() const
{
    return mKeys.empty() ? VXExploreKey() : mKeys.front();
}

VXExploreKey VeskBrowserModelResultIterator::next()
{
    if (!isDone())
        ++mIndex;
    return isDone() ? VXExploreKey() : mKeys[mIndex];
}
