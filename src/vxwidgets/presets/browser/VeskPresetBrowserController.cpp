/*
 * Drives a grid of presets and their categories: clicks, keys and the store's messages come in,
 * and changes of selection, container and scene go out, along with signals to the host. Clicks and
 * keys open a category through pushHistory, which records the way back and moves mContainerKey;
 * the grid is refreshed only after that. Rebuilds, scrolling and the filtering of messages all
 * read mContainerKey. A batch of messages is reduced to a few reactions, and preset reloads pass
 * through a queued signal to onReloadPreset. A layout pass that places cells checks which adapter
 * to follow and then orders thumbnails for the visible keys.
 */
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserControllerListener_p.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaType>
#include <QPalette>
#include <QScrollBar>

namespace {

// A category reacts sooner than a preset: singleClickedItemPosSlot starts mClickTimer with 400 for
// the one and 500 for the other.
constexpr int kCategoryClickDelay = 400;
constexpr int kPresetClickDelay = 500;

// The static local makes the registration run once, however many controllers are constructed.
void registerUuidType()
{
    // Queued connections carry the uuid under its own name.
    static const int kRegistered = qRegisterMetaType<VXNDServiceUUID>("VXNDServiceUUID");
    Q_UNUSED(kRegistered)
}

} // namespace

// The order matters in places: the metatype is registered before the queued connections, and the
// listener exists before the store is given it. The selection is obtained with this object's
// address and the model's ID, so two grids over one model still get separate selections.
VeskPresetBrowserController::VeskPresetBrowserController(int inNumColumns, VeskGraphicsView* inView,
                                                         VeskBrowserModel* inModel, bool inCreateFadeSlider,
                                                         QObject* inParent)
    : VeskBrowserController(VKGVMode::Presets, inNumColumns, inView, inModel, inParent)
{
    // Qt copies the arguments of a queued signal by their metatype, so the type must be known
    // before reloadPreset is first delivered.
    registerUuidType();
    mCellSpacing = 0;

    // Each preset browser selects on its own: a preset chosen here must not change what another grid shows selected.
    if (const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef()))
        mSelection = VXRef<IVXSelection>::adopt(
            factory->getSelection({kVXSelectionTypeSingle, quintptr(this), selectionInstanceID()}));

    mListener = VXRef<Listener>::adopt(new Listener(this));
    mPresetService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    if (mPresetService)
        mPresetService->addListener(mListener.get());
    mPreviewService = VXPreviewSvc::instance();

    // Queued, so that a reload asked for within message() runs only after the whole batch has been
    // dealt with, on the thread this controller lives in.
    connect(this, &VeskPresetBrowserController::reloadPreset, this, &VeskPresetBrowserController::onReloadPreset,
            Qt::QueuedConnection);
    connect(this, &VeskPresetBrowserController::startingLoadingThumbsSignal, this,
            &VeskPresetBrowserController::onStartingLoadingThumbs, Qt::QueuedConnection);
    if (inView)
        connect(inView, &VeskGraphicsView::showViewport, this, &VeskPresetBrowserController::onShow);
    // Called here for the model given at construction; updatePositions calls it again, because the
    // model can be replaced later.
    followAdapter();

    if (inCreateFadeSlider) {
        // When the parent is not a widget the cast yields null and the slider has no owner, so the
        // destructor deletes it itself.
        mFadeSlider = new VeskHSliderEditWidget(qobject_cast<QWidget*>(inParent));
        mFadeSlider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mFadeSlider->setFixedHeight(40);
        mFadeSlider->lineEdit()->setReadOnly(true);
        mFadeSlider->lineEdit()->hide();
        mFadeSlider->setLabelText(tr("Fade"));
        // The slider lies on its tile's picture, darkened, in either theme.
        QPalette onPicture = mFadeSlider->palette();
        onPicture.setColor(QPalette::WindowText, Qt::white);
        onPicture.setColor(QPalette::Highlight, Qt::white);
        mFadeSlider->setPalette(onPicture);
        mFadeSlider->hide();
        connect(mFadeSlider, &VeskHSliderEditWidgetBase::valueChanging, this,
                &VeskPresetBrowserController::onMasterOpacityChanging);
        connect(mFadeSlider, &VeskHSliderEditWidgetBase::valueChanged, this,
                &VeskPresetBrowserController::onMasterOpacityChanged);
    }

    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createPresetBrowserDefaultTheme());
    // The base version is called by name and the cache is cleared separately below, so here the
    // clearing does not depend on the theme being non-null, as it does in setCellStyle.
    VeskBrowserController::setCellStyle(style.get());
    if (VXNDModelAdapter* presets = adapter())
        presets->clearLocalResizedImageCache();
}

