// The quick-view browser: a modal window over the main window that shows a category's presets full size. It is made
// at the first opening and kept.

#include <vxwidgets/presets/browser/VeskPresetBrowser.h>

#include <vxwidgets/presets/browser/VeskPresetBrowserForm_p.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/browser/VeskPresetSearchState.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

/// Where the quick view goes: over the main window, a pixel wider on each side, or over the screen when the window
/// fills it.
QRect quickViewGeometry()
{
    const auto widgets = QApplication::topLevelWidgets();
    // The first main window found is taken; with none, the fixed rectangle below is used.
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [](QWidget* inWidget) { return qobject_cast<QMainWindow*>(inWidget) != nullptr; });
    if (found == widgets.end())
        return {100, 100, 1440, 800};
    QWidget* window = *found;
    if (window->isMaximized() || window->isFullScreen()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : window->frameGeometry();
    }
    const QRect frame = window->frameGeometry();
    // A frame at x 100 with a width of 1200 gives x 99 and a width of 1202; the top and the height
    // stay the same.
    return {frame.x() - 1, frame.y(), frame.width() + 2, frame.height()};
}

// A null scene counts as having no results, so callers need no check of their own.
bool hasResults(const VeskBrowserControllerScene* inScene)
{
    return inScene && !inScene->empty();
}

} // namespace

// The stored switch is only the first condition. There must also be a selection, and the grid must
// not be showing one of its two messages in place of items, so the answer can be false after
// setIsQvbAvailable(true).
bool VeskPresetBrowser::isQvbAvailable()
{
    if (!mIsQvbAvailable)
        return false;
    bool available = false;
    // A valid most selected key settles it and the module is not asked. With neither a key nor a
    // callback the answer stays false.
    if (mMostSelectedKey.isValid())
        available = true;
    else if (mModuleHasSelectionFn)
        available = mModuleHasSelectionFn();
    const VeskGraphicsView* grid = ui->mBrowserView;
    if (grid->showNoNoSelectionMessage() || grid->showNoResultsMessage())
        return false;
    return available;
}

// The header button follows this switch alone, not the selection, which is why the button's slot
// asks isQvbAvailable() again.
void VeskPresetBrowser::setIsQvbAvailable(bool inAvailable)
{
    mIsQvbAvailable = inAvailable;
    ui->mCategoryHeader->showQvbButton(inAvailable);
}

void VeskPresetBrowser::launchQVB()
{
    if (!isQvbAvailable() || !mController)
        return;
    if (const VXExploreKey container = mController->getCurrentContainer(); container.isValid())
        openQuickLookDialog(container, true, mController->displayProfile());
}

void VeskPresetBrowser::launchQVBSlot()
{
    if (isQvbAvailable())
        launchQVB();
}

void VeskPresetBrowser::onQvbButtonPressedSlot()
{
    if (!isQvbAvailable() || !mController)
        return;
    if (mSearchState->isSearching()) {
        // The results of the search are shown by the quick view itself; with none it opens on no category.
        if (!hasResults(mController->getMultiSearchResultKeys()))
            openQuickLookDialog(VXExploreKey(), true, mController->displayProfile());
        return;
    }
    const VXExploreKey key = getCurrentContainerKey();
    if (!key.isValid() || !mController->isContainer(key))
        return;
    mController->setBrowserItemSelectedForModelNoEmit(key, kVXMostSelected);
    // openQuickLookDialog() returns only when the dialog has closed, so the grid behind it does
    // not repaint for the whole time the dialog is up.
    ui->mBrowserView->setUpdatesEnabled(false);
    openQuickLookDialog(key, true, mController->displayProfile());
    ui->mBrowserView->setUpdatesEnabled(true);
}

void VeskPresetBrowser::clickedQVBIconSlot(VXExploreKey inKey)
{
    if (mController)
        openQuickLookDialog(inKey, true, mController->displayProfile());
}

void VeskPresetBrowser::onSubviewShowQvb(const VXExploreKey& inKey)
{
    if (!mController || !mController->isPresetMode() || !inKey.isValid() || !isQvbAvailable())
        return;
    // The category view opened the category to show it; closing the quick view goes back to where it was.
    mAfterQuickViewAction = [this] { onClickedBack(); };
    mController->setBrowserItemSelectedForModelNoEmit(inKey, kVXMostSelected);
    openQuickLookDialog(inKey, true, mController->displayProfile());
}

