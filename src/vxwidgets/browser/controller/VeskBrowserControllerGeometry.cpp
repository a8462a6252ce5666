// From the view's size and the wanted columns or rows to cell size and scroll range.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>
#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/kinds/VeskListBrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QCoreApplication>
#include <QScrollBar>

namespace {

/// What getGridCellWidth() allows for a scroll bar and the margins beside it.
constexpr int kScrollBarAllowance = 28;

/// Whether square cells need a scroll bar, yet would fit without one once they have shrunk to make room for it. The bar
/// would then come and go for ever. inAcross cells share the view's breadth, and inAlong of them follow each other.
bool scrollBarWouldFlicker(int inBreadth, int inBarBreadth, int inAcross, int inAlong, int inLength)
{
    // Take a breadth of 1000, a bar of 20, 4 cells across, 4 along and a length of 990. Without
    // the bar the cells are 250 and need 1000, which overflows; with it they are 245 and need 980,
    // which fits, so the answer is true. The product is 64 bits wide so that long grids do not
    // overflow an int. Zero cells along never exceed a length of zero or more, which lets callers
    // divide by inAlong after a true answer.
    const auto overflows = [&](int inRoom) { return qint64(inRoom / inAcross) * inAlong > inLength; };
    return overflows(inBreadth) && !overflows(inBreadth - inBarBreadth);
}

} // namespace

int VeskBrowserController::viewportWidth() const
{
    // A scroll bar shows a moment before the viewport makes room for it.
    const int width = mView->viewport()->width();
    // A viewport as wide as the whole view has not yet given way to the bar. With both at 800 and
    // a visible bar of 15, the result is 785; once the viewport itself is 785, it is returned
    // unchanged.
    const QScrollBar* bar = mView->verticalScrollBar();
    return isVerticalScroll() && width == mView->width() && bar->isVisible() ? width - bar->width() : width;
}

// A hidden view may not have been laid out yet, so its width counts only from
// kMinimumViewportWidth up. autoAdjustNumCols() relies on this to avoid choosing columns for a
// passing size.
bool VeskBrowserController::viewportHasItsSize() const
{
    return mView->isVisible() || viewportWidth() >= kMinimumViewportWidth;
}

int VeskBrowserController::viewportHeight() const
{
    const int height = mView->viewport()->height();
    const QScrollBar* bar = mView->horizontalScrollBar();
    return isHorizontalScroll() && height == mView->height() && bar->isVisible() ? height - bar->height() : height;
}

QRectF VeskBrowserController::sceneRect() const
{
    return mView->mapToScene(mView->viewport()->rect()).boundingRect();
}

// Rounds up so that a partly shown row counts in full: a viewport 500 high with cells of 200 and 4
// columns gives 3 rows, or 12 cells. estimateVisibleItems() rounds down instead and finds 2 rows
// there.
int VeskBrowserController::visibleCells() const
{
    return mInfo.cellHeight < 1 ? 0 : divideRoundingUp(viewportHeight(), mInfo.cellHeight) * mNumColumns;
}

int VeskBrowserController::estimateVisibleItems() const
{
    if (mInfo.cellWidth < 1 || mInfo.cellHeight < 1)
        return 1;
    return (viewportWidth() / mInfo.cellWidth) * (viewportHeight() / mInfo.cellHeight);
}

// Starts from the width of the view, not of the viewport, so the result stays the same when a
// scroll bar comes or goes. A view of 828 with 4 columns gives 200; without columns the result is
// -1.
int VeskBrowserController::getGridCellWidth() const
{
    return mNumColumns < 1 ? -1 : (mView->width() - kScrollBarAllowance) / mNumColumns;
}

int VeskBrowserController::getGridItemPosition(const VXExploreKey& inKey) const
{
    return indexOfGridKey(inKey) + 1;
}

// The rows are rebuilt only when they no longer describe the current items and mInfo. A rebuild
// destroys the former object, so do not hold on to the reference across a change of either.
const VeskBrowserGridRows& VeskBrowserController::gridRows() const
{
    const auto items = flatModel();
    if (!mGridRows || !mGridRows->describes(*items, mInfo))
        mGridRows = std::make_unique<VeskBrowserGridRows>(*items, mInfo);
    return *mGridRows;
}

void VeskBrowserController::computeRowCols()
{
    if (isHorizontalScroll())
        updateNumCols();
    else
        updateNumRows();
}

// The rows come from gridRows() and not from a division, since some items take a row to
// themselves. mInfo.columns has to be set beforehand, as the rows are built from mInfo.
void VeskBrowserController::updateNumRows()
{
    if (mNumColumns < 1)
        return;
    mInfo.rows = gridRows().rowCount();
    Q_EMIT itemsInitialized(gridKeysCount());
}

void VeskBrowserController::updateNumCols()
{
    if (mNumRows < 1)
        return;
    const int keyCount = gridKeysCount();
    // Ten keys in 3 rows need 4 columns, the last of them partly filled.
    mInfo.columns = divideRoundingUp(keyCount, mNumRows);
    Q_EMIT itemsInitialized(keyCount);
}

