// The controller's life, its connections, and its model and scenes.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXQtLocale.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/browser/controller/VeskBrowserCellPool_p.h>
#include <vxwidgets/browser/controller/VeskBrowserGraphicsScene_p.h>
#include <vxwidgets/browser/controller/VeskBrowserGridRows_p.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>
#include <vxwidgets/services/selection/VxBasicSelectionIteratorForControllers.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QDebug>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

using Self = VeskBrowserController;

// The view must not be null, but the model may be: without one the controller is only wired to its
// view, and setModel() can supply a model later.
VeskBrowserController::VeskBrowserController(VKGVMode inMode, int inNumColumns, VeskGraphicsView* inView,
                                             VeskBrowserModel* inModel, QObject* inParent)
    : QObject(inParent)
    , mView(inView)
    , mRenderContext(makeRef<VeskBrowserRenderContext>())
    , mSelectionIterator(makeRef<VxBasicSelectionIteratorForControllers>())
    , mCells(std::make_unique<VeskBrowserCellPool>())
    , mNumColumns(inNumColumns)
    , mDirFont(VeskFont::largeFont())
    , mLargeDirFont(VeskFont::fontPlus())
{
    Q_ASSERT(inView);
    // The context points back to the controller without keeping it alive, so the destructor has to
    // clear that pointer.
    mRenderContext->setBrowserController(this);
    mSelectionIterator->mOrderedKeysFunction = std::bind_front(&Self::sortSelectionKeys, this);
    mSelectionIterator->mAdjacentKeyFunction = std::bind_front(&Self::adjacentSelectedKey, this);

    initTimers();
    initArtwork();
    setMode(inMode);
    clearInfo();
    connectOwnRequests();
    connectView();

    if (inModel) {
        // Queued, where setModel() uses an automatic connection: signals of this model wait for
        // the event loop even when they are sent from this thread.
        attachModel(inModel, Qt::QueuedConnection);
        // attachModel() has just set mIsPresetMode, so this test must come after it.
        if (!mIsPresetMode && (mMode == VKGVMode::Photos || mMode == VKGVMode::Presets))
            mView->setAcceptDrops(true);
    }
}

VeskBrowserController::~VeskBrowserController()
{
    // A view that loses its scene scrolls, and must not start a layout pass in what is left of the controller.
    if (mView)
        mView->disconnect(this);
    mActive = false;
    shutdownTimers();

    // The cells go before the scene. A graphics scene deletes the items still in it, and the pool,
    // which owns the cells, would then delete them a second time.
    mCells->clear();
    mGraphicsScene.reset();
    setMetadataDelegate(nullptr);
    // A model may hold on to the context for a job that is still running.
    mRenderContext->setBrowserController(nullptr);
}

// Connects signals that the controller sends to itself. Being queued, they run later in the
// controller's own thread, outside the call that sent them, also when that was made on another
// thread.
void VeskBrowserController::connectOwnRequests()
{
    constexpr auto kQueued = Qt::QueuedConnection;
    connect(this, &Self::browserItemUpdate, this, &Self::onBrowserItemUpdate, kQueued);
    connect(this, &Self::browserItemMetaDataUpdate, this, &Self::onBrowserItemMetaDataUpdate, kQueued);
    connect(this, &Self::browserItemUpdateControlVisibility, this, &Self::onBrowserItemUpdateControlVisibility,
            kQueued);
    connect(this, &Self::updateForModelChangesSignal, this, &Self::updateForModelChangesSlot, kQueued);
    connect(this, &Self::scheduleRefreshGridSignal, this, &Self::onScheduleRefreshGrid, kQueued);

    mRefreshGridTimer.setObjectName("mRefreshGridTimer");
    // Fires once, a second after its latest start; a start while it is running begins the second
    // anew.
    mRefreshGridTimer.setSingleShot(true);
    mRefreshGridTimer.setInterval(std::chrono::seconds(1));
    connect(&mRefreshGridTimer, &QTimer::timeout, this, &Self::onRefreshGridTimer);
}

