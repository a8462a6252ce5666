/*
 * Lays the leader's items out in one row and passes changes both ways. The follower's queued
 * signals reload, repaint or rekey cells here, while double clicks, badge clicks and the strip's
 * own selection changes go back to the leader. Each layout pass renews a locked set of visible
 * keys, which the catalogue listener reads from its own thread to skip photos off screen. Messages
 * about the shared selection move to the controller's thread before they touch cells.
 */
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripControllerListener.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripFollower.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QThread>

namespace {

/// How often the catalogue's changes reach the strip, at most.
constexpr int kExploreChangesInterval = 200;

} // namespace

VeskFilmstripController::VeskFilmstripController(VeskGraphicsView* inView, VeskBrowserModel* inModel, QObject* inParent,
                                                 bool inOtherSelectionKind)
    : VeskBrowserController(VKGVMode::Photos, 0, inView, inModel, inParent)
{
    // The scrolling code takes a cell's x to be its index times the cell width, which holds only
    // with a single row.
    setNumRows(1);
    setEnableCustomSortOrder(true);
    connect(inView, &VeskGraphicsView::resizeViewport, this, &VeskFilmstripController::onViewResize);
    connect(this, &VeskBrowserController::doubleClickPreviewSignal, this, &VeskFilmstripController::onDoubleClick);

    // Every strip of one kind shares one selection, whichever asks first.
    if (const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef())) {
        const VXSelectionTypeID type = inOtherSelectionKind ? kVXSelectionTypeSecondary : kVXSelectionTypePrimary;
        // The strip's id in the selection is its address as a VeskBrowserController.
        // handleSelectionChange() must use the same cast, because an object with several bases can
        // have a different address for each.
        mSelection = VXRef<IVXSelection>::adopt(
            factory->getSelection({type, quintptr(static_cast<VeskBrowserController*>(this))}));
    }
    // A null mSelection fails this cast too, so the strip then runs without listening.
    if (auto* shared = dynamic_cast<IVXSharedSelection*>(mSelection.get()))
        shared->addListener(this);

    mExploreListener = makeRef<VeskFilmstripControllerListener>(this);
    if (VXExploreService* explore = VXExploreService::sharedInstance())
        explore->addListener(mExploreListener.get(), kExploreChangesInterval);
}

VeskFilmstripController::~VeskFilmstripController()
{
    // Needs mLeader still set, because it tells the leader to forget the follower.
    dropFollower();
    mLeader.reset();
    if (auto* shared = dynamic_cast<IVXSharedSelection*>(mSelection.get()))
        shared->removedListener(this);
    if (VXExploreService* explore = VXExploreService::sharedInstance())
        explore->removeListener(mExploreListener.get(), true);
    // Waits for a delivery that is still running, as the listener holds its lock throughout, and
    // makes later ones return at once. After this the listener no longer reaches the controller.
    mExploreListener->setController(nullptr);
}

VeskBrowserCache* VeskFilmstripController::modelCache() const
{
    const auto* filmstripModel = qobject_cast<const VeskFilmstripModel*>(model());
    return filmstripModel ? filmstripModel->cache() : nullptr;
}

// ---- Following the leader ----------------------------------------------------------------------------------------

void VeskFilmstripController::dropFollower()
{
    if (!mFollower)
        return;
    // The leader must not call the follower once it is gone.
    if (mLeader)
        mLeader->setFollower(nullptr);
    // The delegate came from the leader, so the controller lets go of it before the leader's
    // reference is released.
    setMetadataDelegate(nullptr);
    mFollower.reset();
}

void VeskFilmstripController::setLeader(IFilmstripLeader* inLeader)
{
    // Holds the new leader before the old one is let go, so the current leader can be passed
    // again: it is unregistered and then registered anew. After the swap this reference is the old
    // leader's, released once mLeader already names its successor.
    VXRef<IFilmstripLeader> leader(inLeader);
    dropFollower();
    mLeader.swap(leader);
    leader.reset();

    if (!mLeader) {
        // The strip shows the leader's items, so without one it shows none.
        setScene(nullptr);
        updateGrid(false);
        return;
    }
    // Queued connections store copies of their arguments, so Qt's meta-type system has to know the
    // key type.
    qRegisterMetaType<VXExploreKey>();
    mFollower = std::make_unique<VeskFilmstripFollower>(this);
    constexpr auto kQueued = Qt::QueuedConnection;
    using Follower = VeskFilmstripFollower;
    connect(mFollower.get(), &Follower::needsReload, this, &VeskBrowserController::modelUpdatedSlot, kQueued);
    connect(mFollower.get(), &Follower::itemImageReadySignal, this, &VeskFilmstripController::onImageReady, kQueued);
    connect(mFollower.get(), &Follower::browserItemUpdate, this, &VeskBrowserController::onBrowserItemUpdate, kQueued);
    connect(mFollower.get(), &Follower::reloadMetadata, this, &VeskFilmstripController::onReloadMetadata, kQueued);
    connect(mFollower.get(), &Follower::rekeySignal, this, &VeskFilmstripController::onRekey, kQueued);
    // Comes after the connections: the leader calls reloadModel() from inside setFollower(), and a
    // signal sent with nothing connected would be lost, leaving the strip empty.
    mLeader->setFollower(mFollower.get());
    setMetadataDelegate(mLeader->metadataDelegate());
}

