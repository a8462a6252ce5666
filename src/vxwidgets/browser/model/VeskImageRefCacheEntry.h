#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/VXWidgetsExport.h>

/// A core image and what a thumbnail cache knows about it, for hosts that keep a cache of their own.
class VXWIDGETS_EXPORT VeskImageRefCacheEntry
{
public:
    VeskImageRefCacheEntry() = default;
    VeskImageRefCacheEntry(__VXImage* inImage, bool inFullSize, bool inRawFile, bool inUberSize);
    /// Unlike assignment, it copies no flags from an entry without an image.
    VeskImageRefCacheEntry(const VeskImageRefCacheEntry& inOther);
    VeskImageRefCacheEntry& operator=(const VeskImageRefCacheEntry&) = default;

    /// Adds no reference.
    __VXImage* getImageRef() const { return mImage.get(); }
    /// Lets go of the image and keeps the flags.
    void invalidateImageRef() { mImage.reset(); }

    bool isFullSize() const { return mIsFullSize; }
    void invalidateFullSize() { mIsFullSize = false; }
    bool isRawFile() const { return mIsRawFile; }
    /// Larger than full size.
    bool isUberSize() const { return mIsUberSize; }

    bool isPaintIn() const { return mIsPaintIn; }
    void setPaintIn(bool inPaintIn) { mIsPaintIn = inPaintIn; }
    bool isGradientIn() const { return mIsGradientIn; }
    void setGradientIn(bool inGradientIn) { mIsGradientIn = inGradientIn; }

private:
    VXRef<__VXImage> mImage;
    bool mIsFullSize = false;
    bool mIsRawFile = false;
    bool mIsUberSize = false;
    bool mIsPaintIn = false;
    bool mIsGradientIn = false;
};