void VeskBrowserController::connectView()
{
    using View = VeskGraphicsView;

    // A bar without tracking changes its value only when the slider is released, so sliderMoved is
    // needed to follow the drag. With tracking on, one drag step sends both signals, and
    // scrollBarMoved() must cope with being called twice.
    const auto followBar = [this](QScrollBar* inBar) {
        connect(inBar, &QScrollBar::sliderMoved, this, &Self::scrollBarMoved);
        connect(inBar, &QScrollBar::valueChanged, this, &Self::scrollBarMoved);
    };
    followBar(mView->verticalScrollBar());
    if (mView->gridMode() != GridMode::Plain) {
        followBar(mView->horizontalScrollBar());
        for (QScrollBar* bar : {mView->verticalScrollBar(), mView->horizontalScrollBar()}) {
            connect(bar, &QScrollBar::sliderReleased, this, &Self::scrollBarReleased);
            // Qt sends actionTriggered when the slider position is set but the value isn't yet, so
            // the position can still be adjusted here.
            connect(bar, &QScrollBar::actionTriggered, this, [this, bar] { skipIdleScrollRange(bar); });
        }
        connect(mView, &View::scrollContents, this, &Self::scrollContents);
    }

    connect(mView, &View::singleClickedItemPos, this, &Self::singleClickedItemPosSlot);
    connect(mView, &View::shiftClickedItemPos, this, &Self::shiftClickedItemPosSlot);
    connect(mView, &View::doubleClickedItemPos, this, &Self::doubleClickedItemPosSlot);
    // The host opens a menu on these, which is better done after the view has finished with the release.
    connect(mView, &View::rightClickSignal, this, &Self::rightClickSlot, Qt::QueuedConnection);
    connect(mView, &View::shiftRightClickSignal, this, &Self::shiftRightClickSlot, Qt::QueuedConnection);
    connect(mView, &View::mouseMove, this, &Self::mouseMoveSlot);
    connect(mView, &View::enter, this, &Self::enterSlot);
    connect(mView, &View::leave, this, &Self::leaveSlot);
    connect(mView, &View::keyPressed, this, &Self::keyPressed);
    connect(mView, &View::keyReleased, this, &Self::keyReleased);
    connect(mView, &View::dragHovering, this, &Self::dragHoveringSlot);
    connect(mView, &View::dragLeaving, this, &Self::dragLeavingSlot);
    connect(mView, &View::urlsDroppedSignal, this, &Self::urlsDroppedSlot);
    connect(mView, &View::resizeViewport, this, &Self::onResizeViewportEvent);
    // A reference may keep the controller alive for longer, and its deferred work needs the view.
    connect(mView, &QObject::destroyed, this, &Self::shutdownTimers);
}

// The model must not be null. The old connections are cut first; otherwise attaching the same
// model again would make each of its signals call its slot twice.
void VeskBrowserController::attachModel(VeskBrowserModel* inModel, Qt::ConnectionType inType)
{
    for (const QMetaObject::Connection& connection : mModelConnections)
        disconnect(connection);

    mModel = inModel;
    mIsPresetMode = inModel->isPresetMode();
    mModelConnections = {
        connect(inModel, &VeskBrowserModel::needsReload, this, &Self::modelUpdatedSlot, inType),
        connect(inModel, &VeskBrowserModel::needsRefresh, this, &Self::modelCacheChangedSlot, inType),
        connect(inModel, &VeskBrowserModel::itemImageReadySignal, this, &Self::itemUpdateAvailableSlot, inType),
    };
}

// Answers false and changes nothing for a null model, or in Photos mode. Otherwise the old state
// is cleared before the new model and top container are set.
bool VeskBrowserController::setModel(VeskBrowserModel* inModel, bool, const VXExploreKey& inTopContainer)
{
    if (!inModel || mMode == VKGVMode::Photos)
        return false;

    // The caller may have passed one of the keys that clearInfo() empties.
    const VXExploreKey topContainer = inTopContainer;
    clearInfo();
    attachModel(inModel, Qt::AutoConnection);
    mTopOpenContainer = topContainer;

    // The controller's address is part of the request, which tells its selection from that of
    // another controller. Without a factory the selection stays as it was, and the answer is still
    // true.
    if (const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef()))
        mSelection = VXRef<IVXSelection>::adopt(
            factory->getSelection({kVXSelectionTypeSingle, quintptr(this), selectionInstanceID()}));
    return true;
}

