#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXFoundation.h>

/// The core's file functions. A path is a core string that holds a native file path.

/// Whether a file or a folder is there.
VXCORE_EXPORT bool VXFileMgrPathExists(CFStringRef inPath);
/// Removes a file, not a folder. A file that is not there counts as removed.
VXCORE_EXPORT VXErrorStatus VXFileMgrDeleteFile(CFStringRef inPath);
/// Copies a file to inTarget, which it replaces. The copy is written beside the target and only then takes its name,
/// so a copy that fails leaves any earlier target as it was. A file copied onto itself stays as it is.
VXCORE_EXPORT VXErrorStatus VXFileMgrCopyFile(CFStringRef inSource, CFStringRef inTarget);
