// Services around single items: their metadata, keys, visibility and paths.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <algorithm>

namespace {

// A stack's own key gets only a count. A member takes its stack's count, and a position only while
// that stack is expanded: index 0 is written as 1. For any other key both fields stay as they
// came.
void fillStackFields(const VeskBrowserModel& inModel, const VXExploreKey& inKey, BItemMetadataParams& ioMetadata)
{
    if (VXExploreService::isKeyStackType(inKey)) {
        ioMetadata.stackCount = inModel.stackSize(inKey);
    } else if (inModel.isStacked(inKey)) {
        const VXExploreKey stack = inModel.stackForItem(inKey);
        ioMetadata.stackCount = inModel.stackSize(stack);
        if (inModel.stackExpanded(stack))
            ioMetadata.stackPosition = inModel.stackIndex(inKey) + 1;
    }
}

} // namespace

void VeskBrowserController::setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate)
{
    // Attaching and then detaching the same delegate would leave it detached.
    if (mMetadataDelegate == inDelegate)
        return;
    // The new delegate is attached before the old one is detached and let go. Null is allowed and
    // leaves the controller without a delegate.
    if (inDelegate)
        inDelegate->attach(this);
    if (mMetadataDelegate)
        mMetadataDelegate->detach(this);
    mMetadataDelegate.reset(inDelegate);
    // The cells on screen were laid out without it.
    for (BrowserItem* cell : usedCells())
        setBrowserItemMetaData(cell, true);
}

void VeskBrowserController::setEditHandler(VeskBrowserItemEditHandler* inHandler)
{
    mEditHandler.reset(inHandler);
    // Idle cells get the handler too, since a later layout pass may use them without setting it
    // again. addCells hands it to cells made after this.
    for (BrowserItem* cell : allCells())
        cell->setEditHandler(inHandler);
}

// Starts from blank metadata, so what the delegate leaves out replaces the cell's old value. If
// the delegate fails, the cell keeps what it had. placeCell passes false for inNotify, as it
// settles the cell's layout itself.
void VeskBrowserController::setBrowserItemMetaData(BrowserItem* inCell, bool inNotify)
{
    if (!inCell || !mMetadataDelegate)
        return;

    const VXExploreKey key = inCell->getCacheKey();
    BItemMetadataParams metadata;
    if (mMetadataDelegate->fillMetadata(key, metadata) != kVXSuccess)
        return;
    // A delegate that sets stackFilled has supplied the stack fields itself, and they must not be
    // overwritten.
    if (mModel && !metadata.stackFilled)
        fillStackFields(*mModel, key, metadata);

    inCell->setMetadata(metadata);
    if (inNotify)
        scheduleBrowserItemUpdate(key);
}

void VeskBrowserController::updateItemMetaData(const VXExploreKey& inKey)
{
    BrowserItem* cell = getItemByKey(inKey);
    // A member of a collapsed stack has no cell of its own, so the cell of its stack is refreshed
    // instead.
    if (!cell && mModel) {
        if (const VXExploreKey stack = mModel->stackForItem(inKey); stack.isValid())
            cell = getItemByKey(stack);
    }
    if (cell)
        setBrowserItemMetaData(cell, true);
}

void VeskBrowserController::scheduleBrowserItemMetaDataUpdate(const VXExploreKey& inKey)
{
    Q_EMIT browserItemMetaDataUpdate(inKey);
}

void VeskBrowserController::onBrowserItemMetaDataUpdate(const VXExploreKey& inKey)
{
    // Unlike updateItemMetaData, this does not fall back on the stack's cell, and it does nothing
    // while the controller is inactive.
    if (BrowserItem* cell = getItemByKey(inKey); cell && mActive)
        setBrowserItemMetaData(cell, true);
}

void VeskBrowserController::getMetadataActionSelection(const VXExploreKey& inKey, std::vector<VXExploreKey>& outKeys)
{
    // An action on a selected item applies to the whole supported selection, videos included; on
    // an unselected item, to that item alone.
    outKeys = isKeySelected(inKey) ? supportedSelectionKeys(true) : std::vector{inKey};
}

