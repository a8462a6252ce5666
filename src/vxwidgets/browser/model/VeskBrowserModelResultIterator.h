#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <vector>

/// A cursor over a snapshot of keys, for handing a list across a library boundary as a counted object:
///
///     for (VXExploreKey key = keys->first(); !keys->isDone(); key = keys->next())
class VXWIDGETS_EXPORT VeskBrowserModelResultIterator : public CBaseCore
{
public:
    explicit VeskBrowserModelResultIterator(const std::vector<VXExploreKey>& inKeys);

    /// Does not rewind the cursor.
    VXExploreKey first() const;
    /// Steps forward. Past the last key it gives an empty one.
    VXExploreKey next();
    bool isDone() const { return mIndex == mKeys.size(); }

private:
    std::vector<VXExploreKey> mKeys;
    std::size_t mIndex = 0;
};
