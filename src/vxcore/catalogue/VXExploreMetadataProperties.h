#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/imaging/VXImage.h>

#include <QSize>

class VXQtPath;

/// What a photo's file says about its pixels, as read from the file's header without decoding it.
class VXCORE_EXPORT VXExploreMetadataProperties
{
public:
    /// Reads the header; a file that cannot be read gives no properties.
    static VXExploreMetadataProperties readFrom(const VXQtPath& inPath);

    /// Whether the header could be read at all.
    bool isValid() const { return mValid; }
    /// Whether the file names an orientation; upright when it doesn't.
    bool hasOrientation() const { return mHasOrientation; }
    VXMetaDataOrientation orientation() const { return mOrientation; }
    /// The stored pixels, before the orientation turns them.
    QSize pixelSize() const { return mPixelSize; }

private:
    QSize mPixelSize;
    VXMetaDataOrientation mOrientation = kVXOrientationUpright;
    bool mHasOrientation = false;
    bool mValid = false;
};
