#pragma once

#include <cstdint>

/// What an item of the catalogue is. The numbers are stored in keys, so they never change.
enum ExploreItemType : std::int32_t {
    kExploreItemNone = 0,
    kExploreItemFolder = 1,
    kExploreItemPhoto = 2,
    kExploreItemAlbum = 3,
    /// A further edit of a photo, which shares that photo's file.
    kExploreItemVersion = 6,
    kExploreItemVideo = 7,
    kExploreItemSmartAlbum = 8,
    kExploreItemStack = 9,
};
