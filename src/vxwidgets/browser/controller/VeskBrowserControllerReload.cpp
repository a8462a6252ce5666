// Deferred work: the timers, the debounced refresh, and asking the model for its contents again.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/services/progress/VeskProgressMgr.h>

#include <QDir>
#include <QScrollBar>

namespace {

/// How long a stream of requests can put a refresh off, in milliseconds.
constexpr int kLongestRefreshWait = 4000;

} // namespace

// Scopes can nest, and the controller counts as busy until the outermost one ends. The scope keeps
// a reference to the count, so it must not outlive the controller.
VeskBrowserController::BusyScope::BusyScope(VeskBrowserController& ioController)
    : mCount(ioController.mBusyCount)
{
    ++mCount;
}

// If the count was reset to 0 while a scope was open, 0 - 1 is held at 0. At -1 the next scope
// would only bring it to 0, and the test for a busy controller would miss it.
VeskBrowserController::BusyScope::~BusyScope()
{
    // activate() may have reset the count in the meantime.
    mCount = std::max(mCount - 1, 0);
}

void VeskBrowserController::initTimers()
{
    using Self = VeskBrowserController;
    enum Kind { Once, Repeating };

    // Each timer is a child of the controller and reports to it. The returned VeskBrowserTimer is
    // the handle the other methods use.
    const auto make = [this](const char* inName, Kind inKind, int inInterval, auto inSlot,
                             Qt::ConnectionType inType = Qt::AutoConnection) {
        auto* timer = new QTimer(this);
        timer->setObjectName(inName);
        timer->setSingleShot(inKind == Once);
        timer->setInterval(inInterval);
        connect(timer, &QTimer::timeout, this, inSlot, inType);
        return VeskBrowserTimer(timer);
    };
    // Those without an interval get one whenever they are started.
    mClickTimer = make("mClickTimer", Once, 0, &Self::clickTimerSlot);
    // Takes the interval from the member, so a value given to setUpdateTimer() before the timers
    // exist is not lost.
    mModelUpdateTimer = make("mModelUpdateTimer", Once, mModelUpdateInterval, &Self::doModelUpdates);
    mTooltipTimer = make("mTooltipTimer", Once, 0, &Self::showItemTooltip);
    mSearchTimer = make("mSearchTimer", Once, 500, &Self::performSearch);
    mRecentScrollingTimer = make("mRecentScrollingTimer", Once, 0, &Self::recentScrollingDoneSlot);
    // Queued, so the slot runs from the event loop and not inside the timer's own signal.
    mItemUpdateTimer = make("mItemUpdateTimer", Repeating, 100, &Self::notifyItemsOfUpdate, Qt::QueuedConnection);
    mScrollTimer = make("mScrollTimer", Repeating, 100, &Self::updateEdgeScrolling);
    mPostScrollingTimer = make("mPostScrollingTimer", Once, 1000, &Self::postScrollingSlot);
    mResizeTimer = make("mResizeTimer", Once, 0, &Self::onResizeFinished);
    mHoverItemTimer = make("mHoverItemTimer", Once, 250, &Self::onHoverItemTimerSlot);
}

// stopAllTimers() and shutdownTimers() both go by this list, so a new timer must be added here or
// neither will reach it.
std::vector<VeskBrowserTimer> VeskBrowserController::timersExceptResize() const
{
    return {mClickTimer,      mModelUpdateTimer, mTooltipTimer,       mSearchTimer,   mRecentScrollingTimer,
            mItemUpdateTimer, mScrollTimer,      mPostScrollingTimer, mHoverItemTimer};
}

void VeskBrowserController::stopAllTimers()
{
    // A pending resize is left to finish, or the cells would keep the wrong size.
    mRefreshGridTimer.stop();
    for (VeskBrowserTimer timer : timersExceptResize())
        timer.stop();
    // Nothing else would end the scrolling now, and cells would put their work off for good.
    mUserScrolling = false;
}

void VeskBrowserController::shutdownTimers()
{
    // Set first, so that refresh requests arriving from here on are turned away before they can
    // start a timer.
    mShuttingDown = true;
    mRefreshGridTimer.stop();
    for (const VeskBrowserTimer& timer : timersExceptResize())
        delete timer.get();
    // The list above leaves this one out, so it needs its own delete.
    delete mResizeTimer.get();
}

