#pragma once

#include <vxwidgets/browser/controller/VeskBrowserInfo.h>

#include <QtGlobal>

#include <vector>

class VeskBrowserFlatModel;
class VeskBrowserModelItem;

constexpr int divideRoundingUp(int inValue, int inDivisor)
{
    return (inValue + inDivisor - 1) / inDivisor;
}

/// One row of a vertical grid. Its top is a scroll value: those count the rows' heights, but not the gaps between them.
struct VeskBrowserGridRow
{
    int number = 0;
    int firstIndex = 0;
    int top = 0;
    int height = 0;
};

/// Knows in which row of a vertical grid every item lies. It keeps one record for each full-row item and one for each
/// run of ordinary cells between two of them, so neither building it nor asking it depends on the number of photos.
class VeskBrowserGridRows
{
public:
    VeskBrowserGridRows(const VeskBrowserFlatModel& inItems, const VeskBrowserInfo& inInfo);

    /// Whether the answers still hold for these items and measures.
    bool describes(const VeskBrowserFlatModel& inItems, const VeskBrowserInfo& inInfo) const;

    int rowCount() const { return mRowCount; }

    // Whatever lies outside the grid gives the nearest row.
    VeskBrowserGridRow rowOfItem(int inIndex) const;
    VeskBrowserGridRow rowAt(int inScrollValue) const;

    /// The scroll value at which the last row, and the gap below it, end with the viewport.
    int lastScrollValue(int inViewportHeight, int inSpacing) const;

    static bool takesFullRow(const VeskBrowserModelItem& inItem);
    /// The item's own height, or else the cells'.
    static int heightOf(const VeskBrowserModelItem& inItem, int inCellHeight);

private:
    /// A run is known by its first row, for the others are like it.
    VeskBrowserGridRow rowInRun(const VeskBrowserGridRow& inRun, int inOffset) const;

    quint64 mRevision;
    int mColumns;
    int mCellHeight;
    int mItemCount;
    int mRowCount = 0;
    int mHeight = 0;
    std::vector<VeskBrowserGridRow> mRuns;
};
