/*
 * Ties a preset controller to the pane around it: controller signals become header updates, view
 * switches, context menus and the browser's own signals, while host calls are passed on to the
 * controller. The constructor builds everything that needs no controller; setController() adds the
 * connections, and the first addModel() after it shows the model the controller already holds.
 * What the header shows depends on two shared states, whether a search is running and which
 * category key the controller reports, and both are read afresh at each update. A right click
 * takes two steps, first the key and then the position. Selection changes may arrive on other
 * threads and reach the widgets through a queued signal.
 */
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>

#include <vxwidgets/presets/browser/VeskPresetBrowserForm_p.h>

#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/presets/browser/KVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/browser/VeskPresetSearchState.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/manager/VeskPresetPath.h>
#include <vxwidgets/presets/menus/VeskPresetBrowserMenuProvider.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/views/VeskKVRStackedViews.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QAbstractScrollArea>
#include <QStackedWidget>

namespace {

// In milliseconds, so two seconds. The timer is single-shot, and starting a running QTimer begins
// its wait again, so a start at 0 ms and another at 1500 ms give one timeout at 3500 ms.
constexpr int kCategoriesChangeDelay = 2000;

// Null in three cases: no controller, no model, or a model of another class. A non-null result
// therefore also proves that the controller exists, and callers use mController without a check of
// their own after it.
VXNDModelAdapter* adapterOf(const VeskPresetBrowserController* inController)
{
    return inController ? qobject_cast<VXNDModelAdapter*>(inController->model()) : nullptr;
}

/// Right clicks come in the coordinates of the shown view's viewport, and the menus are placed in the browser's.
QPoint browserPosition(const QWidget* inBrowser, const QStackedWidget* inStack, const QPoint& inViewportPosition)
{
    // An empty stack has no current page; the position is then returned unmapped.
    const QWidget* page = inStack->currentWidget();
    // A scroll area's viewport lies inside its frame, so mapping from the area itself would place
    // the menu off by the frame's width. A page of another kind is its own origin.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(page))
        page = area->viewport();
    return page ? page->mapTo(inBrowser, inViewportPosition) : inViewportPosition;
}

} // namespace

// ---- KVRCategoryPhotoHeader ----------------------------------------------------------------------------------------

KVRCategoryPhotoHeader::KVRCategoryPhotoHeader(VeskPresetBrowser* inBrowser)
    : mBrowser(inBrowser)
{
}

KVRCategoryPhotoHeader::~KVRCategoryPhotoHeader() = default;

// Runs when the header asks for its picture. The size is handed on, but getHeaderImage() does not
// use it, so the picture comes in whatever size the adapter gives.
QImage KVRCategoryPhotoHeader::headerImage(const QSize& inSize)
{
    return mBrowser ? mBrowser->getHeaderImage(inSize) : QImage();
}

// ---- Construction --------------------------------------------------------------------------------------------------

