#pragma once

#include <vxcore/catalogue/VXQtPath.h>

/// Which files a folder scan takes. The default takes the photos.
struct VXQtPathFilter
{
    bool accepts(const VXQtPath& inPath) const
    {
        if (!mExtensions.isEmpty() && !mExtensions.contains(inPath.extension(), Qt::CaseInsensitive))
            return false;
        return (mPhotos && inPath.isPhoto()) || (mVideos && inPath.isVideo());
    }

    bool operator==(const VXQtPathFilter&) const = default;

    bool mPhotos = true;
    bool mVideos = false;
    /// When not empty, only these extensions (without the dot) pass.
    QStringList mExtensions;
};
