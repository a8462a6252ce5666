#pragma once

#include <vxcore/catalogue/VXQtPath.h>

/// Questions about a path that only the system can answer.
namespace VXQtPathUtils {

VXCORE_EXPORT bool isFolder(const QString& inPath);

/// Whether the path is the user's desktop or pictures folder, or lies below it.
VXCORE_EXPORT bool isDesktopPath(const QString& inPath);
VXCORE_EXPORT bool isPicturesPath(const QString& inPath);

/// The root of the volume that holds the path; empty when the path does not exist.
VXCORE_EXPORT VXQtPath getVolumeGivenPath(const VXQtPath& inPath);
/// The volume's label; empty when it has none.
VXCORE_EXPORT QString getVolumeDisplayName(const VXQtPath& inVolume);
/// The label of the volume whose root is this very path; empty for any other path.
VXCORE_EXPORT QString getPrettyVolumeName(const VXQtPath& inPath);

} // namespace VXQtPathUtils
