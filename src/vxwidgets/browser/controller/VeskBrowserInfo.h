#pragma once

/// The measures of a browser's grid, in pixels.
struct VeskBrowserInfo
{
    int rows = 0;
    int columns = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    /// The length that the scroll bar covers: that of all rows, or of all columns in a strip.
    int extent = 0;

    bool operator==(const VeskBrowserInfo&) const = default;
};