// The store is told to drop the listener before the listener is told to forget this controller.
// The other way round, a message could still reach a listener that has nowhere to pass it.
VeskPresetBrowserController::~VeskPresetBrowserController()
{
    mSearchResults.reset();
    mPreviewService.reset();
    // On return the store delivers to the listener no more, so the pointer can go.
    if (mPresetService)
        mPresetService->removeListener(mListener.get());
    mPresetService.reset();
    // The listener is reference-counted and may outlive this object if something else still holds
    // it, so its pointer back is cleared before the reference here is given up.
    mListener->forgetController();
    mListener.reset();
    // The slider may already be gone with its parent widget; the QPointer is then null and nothing
    // is deleted twice.
    if (mFadeSlider) {
        // Cut off first, so that nothing the slider emits while it is being destroyed can call
        // into a half-destroyed controller.
        mFadeSlider->disconnect(this);
        delete mFadeSlider.data();
    }
}

// Null both without a model and for a model of another class. Callers test the result each time
// instead of keeping it, since the model can change.
VXNDModelAdapter* VeskPresetBrowserController::adapter() const
{
    return qobject_cast<VXNDModelAdapter*>(model());
}

// Moves the photoThumbnailLoaded connection to the current adapter. It can be called on every
// layout pass: with the same adapter it returns at once, whereas connecting again would make one
// loaded photo start the thumbnails several times over.
void VeskPresetBrowserController::followAdapter()
{
    VXNDModelAdapter* presets = adapter();
    if (presets == mFollowedAdapter)
        return;
    // An adapter that was destroyed has already cleared the QPointer, and Qt has dropped its
    // connections, so only a living one needs disconnecting.
    if (mFollowedAdapter)
        disconnect(mFollowedAdapter, &VXNDModelAdapter::photoThumbnailLoaded, this,
                   &VeskPresetBrowserController::onStartingLoadingThumbs);
    mFollowedAdapter = presets;
    if (presets)
        connect(presets, &VXNDModelAdapter::photoThumbnailLoaded, this,
                &VeskPresetBrowserController::onStartingLoadingThumbs, Qt::QueuedConnection);
}

// The constructor uses this as part of the selection's identity; without a model the ID is 0.
int VeskPresetBrowserController::selectionInstanceID() const
{
    return model() ? model()->getID() : 0;
}

// ---- Overrides of the engine ---------------------------------------------------------------------------------------

void VeskPresetBrowserController::setCellStyle(VeskBrowserTheme* inTheme)
{
    // The base takes the theme first, and the adapter's resized images are dropped afterwards. A
    // null theme leaves those images in place.
    VeskBrowserController::setCellStyle(inTheme);
    if (VXNDModelAdapter* presets = adapter(); inTheme && presets)
        presets->clearLocalResizedImageCache();
}

void VeskPresetBrowserController::setDisplayProfile(const QString& inProfile)
{
    // A new profile clears the adapter's cache through clearCache, not just the resized images
    // that a change of theme drops.
    VeskBrowserController::setDisplayProfile(inProfile);
    if (VXNDModelAdapter* presets = adapter())
        presets->clearCache();
}

void VeskPresetBrowserController::activate()
{
    // The grid follows its model alone; the engine's activation is for photo grids.
    if (VeskBrowserModel* presets = model())
        presets->activate();
}

void VeskPresetBrowserController::deactivate()
{
    // The preview service's priority is given up before the engine deactivates the grid.
    removePreviewSvcCacheHints();
    VeskBrowserController::deactivate();
}

