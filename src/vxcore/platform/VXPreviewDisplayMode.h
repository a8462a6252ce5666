#pragma once

#include <cstdint>

/// How a preview shows a photo beside its original. The values are four-character codes that hosts store.
enum VXPreviewDisplayMode : std::uint32_t {
    kVXPreviewDisplayModeSingle = 0x6453696E,         // dSin
    kVXPreviewDisplayModeSplitLeftRight = 0x64537048, // dSpH
};