VeskPresetBrowser::VeskPresetBrowser(QWidget* inParent, Qt::WindowFlags inFlags)
    : QWidget(inParent, inFlags)
    , ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    // Must exist before the signals below are connected: updateHeader(), headerName() and
    // updateView() use the search state without a null check.
    mSearchState = std::make_unique<VeskPresetSearchState>(this);
    ui->mBrowserView->setGridMode(GridMode::VerticalGrid);

    // The timer is a child of the browser, so Qt deletes it. Being single-shot, it calls
    // handleUpdates() once for each start, not at a steady beat.
    mUpdateKeysTimer = new QTimer(this);
    mUpdateKeysTimer->setObjectName(QStringLiteral("rx_updatekeystimer"));
    mUpdateKeysTimer->setSingleShot(true);
    mCategoriesChangeTimer.setSingleShot(true);
    mCategoriesChangeTimer.setInterval(kCategoriesChangeDelay);

    // QLineEdit emits textChanged for text set by code as well as for typing, so emptying the
    // field from within the browser also reaches searchForSlot().
    connect(ui->mSearchEdit, &QLineEdit::textChanged, this, &VeskPresetBrowser::searchForSlot);
    connect(&mCategoriesChangeTimer, &QTimer::timeout, this, &VeskPresetBrowser::onModelCategoriesChangeTimer);
    connect(ui->mSearchEdit, &VeskSearchEdit::clearSearchSignal, this, &VeskPresetBrowser::stopSearchClickedSlot);
    connect(ui->mCategoryHeader, &VeskKVRCategoryPhotoHeader::VeskKVRCategoryHeaderBackButtonPressedSignal, this,
            &VeskPresetBrowser::clickedBackSlot);
    connect(ui->mCategoryHeader, &VeskKVRCategoryPhotoHeader::VeskKVRCategoryHeaderQvbButtonPressedSignal, this,
            &VeskPresetBrowser::onQvbButtonPressedSlot);
    connect(mUpdateKeysTimer, &QTimer::timeout, this, &VeskPresetBrowser::handleUpdates);
    // A QTimer may be started only on the thread it lives in. The queued connection lets another
    // thread emit startUpdateTimer while the start itself happens on the browser's thread.
    connect(this, &VeskPresetBrowser::startUpdateTimer, this, &VeskPresetBrowser::onStartUpdateTimer,
            Qt::QueuedConnection);

    mViewController = std::make_unique<VeskPresetBrowserViewController>(this, ui->mStackedViewContainer);
    ui->mCategoryHeader->hide();
    // The header gets a bare pointer and the browser keeps the ownership. The destructor has to
    // take the pointer back, because the header outlives this object.
    mHeaderImageSource = std::make_unique<KVRCategoryPhotoHeader>(this);
    ui->mCategoryHeader->setHeaderImageInterface(mHeaderImageSource.get());
    mMenuProvider = VXRef<VeskPresetBrowserMenuProvider>::adopt(new VeskPresetBrowserMenuProvider(this));

    // The selection is looked up by this widget's address. The cast fixes which address that is:
    // the class has several bases, and a pointer to another of them could hold a different number
    // for the same browser.
    if (const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef())) {
        mSelection = VXRef<IVXSelection>::adopt(
            factory->getSelection({kVXSelectionTypePrimary, quintptr(static_cast<QWidget*>(this))}));
    }
    // The cast gives null when there is no selection or when it is not a shared one; the browser
    // then simply receives no selection messages. The destructor repeats the same test, so a
    // listener is removed just where one was added.
    if (auto* shared = dynamic_cast<IVXSharedSelection*>(mSelection.get()))
        shared->addListener(this);
    // message() can run on any thread and emits this signal there; the queued connection moves the
    // work on the header to the GUI thread.
    connect(this, &VeskPresetBrowser::showQvbButton, this, &VeskPresetBrowser::onShowQvbButton, Qt::QueuedConnection);
}

// Tears down by hand, since the order matters: the timer stops first, the listener is removed
// while the selection is still held, and the view controller and menu provider, both built on this
// browser, go while its widgets still exist.
VeskPresetBrowser::~VeskPresetBrowser()
{
    mUpdateKeysTimer->stop();
    mMetadataDelegate.reset();
    // Waits for a delivery that another thread is making, so none reaches a half-destroyed browser.
    if (auto* shared = dynamic_cast<IVXSharedSelection*>(mSelection.get()))
        shared->removedListener(this);
    mSelection.reset();
    mViewController.reset();
    mMenuProvider.reset();
    // The member mHeaderImageSource is destroyed before QWidget's destructor deletes the child
    // widgets. Without this line the header would hold a dangling pointer in between.
    ui->mCategoryHeader->setHeaderImageInterface(nullptr);
}

VeskGraphicsView* VeskPresetBrowser::view() const
{
    return ui->mBrowserView;
}