// The pitch is rounded down to an even number before the spacing comes off: 805 pixels in 4
// columns give 201, then 200, and with a spacing of 4 a cell width of 196.
int VeskBrowserController::calculateVerticalCellWidth(const VeskBrowserInfo& inInfo)
{
    const int pitch = viewportWidth() / std::max(inInfo.columns, 1);
    return pitch - pitch % 2 - mCellSpacing;
}

// Reads inInfo.cellWidth and inInfo.rows, which must be up to date. The style branches take
// mCellSpacing off because calculateVerticalScrollRange() adds it again to get the pitch; in the
// default branch that makes a pitch of zero.
int VeskBrowserController::calculateVerticalCellHeight(const VeskBrowserInfo& inInfo)
{
    if (!mCellStyle)
        return 0;

    switch (mCellStyle->implementation()) {
    case VeskBrowserCellStyle::PresetList:
        return VeskListBrowserItem::listRowHeight() - mCellSpacing;
    case VeskBrowserCellStyle::Rectangle:
    case VeskBrowserCellStyle::Square:
    case VeskBrowserCellStyle::Import:
    case VeskBrowserCellStyle::PresetTile:
        // When the bar would come and go, the height is cut so that all rows fit without one: 990
        // pixels for 4 rows give a pitch of 247.
        if (scrollBarWouldFlicker(mView->width(), mView->verticalScrollBar()->sizeHint().width(),
                                  std::max(inInfo.columns, 1), inInfo.rows, viewportHeight()))
            return viewportHeight() / inInfo.rows - mCellSpacing;
        return inInfo.cellWidth - mCellSpacing;
    default:
        // The other styles belong in strips, or to subclasses that know their height.
        return -mCellSpacing;
    }
}

// Walks the items as the layout places them. An item with its own height or a full row closes the
// row before it, even a partly filled one. With 4 columns and a pitch of 100, five photos take
// 200, a banner 30 high brings that to 230, and two more photos open a new row, which makes 330.
int VeskBrowserController::calculateVerticalScrollRange(const VeskBrowserInfo& inInfo,
                                                        const std::vector<VeskBrowserModelItem*>& inItems)
{
    const int pitch = inInfo.cellHeight + mCellSpacing;
    int extent = 0;
    int freeColumns = 0;
    for (const VeskBrowserModelItem* item : inItems) {
        if (int height = 0; item->getPreferredHeight(height)) {
            extent += height;
            freeColumns = 0;
        } else if (VeskBrowserGridRows::takesFullRow(*item)) {
            // The layout gives it a row of the cells' height, which the range must reach past.
            extent += pitch;
            freeColumns = 0;
        } else if (freeColumns > 0) {
            --freeColumns;
        } else {
            extent += pitch;
            freeColumns = inInfo.columns - 1;
        }
    }
    return extent;
}

void VeskBrowserController::computeGridExtents()
{
    if (isHorizontalScroll()) {
        computeStripExtents();
        return;
    }
    if (mInfo.columns < 1)
        return;

    const int width = viewportWidth();
    computeColumnExtents();
    // The first pass sets the scroll range, which may call for the bar or make it needless and so
    // change the width the cells were measured for. A second pass then measures them again; there
    // is no third, so this cannot loop.
    if (!viewShowsAnotherScene() && showVerticalScrollBarNow() && viewportWidth() != width)
        computeColumnExtents();
}

bool VeskBrowserController::showVerticalScrollBarNow()
{
    // The view shows or hides a scroll bar in a queued call once its range changes, and only then does the viewport
    // narrow or widen. Cells laid out before that would keep the old size until the resize that follows has settled,
    // and a picture taken meanwhile shows them so. Laying the view's bars out at once lets the cells be measured for
    // the viewport that stays.
    const QScrollBar* bar = mView->verticalScrollBar();
    // The bar is wanted exactly when its range is not empty. If it already shows or hides
    // accordingly, or the policy is fixed, there is nothing to lay out. isVisibleTo() also gives
    // an answer while the view itself is hidden.
    if (mView->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded
        || (bar->maximum() > bar->minimum()) == bar->isVisibleTo(mView))
        return false;
    QEvent layoutRequest(QEvent::LayoutRequest);
    // sendEvent() delivers before it returns, unlike a posted event, so the caller can compare
    // viewport widths straight away.
    QCoreApplication::sendEvent(mView, &layoutRequest);
    return true;
}

// The order matters: the height is derived from the new width, and the extent from the new height.
void VeskBrowserController::computeColumnExtents()
{
    mInfo.cellWidth = calculateVerticalCellWidth(mInfo);
    mInfo.cellHeight = calculateVerticalCellHeight(mInfo);
    mInfo.extent = calculateVerticalScrollRange(mInfo, flatModel()->items());
    if (viewShowsAnotherScene())
        return;

    const QSignalBlocker blocker(mView);
    mView->setSceneRect(0, 0, viewportWidth(), std::max(mInfo.extent, 0));
    // An extent of 1200 in a viewport 500 high scrolls from 0 to 700. Content shorter than the
    // viewport gives an empty range, which showVerticalScrollBarNow() reads as no need for a bar.
    mView->verticalScrollBar()->setRange(0, std::max(mInfo.extent - viewportHeight(), 0));
    mView->pinContents();
}