void VeskPresetBrowserController::finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem)
{
    if (!inCell || !inItem)
        return;
    inCell->finishInit(inItem, this);
    // The cell is the receiver, so Qt removes the connection when the cell is destroyed.
    connect(this, &VeskBrowserController::browseItemSelectionChanged, inCell, &BrowserItem::onSelectionChanged);
}

EVXSelectionState VeskPresetBrowserController::getSelectedStateByKey(const VXExploreKey& inKey) const
{
    // A list shows categories as headings that cannot look selected.
    const VeskBrowserTheme* style = getCellStyle();
    if (style && style->implementation() == VeskBrowserCellStyle::PresetList && isContainer(inKey))
        return kVXNotSelected;
    return VeskBrowserController::getSelectedStateByKey(inKey);
}

// Picks what to scroll to, in order: on a first layout the selected item; otherwise, if a
// selection is set, nothing, so the view does not jump; with no selection, the category last
// opened from this container. Having opened A from the root and gone back to the root, the map
// gives A for the root and A is scrolled to.
void VeskPresetBrowserController::ensureVisibleAfterReinit(bool inFirst, bool)
{
    const VXExploreKey selected = lastSelectedKey();
    if (inFirst && selected.isValid()) {
        ensureItemVisible(selected);
        return;
    }
    if (selected.isSet())
        return;
    // Coming back up, the category one came from is scrolled into view.
    const auto opened = map_DescendedChildByParent.find(mContainerKey);
    if (opened == map_DescendedChildByParent.end() || !model())
        return;
    const VXExploreKey child = opened->second;
    // The remembered child may have been moved or removed since it was recorded, so the model is
    // asked whether it still lies in this container and is still a category.
    if (model()->parent(child) == mContainerKey && isContainer(child))
        ensureItemVisible(child);
}

VXErrorStatus VeskPresetBrowserController::updateForModelChanges()
{
    // A rebuild asked for while a scene is being made waits for the model-update timer, which comes back here; only
    // a new scene tells that the grid was rebuilt.
    const VXRef<VeskBrowserControllerScene> shown = controllerScene();
    VXErrorStatus status = kVXSuccess;
    if (mSearchText.isEmpty()) {
        status = updateForModelChangesImpl(mContainerKey);
    } else {
        // A keystroke's search is the timer's, once the typing pauses; a rebuild in the meantime would search the
        // same text a second time.
        status = mSearchTimer.isActive() ? holdGridForSearch() : performSearch();
        // A cancelled pass is an expected outcome, so it is returned to the caller without being
        // logged.
        if (status != kVXErrorCancelled)
            logIfError(status);
    }
    // Comparing the scenes is reliable because shown holds a reference: the old scene cannot be
    // freed during the rebuild and its address reused for the new one.
    if (controllerScene() != shown)
        Q_EMIT gridRebuiltSignal();
    return status;
}

void VeskPresetBrowserController::updatePositions(bool inSnapToRow)
{
    // The slider lies on a tile, and the pass may move or remove that tile, so it is hidden before
    // anything else.
    hideFadeSlider();
    VXNDModelAdapter* presets = adapter();
    // The grid is emptied only when an adapter has no valid photo location, the photo was not
    // given by its parameters, and thumbnails are supported. A grid without thumbnails is
    // therefore laid out even when there is no photo.
    if (presets && !mPhotoFromParameters && !presets->locationValid() && mThumbsSupported) {
        clearAllItems();
        mEmptiedForNoPhoto = true;
        return;
    }
    mEmptiedForNoPhoto = false;
    VeskBrowserController::updatePositions(inSnapToRow);
    // A host may have handed the grid another model since the last pass.
    followAdapter();
    // Comes after the layout, since only then does visibleKeys() describe the cells now in view.
    startingLoadingThumbs(visibleKeys());
}

void VeskPresetBrowserController::reinitBrowser()
{
    // The flag stands only while this one layout pass runs; updatePositions is called directly and
    // has finished when it is cleared.
    mReinitialising = true;
    updatePositions(false);
    mReinitialising = false;
}

