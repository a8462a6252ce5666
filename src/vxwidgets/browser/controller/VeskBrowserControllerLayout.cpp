// The layout pass, which gives a cell to each item in view, and finding those cells again.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>
#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsItems_p.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QThread>

#include <optional>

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

/// Where a cell's painting reaches, with the margin that the graphics view adds for antialiasing.
QRectF paintedArea(const BrowserItem& inCell)
{
    constexpr qreal kMargin = 2;
    const QRectF area = inCell.mapRectToScene(inCell.boundingRect() | inCell.childrenBoundingRect());
    return area.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

} // namespace

/// What a layout pass does to the picture on screen. A cell that shows what it showed, in another place, keeps its
/// pixels: when all such cells have moved alike, the view moves those pixels, and only the cells that changed, came or
/// went are painted again, beside what comes into view.
struct VeskBrowserController::LayoutDamage
{
    /// The cells of the pass before, and where they were.
    std::vector<std::pair<BrowserItem*, QRectF>> before;
    /// How far the cells that only moved went, once one has.
    std::optional<QPoint> shift;
    bool movedAlike = true;
    /// In scene coordinates, where the cells now are.
    QRegion changed;

    void moved(QPoint inBy)
    {
        movedAlike = movedAlike && (!shift || *shift == inBy);
        shift = inBy;
    }
    void change(const QRectF& inArea) { changed += inArea.toAlignedRect(); }
};

/// What stays the same throughout one layout pass, whatever the hooks that it calls may do.
struct VeskBrowserController::LayoutPass
{
    std::shared_ptr<const VeskBrowserFlatModel> items;
    VeskBrowserInfo info;
    QSize viewport;
    QPoint pointer;
    int scrollValue = 0;
    bool snapsToRow = false;
    /// Null where the whole view is painted again.
    LayoutDamage* damage = nullptr;
};

/// Has the graphics scene take note of what a layout pass moved without repainting it: the scene's own account of a
/// move would repaint each cell where it was and where it is.
class VeskBrowserController::SceneUpdatesHeld : public QObject
{
public:
    SceneUpdatesHeld(QGraphicsView& ioView, QGraphicsScene& ioScene)
        : mView(ioView)
        , mViewport(*ioView.viewport())
        , mScene(ioScene)
    {
        // The scene gathers what changes and tells the view in a queued call, which the earlier changes get now.
        QCoreApplication::sendPostedEvents(&mScene, QEvent::MetaCall);
    }

    /// The scene hears of the pass, and the viewport doesn't. Call it before the pixels move.
    void release()
    {
        // The scene may have the window paint at once, which would paint the cells in their new places before the
        // pixels have followed them.
        QWidget* window = mViewport.window();
        window->installEventFilter(this);
        mViewport.setAttribute(Qt::WA_UpdatesDisabled);
        // Without updates of its own, the view has the scene skip working out where each moved item was and is
        // painted: the areas that the pass leaves to paint are worked out here, and the next paint notes where each
        // item was painted.
        const QGraphicsView::ViewportUpdateMode mode = mView.viewportUpdateMode();
        mView.setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        QCoreApplication::sendPostedEvents(&mScene, QEvent::MetaCall);
        mView.setViewportUpdateMode(mode);
        mViewport.setAttribute(Qt::WA_UpdatesDisabled, false);
        window->removeEventFilter(this);
        if (mPutOffPaint)
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    Q_DISABLE_COPY_MOVE(SceneUpdatesHeld)

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        if (inEvent->type() != QEvent::UpdateRequest)
            return false;
        mPutOffPaint = true;
        return true;
    }

private:
    QGraphicsView& mView;
    QWidget& mViewport;
    QGraphicsScene& mScene;
    bool mPutOffPaint = false;
};

