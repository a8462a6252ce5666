// Keeping the cells up to date: pictures that arrive, single refreshes, the cell style and the display profile.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

void VeskBrowserController::itemUpdateAvailableSlot(const VXExploreKey& inKey)
{
    // The cell of a stack or a folder may show the photo too. Presets don't show through their categories in the quick
    // view.
    const bool showsInParent = mModel && !(isQVBMode() && mIsPresetMode);
    // Asked before the mutex is taken, so the lock covers no more than the two insertions.
    const VXExploreKey parentKey = showsInParent ? mModel->parent(inKey) : VXExploreKey();

    const QMutexLocker locker(&mPendingKeysMutex);
    mPendingKeys.insert(inKey);
    if (parentKey.isSet())
        mPendingKeys.insert(parentKey);
    // A timer that already runs is left alone. Restarting it for each arrival would let a steady
    // stream of pictures put the refresh off again and again.
    mItemUpdateTimer.startUnlessActive();
}

// Empties the pending set in one step and then refreshes the cells in use whose key was in it.
// Several arrivals for one key merge in the set and cost one refresh.
void VeskBrowserController::notifyItemsOfUpdate()
{
    QMutexLocker locker(&mPendingKeysMutex);
    const QSet<VXExploreKey> keys = std::exchange(mPendingKeys, {});
    // Released before the cells are touched, so a thread that reports a picture doesn't wait for
    // their refresh. Its key goes into the new set and is handled in the next round.
    locker.unlock();

    // A round without keys stops the timer; itemUpdateAvailableSlot() starts it again.
    if (keys.isEmpty()) {
        mItemUpdateTimer.stop();
        return;
    }
    for (BrowserItem* cell : usedCells()) {
        if (keys.contains(cell->getCacheKey()))
            cell->updatePix();
    }
}

void VeskBrowserController::scheduleBrowserItemUpdate(const VXExploreKey& inKey)
{
    // Does no work here: the cell is looked up when the signal is delivered, and may be gone by
    // then.
    Q_EMIT browserItemUpdate(inKey);
}

void VeskBrowserController::onBrowserItemUpdate(const VXExploreKey& inKey)
{
    BrowserItem* cell = getBrowserItemByID(inKey);
    if (!cell)
        return;
    cell->updateSubElements();
    cell->update();
    // Marks the item layer of the scene under the whole cell for redrawing, in addition to the
    // cell's own update.
    mGraphicsScene->invalidate(cell->sceneBoundingRect(), QGraphicsScene::ItemLayer);
}

void VeskBrowserController::scheduleUpdateControlVisibility(const VXExploreKey& inKey)
{
    Q_EMIT browserItemUpdateControlVisibility(inKey);
}

void VeskBrowserController::onBrowserItemUpdateControlVisibility(const VXExploreKey& inKey)
{
    if (BrowserItem* cell = getItemByKey(inKey))
        cell->updateControlVisibility(true);
}

void VeskBrowserController::modelCacheChangedSlot()
{
    updateViewportItems();
}

void VeskBrowserController::updateViewportItems()
{
    for (BrowserItem* cell : usedCells()) {
        cell->updatePix();
        cell->update();
    }
}

// Raises or lowers the cache priority of the previews for the keys in mVisibleKeys. A missing
// service or an empty set counts as success, as there is nothing to change.
VXErrorStatus VeskBrowserController::updatePreviewCacheHints(bool inIncrease)
{
    // Headings have no key, and no preview either.
    QSet<VXExploreKey> keys(mVisibleKeys.begin(), mVisibleKeys.end());
    // Done on a set, so a key that is listed twice changes its priority by one step only.
    keys.removeIf([](const VXExploreKey& inKey) { return !inKey.isValid(); });

    const auto catalogue = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance();
    if (!catalogue || !previews || keys.isEmpty())
        return kVXSuccess;
    // One session serves the path lookups of the whole loop.
    const auto session = VXRef<VXExploreServiceSession>::adopt(catalogue->makeSession());
    if (!session)
        return logIfError(kVXErrorCreateFailed);

    for (const VXExploreKey& key : std::as_const(keys)) {
        VXQtPath path;
        ExploreItemType type = kExploreItemNone;
        // The first failure ends the loop. Entries handled before it keep their changed priority,
        // and the order of a QSet is unspecified, so which ones those are can't be told.
        if (const VXErrorStatus status = catalogue->pathFromKey(key, path, type, session.get()); status != kVXSuccess)
            return logIfError(status);
        // An item without a file of its own has no preview to keep.
        if (path.isEmpty())
            continue;

        // The reference is taken over here and given back at the end of each turn, so the entry is
        // held only while its priority changes.
        const auto entry = VXRef<VXPreviewSvcEntry>::adopt(previews->makeCacheCopy(path, key));
        if (entry && inIncrease)
            entry->incrementCachePriority(mView->isVisible());
        else if (entry)
            entry->decrementCachePriority();
    }
    return kVXSuccess;
}

void VeskBrowserController::setCellStyle(VeskBrowserTheme* inTheme)
{
    if (mCellStyle == inTheme)
        return;
    mCellStyle.reset(inTheme);
    // Goes through allCells(), where the picture refreshes above go through usedCells().
    for (BrowserItem* cell : allCells())
        cell->setCellStyle(inTheme);
    mView->viewport()->update();
}

VeskBrowserTheme* VeskBrowserController::getCellStyle() const
{
    return mCellStyle.get();
}

void VeskBrowserController::setDisplayProfile(const QString& inProfile)
{
    const QMutexLocker locker(&mDisplayProfileMutex);
    mDisplayProfile = inProfile;
}

QString VeskBrowserController::displayProfile() const
{
    // The result is copied before the lock is released, so a setDisplayProfile() on another thread
    // can't change the string halfway through.
    const QMutexLocker locker(&mDisplayProfileMutex);
    return mDisplayProfile;
}