// Hands the caller a reference it must adopt or release, and null when there is no model. An
// invalid key means the top of the tree: an adapter's entries there are put in one flat scene,
// while any other model, or a valid key, goes through the model's own createScene.
VXErrorStatus VeskPresetBrowserController::createScene(const VXExploreKey& inKey, VeskBrowserControllerScene*& outScene,
                                                       QString& outMessage)
{
    outScene = nullptr;
    VeskBrowserModel* presets = model();
    if (!presets)
        return kVXErrorNotInitialized;
    VXNDModelAdapter* store = adapter();
    if (!inKey.isValid() && store) {
        // The top of the tree as one flat list of what the adapter holds there.
        auto scene = makeRef<VeskBrowserControllerScene>();
        for (const VXExploreKey& key : store->getNonContainerIDList()) {
            // Both branches are converted to the base reference type because the two item classes
            // give the conditional no common type of their own.
            const VXRef<VeskBrowserModelItem> item =
                isContainer(key) ? VXRef<VeskBrowserModelItem>(makeRef<VeskBrowserModelItemPresetCategory>())
                                 : VXRef<VeskBrowserModelItem>(makeRef<VeskBrowserModelItemPreset>());
            item->setKey(key);
            scene->push_back(item.get());
        }
        // detach gives up the local reference without releasing it, so the scene survives the end
        // of this block and belongs to the caller.
        outScene = scene.detach();
        return kVXSuccess;
    }
    const VXErrorStatus status = presets->createScene(this, inKey, outScene, outMessage, true);
    if (status != kVXErrorCancelled)
        logIfError(status);
    return status;
}

// ---- Categories ----------------------------------------------------------------------------------------------------

void VeskPresetBrowserController::pushHistory(const VXExploreKey& inKey)
{
    // The way back lists the containers from the top down to the one being opened. With an empty
    // list and the root shown, opening A gives root, A; opening B from there gives root, A, B. The
    // container shown is added first only when the list does not already end with it.
    if (mDescendedContainers.isEmpty()) {
        mTopOpenContainer = model() ? model()->rootKey() : VXExploreKey();
        mDescendedContainers.append(mTopOpenContainer);
    } else if (mDescendedContainers.last() != mContainerKey) {
        mDescendedContainers.append(mContainerKey);
    }
    // Opening the container that is shown adds no step that goes nowhere.
    if (mDescendedContainers.last() != inKey)
        mDescendedContainers.append(inKey);
    Q_EMIT setBackButtonStateSignal(true);
    // Read by ensureVisibleAfterReinit on the way up. Opening the container already shown leaves
    // the map alone, or it would be noted as its own child.
    if (mContainerKey != inKey)
        map_DescendedChildByParent[mContainerKey] = inKey;
    // Set last, because the steps above still need the container that was shown before.
    mContainerKey = inKey;
}

// Replaces the way back instead of extending it. Only an adapter can supply the list of items, so
// with another model the result is false. The method sets the state and scrolls, but does not ask
// for a rebuild of the grid itself; the scrolling happens even when the key was refused.
bool VeskPresetBrowserController::enterPresetCategory(const VXExploreKey& inKey)
{
    VeskBrowserModel* presets = model();
    if (!presets)
        return false;
    bool entered = false;
    std::vector<VXExploreKey> all;
    if (VXNDModelAdapter* store = adapter())
        store->getAllItemsList(all);
    if (inKey.isValid() && std::find(all.begin(), all.end(), inKey) != all.end()) {
        // Cleared first because populateBackButtonForPage only appends; otherwise the old path
        // would stay in front of the new one.
        mDescendedContainers.clear();
        if (presets->isPresetMode())
            mDescendedContainers.append(presets->rootKey());
        populateBackButtonForPage(inKey);
        mContainerKey = inKey;
        entered = true;
    }
    ensureVisibleAfterReinit(false, true);
    return entered;
}