VXErrorStatus VeskFilmstripController::updateForModelChanges()
{
    if (!mLeader) {
        // A reload that was under way when the leader went has nothing left to show.
        setScene(nullptr);
        updateGrid(false);
        return kVXSuccess;
    }
    return VeskBrowserController::updateForModelChanges();
}

void VeskFilmstripController::setMetadata(const VXExploreKey& inKey, const BItemMetadataParams& inParams)
{
    if (BrowserItem* cell = getItemByKey(inKey))
        cell->setMetadata(inParams);
}

void VeskFilmstripController::onReloadMetadata(const VXExploreKey& inKey)
{
    if (BrowserItem* cell = getItemByKey(inKey)) {
        setBrowserItemMetaData(cell, true);
        cell->updateControlVisibility(true);
    }
}

void VeskFilmstripController::onRekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    // Runs first, so that the lookup below finds the cell under its new key.
    rekey(inOldKey, inNewKey);
    // The cell keeps its item and only moves in the next pass, so it learns of its new path here.
    if (BrowserItem* cell = getItemByKey(inNewKey))
        configureForLeader(cell);
}

void VeskFilmstripController::onDoubleClick(const VXExploreKey& inKey)
{
    if (mLeader)
        mLeader->followerDoubleClicked(inKey);
}

void VeskFilmstripController::stackClicked(const VXExploreKey& inKey)
{
    if (mLeader)
        mLeader->stackClicked(inKey);
}

void VeskFilmstripController::cullRejectClicked(const VXExploreKey& inKey)
{
    if (mLeader)
        mLeader->cullRejectClicked(inKey);
}

void VeskFilmstripController::onImageReady(const VXExploreKey& inKey)
{
    auto* filmstripModel = qobject_cast<VeskFilmstripModel*>(model());
    if (!filmstripModel)
        return;
    // A photo on screen in the last layout pass is processed again and repainted now. For one off
    // screen the old thumbnail is just invalidated, which saves work on pictures nobody sees.
    if (isKeyInVisibleCache(inKey)) {
        filmstripModel->reprocessPreview(inKey, renderContext());
        itemUpdateAvailableSlot(inKey);
    } else {
        filmstripModel->invalidateFullThumbnail(inKey);
    }
}

void VeskFilmstripController::keyPressed(QKeyEvent* inEvent)
{
    if (inEvent && inEvent->key() == Qt::Key_Delete)
        return;
    VeskBrowserController::keyPressed(inEvent);
}

// ---- The shared selection ----------------------------------------------------------------------------------------

void VeskFilmstripController::message(const std::vector<VXSelectionChangeMsg>& inMessages)
{
    if (inMessages.empty())
        return;
    // Only the sender is used from the message. The selected key is read when the change is
    // handled, so a posted call sees the selection as it is by then.
    const VXSelectionChangeMsg first = inMessages.front();
    if (QThread::currentThread() == thread()) {
        handleSelectionChange(first);
        return;
    }
    // Cells and scroll bars live on the controller's thread; the posted call is dropped if the strip goes first.
    QMetaObject::invokeMethod(
        this, [this, first] { handleSelectionChange(first); }, Qt::QueuedConnection);
}

void VeskFilmstripController::handleSelectionChange(const VXSelectionChangeMsg& inFirst)
{
    const VXExploreKey key = mostSelectedKey();
    const bool isOwn = inFirst.sender == quintptr(static_cast<VeskBrowserController*>(this));
    // A change made elsewhere scrolls the strip if no context is set. The strip's own change goes
    // to the leader and doesn't scroll, and with a context set the changes of others take that
    // path too.
    if (!isOwn && mContext.isEmpty()) {
        if (key.isValid())
            ensureItemVisible(key);
        updateViewportItems();
    } else if (mLeader) {
        mLeader->followerSelectionChanged(key);
    }
}

