#pragma once

#include <vxcore/VXCoreExport.h>

class QString;

namespace VXQtLocationUtils {

/// Whether the text is a position on Earth: a latitude, then a longitude. Each is in degrees, with or without minutes
/// and seconds, and has a sign or a compass letter before or after it:
///
///     45.5231, -122.6765
///     45°31'23.2"N 122°40'35.4"W
///     N 45 31.39, W 122 40.59
VXCORE_EXPORT bool isValidGpsValue(const QString& inText);

} // namespace VXQtLocationUtils
