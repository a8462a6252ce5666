// The layout pass, which gives a cell to each item in view, and finding those cells again.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>
#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsItems_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>

#include <QGraphicsLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QThread>

namespace {

constexpr int kInitialCellCount = 250;
constexpr int kCellsPerRefill = 36;
constexpr int kFewestIdleCells = 12;

template <typename Predicate>
BrowserItem* findCell(const QList<QGraphicsItem*>& inItems, Predicate inMatches)
{
    for (BrowserItem* cell : itemsOfType<BrowserItem>(inItems)) {
        if (inMatches(*cell))
            return cell;
    }
    return nullptr;
}

void recordPlace(VeskBrowserModelItem& ioItem, const QRect& inRect, int inRow, int inColumn, int inColumnsUsed)
{
    ioItem.layoutState() = {.height = inRect.height(),
                            .width = inRect.width(),
                            .row = inRow,
                            .column = inColumn,
                            .columnsUsed = inColumnsUsed,
                            .y = inRect.y(),
                            .x = inRect.x()};
}

} // namespace

/// What stays the same throughout one layout pass, whatever the hooks that it calls may do.
struct VeskBrowserController::LayoutPass
{
    std::shared_ptr<const VeskBrowserFlatModel> items;
    VeskBrowserInfo info;
    QSize viewport;
    QPoint pointer;
    int scrollValue = 0;
    bool snapsToRow = false;
};

void VeskBrowserController::updatePositions(bool inSnapToRow)
{
    const int cellsAcross = isHorizontalScroll() ? mInfo.rows : mInfo.columns;
    if (mLayoutInProgress)
        return;
    const bool hasRoom =
        viewportWidth() >= kMinimumViewportWidth && cellsAcross > 0 && mInfo.cellWidth > 0 && mInfo.cellHeight > 0;
    if (!hasRoom || sceneEmpty()) {
        // Without room the cells stay as they are, unless that would leave items on screen that are gone.
        const auto hasLeft = [this](const VXExploreKey& inKey) { return inKey.isValid() && indexOfGridKey(inKey) < 0; };
        if (sceneEmpty() || std::ranges::any_of(mVisibleKeys, hasLeft)) {
            clearAllItems();
            mVisibleKeys.clear();
        }
        return;
    }

    // At the end, snapping would push the last row out of reach.
    const int lastValue = lastUsefulScrollValue();
    const LayoutPass pass{.items = flatModel(),
                          .info = mInfo,
                          .viewport = QSize(viewportWidth(), viewportHeight()),
                          .pointer = mView->viewport()->mapFromGlobal(QCursor::pos()),
                          .scrollValue = std::clamp(scrollbar()->value(), 0, lastValue),
                          .snapsToRow = inSnapToRow && (isHorizontalScroll() || scrollbar()->value() < lastValue)};

    const QScopedValueRollback inProgress(mLayoutInProgress, true);
    mVisibleKeys.clear();
    mCells->beginPass();
    if (isHorizontalScroll())
        placeStrip(pass);
    else
        placeRows(pass);
    mCells->endPass();
    mView->viewport()->update();
}

void VeskBrowserController::placeRows(const LayoutPass& inPass)
{
    const VeskBrowserInfo& info = inPass.info;
    const VeskBrowserGridRow first = gridRows().rowAt(inPass.scrollValue);
    const int spareWidth = inPass.viewport.width() - (info.cellWidth + mCellSpacing) * info.columns;
    const int margin = inPass.snapsToRow ? spareWidth / 2 : int(std::lround(spareWidth / 2.0));

    int y = inPass.snapsToRow ? 0 : first.top - inPass.scrollValue;
    int row = first.number;
    int column = 0;
    for (int index = first.firstIndex; index < inPass.items->count() && y < inPass.viewport.height(); ++index) {
        VeskBrowserModelItem* item = inPass.items->itemAt(index);
        QRect rect(margin + column * (info.cellWidth + mCellSpacing), y, info.cellWidth, info.cellHeight);
        int columnsUsed = column + 1;
        if (VeskBrowserGridRows::takesFullRow(*item)) {
            if (column > 0) {
                y += info.cellHeight;
                ++row;
                column = 0;
            }
            rect = QRect(margin, y, inPass.viewport.width(), VeskBrowserGridRows::heightOf(*item, info.cellHeight));
            columnsUsed = info.columns;
        }
        recordPlace(*item, rect, row, column, columnsUsed);
        placeCell(inPass, item, rect);

        column = columnsUsed % info.columns;
        if (column == 0) {
            y += rect.height() + mCellSpacing;
            ++row;
        }
    }
}

void VeskBrowserController::placeStrip(const LayoutPass& inPass)
{
    const VeskBrowserInfo& info = inPass.info;
    const int first = inPass.scrollValue / info.cellWidth;
    QRect rect(-(inPass.scrollValue % info.cellWidth), 0, info.cellWidth, info.cellHeight);
    for (int index = first; index < inPass.items->count() && rect.x() < inPass.viewport.width(); ++index) {
        VeskBrowserModelItem* item = inPass.items->itemAt(index);
        recordPlace(*item, rect, 0, index, index + 1);
        placeCell(inPass, item, rect);
        rect.translate(info.cellWidth + mCellSpacing, 0);
    }
}