void VeskBrowserController::computeStripExtents()
{
    if (mInfo.rows < 1)
        return;

    const bool squeeze = scrollBarWouldFlicker(mView->height(), mView->horizontalScrollBar()->sizeHint().height(),
                                               mInfo.rows, mInfo.columns, viewportWidth());
    mInfo.cellHeight = viewportHeight() / mInfo.rows;
    // Cells are as wide as they are high unless the bar would flicker; then they narrow until all
    // columns fit the viewport. The division relies on squeeze being true only when there are
    // columns.
    mInfo.cellWidth = squeeze ? viewportWidth() / mInfo.columns : mInfo.cellHeight;
    mInfo.extent = (mInfo.cellWidth + mCellSpacing) * mInfo.columns;
    if (!viewShowsAnotherScene())
        mView->setSceneRectFast(0, 0, mInfo.extent, viewportHeight());
}

// Extents come before positions, since cells are placed by the sizes measured there. The column
// adjustment goes last because it judges the new cell width, and it may call back into this method
// through setNumColumns().
void VeskBrowserController::updateGrid(bool inSnapToRow)
{
    mSlowScrolling = true;
    computeGridExtents();
    updatePositions(inSnapToRow);
    mGridNeedsResize = false;
    if (isAutoAdjustNumCols())
        autoAdjustNumCols();
}

void VeskBrowserController::updateView()
{
    updateGrid(true);
    resetScrollBarValue();
}

VXExploreKey VeskBrowserController::firstKeyOnScreen() const
{
    const auto hasKey = [](const BrowserItem* inCell) { return inCell->getCacheKey().isValid(); };
    const auto first = std::ranges::find_if(mCells->used(), hasKey);
    return first != mCells->used().end() ? (*first)->getCacheKey() : VXExploreKey();
}

// Prefers a selected cell and falls back on the first one with a valid key. While a layout is in
// progress the key is unset, and the callers then leave the scroll position alone.
VXExploreKey VeskBrowserController::keyToKeepInView() const
{
    if (mLayoutInProgress)
        return {};
    const auto isSelected = [this](const BrowserItem* inCell) { return isKeySelected(inCell->getCacheKey()); };
    const auto selected = std::ranges::find_if(mCells->used(), isSelected);
    return selected != mCells->used().end() ? (*selected)->getCacheKey() : firstKeyOnScreen();
}

void VeskBrowserController::setNumColumns(int inColumns)
{
    // Has to be taken before the columns change, while the cells still show what the user was
    // looking at. setNumRows() does the same.
    const VXExploreKey kept = keyToKeepInView();
    mNumColumns = mInfo.columns = inColumns;
    if (mMode != VKGVMode::Photos)
        clearLocalResizedCache();
    updateNumRows();
    updateGrid(false);
    if (kept.isSet())
        ensureItemVisible(kept);
}

void VeskBrowserController::setNumRows(int inRows)
{
    const VXExploreKey kept = keyToKeepInView();
    mNumRows = mInfo.rows = inRows;
    // In a horizontal strip the columns follow from the rows, so the old count is dropped and
    // computeRowCols() works it out anew before the grid is measured.
    mInfo.columns = 0;
    if (mMode == VKGVMode::Plain || mMode == VKGVMode::Presets)
        clearLocalResizedCache();
    computeRowCols();
    updateGrid(true);
    if (kept.isSet())
        ensureItemVisible(kept);
}

void VeskBrowserController::autoAdjustNumCols()
{
    if (!isAutoAdjustNumCols() || !viewportHasItsSize() || mInfo.cellWidth == 0)
        return;

    const std::vector<BrowserItem*>& cells = mCells->used();
    // Full-row items are passed over because their minimum width says nothing about how many cells
    // fit side by side. Without a suitable cell the columns stay as they are.
    const auto sample = std::ranges::find_if(cells, [](BrowserItem* inCell) {
        const VeskBrowserModelItem* item = inCell->modelItem();
        return inCell->getMinCellWidth() > 0 && !(item && VeskBrowserGridRows::takesFullRow(*item));
    });
    if (sample == cells.end())
        return;

    const int minimumWidth = (*sample)->getMinCellWidth();
    const int mostColumns = std::max(viewportWidth() / minimumWidth, 1);
    // Columns are only ever reduced here. A viewport of 1000 and a minimum of 150 allow 6, so 8
    // columns with cells 120 wide become 6. The nested updateGrid() comes back here, but finds the
    // count no longer above the limit unless the viewport has narrowed meanwhile.
    if (mInfo.cellWidth <= minimumWidth && mInfo.columns > mostColumns)
        setNumColumns(mostColumns);
    Q_EMIT updateNumColsSignal(mInfo.columns, mostColumns);
}
