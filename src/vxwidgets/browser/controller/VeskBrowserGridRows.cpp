/*
 * Cuts a vertical grid into runs of rows with one height and answers questions about rows by
 * binary search over them. The constructor walks the irregular items and records the cells before
 * each full-row item as one run and the item itself as another. A lookup finds the run that holds
 * an index or a scroll value, and rowInRun() computes the row inside it. The object is a snapshot,
 * to be replaced once describes() turns false.
 */
#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>

#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>

#include <algorithm>

namespace {

/// Walks down a grid run by run. It always stands at the start of a row.
class VeskBrowserGridRowCursor
{
public:
    int index() const { return mIndex; }
    int row() const { return mRow; }
    int y() const { return mY; }

    /// Steps over items that fill rows of one height, and returns the first of these rows.
    VeskBrowserGridRow next(int inItemCount, int inItemsPerRow, int inRowHeight)
    {
        const VeskBrowserGridRow first{mRow, mIndex, mY, inRowHeight};
        // A partly filled row counts as a whole one: 5 items at 4 per row take 2 rows, and the
        // next run starts below them.
        const int rows = divideRoundingUp(inItemCount, inItemsPerRow);
        mIndex += inItemCount;
        mRow += rows;
        mY += rows * inRowHeight;
        return first;
    }

private:
    int mIndex = 0;
    int mRow = 0;
    int mY = 0;
};

} // namespace

VeskBrowserGridRows::VeskBrowserGridRows(const VeskBrowserFlatModel& inItems, const VeskBrowserInfo& inInfo)
    : mRevision(inItems.revision())
    , mColumns(std::max(inInfo.columns, 1))
    , mCellHeight(std::max(inInfo.cellHeight, 1))
    , mItemCount(inItems.count())
{
    VeskBrowserGridRowCursor cursor;
    const auto addCellsUpTo = [&](int inEnd) {
        if (inEnd > cursor.index())
            mRuns.push_back(cursor.next(inEnd - cursor.index(), mColumns, mCellHeight));
    };
    // The indices have to ascend, for the cursor only moves forward and the lookups need sorted
    // runs. Take 10 items, 4 columns, cells 100 high and a full-row item 30 high at index 5. The
    // runs then start at index 0 (top 0), 5 (top 200) and 6 (top 230), giving 4 rows and a height
    // of 330.
    for (const int index : inItems.irregularIndices()) {
        const VeskBrowserModelItem& item = *inItems.itemAt(index);
        // An irregular item that doesn't span the row is counted as an ordinary cell of its run.
        if (!takesFullRow(item))
            continue;
        addCellsUpTo(index);
        mRuns.push_back(cursor.next(1, 1, heightOf(item, mCellHeight)));
    }
    addCellsUpTo(mItemCount);
    mRowCount = cursor.row();
    mHeight = cursor.y();
}

bool VeskBrowserGridRows::describes(const VeskBrowserFlatModel& inItems, const VeskBrowserInfo& inInfo) const
{
    // Clamped as in the constructor; a raw 0 would never match the stored 1.
    return mRevision == inItems.revision() && mColumns == std::max(inInfo.columns, 1)
           && mCellHeight == std::max(inInfo.cellHeight, 1);
}

VeskBrowserGridRow VeskBrowserGridRows::rowOfItem(int inIndex) const
{
    if (mRuns.empty())
        return {};
    const int index = std::clamp(inIndex, 0, mItemCount - 1);
    // The search finds the first run that starts beyond the index, and the one before it holds the
    // item. There is one to step back to, as the first run starts at 0. In the example above,
    // index 4 lies in the first run at offset 4 / 4 = 1, so its row has top 100.
    const VeskBrowserGridRow& run = *--std::ranges::upper_bound(mRuns, index, {}, &VeskBrowserGridRow::firstIndex);
    return rowInRun(run, (index - run.firstIndex) / mColumns);
}

VeskBrowserGridRow VeskBrowserGridRows::rowAt(int inScrollValue) const
{
    if (mRuns.empty())
        return {};
    const int y = std::clamp(inScrollValue, 0, mHeight - 1);
    const VeskBrowserGridRow& run = *--std::ranges::upper_bound(mRuns, y, {}, &VeskBrowserGridRow::top);
    return rowInRun(run, (y - run.top) / run.height);
}

VeskBrowserGridRow VeskBrowserGridRows::rowInRun(const VeskBrowserGridRow& inRun, int inOffset) const
{
    return {inRun.number + inOffset, inRun.firstIndex + inOffset * mColumns, inRun.top + inOffset * inRun.height,
            inRun.height};
}

// Fills the viewport with rows from the end upwards until one no longer fits. With the example
// above, a viewport of 250 and a spacing of 10, the room falls to 140, 100 and then -10 at the row
// with top 100, so the result is 110. If everything fits, it is 0.
int VeskBrowserGridRows::lastScrollValue(int inViewportHeight, int inSpacing) const
{
    int room = inViewportHeight;
    for (int end = mItemCount; end > 0;) {
        const VeskBrowserGridRow row = rowOfItem(end - 1);
        room -= row.height + inSpacing;
        // The overshoot may reach into the gap, which scroll values don't count, so it is capped
        // at the row's height.
        if (room <= 0)
            return row.top + std::min(-room, row.height);
        end = row.firstIndex;
    }
    return 0;
}

bool VeskBrowserGridRows::takesFullRow(const VeskBrowserModelItem& inItem)
{
    return inItem.columns() == VeskBrowserModelItem::kSpanAllColumns;
}

int VeskBrowserGridRows::heightOf(const VeskBrowserModelItem& inItem, int inCellHeight)
{
    int height = 0;
    return inItem.getPreferredHeight(height) ? height : inCellHeight;
}