QStackedWidget* VeskPresetBrowser::stackedViewContainer() const
{
    return ui->mStackedViewContainer;
}

// ---- Controller and models -----------------------------------------------------------------------------------------

void VeskPresetBrowser::setController(VeskPresetBrowserController* inController)
{
    if (!inController)
        return;
    // Handed in again, or in place of another, the controller keeps one set of connections: each of its signals is
    // handled once, and an earlier controller reaches the browser and its names list no more.
    for (const QMetaObject::Connection& each : std::exchange(mControllerConnections, {}))
        disconnect(each);
    mController = inController;
    using Browser = VeskPresetBrowser;
    using Base = VeskBrowserController;
    using Presets = VeskPresetBrowserController;
    // Reads mController at each call, so the member has to be set before the first use. Each
    // connection is stored, which is what lets the next setController() cut it.
    const auto follow = [this](auto inSignal, auto inSlot, Qt::ConnectionType inType = Qt::AutoConnection) {
        mControllerConnections.push_back(connect(mController, inSignal, this, inSlot, inType));
    };
    follow(&Base::updateLastBrowsedTabSignal, &Browser::updateLastBrowsedTabSlot);
    follow(&Base::openMultipleSelectedSignal, &Browser::openMultipleSelectedSlot);
    follow(&Base::activateItemSignal, &Browser::singleClickPreviewSlot);
    follow(&Base::activateContainerSignal, &Browser::singleClickContainerSlot);
    follow(&Base::doubleClickPreviewSignal, &Browser::doubleClickPreviewSlot);
    follow(&Base::updateLastBrowsedPathSignal, &Browser::updateLastBrowsedPathSlot);
    follow(&Base::clickedQVBIconSignal, &Browser::clickedQVBIconSlot);
    follow(&Base::rightClickSignal, &Browser::onRightClickSlot);
    follow(&Base::rightClickedItemKey, &Browser::onRightClickItemKeySlot);
    follow(&Presets::viewBackSignal, &Browser::clickedBackSlot);
    follow(&Presets::newSearchResultsAvailableSignal, &Browser::newSearchResultsAvailableSlot);
    follow(&Presets::clearSearchSignal, &Browser::stopSearchClickedSlot);
    // Queued, so the slot runs from the event loop after the model's change has returned, not in
    // the middle of it.
    follow(&Presets::modelCategoriesChangedSignal, &Browser::onModelCategoriesChanged, Qt::QueuedConnection);
    // Armed again for each controller handed in, even the same one, so the next addModel() call
    // shows the controller's model and leaves its own model argument unset.
    mMakeViewCurrentPending = true;
    setPresetBrowserController(mController);
    mController->setStackedViewContainer(ui->mStackedViewContainer);
    mViewController->setupPresetSubviews();
    // Null until addCOBStackedContentsView() has placed a list. Its connections were dropped above
    // along with the former controller's, so they have to be made anew here.
    if (mContentsList) {
        mContentsList->setPresetBrowserController(mController);
        connectContentsList(mContentsList);
    }
}

// Needs a controller; both callers make sure of it. The list is the context of both connections,
// so they also end when the list is deleted. A rebuild while another view is shown does not refill
// the list.
void VeskPresetBrowser::connectContentsList(VeskKVRContentsListWidget* inList)
{
    // A preset that the store changed, a renamed one say, reads anew in the rows once the controller has reloaded it:
    // the controller's own queued slot was connected first and so runs first.
    mControllerConnections.push_back(connect(mController, &VeskPresetBrowserController::reloadPreset, inList,
                                             &VeskKVRContentsListWidget::refreshRowTexts, Qt::QueuedConnection));
    // Presets that join or leave the open category reach the list on screen as they reach the grid: whenever the grid
    // has been rebuilt for them, which may be later than asked when a scene was being made at the time.
    mControllerConnections.push_back(
        connect(mController, &VeskPresetBrowserController::gridRebuiltSignal, inList, [this, inList] {
            if (mViewController->currentIndex() == VeskPresetBrowserViewController::kContentsViewIndex)
                inList->refillRows();
        }));
}