void VeskBrowserController::updatePositions(bool inSnapToRow)
{
    const int cellsAcross = isHorizontalScroll() ? mInfo.rows : mInfo.columns;
    if (mLayoutInProgress)
        return;
    const bool hasRoom = viewportHasItsSize() && cellsAcross > 0 && mInfo.cellWidth > 0 && mInfo.cellHeight > 0;
    if (!hasRoom || sceneEmpty()) {
        // Without room the cells stay as they are, unless that would leave items on screen that are gone.
        const auto hasLeft = [this](const VXExploreKey& inKey) { return inKey.isValid() && indexOfGridKey(inKey) < 0; };
        if (sceneEmpty() || std::ranges::any_of(mVisibleKeys, hasLeft)) {
            clearAllItems();
            mVisibleKeys.clear();
        }
        return;
    }

    // Only cells on screen can keep their pixels. A message covers the cells, and another controller's scene is not
    // ours to move.
    LayoutDamage damage;
    const bool tracksDamage = !mCells->used().empty() && !mMessageLabel && !viewShowsAnotherScene();
    if (tracksDamage) {
        for (BrowserItem* cell : mCells->used())
            damage.before.emplace_back(cell, paintedArea(*cell));
    }

    // At the end, snapping would push the last row out of reach.
    const int lastValue = lastUsefulScrollValue();
    const LayoutPass pass{.items = flatModel(),
                          .info = mInfo,
                          .viewport = QSize(viewportWidth(), viewportHeight()),
                          .pointer = mView->viewport()->mapFromGlobal(QCursor::pos()),
                          .scrollValue = std::clamp(scrollbar()->value(), 0, lastValue),
                          .snapsToRow = inSnapToRow && (isHorizontalScroll() || scrollbar()->value() < lastValue),
                          .damage = tracksDamage ? &damage : nullptr};

    const QScopedValueRollback inProgress(mLayoutInProgress, true);
    std::optional<SceneUpdatesHeld> held;
    if (tracksDamage)
        held.emplace(*mView, *mGraphicsScene);
    mVisibleKeys.clear();
    mCells->beginPass();
    if (isHorizontalScroll())
        placeStrip(pass);
    else
        placeRows(pass);
    mCells->endPass();
    if (!tracksDamage) {
        mView->viewport()->update();
        return;
    }
    held->release();
    repaintDamage(damage);
}

void VeskBrowserController::repaintDamage(LayoutDamage& ioDamage)
{
    const QPoint shift = ioDamage.shift.value_or(QPoint());
    for (const auto& [cell, area] : ioDamage.before) {
        if (std::ranges::find(mCells->used(), cell) == mCells->used().end())
            ioDamage.change(area.translated(shift));
    }
    QWidget* port = mView->viewport();
    if (!ioDamage.movedAlike || !mView->moveDrawnPixels(shift)) {
        port->update();
        return;
    }
    for (const QRect& area : ioDamage.changed)
        port->update(mView->mapFromScene(area).boundingRect());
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
    const bool wasShown = keepsContents && cell->isVisible() && cell->scene() == mGraphicsScene.get();
    const bool wasHovering = cell->hovering();
    const QPointF from = cell->pos();
    const bool getsItem = keepsContents && cell->modelItem() != inItem;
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
        // The cell may have shown another photo, whose marks must not stay on this one.
        cell->setMetadata(twin ? twin->getMetadata() : BItemMetadataParams());
        if (!twin)
            setBrowserItemMetaData(cell, false);
    } else if (cell->modelItem() != inItem) {
        // A reload makes new items for the same keys.
        cell->setModelItem(inItem);
    }
    {
        const QScopedValueRollback movedCell(mConfiguringMovedCell, keepsContents && !getsItem);
        configureBrowserItem(cell, inItem);
    }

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

    if (!inPass.damage)
        return;
    if (onlyMoves && wasShown && !getsItem && cell->hovering() == wasHovering)
        inPass.damage->moved((cell->pos() - from).toPoint());
    else
        inPass.damage->change(paintedArea(*cell));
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
