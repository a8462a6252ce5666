// The search field, the batching of thumbnail notifications and the debounce of category changes.

#include <vxwidgets/presets/browser/VeskPresetBrowser.h>

#include <vxwidgets/presets/browser/VeskPresetBrowserForm_p.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/browser/VeskPresetSearchState.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <QMutexLocker>

namespace {

constexpr int kUpdateKeysDelay = 300;

} // namespace

// ---- Search --------------------------------------------------------------------------------------------------------

void VeskPresetBrowser::searchForSlot(QString inText)
{
    if (!mController || !mViewController || !mViewController->stackableViewController())
        return;
    if (!mSearchState->isSearching()) {
        // One character is handed on too, though the controller waits for a second before it searches.
        if (inText.size() > 1) {
            mSearchState->begin(mViewController->stackableViewController()->currentViewId());
            mController->setShowDefaultView(true);
            mViewController->showView(mViewController->contentsViewIndex());
        }
        mController->searchFor(inText);
        // The search waits for the typing to pause, but the grid under its header gives up the open category now.
        if (mSearchState->isSearching())
            mController->updateForModelChanges();
    } else if (!inText.isEmpty()) {
        mController->searchFor(inText);
    } else {
        stopSearch(false);
    }
}

void VeskPresetBrowser::stopSearch(bool inClearField)
{
    if (!mViewController || !mViewController->stackableViewController() || !mSearchState->isSearching())
        return;
    const int savedIndex = mSearchState->savedViewIndex();
    // Ended before the field is emptied, so that the emptied field does not end it a second time.
    mSearchState->end();
    if (inClearField) {
        ui->mSearchEdit->clearFocus();
        ui->mSearchEdit->clear();
    }
    if (mController) {
        mController->searchFor(QString());
        mController->reinitGrid();
    }
    if (savedIndex != 0)
        mViewController->showView(savedIndex);
}

void VeskPresetBrowser::stopSearchClickedSlot()
{
    stopSearch(true);
    ui->mCategoryHeader->setVisible(getCurrentContainerKey().isValid());
}

void VeskPresetBrowser::newSearchResultsAvailableSlot()
{
    if (!mSearchState->isSearching() || !mViewController || !mViewController->stackableViewController())
        return;
    if (mViewController->stackableViewController()->currentViewId()
        != VeskPresetBrowserViewController::kBrowserViewIndex)
        mViewController->reshowCurrentView(false);
}

// ---- Thumbnail notifications ---------------------------------------------------------------------------------------

void VeskPresetBrowser::newImageReady(const VXExploreKey& inKey)
{
    QMutexLocker lock(&mPendingKeysMutex);
    const bool firstOfBatch = mPendingKeys.isEmpty();
    mPendingKeys.insert(inKey);
    // One queued signal a batch: the keys that follow are taken by the same handleUpdates().
    if (firstOfBatch)
        Q_EMIT startUpdateTimer();
}

void VeskPresetBrowser::onStartUpdateTimer()
{
    if (mUpdateKeysTimer && !mUpdateKeysTimer->isActive())
        mUpdateKeysTimer->start(kUpdateKeysDelay);
}

void VeskPresetBrowser::handleUpdates()
{
    QSet<VXExploreKey> keys;
    {
        QMutexLocker lock(&mPendingKeysMutex);
        keys.swap(mPendingKeys);
    }
    if (!mController)
        return;
    // The preset adapter repaints its own cells as their renders arrive.
    if (mController->isPresetMode())
        return;
    if (VeskBrowserModel* model = mController->model())
        for (const VXExploreKey& key : std::as_const(keys))
            model->removeFromLocalResizedImageCache(key);
    if (mPreviewDialog && mPreviewDialog->browserController() && mPreviewDialog->isVisible()) {
        mPreviewDialog->browserController()->updateViewportItems();
        return;
    }
    mController->updateViewportItems();
    if (mViewController)
        mViewController->refreshIfInFavorites();
}

// ---- Category changes ----------------------------------------------------------------------------------------------

void VeskPresetBrowser::onModelCategoriesChanged()
{
    mCategoriesChangeTimer.start();
}

void VeskPresetBrowser::onModelCategoriesChangeTimer()
{
    if (mViewController)
        mViewController->reshowCurrentView(false);
}