void VeskFilmstripController::selectionKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys)
{
    VeskBrowserController::selectionKeys(outMostSelectedKey, outKeys);
    // Only the list is filtered: outMostSelectedKey stays as the base class set it, so it can name
    // a folder while outKeys is empty.
    std::erase_if(outKeys, [this](const VXExploreKey& inKey) { return isContainer(inKey); });
}

std::vector<VXExploreKey> VeskFilmstripController::selectionKeys()
{
    return VeskBrowserController::selectionKeys();
}

std::vector<VXExploreKey> VeskFilmstripController::allGroupedKeysForPrimaryKey(const VXExploreKey& inKey)
{
    std::vector<VXExploreKey> keys;
    if (inKey.isValid())
        keys.push_back(inKey);
    // The JPEG follows its raw photo: raw R grouped with J gives R, J. Without a leader, a result
    // or a grouped JPEG, the key stands alone.
    if (VXExploreResultView* result = mLeader ? mLeader->resultView() : nullptr) {
        if (const VXExploreKey jpg = result->groupedJpgKeyForRawKey(inKey); jpg.isValid())
            keys.push_back(jpg);
    }
    return keys;
}

std::vector<VXExploreKey> VeskFilmstripController::allSelectedAndGroupedKeys()
{
    std::vector<VXExploreKey> selected = selectionKeys();
    VXExploreResultView* result = mLeader ? mLeader->resultView() : nullptr;
    if (!result)
        return selected;
    // The JPEGs go ahead of the selection: with raw R grouped with J, and an ungrouped P,
    // selecting R and P gives J, R, P.
    std::vector<VXExploreKey> keys;
    for (const VXExploreKey& key : selected) {
        if (const VXExploreKey jpg = result->groupedJpgKeyForRawKey(key); jpg.isValid())
            keys.push_back(jpg);
    }
    keys.insert(keys.end(), selected.begin(), selected.end());
    return keys;
}

void VeskFilmstripController::getMetadataActionSelection(const VXExploreKey& inKey, std::vector<VXExploreKey>& outKeys)
{
    if (!mUseMultiselectionWhenChangingMetadata) {
        outKeys = allGroupedKeysForPrimaryKey(inKey);
        return;
    }
    const std::vector<VXExploreKey> selected = selectionKeys();
    // The whole selection is used only when the photo acted on belongs to it. A command on an
    // unselected photo stays with that photo and its JPEG.
    const bool isSelected =
        std::ranges::any_of(selected, [&](const VXExploreKey& inSelected) { return inSelected.compare(inKey); });
    outKeys = isSelected ? allSelectedAndGroupedKeys() : allGroupedKeysForPrimaryKey(inKey);
}

// ---- Scrolling ---------------------------------------------------------------------------------------------------

int VeskFilmstripController::horizontallyCenterItem(int inIndex)
{
    if (inIndex < 0)
        return -1;
    // The strip scrolls by cell widths; the gaps between cells are drawn within them.
    const int pitch = gridInfo().cellWidth;
    const int viewWidth = viewportWidth();
    const int x = pitch * inIndex;
    // The strip's length in the units it scrolls by. The scene rectangle also counts the gaps, which would leave the
    // last cells short of the end.
    const int sceneWidth = pitch * itemCount();
    const int half = viewWidth / 2;
    // With cells 100 wide in a view of 500, index 2 (x = 200) can't reach the middle, so the strip
    // goes to its start. A cell width of 0 ends here as well, before the division below.
    if (x <= half)
        return 0;
    // With 50 such cells the length is 5000, so index 48 (x = 4800, past 4750) goes to the end.
    if (x >= sceneWidth - half)
        return scrollbar()->maximum();
    // Rounds down to a whole number of cells. Index 10 gives (1000 - 250 + 100) / 100 = 8.5, so 8
    // cells or 800, which leaves 200 on either side of the cell.
    const int value = int(float(x - viewWidth * 0.5f + pitch) / float(pitch)) * pitch;
    return value >= 0 && value <= sceneWidth ? value : -1;
}

void VeskFilmstripController::ensureItemVisibleAndCentered(const VXExploreKey& inKey, bool inCenter)
{
    if (!inKey.isValid())
        return;
    BrowserItem* cell = getItemByKey(inKey);
    const int index = indexOfGridKey(inKey);
    QScrollBar* bar = scrollbar();
    int value = -1;
    if (inCenter) {
        // When there is no centred position, -1 falls through to the code below, which only brings
        // the cell into view.
        value = horizontallyCenterItem(index);
        if (value >= 0) {
            bar->setValue(value);
            return;
        }
    }

    const int pitch = gridInfo().cellWidth;
    const int viewWidth = viewportWidth();
    if (cell && cell->isVisible()) {
        // This x counts from the view's left edge, so the bar's value is added to get a scroll
        // position. With cells of 100, a view of 500 and the bar at 300, x = -30 scrolls to 270
        // and x = 450 to 350. A cell wholly inside leaves value at -1 and the bar still.
        const int x = int(cell->scenePos().x());
        if (x < 0)
            value = x + bar->value();
        else if (pitch + x >= viewWidth)
            value = pitch - viewWidth + bar->value() + x;
    } else if (index >= 0) {
        // Without a visible cell the place comes from the index alone, and the photo lands at the
        // left edge.
        value = index * pitch;
    }
    if (value >= 0)
        bar->setValue(value);
}