// Walks from the key up through its parents, then records the chain in reverse. For C inside B
// inside A the chain is C, B, A, so A, B, C are appended, and the map gets A under the default
// key, B under A and C under B.
void VeskPresetBrowserController::populateBackButtonForPage(const VXExploreKey& inKey)
{
    if (!inKey.isValid() || !model())
        return;
    std::vector<VXExploreKey> chain{inKey};
    for (VXExploreKey up = model()->parent(inKey); up.isValid(); up = model()->parent(up)) {
        // A broken store must not keep the walk going for ever.
        if (std::find(chain.begin(), chain.end(), up) != chain.end())
            break;
        chain.push_back(up);
    }
    VXExploreKey previous;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        mDescendedContainers.append(*it);
        map_DescendedChildByParent[previous] = *it;
        previous = *it;
    }
}

void VeskPresetBrowserController::openCategory(const VXExploreKey& inKey)
{
    // Kept because the category becomes the container for the time of the selection, and
    // pushHistory later needs the one that was really shown.
    const VXExploreKey shown = mContainerKey;
    const bool category = isContainer(inKey);
    if (category)
        setContainerKey(inKey);
    clearSelectedBrowseItems(false);
    setBrowserItemSelectedForModelNoEmit(inKey, kVXMostSelected);
    // The click opens the category and records the way back from the container shown until now. Were the category
    // already the container, it would be recorded as its own way back, and the first step back would stay on it.
    if (category && lastSelectedKey() == inKey)
        setContainerKey(shown);
    // Called directly instead of waiting for the timer, so the selected key is handled before this
    // method returns.
    clickTimerSlot();
}

void VeskPresetBrowserController::setBrowserItemSelectedForModelNoEmit(const VXExploreKey& inKey,
                                                                       EVXSelectionState inState)
{
    if (!inKey.isValid())
        return;
    IVXSelection* selection = getSelection(inKey);
    if (!selection)
        return;
    // Only a change between selected and not selected is passed on. A key already selected in
    // another state is not raised to inState.
    const bool selected = selection->selectedState(inKey) != kVXNotSelected;
    if (inState != kVXNotSelected && !selected)
        selection->select(inKey, inState, reinterpret_cast<size_t>(this), true);
    else if (inState == kVXNotSelected && selected)
        selection->deselect(inKey, reinterpret_cast<size_t>(this));
}

std::vector<VXExploreKey> VeskPresetBrowserController::getSortedTopLevelContainersList()
{
    std::vector<VXExploreKey> keys;
    VeskBrowserModel* presets = model();
    if (!presets)
        return keys;
    // The adapter keeps its own sorted list, so no scene has to be built for it.
    if (VXNDModelAdapter* store = adapter())
        return store->getSortedContainersList();
    // Another model lists its top level through its scene, in its own order.
    VeskBrowserControllerScene* made = nullptr;
    QString message;
    const VXErrorStatus status = presets->createScene(this, VXExploreKey(), made, message, false);
    // Adopted before the status is tested, so that a scene handed out along with a failure is
    // released too.
    const auto scene = VXRef<VeskBrowserControllerScene>::adopt(made);
    if (status != kVXSuccess || !scene)
        return keys;
    // These are plain pointers to the scene's items; the keys are copied out while the scene is
    // still held.
    std::vector<VeskBrowserModelItem*> items;
    scene->getFlatModel(items, true);
    for (VeskBrowserModelItem* item : items)
        if (item->isContainer())
            keys.push_back(item->key());
    return keys;
}

// ---- Mouse and keys ------------------------------------------------------------------------------------------------

void VeskPresetBrowserController::singleClickedItemPosSlot(QPoint inViewPosn)
{
    BrowserItem* cell = getItemAtPosition(inViewPosn);
    // Empty space, and parts of a cell that refuse the click, do nothing here. The cell is asked
    // in scene coordinates, hence the mapping from the view's position.
    if (!cell || cell->ignoreMouseClick(view()->mapToScene(inViewPosn).toPoint()))
        return;
    mModelUpdateTimer.postpone();
    // Copied before the engine's handler runs, so that the delay below does not depend on the cell
    // still being there afterwards.
    const VXExploreKey key = cell->getCacheKey();
    VeskBrowserController::singleClickedItemPosSlot(inViewPosn);
    // Started after the engine's handler so that this delay is the one in force. The wait leaves
    // room for a second click before clickTimerSlot reads mDoubleClicked.
    mClickTimer.start(isContainer(key) ? kCategoryClickDelay : kPresetClickDelay);
}