VeskGraphicsView* VeskBrowserController::view() const
{
    return mView;
}

void VeskBrowserController::replaceGraphicsScene()
{
    clearAllItems();
    hideMessage();

    // From here on mGraphicsScene is the new scene, while the local keeps the old one alive for as
    // long as the view still shows it.
    std::unique_ptr<QGraphicsScene> previous =
        std::exchange(mGraphicsScene, std::make_unique<VeskBrowserGraphicsScene>(*this));
    // With no scene before, there is nothing to swap in the view; makeViewCurrent() gives it the
    // new one.
    if (!previous)
        return;

    // The view may be showing another scene, which is then left in place.
    if (mView->scene() == previous.get()) {
        // Holds back the signals of the view itself, such as resizeViewport. Its scroll bars are
        // objects of their own and still report their changes.
        const QSignalBlocker blocker(mView);
        mView->setScene(mGraphicsScene.get());
        mView->pinContents();
    }
    // The old scene may be in the middle of delivering the click that led here.
    previous->setParent(this);
    // If the controller is destroyed before the event loop gets to this, the scene goes with it as
    // its child.
    previous.release()->deleteLater();
}

// The swap leaves the old scene in the local, which is declared before the lock and so destroyed
// after it. If that was the last reference, the scene is torn down with the lock already released,
// and readers don't wait for it.
void VeskBrowserController::setScene(VeskBrowserControllerScene* inScene)
{
    VXRef<VeskBrowserControllerScene> scene(inScene);
    const std::unique_lock lock(mSceneLock);
    mScene.swap(scene);
}

// Returns a reference of its own, so the caller's scene stays alive even if setScene() replaces it
// meanwhile. Two calls may give different scenes: code that needs a consistent picture should call
// once and keep the result.
VXRef<VeskBrowserControllerScene> VeskBrowserController::controllerScene() const
{
    const std::shared_lock lock(mSceneLock);
    return mScene;
}

// Without a scene, callers share one empty model instead of getting null, so that itemCount()
// needs no check.
std::shared_ptr<const VeskBrowserFlatModel> VeskBrowserController::flatModel() const
{
    static const auto sEmpty = std::make_shared<const VeskBrowserFlatModel>();
    const auto scene = controllerScene();
    return scene ? scene->flatModel() : sEmpty;
}

// Puts this controller's scene into the view, brings the grid up to date and restores the scroll
// position. It then sets the jump label from the path shown, if there is one.
bool VeskBrowserController::makeViewCurrent()
{
    QScrollBar* bar = scrollbar();
    // Read before the scene is set, since a new scene can change the bar's range and with it the
    // position.
    const int position = mSavedScrollPosition = bar->sliderPosition();

    if (mMode == VKGVMode::QuickView || mMode == VKGVMode::Presets)
        clearAllItems();
    // Must be asked before setScene(), after which the answer would be false.
    const bool takesOver = viewShowsAnotherScene();
    mView->setScene(mGraphicsScene.get());
    mView->pinContents();
    if (takesOver)
        computeGridExtents();
    // A strip counts its columns itself.
    if (isVerticalScroll() && mInfo.columns != mNumColumns)
        setNumColumns(mNumColumns);
    if (mMode == VKGVMode::Presets) {
        {
            // Keeps scrollBarMoved() from running for this jump to the start, as the grid is only
            // rebuilt below.
            const QSignalBlocker blocker(bar);
            bar->setValue(bar->minimum());
        }
        reinitGrid();
    }
    // Qt clamps the position to the bar's range: a saved 5000 ends at 3200 if that is now the
    // maximum.
    bar->setSliderPosition(position);
    refreshGeometry();

    const QString path = shownPath();
    if (mMode == VKGVMode::Presets)
        Q_EMIT setBackButtonStateSignal(!mDescendedContainers.isEmpty());
    // dirName() takes the last part of the path, so "/photos/Trips" gives "Trips". The root has no
    // such part, and topJumpLabel() turns the empty name into "Top Level".
    if (!path.isEmpty())
        resetJump({}, topJumpLabel(QDir(path).dirName(), path));
    return true;
}