void VeskFilmstripController::ensureItemVisible(const VXExploreKey& inKey)
{
    ensureItemVisibleAndCentered(inKey, false);
}

void VeskFilmstripController::relayAndShow(bool inCenter)
{
    if (auto* filmstripModel = qobject_cast<VeskFilmstripModel*>(model()))
        filmstripModel->clearLastSize();
    computeGridExtents();
    updateGrid(true);
    // Scrolling comes last because it uses the cell width and the scroll range of the new layout.
    ensureItemVisibleAndCentered(mostSelectedKey(), inCenter);
}

void VeskFilmstripController::horizontallyCenterSelection()
{
    relayAndShow(true);
}

void VeskFilmstripController::onViewResize(QResizeEvent*)
{
    relayAndShow(false);
}

// ---- Layout ------------------------------------------------------------------------------------------------------

void VeskFilmstripController::updatePositions(bool inSnapToRow)
{
    VeskBrowserCache* cache = modelCache();
    const std::vector<VXExploreKey> before = visibleKeys();
    updatePreviewCacheHints(false);
    if (mLeader)
        mLeader->followerVisibleKeys(before, false);
    // Keys visible before the pass become purgeable here, and those visible after it are protected
    // below. A photo visible both times therefore ends up protected, while one scrolled away may
    // be purged.
    if (cache)
        cache->setPurgeable(before, true);

    VeskBrowserController::updatePositions(inSnapToRow);

    updatePreviewCacheHints(true);
    updateVisibleKeyCache();
    const std::vector<VXExploreKey> after = visibleKeys();
    if (mLeader)
        mLeader->followerVisibleKeys(after, true);
    if (cache) {
        // The cache grows and shrinks with the view: 12 visible cells give a size of 36.
        cache->setCacheSize(3 * int(after.size()));
        cache->setPurgeable(after, false);
    }
}

void VeskFilmstripController::updateVisibleKeyCache()
{
    std::unordered_set<VXExploreKey> keys(visibleKeys().begin(), visibleKeys().end());
    // The new set is built already, so other threads wait only for the swap. The old set is freed
    // after the lock is released, because keys is declared before it.
    const QMutexLocker lock(&mVisibleKeysMutex);
    mVisibleKeyCache.swap(keys);
}

bool VeskFilmstripController::isKeyInVisibleCache(const VXExploreKey& inKey) const
{
    const QMutexLocker lock(&mVisibleKeysMutex);
    return mVisibleKeyCache.contains(inKey);
}

void VeskFilmstripController::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    if (!inCell)
        return;
    inCell->finishInit(inItem, this);
    if (mLabelOptions)
        inCell->setLabelOptions(mLabelOptions);
    // The unique flag keeps a cell that is initialised again from hearing each selection change
    // twice.
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged,
            Qt::UniqueConnection);
}

void VeskFilmstripController::configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem*)
{
    if (!mLeader || !inCell)
        return;
    // A cell that only moves shows what it showed. Asking the leader again for each cell of each scroll step costs
    // more than painting the frame; a change of metadata reaches the cell through onReloadMetadata(). A cell that
    // comes into view for a photo has just had its marks from the leader's delegate.
    if (!configuringMovedCell() || inCell->getEditHandler() != mLeader->editHandler())
        configureForLeader(inCell, configuringMovedCell());
}

void VeskFilmstripController::configureForLeader(BrowserItem* inCell, bool inFillMetadata)
{
    if (!mLeader)
        return;
    const VXQtPath path = model() ? model()->getObjectPathByID(inCell->getCacheKey()) : VXQtPath();
    if (inFillMetadata)
        setBrowserItemMetaData(inCell, false);
    inCell->updateControlVisibility(true);
    inCell->setShowRotateControl(!path.isPhotoshop() && !path.isVideo());
    // The handler also marks the cell as set up for this leader: configureBrowserItem() compares
    // it before it skips a moved cell.
    inCell->setEditHandler(mLeader->editHandler());
}