// Acts on the last selected key, not on the click position. A category is opened by a single or a
// double click alike; a preset is activated by a single click, and opened or previewed by a double
// one.
void VeskPresetBrowserController::clickTimerSlot()
{
    const VXExploreKey key = lastSelectedKey();
    if (!key.isValid())
        return;

    if (isContainer(key)) {
        // Only a single click takes the grid back to the start of its scroll range; a double click
        // opens the category without this reset.
        if (!mDoubleClicked)
            resetScrollBarValue();
        mDoubleClicked = false;
        mClickTimer.stop();
        // Must precede the refresh below: it still needs the old container for the way back, and
        // it sets the new one.
        pushHistory(key);
        if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) {
            clearSelectedBrowseItems(false);
            return;
        }
        updateGV2(key);
        updateGrid(false);
        Q_EMIT activateContainerSignal(key);
        return;
    }

    if (mDoubleClicked) {
        // A double click acts on the whole current selection: with three presets listed, one
        // signal carries all three, and with one, the preview signal carries the key.
        const std::vector<VXExploreKey> presets = getCurrentItemList();
        if (presets.size() > 1)
            Q_EMIT openMultipleSelectedSignal(presets);
        else
            Q_EMIT doubleClickPreviewSignal(key);
        mDoubleClicked = false;
        mClickTimer.stop();
        return;
    }
    Q_EMIT activateItemSignal(key);
}

void VeskPresetBrowserController::keyPressed(QKeyEvent* inEvent)
{
    // Puts off a pending model update, so that the grid is less likely to be rebuilt in the middle
    // of a run of key presses.
    mModelUpdateTimer.postpone();
    const VXExploreKey key = lastSelectedKey();
    const bool control = inEvent->modifiers() & Qt::ControlModifier;
    switch (inEvent->key()) {
    case Qt::Key_Return:
    // Enter opens a category. On a preset it does nothing here and is not passed to the engine,
    // but KeyPressed still goes out below.
    case Qt::Key_Enter:
        if (key.isValid() && isContainer(key))
            onKeyOpenContainer();
        break;
    case Qt::Key_Up:
        // Going back is left to whoever receives viewBackSignal; the container is not changed
        // here.
        if (control)
            Q_EMIT viewBackSignal();
        else
            VeskBrowserController::keyPressed(inEvent);
        break;
    case Qt::Key_Down:
        if (control && key.isValid() && isContainer(key))
            onKeyOpenContainer();
        else
            VeskBrowserController::keyPressed(inEvent);
        break;
    default:
        VeskBrowserController::keyPressed(inEvent);
        break;
    }
    // The event is passed by pointer and belongs to the caller, so a receiver has to use it during
    // the call and not through a queued connection.
    Q_EMIT KeyPressed(inEvent);
}

void VeskPresetBrowserController::keyReleased(QKeyEvent* inEvent)
{
    Q_EMIT KeyReleased(inEvent);
}

// The keyboard's way into a category. Unlike a click it clears the selection, leaves the scroll
// bar alone and sends no activateContainerSignal.
void VeskPresetBrowserController::onKeyOpenContainer()
{
    const VXExploreKey key = lastSelectedKey();
    if (!key.isValid() || !isContainer(key))
        return;
    pushHistory(key);
    updateGV2(key);
    clearSelectedBrowseItems(false);
    updateGrid(false);
}