// Runs the dialog and returns once it is closed. With inFactoryInit the dialog starts without a
// container and inContainerKey is opened in it afterwards; without it the starting container is
// worked out here. Search results, when there are any, are handed to the dialog in either case.
void VeskPresetBrowser::openQuickLookDialog(VXExploreKey inContainerKey, bool inFactoryInit, QString inDisplayProfile)
{
    if (!mController || !mController->model())
        return;
    VeskBrowserModel* model = mController->model();
    VXNDModelAdapter* adapter = qobject_cast<VXNDModelAdapter*>(model);

    mController->loadOriginalImageForModel();
    mController->dump();
    // The pushed cache and the paused watcher are undone at the end of this method, so a return
    // added in between would leave both in place.
    if (adapter)
        adapter->pushCache();
    model->setPauseFSWatcher(true);
    VeskBrowserControllerScene* results = mController->getMultiSearchResultKeys();

    VXExploreKey dialogContainer;
    VXExploreKey keyToOpen = inContainerKey;
    // A valid key given by the caller wins. Without one, the top open container is used outside
    // preset mode, and the last selected key in preset mode. If that key is a preset in category
    // A, its parent A becomes keyToOpen and inFactoryInit turns true, so A is opened further down
    // while dialogContainer stays invalid.
    if (!inFactoryInit && !hasResults(results)) {
        if (inContainerKey.isValid()) {
            dialogContainer = inContainerKey;
        } else if (!mController->isPresetMode()) {
            dialogContainer = mController->getTopOpenContainer();
        } else if (const VXExploreKey last = mController->lastSelectedKey(); last.isValid()) {
            if (model->isContainer(last)) {
                keyToOpen = last;
                inFactoryInit = true;
            } else if (const VXExploreKey parent = model->parent(last); model->isContainer(parent)) {
                keyToOpen = parent;
                inFactoryInit = true;
            }
        }
    }

    if (mPreviewDialog) {
        if (hasResults(results))
            mPreviewDialog->showMultiSearchResults(results);
        else
            mPreviewDialog->reinitialize(model, dialogContainer);
    } else {
        // The connections belong to this branch because the dialog is kept: made at each opening,
        // they would run every slot once more each time.
        mPreviewDialog =
            new VeskBrowserPreviewDialog(model, dialogContainer, mLastQvbGridSetting, inDisplayProfile, this,
                                         mMetadataDelegate.get(), Qt::Dialog | Qt::FramelessWindowHint);
        mPreviewDialog->setModal(true);
        mPreviewDialog->setObjectName(QCoreApplication::applicationName());
        if (hasResults(results))
            mPreviewDialog->showMultiSearchResults(results);
        VeskPresetBrowserControllerQVB* dialogController = mPreviewDialog->browserController();
        // Queued, so the dialog's controller handles the update from its event loop and not inside
        // the emitting call.
        connect(this, &VeskPresetBrowser::itemUpdateAvailableSignal, dialogController,
                &VeskBrowserController::itemUpdateAvailableSlot, Qt::QueuedConnection);
        connect(mPreviewDialog, &VeskBrowserPreviewDialog::qvbLaunchedSignal, this, &VeskPresetBrowser::qvbLaunched);
        // This signal comes before exec() returns, so qvbFinished() and its pending action run
        // before the grid is shown again and before the chosen item is activated.
        connect(mPreviewDialog, &QDialog::finished, this, &VeskPresetBrowser::qvbFinished);
        connect(dialogController, &VeskBrowserController::presetBrowserTrackContainer, this,
                &VeskPresetBrowser::trackQVB);
        connect(dialogController, &VeskBrowserController::activateItemSignal, this, &VeskPresetBrowser::selectQVBItem);
    }

    if (inFactoryInit && keyToOpen.isValid())
        mPreviewDialog->browserController()->openContainer({keyToOpen});

    // Worked out at each opening, since the main window may have moved or changed size since the
    // last one.
    mPreviewDialog->setGeometry(quickViewGeometry());
    // Remembered so that a grid that was already hidden is not brought up when the dialog closes.
    const bool gridWasVisible = ui->mBrowserView->isVisible();
    if (gridWasVisible)
        ui->mBrowserView->hide();
    const int result = mPreviewDialog->exec();
    if (gridWasVisible)
        ui->mBrowserView->show();
    if (result == QDialog::Accepted)
        mController->activateBrowserItem(mPreviewDialog->getSelectedItemKey());

    model->setPauseFSWatcher(false);
    if (adapter)
        adapter->popCache();
}

void VeskPresetBrowser::qvbLaunched()
{
    Q_EMIT qvbLaunchedSignal();
}

void VeskPresetBrowser::qvbFinished(int inState)
{
    if (mAfterQuickViewAction) {
        // Taken out first: the action may open the dialog again and set a new one.
        const auto action = std::exchange(mAfterQuickViewAction, {});
        action();
    }
    // Sent after the action. If the action opens the dialog again, it blocks until that one
    // closes, so the inner signal goes out first.
    Q_EMIT qvbFinishedSignal(inState);
}

// Makes the item activated in the dialog the sole selection of the browser behind it, then
// rebuilds that browser to show it.
void VeskPresetBrowser::selectQVBItem(VXExploreKey inKey)
{
    if (!mController)
        return;
    mController->clearSelectedBrowseItems(false);
    mController->selectBrowseItem(inKey, true, kVXMostSelected);
    mController->reinitBrowser();
}

// Passes the update on only while the dialog is up; the connection made in openQuickLookDialog()
// takes it to the dialog's controller.
void VeskPresetBrowser::updateQVBSlot(VXExploreKey inKey)
{
    if (mPreviewDialog && !mPreviewDialog->isHidden())
        Q_EMIT itemUpdateAvailableSignal(inKey);
}

void VeskPresetBrowser::onQVBPreset()
{
    if (!isQvbAvailable() || !mPreviewDialog)
        return;
    const VXExploreKey key = mPreviewDialog->getSelectedItemKey();
    if (mController && key.isValid())
        Q_EMIT singleClickPreviewSignal(key);
}