VXErrorStatus VeskBrowserController::rename(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey, bool inReinit)
{
    // Unset keys are refused before anything changes. Equal keys pass: rekey then does nothing,
    // but a requested reinit is still scheduled.
    if (!inOldKey.isSet() || !inNewKey.isSet())
        return kVXErrorBadArgument;
    rekey(inOldKey, inNewKey);
    if (inReinit)
        scheduleReinitGrid();
    return kVXSuccess;
}

void VeskBrowserController::rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    if (!inOldKey.isSet() || !inNewKey.isSet() || inOldKey == inNewKey)
        return;

    // The argument may be one of the keys that are about to change.
    const VXExploreKey oldKey = inOldKey;
    BrowserItem* cell = getItemByKey(oldKey);
    if (cell) {
        cell->rekey(inNewKey);
        // getBrowserItemByID answers other threads from the published cells, so they can't find
        // the new key until this is done.
        mCells->publish();
    }
    if (const auto item = VXRef<VeskBrowserModelItem>::adopt(getItemCopy(oldKey)))
        item->setKey(inNewKey);
    // Replaces every occurrence, as a key can be in the grid twice.
    std::ranges::replace(mVisibleKeys, oldKey, inNewKey);
    if (mContainerKey == oldKey)
        mContainerKey = inNewKey;
    if (IVXSelection* selection = getSelection())
        selection->rekey(oldKey, inNewKey);
    if (cell)
        scheduleBrowserItemUpdate(inNewKey);
}

void VeskBrowserController::removeKeysFromView(const std::vector<VXExploreKey>& inKeys)
{
    const auto items = controllerScene();
    if (!items)
        return;
    for (const VXExploreKey& key : inKeys)
        items->remove(key);
    // Done once after the loop, as each removal can shift the items behind it.
    computeRowCols();
}

void VeskBrowserController::setItemsVisible(bool inVisible)
{
    // Lasts only until the next layout pass, since placeCell shows each cell that it places.
    for (BrowserItem* cell : usedCells())
        cell->setVisible(inVisible);
    mCells->publish();
}

void VeskBrowserController::setKeysVisible(const std::vector<VXExploreKey>& inKeys, bool inVisible)
{
    // Changes the model items, not the cells. Keys without an item are skipped.
    for (const VXExploreKey& key : inKeys) {
        if (const auto item = VXRef<VeskBrowserModelItem>::adopt(getItemCopy(key)))
            item->setVisible(inVisible);
    }
}

void VeskBrowserController::setExcludedPath(const VXQtPath& inPath)
{
    if (!mExcludedPaths.contains(inPath))
        mExcludedPaths.append(inPath);
}

bool VeskBrowserController::isExcludedPath(const VXQtPath& inPath) const
{
    // Matches by prefix, so excluding a folder covers what is below it.
    return std::ranges::any_of(mExcludedPaths,
                               [&](const VXQtPath& inExcluded) { return inPath.startsWith(inExcluded); });
}

bool VeskBrowserController::hasExcludedPaths(const QList<VXQtPath>& inPaths) const
{
    return std::ranges::any_of(inPaths, [this](const VXQtPath& inPath) { return isExcludedPath(inPath); });
}

bool VeskBrowserController::isImageFileValid(const VXQtPath& inPath) const
{
    const VXExploreKey key = mModel ? mModel->getObjectIDByPath(inPath) : VXExploreKey();
    // A path without a key in the model counts as valid. The first test also guards the second:
    // without a model the key is unset, and mModel is not reached.
    return !key.isSet() || mModel->isImageFileValid(key);
}

QString VeskBrowserController::getItemLabelByKey(const VXExploreKey& inKey) const
{
    return mModel ? mModel->labelForItem(inKey, VeskBrowserLabelType::Name) : QString();
}

VXQtPath VeskBrowserController::getObjectPathByKey(const VXExploreKey& inKey) const
{
    return mModel && inKey.isValid() ? mModel->getObjectPathByID(inKey) : VXQtPath();
}

void VeskBrowserController::emitInsertPreset(const VXExploreKey& inKey)
{
    Q_EMIT insertPreset(inKey);
}