void VeskPresetBrowserController::handleDownArrowKeyDown()
{
    const VXExploreKey anchor = lastSelectedKey();
    if (isOnLastRow(anchor))
        return;
    // A wide item needs a smaller step to reach the next row. With 3 columns, an item spanning 1
    // moves 3 places on, and one spanning all 3 moves 3 - 2 = 1.
    int step = getNumColumns();
    if (const int span = getColumnSpanForItem(anchor); span > 1)
        step -= span - 1;
    const std::vector<VXExploreKey> next = nextSelectableItemKeys(anchor, step);
    if (next.empty())
        return;
    // Takes the key that is step places on, or the last one if fewer remain: step 3 picks index 2
    // out of five keys, but index 1 out of two. The step is raised to at least 1, and the list is
    // known not to be empty, so the index cannot wrap below zero.
    const VXExploreKey target = next[std::min<size_t>(next.size(), size_t(std::max(step, 1))) - 1];
    if (!target.isValid())
        return;
    setSelectionChanges(findSelectFromSelection({target, kVXMostSelected}), true);
    // Read back from the selection instead of using target, so that scrolling and activation
    // follow what was really selected.
    const VXExploreKey landed = lastSelectedKey();
    ensureItemVisible(landed);
    // Moving down applies the preset at once.
    if (landed.isValid() && !isContainer(landed))
        Q_EMIT activateItemSignal(landed);
}

// ---- The store's messages ------------------------------------------------------------------------------------------

void VeskPresetBrowserController::message(const std::vector<VXNDServiceMsg>& inMessages)
{
    // Whatever changed, the next search walks the store again.
    mSearchIndex.reset();
    // One reaction of each kind per batch: a burst of changes costs one rebuild of the grid.
    std::vector<VXNDServiceUUID> reloads;
    // The set drops repeats while the vector keeps the order of arrival: changes to A, B, A give
    // reloads of A and then B.
    std::unordered_set<VXNDServiceUUID> reloaded;
    bool rebuild = false;
    bool clearSelection = false;
    bool categoriesChanged = false;
    const std::string currentItem = VXNDModelAdapter::keyToUuid(getCurrentItemKey());
    const std::string currentContainer = VXNDModelAdapter::keyToUuid(mContainerKey);
    for (const VXNDServiceMsg& each : inMessages) {
        switch (each.code) {
        case VXNDServiceMsg::kPresetChanged:
            if (reloaded.insert(each.uuid).second)
                reloads.push_back(each.uuid);
            break;
        case VXNDServiceMsg::kPresetRemoved:
            rebuild = true;
            // Once true it stays true for the batch. The test for an empty string keeps a message
            // without a uuid from matching when there is no current item.
            clearSelection = clearSelection || (!currentItem.empty() && currentItem == each.uuid);
            break;
        case VXNDServiceMsg::kCategoryMembersChanged:
            // Outside a search, a change in the members of a category that is not the open
            // container leaves the grid as it is.
            rebuild = rebuild || currentContainer == each.uuid;
            break;
        case VXNDServiceMsg::kCategoryChanged:
        case VXNDServiceMsg::kCategoriesChanged:
            categoriesChanged = true;
            break;
        default:
            break;
        }
    }
    // The results of a search come from every category, not from the container: a preset renamed into the search
    // text or out of it, saved, deleted or hidden with its category anywhere in the store changes them, so the
    // search runs again, once for the batch.
    if (!mSearchText.isEmpty() && !inMessages.empty())
        rebuild = true;
    // These emissions only queue the reloads; each runs in onReloadPreset after this method has
    // returned.
    for (const VXNDServiceUUID& uuid : reloads)
        Q_EMIT reloadPreset(uuid);
    if (rebuild)
        scheduleReinitGrid();
    if (clearSelection)
        clearSelectedBrowseItems(false);
    if (categoriesChanged)
        Q_EMIT modelCategoriesChangedSignal();
}

// The adapter reloads first, so that the cells below take their text from the renewed preset.
// Nothing happens if the model has meanwhile been replaced by one that is not an adapter.
void VeskPresetBrowserController::onReloadPreset(VXNDServiceUUID inUuid)
{
    VXNDModelAdapter* store = adapter();
    if (!store)
        return;
    store->reloadPreset(inUuid, displayProfile());
    // A cell that shows the preset stays on its key through a rebuild of the grid and so keeps the label it was
    // given; a renamed preset must read anew wherever it is shown.
    const VXExploreKey key = VXNDModelAdapter::uuidToKey(inUuid);
    // The loop does not stop at the first match, so every cell in use with this key is updated.
    for (BrowserItem* cell : usedCells())
        if (cell->getCacheKey() == key)
            cell->updateText(false);
}