void VeskBrowserController::setUpdateTimer(int inInterval)
{
    mModelUpdateInterval = inInterval;
    if (QTimer* timer = mModelUpdateTimer.get())
        timer->setInterval(inInterval);
}

void VeskBrowserController::scheduleRefreshGrid(int inDelay)
{
    if (!mShuttingDown)
        Q_EMIT scheduleRefreshGridSignal(inDelay);
}

// Each request starts the delay again, so a burst ends in one refresh. mRefreshAge runs from the
// first request since the last refresh and limits the wait: with requests every 100 ms and a delay
// of 200 ms the timer never fires, but the first request after 4000 ms refreshes at once.
void VeskBrowserController::onScheduleRefreshGrid(int inDelay)
{
    if (mShuttingDown)
        return;
    if (!mRefreshAge.isValid())
        mRefreshAge.start();
    if (mRefreshAge.hasExpired(kLongestRefreshWait))
        onRefreshGridTimer();
    else
        mRefreshGridTimer.start(inDelay);
}

void VeskBrowserController::onRefreshGridTimer()
{
    if (mShuttingDown)
        return;

    // Created unlocked and then only tried, so the thread never blocks here. Once taken, the lock
    // is held until the search has returned.
    std::unique_lock lock(mRefreshMutex, std::defer_lock);
    if (VeskProgressMgr::sharedInstance()->progressRunning() || !lock.try_lock()) {
        // Tries again later. mRefreshAge is left running, so the time spent waiting still counts
        // towards the limit.
        mRefreshGridTimer.start();
        return;
    }
    // The next request starts a new measurement.
    mRefreshAge.invalidate();
    performSearch();
}

// Changes normally gather until the timer fires. In preset mode, or when mBypassUpdateTimer is
// set, the update runs at once; the bypass holds for one change only.
void VeskBrowserController::modelUpdatedSlot()
{
    mModelChangePending = true;
    if (!mBypassUpdateTimer && !mIsPresetMode) {
        // A running timer is left alone, so a steady stream of changes cannot push the update back
        // for ever.
        mModelUpdateTimer.startUnlessActive();
        return;
    }
    updateForModelChanges();
    mBypassUpdateTimer = false;
}

void VeskBrowserController::doModelUpdates()
{
    // A reload that had to wait goes through the subclass again, which knows what container it is about.
    if (std::exchange(mReloadPutOff, false))
        updateForModelChanges();
    else if (mModelChangePending)
        updateForModelChangesImpl({});
}

void VeskBrowserController::scheduleReinitGrid()
{
    Q_EMIT updateForModelChangesSignal();
}

void VeskBrowserController::updateForModelChangesSlot()
{
    updateForModelChanges();
}

VXErrorStatus VeskBrowserController::updateForModelChanges()
{
    return updateForModelChangesImpl({});
}

// Makes a new scene for the key and puts it in place. If the model cannot make one, the present
// scene stays.
VXErrorStatus VeskBrowserController::updateForModelChangesImpl(const VXExploreKey& inKey)
{
    if (!mView)
        return kVXErrorNotInitialized;
    // Success here means that the reload was noted, not done. The timer leads to doModelUpdates(),
    // which sees mReloadPutOff and tries again; if the controller is still busy, the same round
    // repeats.
    if (mBusyCount > 0) {
        // The scene that is being made may already have missed this change.
        mReloadPutOff = true;
        mModelUpdateTimer.startUnlessActive();
        return kVXSuccess;
    }

    const BusyScope busy(*this);
    // Read before the new scene is set and the grid laid out, since either can move the scroll
    // bar.
    mSavedScrollPosition = scrollbar()->sliderPosition();
    VXRef<VeskBrowserControllerScene> created;
    QString message;
    if (const VXErrorStatus status = createScene(inKey, *created.out(), message); status != kVXSuccess)
        return status;

    showModelMessage(message);
    // With a message from the model, the view gets only the text; scene and layout stay as they
    // are.
    if (message.isEmpty()) {
        setScene(created.get());
        computeRowCols();
        updateGrid(false);
    }
    return kVXSuccess;
}

VXErrorStatus VeskBrowserController::createScene(const VXExploreKey& inKey, VeskBrowserControllerScene*& outScene,
                                                 QString& outMessage)
{
    if (!mModel)
        return kVXErrorNotInitialized;
    return logIfError(mModel->createScene(this, inKey, mSceneParams, outScene, outMessage, true));
}

