#pragma once

/// A photo's verdict as the catalogue stores it. Browsers show it with their own numbers, so convert at the border.
enum VXMetaDataUserFlags : int {
    kMetaDataUserFlagNotSet = 0,
    kMetaDataUserFlagDisliked = 2,
    kMetaDataUserFlagLiked = 4,
};