void VeskBrowserController::placeCell(const LayoutPass& inPass, VeskBrowserModelItem* inItem, const QRect& inRect)
{
    const VXExploreKey key = inItem->key();
    BrowserItem* cell = mCells->takeAgain(*inItem);
    const bool keepsContents = cell && key.isValid();
    // A photo that is shown twice has the same marks in both places.
    const BrowserItem* twin = !cell && key.isValid() ? mCells->findUsed(key) : nullptr;
    if (!cell) {
        if (mCells->idleCount() < kFewestIdleCells)
            readyMoreItems();
        cell = mCells->takeIdle();
    }
    mVisibleKeys.push_back(key);

    const bool wasReady = cell->isInitDone();
    if (!wasReady)
        finishItemInit(cell, inItem);
    // Each of these undoes all of the cell's layouts, so they come before the calls that settle them.
    if (cell->scene() != mGraphicsScene.get())
        mGraphicsScene->addItem(cell);
    cell->show();
    cell->setHovering(inRect.intersected({{}, inPass.viewport}).contains(inPass.pointer));
    if (!keepsContents) {
        if (wasReady)
            cell->configure(inItem, true);
        cell->setMetadata(twin ? twin->getMetadata() : BItemMetadataParams());
    } else if (cell->modelItem() != inItem) {
        // A reload makes new items for the same keys.
        cell->setModelItem(inItem);
    }
    configureBrowserItem(cell, inItem);

    const bool onlyMoves = keepsContents && cell->size() == inRect.size();
    cell->setGeometry(inRect);
    if (!keepsContents) {
        cell->updateControlVisibility(false);
        cell->updateBadges(false);
    }
    if (QGraphicsLayout* layout = cell->layout()) {
        if (!onlyMoves)
            layout->invalidate();
        if (!layout->isActivated())
            layout->activate();
    }
}

void VeskBrowserController::initGV2()
{
    computeGridExtents();
    addCells(kInitialCellCount - mCells->size());
}

void VeskBrowserController::readyMoreItems()
{
    addCells(kCellsPerRefill);
}

void VeskBrowserController::addCells(int inCount)
{
    for (int made = 0; made < inCount; ++made) {
        auto cell = std::make_unique<BrowserItem>(nullptr);
        if (mCellStyle)
            cell->setCellStyle(mCellStyle.get());
        cell->setEditHandler(mEditHandler.get());
        mCells->add(std::move(cell));
    }
}

void VeskBrowserController::clearAllItems()
{
    if (!mLayoutInProgress)
        mCells->releaseAll();
}

void VeskBrowserController::refreshGeometry()
{
    for (BrowserItem* cell : usedCells())
        cell->refreshGeometry();
}

std::vector<BrowserItem*> VeskBrowserController::usedCells() const
{
    return mCells->used();
}

std::vector<BrowserItem*> VeskBrowserController::allCells() const
{
    return mCells->all();
}

BrowserItem* VeskBrowserController::getItemByKey(const VXExploreKey& inKey) const
{
    return mCells->findUsed(inKey);
}

BrowserItem* VeskBrowserController::getBrowserItemByID(const VXExploreKey& inKey) const
{
    if (QThread::currentThread() != thread())
        return mCells->findPublished(inKey);
    BrowserItem* cell = mCells->findUsed(inKey);
    return cell && cell->isVisible() ? cell : nullptr;
}

BrowserItem* VeskBrowserController::getItemByID(const VXExploreKey& inKey) const
{
    return findCell(mView->items(), [&](BrowserItem& inCell) { return inCell.getCacheKey() == inKey; });
}

BrowserItem* VeskBrowserController::getItem(VeskBrowserModelItem* inItem) const
{
    return findCell(mView->items(), [&](BrowserItem& inCell) { return inCell.modelItem() == inItem; });
}

bool VeskBrowserController::itemInViewport(BrowserItem* inCell) const
{
    return inCell && inCell->boundingRect().intersects(inCell->mapRectFromScene(sceneRect()));
}

bool VeskBrowserController::browserItemCompletelyVisible(const VXExploreKey& inKey) const
{
    const BrowserItem* cell = getItemByKey(inKey);
    return cell && cell->scenePos().y() >= 0;
}

bool VeskBrowserController::browserItemViewportPosition(const VXExploreKey& inKey, QPointF& outPos) const
{
    const BrowserItem* cell = getItemByKey(inKey);
    if (cell)
        outPos = mView->mapFromScene(cell->scenePos());
    return cell != nullptr;
}

std::pair<BItemPixmap*, QPointF> VeskBrowserController::getPixMapAtPosition(QPoint inViewPos) const
{
    if (auto* picture = firstOfType<BItemPixmap>(mView->items(inViewPos)))
        return {picture, picture->getMouseOverResolutionIndependent(mView->mapToScene(inViewPos))};
    return {};
}
