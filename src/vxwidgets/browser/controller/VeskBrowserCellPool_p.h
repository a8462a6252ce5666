#pragma once

#include <vxcore/catalogue/VXExploreKey.h>

#include <QMutex>

#include <deque>
#include <memory>
#include <vector>

class BrowserItem;
class VeskBrowserModelItem;

/// Owns a controller's cells. Each is either in use, or idle: outside the graphics scene and without an item. An idle
/// cell is hidden when it has never been used or all cells were released; one that a pass leaves out is not.
///
/// A layout pass takes a cell for each item between beginPass() and endPass(). An item gets the cell that showed it in
/// the pass before, so that scrolling only has to set up the cells that come into view.
class VeskBrowserCellPool
{
public:
    VeskBrowserCellPool();
    ~VeskBrowserCellPool();

    void add(std::unique_ptr<BrowserItem> inCell);
    /// Destroys all cells.
    void clear();

    int size() const { return int(mCells.size()); }
    int idleCount() const { return int(mIdle.size()); }
    std::vector<BrowserItem*> all() const;
    /// In the order in which they were taken.
    const std::vector<BrowserItem*>& used() const { return mUsed; }
    BrowserItem* findUsed(const VXExploreKey& inKey) const;

    void beginPass();
    /// The cell that showed the item in the pass before, or null.
    BrowserItem* takeAgain(const VeskBrowserModelItem& inItem);
    /// There must be an idle cell.
    BrowserItem* takeIdle();
    /// The cells that were not taken again become idle.
    void endPass();

    void releaseAll();

    /// Notes which keys the visible cells show, for findPublished(). The end of a pass does so by itself.
    void publish();
    /// The only function that other threads may call. It touches no cell, and never waits for a pass.
    BrowserItem* findPublished(const VXExploreKey& inKey) const;

private:
    std::vector<std::unique_ptr<BrowserItem>> mCells;
    std::vector<BrowserItem*> mUsed;
    std::deque<BrowserItem*> mIdle;
    /// During a pass: the cells of the one before that no item has claimed yet.
    std::deque<BrowserItem*> mUnclaimed;

    using KeyAndCell = std::pair<VXExploreKey, BrowserItem*>;
    mutable QMutex mPublishedMutex;
    std::vector<KeyAndCell> mPublished;
};