// In preset mode only the presets, favourites and filters tabs keep their number, and another
// becomes None. Outside preset mode the number is cast as it stands, without a range check.
// Without a controller the answer is None.
VeskGroupButtonsWidget::GroupButton VeskPresetBrowser::intToTabId(int inTab) const
{
    using enum VeskGroupButtonsWidget::GroupButton;
    if (!mController)
        return None;
    if (mController->isPresetMode() && inTab != Presets && inTab != Favorites_OBSOLETE && inTab != Filters)
        return None;
    return static_cast<VeskGroupButtonsWidget::GroupButton>(inTab);
}

bool VeskPresetBrowser::addModel(VeskBrowserModel* inModel, int inTab, bool inFlag, bool, const VXQtPath&,
                                 VXExploreKey inKey)
{
    if (!inModel || !mController || !mViewController)
        return false;
    const int tab = intToTabId(inTab);
    // Has to be asked before setModel(), as the answer is needed if the model is refused: a tab
    // that was new is then forgotten again, while a tab known earlier stays. A favourites model
    // does not count as a new tab.
    const bool isNewTab = !inModel->isFavoritesModel() && mViewController->isNewTab(tab);
    if (mMakeViewCurrentPending) {
        // The controller already holds the model it was built with: this first call only shows it.
        mMakeViewCurrentPending = false;
        mController->makeViewCurrent();
        mViewController->activateTab(tab);
        return true;
    }
    const bool done = mController->setModel(inModel, inFlag, inKey);
    if (!done && isNewTab)
        mViewController->forgetTab(tab);
    return done;
}

void VeskPresetBrowser::activate()
{
    if (mController)
        mController->activate();
}

void VeskPresetBrowser::deactivate()
{
    // A categories change still waiting for its two seconds is dropped, so the timeout cannot
    // reach a browser that has been put to rest. activate() does not start the timer again.
    mCategoriesChangeTimer.stop();
    if (mController)
        mController->deactivate();
}

void VeskPresetBrowser::setListView()
{
    if (mViewController)
        mViewController->setListView();
}

void VeskPresetBrowser::setThumbnailView()
{
    if (mViewController)
        mViewController->setThumbnailView();
}

void VeskPresetBrowser::presetFolderChangedSlot(const QString&, const QString&)
{
    if (mViewController)
        mViewController->presetFolderChanged();
}

void VeskPresetBrowser::filterAdded(const QString& inText)
{
    if (mViewController)
        mViewController->filterAdded(inText);
}

// The view switches only if the controller accepts the key; a refused key leaves both view and
// grid as they were. The grid is laid out again after the switch, with the contents view already
// chosen.
void VeskPresetBrowser::enterPresetCategory(int, const VXExploreKey& inKey)
{
    if (!mController || !mViewController)
        return;
    if (mController->enterPresetCategory(inKey)) {
        mViewController->showView(mViewController->contentsViewIndex());
        mController->reinitGrid();
    }
}

// ---- Column modes --------------------------------------------------------------------------------------------------

int VeskPresetBrowser::getColumnMode() const
{
    // With a controller this is the number of columns really shown, which can differ from the mode
    // last set: after mode 5 the grid has one column and this gives 1. Without one it is the
    // stored mode, 2 at the start.
    return mController ? mController->getNumColumns() : mColumnMode;
}

void VeskPresetBrowser::setColumnMode(int inMode, bool)
{
    changeColumnMode(inMode);
}