// A view without any scene gives false, so makeViewCurrent() doesn't compute the grid extents on
// that account.
bool VeskBrowserController::viewShowsAnotherScene() const
{
    return mView->scene() && mView->scene() != scene();
}

// A preset model, or one that hides its paths, is shown by its ID string. Otherwise the path is
// that of the current container, or of the top one if no current container is set. Without a model
// or a key the result is empty.
QString VeskBrowserController::shownPath() const
{
    if (!mModel)
        return {};
    if (mIsPresetMode || mModel->isHidePathSet())
        return mModel->getIDString();
    const VXExploreKey& key = mContainerKey.isSet() ? mContainerKey : mTopOpenContainer;
    return key.isSet() ? mModel->getObjectPathByID(key).text() : QString();
}

// A localised label needs both the English name and the matching system location, so a folder
// called "Desktop" elsewhere keeps its name. The name is compared first because canonicalPath()
// has to go to the disk.
QString VeskBrowserController::topJumpLabel(const QString& inLabel, const QString& inFolder) const
{
    if (inLabel.isEmpty())
        return tr("Top Level");
    if (!isQVBMode())
        return inLabel;

    // These two folders have English names on disk, whatever the user's language.
    if (inLabel == "Desktop" && VXQtPathUtils::isDesktopPath(QDir(inFolder).canonicalPath()))
        return VXQtLocale::getLocalizedDirectoryLabel(QStandardPaths::DesktopLocation);
    if (inLabel == "Pictures" && VXQtPathUtils::isPicturesPath(QDir(inFolder).canonicalPath()))
        return VXQtLocale::getLocalizedDirectoryLabel(QStandardPaths::PicturesLocation);
    return inLabel;
}

void VeskBrowserController::activate()
{
    mActive = true;
    // Each activation counts from zero, whatever was left when the controller was last active.
    mBusyCount = 0;
}

void VeskBrowserController::deactivate()
{
    mActive = false;
}

// An unknown mode is ignored before anything is set, so the controller and the view don't come to
// differ in mode.
void VeskBrowserController::setMode(VKGVMode inMode)
{
    if (!isKnownMode(inMode))
        return;
    mMode = inMode;
    mView->setMode(inMode);
}

bool VeskBrowserController::isHorizontalScroll() const
{
    return mView->gridMode() == GridMode::HorizontalStrip;
}

// The bar along which the contents run: horizontal for a strip, vertical in the other grid modes.
QScrollBar* VeskBrowserController::scrollbar() const
{
    return isHorizontalScroll() ? mView->horizontalScrollBar() : mView->verticalScrollBar();
}

// False also for an invalid key or without a model, so createSceneHelper() then makes a file item
// for the key.
bool VeskBrowserController::isContainer(const VXExploreKey& inKey) const
{
    return inKey.isValid() && mModel && mModel->isContainer(inKey);
}

ExploreItemType VeskBrowserController::getTypeByID(const VXExploreKey& inKey) const
{
    return inKey.isValid() && mModel ? mModel->getTypeByID(inKey) : kExploreItemNone;
}

bool VeskBrowserController::isChecked(const VXExploreKey& inKey) const
{
    return mModel && mModel->isChecked(inKey);
}

// The cache functions below do nothing without a model; this one reports it as an error.
VXErrorStatus VeskBrowserController::updateModelMapPath(const VXQtPath& inOld, const VXQtPath& inNew)
{
    return mModel ? mModel->updateModelMapPath(inOld, inNew) : kVXErrorNotInitialized;
}