void VeskBrowserController::showModelMessage(const QString& inMessage)
{
    mView->setMessage(inMessage);
    mView->viewport()->update();
}

// A null model means the key is opened in the present one. Passing the model already in use only
// clears the selection and scrolls to the top.
VXErrorStatus VeskBrowserController::reinitialize(const VXExploreKey& inKey, VeskBrowserModel* inModel)
{
    // The caller may have passed one of the controller's own keys, or that of a cell.
    const VXExploreKey key = inKey;
    mView->verticalScrollBar()->setValue(0);
    mView->horizontalScrollBar()->setValue(0);
    clearSelectedBrowseItems(false);

    if (!inModel)
        return reopenInPresentModel(key);
    if (inModel == mModel || !setModel(inModel, true, {}))
        return kVXSuccess;
    return openInNewModel(key);
}

VXErrorStatus VeskBrowserController::reopenInPresentModel(const VXExploreKey& inKey)
{
    if (!mModel)
        return kVXErrorNotInitialized;

    const VXExploreKey previous = std::exchange(mContainerKey, inKey);
    // Only the last part of the path is shown: "/photos/2024" gives "2024". A file system root has
    // no such part and falls back to "Top Level", which resetJump() translates.
    const QString folder = QDir(mModel->getIDString()).dirName();
    resetJump(inKey, folder.isEmpty() ? QStringLiteral("Top Level") : folder);

    VXRef<VeskBrowserControllerScene> created;
    QString message;
    if (const VXErrorStatus status = createScene({}, *created.out(), message); status != kVXSuccess) {
        // Drops must keep going to the folder that is still shown.
        mContainerKey = previous;
        return status;
    }
    showModelMessage(message);
    if (message.isEmpty()) {
        setScene(created.get());
        layOutFromTop();
    }
    return kVXSuccess;
}

VXErrorStatus VeskBrowserController::openInNewModel(const VXExploreKey& inKey)
{
    const BusyScope busy(*this);
    mContainerKey = inKey;
    VXRef<VeskBrowserControllerScene> created;
    QString unusedMessage;
    if (const VXErrorStatus status = createScene(inKey, *created.out(), unusedMessage); status != kVXSuccess)
        return status;

    // Removes any message still showing from the model before.
    showModelMessage({});
    const QString folder = mModel->getIDString();
    // With a key set, the label comes from the item; otherwise it comes from the last part of the
    // model's folder.
    resetJump(inKey, topJumpLabel(inKey.isSet() ? getItemLabelByKey(inKey) : QDir(folder).dirName(), folder));
    setScene(created.get());
    layOutFromTop();
    return kVXSuccess;
}

// The order matters: the scroll bar is reset after the rows and columns are known, and the grid is
// updated last, for the top position.
void VeskBrowserController::layOutFromTop()
{
    computeRowCols();
    resetScrollBarValue();
    updateGrid(false);
}

// Makes the scene again for the current container. Unlike layOutFromTop(), it does not reset the
// scroll bar.
void VeskBrowserController::reinitGrid()
{
    const BusyScope busy(*this);
    updateGV2(mContainerKey);
    updateGrid(false);
}

void VeskBrowserController::updateGV2(const VXExploreKey& inKey)
{
    if (!mModel || (mMode == VKGVMode::Photos && !inKey.isValid()))
        return;

    // The root key counts as the top only in preset mode or with a hidden path; elsewhere it is
    // opened like any other key.
    const bool isTop = !inKey.isSet() || ((mIsPresetMode || mModel->isHidePathSet()) && inKey == mModel->rootKey());
    // At the top of the preset grid the container opened there is shown, as in browserBackSlot().
    const VXExploreKey key =
        isTop && mMode == VKGVMode::Presets && mTopOpenContainer.isSet() ? mTopOpenContainer : inKey;

    VXRef<VeskBrowserControllerScene> created;
    QString message;
    // A failure that comes with a message is still shown: the text appears and the scene is set to
    // null, so no old cells stay behind it. A failure without one leaves the view unchanged.
    if (createScene(key, *created.out(), message) == kVXSuccess || !message.isEmpty()) {
        showModelMessage(message);
        setScene(message.isEmpty() ? created.get() : nullptr);
    }
    computeRowCols();
}