// Mode 0 is stored and reported as 1. Mode 5 is reported as 5 but shown as 1 column; 2 and 3 are
// shown as given. Without a controller nothing is stored and no signal goes out.
void VeskPresetBrowser::changeColumnMode(int inMode)
{
    if (!mController)
        return;
    mColumnMode = inMode == 0 ? 1 : inMode;
    const int columns = inMode == 2 || inMode == 3 ? inMode : 1;
    mController->setNumColumns(columns);
    Q_EMIT updateLastBrowserColumnModeSignal(mColumnMode);
}

void VeskPresetBrowser::oneColumnSlot()
{
    changeColumnMode(1);
}

void VeskPresetBrowser::twoColumnSlot()
{
    changeColumnMode(2);
}

void VeskPresetBrowser::threeColumnSlot()
{
    changeColumnMode(3);
}

void VeskPresetBrowser::toggleBrowserMode()
{
    if (!mController)
        return;
    // From three columns the next value is 4, which wraps to 0, and changeColumnMode() turns 0
    // into one column. The cycle is thus 1, 2, 3, 1.
    int next = mController->getNumColumns() + 1;
    if (next > 3)
        next = 0;
    setColumnMode(next, false);
}

// ---- Queries -------------------------------------------------------------------------------------------------------

VXExploreKey VeskPresetBrowser::getCurrentItemKey() const
{
    return mController ? mController->lastSelectedKey() : VXExploreKey();
}

VXExploreKey VeskPresetBrowser::getCurrentContainer() const
{
    return mController ? mController->getCurrentContainer() : VXExploreKey();
}

// With category A open and category B focused in it, this gives B; with a preset focused, it gives
// A. The header's name and picture both come from this key, so they describe the same category.
VXExploreKey VeskPresetBrowser::getCurrentContainerKey() const
{
    if (!mController)
        return {};
    const VXExploreKey current = mController->getCurrentItemKey();
    if (current.isValid() && mController->isContainer(current))
        return current;
    return getCurrentContainer();
}

std::vector<VXExploreKey> VeskPresetBrowser::getCurrentItemList() const
{
    return mController ? mController->getCurrentItemList() : std::vector<VXExploreKey>();
}

VXQtPath VeskPresetBrowser::getObjectPathByKey(const VXExploreKey& inKey) const
{
    return mController ? mController->getObjectPathByKey(inKey) : VXQtPath();
}

QImage VeskPresetBrowser::getHeaderImage(const QSize&) const
{
    // Another model than the adapter has no category pictures to give.
    VXNDModelAdapter* adapter = adapterOf(mController);
    return adapter ? adapter->categoryImage(getCurrentContainerKey()) : QImage();
}

// Dynamic content cannot be deleted, and neither can anything in a model other than the adapter.
bool VeskPresetBrowser::canDeletePreset() const
{
    VXNDModelAdapter* adapter = adapterOf(mController);
    return adapter && !adapter->isDynamicContent(mController->getCurrentItemKey());
}

// Renaming, exporting and updating all follow the rule for deleting, so a change to
// canDeletePreset() changes all four answers.
bool VeskPresetBrowser::canRenamePreset() const
{
    return canDeletePreset();
}

bool VeskPresetBrowser::canExportPreset() const
{
    return canDeletePreset();
}

bool VeskPresetBrowser::canUpdatePreset() const
{
    return canDeletePreset();
}

bool VeskPresetBrowser::isSelectedRecommendedPresets() const
{
    VXNDModelAdapter* adapter = adapterOf(mController);
    return adapter && adapter->isSelectedRecommendedPresets(mController->getCurrentItemKey());
}

std::string VeskPresetBrowser::selectedPreset() const
{
    // This is the last selected key, while deletePreset() and renamePreset() fall back to the
    // controller's current item. A valid key can only have come from a controller, so mController
    // needs no check after this test.
    const VXExploreKey key = getCurrentItemKey();
    if (!key.isValid() || mController->isContainer(key))
        return {};
    return VXNDModelAdapter::keyToUuid(key);
}

