// Which container the grid shows: opening one, going back, the path for a breadcrumb bar, and the text search.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>

#include <QTimer>

namespace {

constexpr int kTrackContainerDelay = 300;
// A single character is ignored, neither starting a search nor ending one; two characters start
// the timer.
constexpr int kMinSearchLength = 2;

} // namespace

// Makes the key the current container, extends the breadcrumb path, then loads the scene and lays
// it out from the top. On failure it returns before the message and the layout are touched.
VXErrorStatus VeskBrowserController::openContainer(const VeskBrowserOpenParams_t& inParams)
{
    if (!mModel)
        return logIfError(kVXErrorNotInitialized);

    const VXExploreKey key = inParams.key;
    // While this scope lives, updateForModelChangesImpl() only notes a reload, so a model change
    // cannot swap the scene in the middle of the opening.
    const BusyScope busy(*this);
    mModel->clearWaitingQueue(true);
    // Remembers which child was entered from the container still shown, so this must come before
    // mContainerKey is exchanged below.
    if (mMode != VKGVMode::Plain && mContainerKey.isSet())
        map_DescendedChildByParent[mContainerKey] = key;
    clearSelectedBrowseItems(false);

    const VXExploreKey previous = std::exchange(mContainerKey, key);
    if (isQVBMode())
        addJumpsToKey(key);
    else
        addJumpItem(key, getItemLabelByKey(key));

    QString message;
    if (const VXErrorStatus status = loadContainer(key, previous, &message); status != kVXSuccess)
        return status;

    if (isQVBMode()) {
        // The key is read when the shot fires. If A is opened and B follows 100 ms later, both
        // shots announce B.
        mQuickViewTrackKey = key;
        QTimer::singleShot(kTrackContainerDelay, this, &VeskBrowserController::updatePresetBrowserContainer);
    }
    showModelMessage(message);
    layOutFromTop();
    return kVXSuccess;
}

// The caller sets mContainerKey first and passes the old value as inPrevious, which is put back if
// no scene can be made. The old scene then stays, and key and view still agree. outMessage may be
// null, and is filled on failure too.
VXErrorStatus VeskBrowserController::loadContainer(const VXExploreKey& inKey, const VXExploreKey& inPrevious,
                                                   QString* outMessage)
{
    VXRef<VeskBrowserControllerScene> created;
    QString message;
    const VXErrorStatus status = createScene(inKey, *created.out(), message);
    if (status == kVXSuccess)
        setScene(created.get());
    else
        mContainerKey = inPrevious;
    if (outMessage)
        *outMessage = message;
    return status;
}

void VeskBrowserController::backSlot(const VXExploreKey& inKey)
{
    const BusyScope busy(*this);
    const VXExploreKey previous = mContainerKey;
    mContainerKey = inKey;
    loadContainer(inKey, previous);
    computeRowCols();
    updateGrid(false);
}

void VeskBrowserController::browserBackSlot(const VXExploreKey& inKey)
{
    const BusyScope busy(*this);
    // In the preset grid an unset key stands for the top. The scene is then made for
    // mTopOpenContainer, while mContainerKey stays unset.
    const VXExploreKey toShow = !inKey.isSet() && mMode == VKGVMode::Presets ? mTopOpenContainer : inKey;
    const VXExploreKey previous = mContainerKey;
    mContainerKey = inKey;
    loadContainer(toShow, previous);
    showModelMessage({});
    clearSelectedBrowseItems(false);
    computeRowCols();
    updateGrid(false);
}

