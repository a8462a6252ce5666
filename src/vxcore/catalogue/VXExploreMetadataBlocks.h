#pragma once

#include <algorithm>
#include <array>

/// Which blocks of a photo's metadata an operation covers, such as copying metadata from one photo to others.
struct VXExploreMetadataBlocks
{
    /// The numbers index the flags, and are stored with copy settings, so they never change.
    enum Block : int {
        kKeywords = 0,
        kDescriptions = 1,
        kRatingsLabels = 2,
        kEXIFUserComment = 3,
        kEXIFGPS = 4,
        kIPTCContact = 5,
        kIPTCContent = 6,
        kIPTCImage = 7,
        kIPTCStatus = 8,
        kIPTCCopyright = 9,
        kCameraInfo = 10,
        kBlockCount = 11,
    };

    static VXExploreMetadataBlocks all(bool inOn)
    {
        VXExploreMetadataBlocks blocks;
        blocks.flags.fill(inOn);
        return blocks;
    }

    bool& operator[](Block inBlock) { return flags[inBlock]; }
    bool operator[](Block inBlock) const { return flags[inBlock]; }
    int count() const { return int(std::ranges::count(flags, true)); }

    bool operator==(const VXExploreMetadataBlocks&) const = default;

    std::array<bool, kBlockCount> flags{};
};