void VeskPresetBrowser::deletePreset(VXExploreKey inKey)
{
    if (!mMenuProvider || !mController)
        return;
    // The validity is tested again below because the current item may be invalid too, when nothing
    // is current; then nothing happens.
    if (!inKey.isValid())
        inKey = mController->getCurrentItemKey();
    if (inKey.isValid() && !mController->isContainer(inKey))
        mMenuProvider->deletePreset(VXNDModelAdapter::keyToUuid(inKey));
}

void VeskPresetBrowser::renamePreset(VXExploreKey inKey)
{
    if (!mMenuProvider || !mController)
        return;
    if (!inKey.isValid())
        inKey = mController->getCurrentItemKey();
    if (inKey.isValid() && !mController->isContainer(inKey))
        mMenuProvider->renamePreset(VXNDModelAdapter::keyToUuid(inKey));
}

// ---- Host settings -------------------------------------------------------------------------------------------------

void VeskPresetBrowser::setMenuClientContext(IVXPresetBrowserMenuContext* inContext)
{
    if (mMenuProvider)
        mMenuProvider->setMenuClientContext(inContext);
}

void VeskPresetBrowser::setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate)
{
    mMetadataDelegate = VXRef<VeskBrowserMetadataDelegate>(inDelegate);
}

void VeskPresetBrowser::setModuleHasSelectionFn(std::function<bool()> inFunction)
{
    mModuleHasSelectionFn = std::move(inFunction);
    ui->mCategoryHeader->showQvbButton(isQvbAvailable());
}

void VeskPresetBrowser::clearThumbnailCache()
{
    if (mController)
        mController->clearThumbnailCache();
}

void VeskPresetBrowser::clearThumbnailProcessing()
{
    if (mController)
        mController->clearThumbnailProcessing();
}

void VeskPresetBrowser::updateViewportItems()
{
    if (!mController)
        return;
    mController->updateViewportItems();
    if (mViewController)
        mViewController->refreshIfInFavorites();
}

void VeskPresetBrowser::doShowMe()
{
    show();
}

void VeskPresetBrowser::showMe()
{
    show();
}

void VeskPresetBrowser::showEvent(QShowEvent* inEvent)
{
    // Qt also sends show events when the window system restores a minimised window, so
    // browserShowing may be emitted more than once in the browser's life.
    QWidget::showEvent(inEvent);
    if (isVisible())
        Q_EMIT browserShowing();
}

void VeskPresetBrowser::addCOBStackedContentsView()
{
    if (!mViewController || !mViewController->stackableViewController()
        || mViewController->hasStackedView(VeskPresetBrowserViewController::kContentsViewIndex))
        return;
    // The unique_ptr owns the list until the stack is seen to have taken it. A refused list is
    // deleted at the end of this method, which also ends its connections; their stored handles are
    // harmless, as disconnecting a dead one merely returns false.
    auto contents = std::make_unique<VeskKVRContentsListWidget>(mViewController->contentsStackedView(), this);
    contents->setPresetBrowserController(mController);
    contents->setMoveToTopUiWork([this] { moveToTopUiWorkCategoryContentsView(this); });
    if (mController)
        connectContentsList(contents.get());
    mViewController->addStackedView(VeskPresetBrowserViewController::kContentsViewIndex, contents.get());
    // Without a controller in preset mode the stack takes no list; one left behind would lie over the header.
    if (mViewController->hasStackedView(VeskPresetBrowserViewController::kContentsViewIndex))
        mContentsList = contents.release();
}

// ---- The header and the stacked views ------------------------------------------------------------------------------

QString VeskPresetBrowser::headerName(const VXExploreKey& inKey) const
{
    if (mSearchState->isSearching())
        return tr("Search Results");
    if (!mController || !mController->model())
        return {};
    const QString label = mController->model()->labelForItem(inKey, VeskBrowserLabelType::Name);
    // The favourites category carries a fixed internal name in the model; only that one is swapped
    // for a translated title. Other labels are shown as the model gives them.
    return label == VeskPresetPath::kUserModelCategoryNameForFavorite ? tr("Favorites") : label;
}