// Takes the next target off the end of mDescendedContainers and hands it to browserBackSlot().
void VeskBrowserController::browserBackClick()
{
    if (mDescendedContainers.isEmpty() || !mModel) {
        Q_EMIT setBackButtonStateSignal(false);
        return;
    }

    VXExploreKey target = mDescendedContainers.takeLast();
    // The last entry can be the container already shown, and going there would do nothing. With A,
    // B, C stored and C shown, C is dropped and B becomes the target, leaving A. If C was the only
    // entry, the root is the target.
    if (target == mContainerKey)
        target = mDescendedContainers.isEmpty() ? mModel->rootKey() : mDescendedContainers.takeLast();

    // This step uses up the trail, so the back button goes off. mTopOpenContainer is set before
    // browserBackSlot() runs, because that may read it.
    if (mDescendedContainers.isEmpty()) {
        if (mIsPresetMode || mModel->isHidePathSet())
            target = mModel->rootKey();
        if (target.isSet())
            mTopOpenContainer = target;
        Q_EMIT setBackButtonStateSignal(false);
    }
    browserBackSlot(target);
}

void VeskBrowserController::handleOpenAction()
{
    const VXExploreKey key = lastSelectedKey();
    if (isContainer(key))
        Q_EMIT folderOpenedSignal(key);
    else
        activateBrowserItem(key);
}

void VeskBrowserController::updatePresetBrowserContainer()
{
    // The mode is tested again because it can change during the delay.
    if (isQVBMode())
        Q_EMIT presetBrowserTrackContainer(mQuickViewTrackKey);
}

void VeskBrowserController::clearInfo()
{
    mInfo.rows = mNumRows;
    mInfo.columns = mNumColumns;
    mSavedScrollPosition = 0;
    mContainerKey.clear();
    mTopOpenContainer.clear();
    // With both flags down, a model update timer that still fires finds nothing to do in
    // doModelUpdates().
    mModelChangePending = mReloadPutOff = false;
    replaceGraphicsScene();
}

void VeskBrowserController::addJumpItem(const VXExploreKey& inKey, const QString& inLabel)
{
    Q_EMIT addJumpItemSignal(false, inKey, inLabel);
}

// Builds the path from the key upwards and announces it from the top down: for C inside B inside A
// the list grows from C to B, C to A, B, C. Without a model only the key itself is announced.
void VeskBrowserController::addJumpsToKey(const VXExploreKey& inKey)
{
    QList<VXExploreKey> path{inKey};
    while (mModel) {
        const VXExploreKey ancestor = mModel->parent(path.first());
        // A model over files edited by hand can name a loop of parents, and the path ends where it comes back.
        if (!ancestor.isSet() || path.contains(ancestor))
            break;
        path.prepend(ancestor);
    }
    for (const VXExploreKey& key : std::as_const(path))
        addJumpItem(key, getItemLabelByKey(key));
}

void VeskBrowserController::replaceLastJumpItem(const VXExploreKey& inKey, const QString& inLabel)
{
    Q_EMIT replaceLastJumpItemSignal(inKey, inLabel);
}

// The fixed English names are swapped for translated ones. All but "Top Level" are translated only
// in preset mode, so an ordinary folder called "Filters" keeps its own name.
void VeskBrowserController::resetJump(const VXExploreKey& inKey, const QString& inTopLevelStr)
{
    QString label = inTopLevelStr;
    if (label == u"Top Level")
        label = tr("Top Level");
    else if (mIsPresetMode && label == u"Filters")
        label = tr("Filters");
    else if (mIsPresetMode && label == u"Presets")
        label = tr("Presets");
    else if (mIsPresetMode && label == u"Favorites")
        label = tr("Favorites");
    Q_EMIT addJumpItemSignal(true, inKey, label);
}

// Each longer text starts the timer again, so quick typing leads to one search for the last text.
void VeskBrowserController::searchFor(const QString& inText)
{
    if (inText.size() >= kMinSearchLength) {
        mSearchText = inText;
        mSearchTimer.start();
    } else if (inText.isEmpty() && !mSearchText.isEmpty()) {
        // Clearing the text takes effect at once. The waiting search is stopped first, or it would
        // run a second time. An empty text after an empty one does nothing.
        mSearchTimer.stop();
        mSearchText.clear();
        mView->setShowNoSearchResultMessage(false);
        performSearch();
        mView->viewport()->update();
    }
}

VXErrorStatus VeskBrowserController::performSearch()
{
    return kVXErrorNotSupported;
}
