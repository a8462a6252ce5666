#pragma once

#include <QLatin1String>

/// The names of the drag formats that carry catalogue data. VeskKeyMimeType writes and reads the payloads.
namespace VeskMimeTypes {

inline constexpr QLatin1String kExploreKeys("vx9/explore_key");
inline constexpr QLatin1String kKeywords("vx9/keyword");

} // namespace VeskMimeTypes