// Three cases: a search shows its own title, an open or focused category shows its name, and with
// neither the header is hidden and its name emptied. A running search wins over an open category.
void VeskPresetBrowser::updateHeader()
{
    QString name;
    if (mSearchState->isSearching()) {
        name = headerName({});
        ui->mCategoryHeader->show();
    } else if (const VXExploreKey key = getCurrentContainerKey(); key.isValid()) {
        ui->mCategoryHeader->show();
        mController->setBrowserItemSelectedForModelNoEmit(key, kVXMostSelected);
        name = headerName(key);
    } else {
        ui->mCategoryHeader->hide();
    }
    ui->mCategoryHeader->setCategoryName(name);
    // Done in all three cases, so the picture of the category just left does not stay beside the
    // new name.
    ui->mCategoryHeader->clearImage();
}

// A search names the header and returns early: its results belong to no single category, so
// categoryChanged is not emitted for them.
void VeskPresetBrowser::moveToTopUiWorkCategoryContentsView(QWidget*)
{
    ui->mCategoryHeader->show();
    ui->mCategoryHeader->showQvbButton(isQvbAvailable());
    if (mSearchState->isSearching()) {
        ui->mCategoryHeader->setCategoryName(headerName({}));
        return;
    }
    if (const VXExploreKey key = getCurrentContainerKey(); key.isValid()) {
        ui->mCategoryHeader->setCategoryName(headerName(key));
        Q_EMIT categoryChanged(key);
    }
}

// The invalid key tells listeners that no category is open. It is emitted for a null widget too,
// though the header then stays as it is.
void VeskPresetBrowser::moveToTopUiWorkCategoryListView(QWidget* inWidget)
{
    if (inWidget)
        ui->mCategoryHeader->hide();
    Q_EMIT categoryChanged(VXExploreKey());
}

// The stack controller calls this after it has made the grid's page current. For a view already on
// top, without force, it calls updateView() alone.
void VeskPresetBrowser::moveViewToTop()
{
    updateView();
    moveToTopUiWork();
}

void VeskPresetBrowser::moveViewFromTop() {}

void VeskPresetBrowser::updateView()
{
    // During a search the grid holds its results: a plain re-layout would put the open category back under the
    // search text, so the search runs again instead.
    if (mController && mSearchState->isSearching())
        mController->scheduleReinitGrid();
    else if (mController)
        mController->reinitGrid();
    updateHeader();
}

// The stack controller also shows the widget of id 1 for a view that has none of its own, so one
// page can stand for several ids.
QWidget* VeskPresetBrowser::getWidgetToStack()
{
    return ui->mBrowserView;
}

void VeskPresetBrowser::onClickedBack()
{
    // The search ends before the step back, so that updateHeader() below no longer finds one
    // running and names the category instead of the search.
    stopSearch(true);
    if (!mController)
        return;
    mController->makeViewCurrent();
    mController->browserBackClick();
    // Read only after browserBackClick(), since that step decides which container is open. From a
    // nested category a valid parent remains and only the header changes; from the outermost one
    // nothing remains and the overview comes up.
    const VXExploreKey container = mController->getCurrentContainer();
    // No flag of a key marks a place that must fall back to the overview: only a missing container does.
    if (mViewController && !container.isValid())
        mViewController->showView(VeskPresetBrowserViewController::kCategoryViewIndex);
    else
        updateHeader();
}

void VeskPresetBrowser::clickedBackSlot()
{
    onClickedBack();
}

void VeskPresetBrowser::singleClickContainerSlot(VXExploreKey inKey)
{
    updateHeader();
    if (mController && mController->model()) {
        if (mViewController)
            mViewController->showView(VeskPresetBrowserViewController::kBrowserViewIndex);
        Q_EMIT categoryChanged(inKey);
    }
}

