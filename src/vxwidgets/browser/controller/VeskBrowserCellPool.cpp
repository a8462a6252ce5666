#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>

#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/BrowserItem.h>

#include <QGraphicsScene>

#include <algorithm>

VeskBrowserCellPool::VeskBrowserCellPool() = default;
VeskBrowserCellPool::~VeskBrowserCellPool() = default;

void VeskBrowserCellPool::add(std::unique_ptr<BrowserItem> inCell)
{
    inCell->hide();
    mIdle.push_back(inCell.get());
    mCells.push_back(std::move(inCell));
}

void VeskBrowserCellPool::clear()
{
    mUsed.clear();
    mIdle.clear();
    mUnclaimed.clear();
    publish();
    std::exchange(mCells, {}).clear();
}

std::vector<BrowserItem*> VeskBrowserCellPool::all() const
{
    std::vector<BrowserItem*> cells;
    cells.reserve(mCells.size());
    for (const auto& cell : mCells)
        cells.push_back(cell.get());
    return cells;
}

BrowserItem* VeskBrowserCellPool::findUsed(const VXExploreKey& inKey) const
{
    const auto found = std::ranges::find_if(mUsed, [&](BrowserItem* inCell) { return inCell->getCacheKey() == inKey; });
    return found != mUsed.end() ? *found : nullptr;
}

void VeskBrowserCellPool::beginPass()
{
    mUnclaimed.assign(mUsed.begin(), mUsed.end());
    mUsed.clear();
}

BrowserItem* VeskBrowserCellPool::takeAgain(const VeskBrowserModelItem& inItem)
{
    // Items come in much the same order as before, so the search ends near the front. Those without a key, such as
    // headings, are told apart by their address.
    const VXExploreKey key = inItem.key();
    const auto found = std::ranges::find_if(mUnclaimed, [&](BrowserItem* inCell) {
        return key.isValid() ? inCell->getCacheKey() == key : inCell->modelItem() == &inItem;
    });
    if (found == mUnclaimed.end())
        return nullptr;
    mUsed.push_back(*found);
    mUnclaimed.erase(found);
    return mUsed.back();
}

BrowserItem* VeskBrowserCellPool::takeIdle()
{
    mUsed.push_back(mIdle.front());
    mIdle.pop_front();
    return mUsed.back();
}

void VeskBrowserCellPool::endPass()
{
    while (!mUnclaimed.empty()) {
        BrowserItem* cell = mUnclaimed.front();
        mUnclaimed.pop_front();
        // Not hidden: shown again when it comes back, each of its parts would ask to be laid out anew.
        if (QGraphicsScene* scene = cell->scene())
            scene->removeItem(cell);
        cell->setModelItem(nullptr);
        // Last in line: the cells take turns, and one that just left keeps its photo for as long as the others last.
        mIdle.push_back(cell);
    }
    publish();
}

void VeskBrowserCellPool::releaseAll()
{
    for (BrowserItem* cell : mUsed)
        cell->hide();
    beginPass();
    endPass();
}

void VeskBrowserCellPool::publish()
{
    const QMutexLocker locker(&mPublishedMutex);
    mPublished.clear();
    for (BrowserItem* cell : mUsed) {
        if (cell->isVisible())
            mPublished.emplace_back(cell->getCacheKey(), cell);
    }
}

BrowserItem* VeskBrowserCellPool::findPublished(const VXExploreKey& inKey) const
{
    const QMutexLocker locker(&mPublishedMutex);
    const auto found = std::ranges::find(mPublished, inKey, &KeyAndCell::first);
    return found != mPublished.end() ? found->second : nullptr;
}
