#pragma once

#include <cstdint>

/// The fixed magnifications that a navigator offers for the main view. The values are four-character codes that hosts
/// store; 100% and actual pixels are one scale under two names.
enum VXPreviewZoomStop : std::uint32_t {
    kVXPreviewZoomStopFit = 0x7A466974,          // zFit
    kVXPreviewZoomStop25Percent = 0x7A323570,    // z25p
    kVXPreviewZoomStop50Percent = 0x7A353070,    // z50p
    kVXPreviewZoomStop100Percent = 0x7A313030,   // z100
    kVXPreviewZoomStopActualPixels = 0x7A416374, // zAct
};