void VeskPresetBrowser::singleClickPreviewSlot(VXExploreKey inKey)
{
    // An invalid key is dropped here, whereas doubleClickPreviewSlot() passes on the key it is
    // given.
    if (mController && inKey.isValid())
        Q_EMIT singleClickPreviewSignal(inKey);
}

void VeskPresetBrowser::doubleClickPreviewSlot(VXExploreKey inKey)
{
    if (mController)
        Q_EMIT doubleClickPreviewSignal(inKey);
}

void VeskPresetBrowser::openMultipleSelectedSlot(std::vector<VXExploreKey> inList)
{
    if (mController)
        Q_EMIT openMultipleSelectedSignal(inList);
}

void VeskPresetBrowser::updateLastBrowsedPathSlot(VXQtPath inNewPath)
{
    Q_EMIT updateLastBrowsedPathSignal(inNewPath);
}

void VeskPresetBrowser::updateLastBrowsedTabSlot(QString inNewPath)
{
    Q_EMIT updateLastBrowsedTabSignal(inNewPath);
}

// ---- Right clicks --------------------------------------------------------------------------------------------------

void VeskPresetBrowser::onRightClickItemKeySlot(VXExploreKey inKey)
{
    // Only remembers the key; the menu opens when the position arrives in onRightClickSlot(). The
    // key therefore has to come first.
    mRightClickKey = inKey;
}

void VeskPresetBrowser::onRightClickSlot(QPoint posn)
{
    if (!mRightClickKey.isValid())
        return;
    // The key is used up by one click. A later position that comes without a new key finds an
    // invalid one and opens no menu.
    const VXExploreKey key = std::exchange(mRightClickKey, VXExploreKey());
    // Without the adapter there is no one to ask whether the key may have a menu, so there is none.
    VXNDModelAdapter* adapter = adapterOf(mController);
    // The first argument is 1 for a category and 0 for a preset. The position is mapped here,
    // while the clicked page is still the current one.
    if (mMenuProvider && adapter && adapter->canShowContextMenu(key))
        mMenuProvider->showContextMenu(mController->isContainer(key) ? 1 : 0,
                                       browserPosition(this, ui->mStackedViewContainer, posn), key);
}

// If the plugin handles menus, a preset's click is passed on as a signal and a category's is
// swallowed. Otherwise a category takes the browser's own menu path, and a preset's click ends
// here.
void VeskPresetBrowser::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    if (!inKey.isValid())
        return;
    const bool container = mController && mController->isContainer(inKey);
    if (mPluginHandlesContextMenu) {
        if (!container)
            Q_EMIT rightClickSignal(inKey, inPosition);
        return;
    }
    if (container) {
        mRightClickKey = inKey;
        onRightClickSlot(inPosition);
    }
}

bool VeskPresetBrowser::needsFavoriteIcon(const VXExploreKey&)
{
    return false;
}

void VeskPresetBrowser::toggleFavorite(const VXExploreKey&) {}

void VeskPresetBrowser::trackQVB(VXExploreKey) {}

// ---- Selection -----------------------------------------------------------------------------------------------------

void VeskPresetBrowser::message(const std::vector<VXSelectionChangeMsg>&)
{
    // Any thread: the key is read into the browser on the GUI thread only.
    const bool hasKey = mSelection && mSelection->mostSelectedKey().isValid();
    // Only the yes or no travels with the signal. mMostSelectedKey is left untouched here, as this
    // may not be the GUI thread.
    Q_EMIT showQvbButton(hasKey);
}

void VeskPresetBrowser::onShowQvbButton(bool inShow)
{
    // The key is read at delivery, not when the message was sent, so after several quick changes
    // it is the newest one.
    mMostSelectedKey = mSelection ? mSelection->mostSelectedKey() : VXExploreKey();
    ui->mCategoryHeader->showQvbButton(inShow);
}
