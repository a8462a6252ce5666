#pragma once

/// What a preset or a category is for. The numbers are stored in files, so they never change.
enum VXNDUsage : int {
    kVXNDUsageNone = 0,
    /// Settings that are applied to a photo.
    kVXNDUsagePreset = 2,
    /// Settings of one tool or view.
    kVXNDUsageStyle = 3,
};
