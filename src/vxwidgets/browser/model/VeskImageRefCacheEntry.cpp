/*
 * Builds and copies cache entries; the copy constructor starts from the default member values and
 * assigns only if there is an image.
 */
#include <vxwidgets/browser/model/VeskImageRefCacheEntry.h>

VeskImageRefCacheEntry::VeskImageRefCacheEntry(__VXImage* inImage, bool inFullSize, bool inRawFile, bool inUberSize)
    : mImage(inImage)
    , mIsFullSize(inFullSize)
    , mIsRawFile(inRawFile)
    , mIsUberSize(inUberSize)
{
}

VeskImageRefCacheEntry::VeskImageRefCacheEntry(const VeskImageRefCacheEntry& inOther)
{
    if (inOther.mImage)
        *this = inOther;
}
