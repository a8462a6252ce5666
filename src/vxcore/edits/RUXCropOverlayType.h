#pragma once

#include <cstdint>

/// The composition guide that the crop tool draws over its box. Hosts store it as a 32-bit number.
enum RUXCropOverlayType : std::int32_t {
    kRUXCropOverlayRuleOfThirds = 0,
    kRUXCropOverlayGrid = 1,
    kRUXCropOverlayDiagonal = 2,
    kRUXCropOverlayTriangles = 3,
    kRUXCropOverlayGoldenRatio = 4,
    kRUXCropOverlayGoldenSpiral = 5,
    kRUXCropOverlayNone = 6,
};