void VeskBrowserController::clearLocalResizedCache()
{
    if (mModel)
        mModel->clearLocalResizedImageCache();
}

void VeskBrowserController::clearThumbnailCache()
{
    if (mModel)
        mModel->clearThumbnailCache();
}

void VeskBrowserController::clearThumbnailProcessing()
{
    if (mModel)
        mModel->clearThumbnailProcessing();
}

int VeskBrowserController::itemCount() const
{
    return flatModel()->count();
}

bool VeskBrowserController::sceneEmpty() const
{
    const auto scene = controllerScene();
    return !scene || scene->empty();
}

// The local reference keeps the scene alive while the item is copied, even if another thread calls
// setScene() meanwhile.
VeskBrowserModelItem* VeskBrowserController::getItemCopy(const VXExploreKey& inKey) const
{
    const auto scene = controllerScene();
    return scene ? scene->getItemCopy(inKey) : nullptr;
}

// The output is written in both cases, and is null without a scene.
void VeskBrowserController::getSceneCopy(VeskBrowserControllerScene*& outScene) const
{
    const auto scene = controllerScene();
    outScene = scene ? scene->copy() : nullptr;
}

// Builds a separate scene from the keys, in their order, and leaves the controller's own scene
// alone. Files are always taken, containers only if mIncludeContainers is set. With three keys of
// which the second is a container, the scene gets two items when it isn't.
VXErrorStatus VeskBrowserController::createSceneHelper(const std::vector<VXExploreKey>& inKeys,
                                                       VeskBrowserControllerScene*& outScene)
{
    auto scene = makeRef<VeskBrowserControllerScene>();
    for (const VXExploreKey& key : inKeys) {
        VXRef<VeskBrowserModelItem> item;
        if (!isContainer(key)) {
            item = makeRef<VeskBrowserModelItemFile>();
            item->setExploreItemType(key.itemType());
        } else if (mSceneParams.mIncludeContainers) {
            item = makeRef<VeskBrowserModelItemFolder>();
        } else {
            continue;
        }
        item->setKey(key);
        scene->push_back(item.get());
    }
    // The caller takes over the reference. A pointer that outScene held before is overwritten
    // without being released.
    outScene = scene.detach();
    return kVXSuccess;
}

BrowserIconCode VeskBrowserController::iconCodeForState(BrowserIconCode inCode, bool) const
{
    return VeskBrowserIconTable::lightVariant(inCode);
}

bool VeskBrowserController::isLargeFont() const
{
    return VXQtSysInfo::systemUsingLargeFonts();
}

void VeskBrowserController::dump()
{
    if (mLogLevel < 1)
        return;

    // An unset key shows as "(Empty)". A set key shows its path, which stays blank if the key is
    // invalid or there is no model to ask.
    const auto describe = [this](const VXExploreKey& inKey) -> QString {
        const QString path = mModel && inKey.isValid() ? mModel->getObjectPathByID(inKey).text() : QString();
        return inKey.show() + ' ' + (inKey.isSet() ? path : QStringLiteral("(Empty)"));
    };
    qDebug() << "VKBC Page.mIsPresetMode        : " << mIsPresetMode;
    qDebug() << "VKBC Page.mContainerKey          : " << describe(mContainerKey);
    qDebug() << "VKBC Page.mTopOpenContainer      : " << describe(mTopOpenContainer);
    qDebug() << "VKBC Page.mDescendedContainers # : " << mDescendedContainers.size();
    for (const VXExploreKey& key : std::as_const(mDescendedContainers))
        qDebug() << "VKBC Page.mDescendedContainers   : " << describe(key);
    qDebug() << "VKBC Page.map_DescendedChildByParent # : " << map_DescendedChildByParent.size();
    for (const auto& [container, child] : map_DescendedChildByParent) {
        qDebug() << "VKBC Page.map_DescendedChildByParent : ";
        qDebug() << "\t" << describe(container);
        qDebug() << "\t" << describe(child);
    }
    if (mModel)
        mModel->dump();
}
