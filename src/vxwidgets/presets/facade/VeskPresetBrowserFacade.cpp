/*
 * Lets a host module drive a preset browser through IVxPresetBrowser and passes the user's actions
 * back to one listener. Calls from the host go to the browser widget, to its controller or to the
 * model adapter behind the controller, the latter two looked up anew at each use; where one is
 * absent, the call has no effect on the browser or returns a default. In the other direction the
 * constructor connects the controller's signals to the handlers at the end, which turn grid keys
 * into uuids for the listener. View and column mode are also written to the preferences.
 */
#include <vxwidgets/presets/facade/VeskPresetBrowserFacade.h>

#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/platform/IVXPreferences.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/facade/IVxPresetBrowserListener.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

// The definitions of the destructors that both interfaces only declare; without them nothing
// derived from either would link.
IVxPresetBrowser::~IVxPresetBrowser() = default;
IVxPresetBrowserListener::~IVxPresetBrowserListener() = default;

namespace {

/// How many steps back showTopLevelCategories() takes at most after the first, however deep the category.
constexpr int kMaximumBackSteps = 10;

} // namespace

// Connects the signals once. If the browser has no controller at this moment, the facade still
// takes calls, but nothing is connected and the listener hears nothing.
VeskPresetBrowserFacade::VeskPresetBrowserFacade(VeskPresetBrowser* inBrowser, IVXPreferences* inPreferences)
    : mBrowser(inBrowser)
    , mPreferences(inPreferences)
{
    VeskPresetBrowserController* presets = controller();
    if (!presets)
        return;
    // A single activation and a double click come as separate signals; both end in
    // presetActivated(), told apart by its last argument.
    connect(presets, &VeskBrowserController::activateItemSignal, this, &VeskPresetBrowserFacade::onPresetActivated);
    connect(presets, &VeskBrowserController::doubleClickPreviewSignal, this,
            &VeskPresetBrowserFacade::onPresetDoubleClicked);
    connect(presets, &VeskPresetBrowserController::KeyPressed, this, &VeskPresetBrowserFacade::onKeyPressed);
    connect(presets, &VeskPresetBrowserController::KeyReleased, this, &VeskPresetBrowserFacade::onKeyReleased);
    connect(presets, &VeskPresetBrowserController::newMasterOpacityUndoSignal, this,
            &VeskPresetBrowserFacade::onNewMasterOpacityUndo);
    connect(presets, &VeskBrowserController::hoverItemSignal, this, &VeskPresetBrowserFacade::onHoverItem);
    connect(presets, &VeskBrowserController::enterBrowserSignal, this, &VeskPresetBrowserFacade::onEnterBrowser);
    connect(presets, &VeskBrowserController::leaveBrowserSignal, this, &VeskPresetBrowserFacade::onLeaveBrowser);
}

// The handlers test mListener first, so a signal that still arrives during destruction no longer
// reaches the host.
VeskPresetBrowserFacade::~VeskPresetBrowserFacade()
{
    mListener = nullptr;
}

// Names CBaseCore's counter outright, so that a host holding only the interface counts references
// on the same object.
int VeskPresetBrowserFacade::AddRef() const
{
    return CBaseCore::AddRef();
}

int VeskPresetBrowserFacade::Release() const
{
    return CBaseCore::Release();
}

// Null without a browser or while the browser has no controller, which is why callers test it.
VeskPresetBrowserController* VeskPresetBrowserFacade::controller() const
{
    return mBrowser ? mBrowser->presetBrowserController() : nullptr;
}

// Null also when the controller's model is of another class, for qobject_cast then fails.
VXNDModelAdapter* VeskPresetBrowserFacade::adapter() const
{
    VeskPresetBrowserController* presets = controller();
    return presets ? qobject_cast<VXNDModelAdapter*>(presets->model()) : nullptr;
}

VXNDPresetWrapper* VeskPresetBrowserFacade::getPresetCopy(const std::string& inUuid)
{
    VXNDModelAdapter* presets = adapter();
    return presets ? presets->getPresetCopy(inUuid) : nullptr;
}

void VeskPresetBrowserFacade::setIsQvbAvailable(bool inAvailable)
{
    if (mBrowser)
        mBrowser->setIsQvbAvailable(inAvailable);
}

void VeskPresetBrowserFacade::setMessage(const QString& inText)
{
    if (mBrowser && mBrowser->view())
        mBrowser->view()->setMessage(inText);
}

// The preference is written even without a browser, and GetViewMode() reads it back from there:
// list view stores 1, thumbnails 0.
void VeskPresetBrowserFacade::SetThumbnailView()
{
    if (mBrowser)
        mBrowser->setThumbnailView();
    if (mPreferences)
        mPreferences->setInt(kViewModeKey, 0);
}

void VeskPresetBrowserFacade::SetListView()
{
    if (mBrowser)
        mBrowser->setListView();
    if (mPreferences)
        mPreferences->setInt(kViewModeKey, 1);
}

// Asks the preferences and not the browser, so without preferences the answer is 0, thumbnails,
// even while a list is shown.
int VeskPresetBrowserFacade::GetViewMode()
{
    int mode = 0;
    if (mPreferences)
        mPreferences->getInt(kViewModeKey, mode);
    return mode;
}

// The photo goes in before the selection is cleared, in all four overloads, and false keeps the
// clearing quiet, as in selectPresetNoEmit(). Without a controller the photo is dropped and not
// kept for later.
void VeskPresetBrowserFacade::SetPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings, bool inLoad,
                                                bool inClearSelection)
{
    if (VeskPresetBrowserController* presets = controller()) {
        presets->setPhotoThumbnail(inPhotoID, inSettings, inLoad);
        if (inClearSelection)
            presets->clearSelectedBrowseItems(false);
    }
}

void VeskPresetBrowserFacade::SetPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings, bool inLoad,
                                                bool inClearSelection)
{
    if (VeskPresetBrowserController* presets = controller()) {
        presets->setPhotoThumbnail(inPath, inSettings, inLoad);
        if (inClearSelection)
            presets->clearSelectedBrowseItems(false);
    }
}

void VeskPresetBrowserFacade::SetPhotoThumbnail(const PreviewParamsFunction& inFunction, VXNDPresetWrapper* inSettings,
                                                bool inLoad, bool inClearSelection)
{
    if (VeskPresetBrowserController* presets = controller()) {
        presets->setPhotoThumbnail(inFunction, inSettings, inLoad);
        if (inClearSelection)
            presets->clearSelectedBrowseItems(false);
    }
}

void VeskPresetBrowserFacade::SetPhotoThumbnail(VeskBrowserPreviewParams* inParams, bool inLoad, bool inClearSelection)
{
    if (VeskPresetBrowserController* presets = controller()) {
        presets->setPhotoThumbnail(inParams, inLoad);
        if (inClearSelection)
            presets->clearSelectedBrowseItems(false);
    }
}

void VeskPresetBrowserFacade::SetPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setPhotoThumbnailOrientation(inOrientation);
}

// Without a controller the pointer is empty, so test it before use.
VXSharedPtrCpp<VeskBrowserPreviewParams> VeskPresetBrowserFacade::photoPreviewParams()
{
    VeskPresetBrowserController* presets = controller();
    return presets ? presets->photoPreviewParams() : VXSharedPtrCpp<VeskBrowserPreviewParams>();
}

void VeskPresetBrowserFacade::SetPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled, bool inClearSelection)
{
    if (VeskPresetBrowserController* presets = controller()) {
        presets->setPhotoSettings(inSettings, inClearScaled);
        if (inClearSelection)
            presets->clearSelectedBrowseItems(false);
    }
}

void VeskPresetBrowserFacade::ResetCache(VXNDPresetWrapper* inSettings, const StaleTestFunction& inStaleTest)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->resetCache(inSettings, inStaleTest);
}

// The thumbnail work belongs to the adapter, so a controller with another kind of model is left
// alone.
void VeskPresetBrowserFacade::ClearProcessing()
{
    if (VXNDModelAdapter* presets = adapter())
        presets->clearThumbnailProcessing();
}

void VeskPresetBrowserFacade::PauseProcessing(bool) {}

// Stores the number even when no controller is there to take it.
void VeskPresetBrowserFacade::SetColumnMode(int inColumns)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setNumColumns(inColumns);
    if (mPreferences)
        mPreferences->setInt(kLastBrowserColumnModeKey, inColumns);
}

// Reads the live grid and not the stored preference, unlike GetViewMode(); 0 is the answer without
// a controller.
int VeskPresetBrowserFacade::GetColumnMode()
{
    VeskPresetBrowserController* presets = controller();
    return presets ? presets->getNumColumns() : 0;
}

void VeskPresetBrowserFacade::LaunchQVB()
{
    if (mBrowser)
        mBrowser->launchQVB();
}

// Null is allowed and silences the browser, as the handlers test for it.
void VeskPresetBrowserFacade::AddListener(IVxPresetBrowserListener* inListener)
{
    mListener = inListener;
}

// Only the current listener is taken out: after adding A and then B, removing A changes nothing
// and B goes on hearing.
void VeskPresetBrowserFacade::RemoveListener(IVxPresetBrowserListener* inListener)
{
    if (mListener == inListener)
        mListener = nullptr;
}

void VeskPresetBrowserFacade::setMenuClientContext(IVXPresetBrowserMenuContext* inContext)
{
    if (mBrowser)
        mBrowser->setMenuClientContext(inContext);
}

void VeskPresetBrowserFacade::setCellStyle(VeskBrowserTheme* inTheme)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setCellStyle(inTheme);
}

VeskBrowserTheme* VeskPresetBrowserFacade::getCellStyle() const
{
    VeskPresetBrowserController* presets = controller();
    return presets ? presets->getCellStyle() : nullptr;
}

std::string VeskPresetBrowserFacade::selectedPreset()
{
    return mBrowser ? mBrowser->selectedPreset() : std::string();
}

bool VeskPresetBrowserFacade::isSelectedRecommendedPresets()
{
    return mBrowser && mBrowser->isSelectedRecommendedPresets();
}

void VeskPresetBrowserFacade::deleteCurrentPreset()
{
    // An invalid key makes the browser act on its current item.
    if (mBrowser)
        mBrowser->deletePreset(VXExploreKey());
}

bool VeskPresetBrowserFacade::canDeleteCurrentPreset()
{
    return mBrowser && mBrowser->canDeletePreset();
}

void VeskPresetBrowserFacade::renameCurrentPreset()
{
    if (mBrowser)
        mBrowser->renamePreset(VXExploreKey());
}

bool VeskPresetBrowserFacade::canRenameCurrentPreset()
{
    return mBrowser && mBrowser->canRenamePreset();
}

bool VeskPresetBrowserFacade::canExportCurrentPreset()
{
    return mBrowser && mBrowser->canExportPreset();
}

bool VeskPresetBrowserFacade::canUpdateCurrentPreset()
{
    return mBrowser && mBrowser->canUpdatePreset();
}

void VeskPresetBrowserFacade::selectPresetNoEmit(const std::string& inUuid)
{
    // Checked before the selection is touched, so a uuid that gives no valid key leaves the
    // current preset selected.
    const VXExploreKey key = VXNDModelAdapter::uuidToKey(inUuid);
    VeskPresetBrowserController* presets = controller();
    if (!key.isValid() || !presets)
        return;
    // A grid of presets holds one selected key and takes another only when it holds none: the preset named
    // replaces the one selected, quietly as well.
    if (presets->getSelectedStateByKey(key) == kVXNotSelected)
        presets->clearSelectedBrowseItems(false);
    // With A selected, a call for B clears A and selects B, while a second call for B finds it
    // selected and skips the clearing. The false keeps the listener from hearing of it.
    presets->selectBrowseItem(key, false, kVXMostSelected);
}

// Goes through the browser's own handler of the Back click.
void VeskPresetBrowserFacade::showCategories()
{
    if (mBrowser)
        mBrowser->onClickedBack();
}

void VeskPresetBrowserFacade::showTopLevelCategories()
{
    VeskPresetBrowserController* presets = controller();
    if (!mBrowser || !presets)
        return;
    // The first step is taken whatever the depth, and the top container is read after it. From C
    // inside B inside A, it leads to B; the loop then steps once more to A and stops.
    mBrowser->onClickedBack();
    const VXExploreKey top = presets->getTopOpenContainer();
    // The limit ends the loop if Back never arrives at the top container; with the first step that
    // makes at most 11.
    for (int step = 0; step < kMaximumBackSteps && presets->getCurrentContainer() != top; ++step)
        mBrowser->onClickedBack();
}

void VeskPresetBrowserFacade::showCategory(const QString& inName)
{
    if (mBrowser)
        mBrowser->filterAdded(inName);
}

// Answers top level only for a container in the controller's top-level list. With A and B in it,
// an open A counts, while C inside A gives the same state as the overview.
IVxPresetBrowser::EPresetBrowserViewState VeskPresetBrowserFacade::presetBrowserDisplayState()
{
    VeskPresetBrowserController* presets = controller();
    if (!presets)
        return kPresetBrowserViewStateCategories;
    const VXExploreKey container = presets->getCurrentContainer();
    // An invalid key means that no category is open.
    if (!container.isValid())
        return kPresetBrowserViewStateCategories;
    const std::vector<VXExploreKey> topLevel = presets->getSortedTopLevelContainersList();
    return std::find(topLevel.begin(), topLevel.end(), container) != topLevel.end()
               ? kPresetBrowserViewStateTopLevelCategory
               : kPresetBrowserViewStateCategories;
}

void VeskPresetBrowserFacade::setModuleHasSelectionFn(const std::function<bool()>& inFunction)
{
    if (mBrowser)
        mBrowser->setModuleHasSelectionFn(inFunction);
}

void VeskPresetBrowserFacade::setPluginFilter(const std::vector<std::string>& inPluginIDs)
{
    if (VXNDModelAdapter* presets = adapter())
        presets->setPluginFilter(inPluginIDs);
}

void VeskPresetBrowserFacade::getPluginFilter(std::vector<std::string>& outPluginIDs)
{
    // Cleared first, so that old entries do not pass for the filter when there is no adapter.
    outPluginIDs.clear();
    if (VXNDModelAdapter* presets = adapter())
        presets->getPluginFilter(outPluginIDs);
}

void VeskPresetBrowserFacade::setPlaceholderImage(const QImage& inImage)
{
    // The adapter drops its scaled copy as well, so that the next cell scales the new picture.
    if (VXNDModelAdapter* presets = adapter())
        presets->setPlaceholderImage(inImage);
}

void VeskPresetBrowserFacade::clearBrowser()
{
    if (VeskPresetBrowserController* presets = controller())
        presets->reinitGrid();
}

// Without a controller the answer is yes, unlike the other yes-or-no questions, and a value set
// meanwhile is not kept.
bool VeskPresetBrowserFacade::doesBrowserSupportThumbs() const
{
    VeskPresetBrowserController* presets = controller();
    return !presets || presets->doesBrowserSupportThumbs();
}

void VeskPresetBrowserFacade::setDoesBrowserSupportThumbs(bool inSupport)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setDoesBrowserSupportThumbs(inSupport);
}

void VeskPresetBrowserFacade::setDisplayProfile(const QString& inProfileName)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setDisplayProfile(inProfileName);
}

void VeskPresetBrowserFacade::setEnablePresetHover(bool inEnable)
{
    if (VeskPresetBrowserController* presets = controller())
        presets->setEnableHoverItem(inEnable);
}

// Drops an invalid key, since the listener is told of presets by uuid. The last argument says
// whether it was a double click.
void VeskPresetBrowserFacade::onPresetActivated(VXExploreKey inKey)
{
    if (mListener && inKey.isValid())
        mListener->presetActivated(this, VXNDModelAdapter::keyToUuid(inKey), false);
}

void VeskPresetBrowserFacade::onPresetDoubleClicked(VXExploreKey inClickedPreset)
{
    if (mListener && inClickedPreset.isValid())
        mListener->presetActivated(this, VXNDModelAdapter::keyToUuid(inClickedPreset), true);
}

// Passes on Alt alone; other keys stay unreported. A null event is tolerated.
void VeskPresetBrowserFacade::onKeyPressed(QKeyEvent* inEvent)
{
    if (mListener && inEvent && inEvent->key() == Qt::Key_Alt)
        mListener->modifierKeyEvent(IVxPresetBrowserListener::kAltPressed);
}

void VeskPresetBrowserFacade::onKeyReleased(QKeyEvent* inEvent)
{
    if (mListener && inEvent && inEvent->key() == Qt::Key_Alt)
        mListener->modifierKeyEvent(IVxPresetBrowserListener::kAltReleased);
}

void VeskPresetBrowserFacade::onNewMasterOpacityUndo(float inOldOpacity, float inNewOpacity)
{
    if (mListener)
        mListener->masterOpacityUndo(inOldOpacity, inNewOpacity);
}

void VeskPresetBrowserFacade::onHoverItem(VXExploreKey inKey)
{
    VeskPresetBrowserController* presets = controller();
    // A category under the pointer is not reported, so moving from a preset onto a category sends
    // the host nothing new.
    if (!mListener || !presets || !inKey.isValid() || presets->isContainer(inKey))
        return;
    // Looked up at each hover, as the selection may have changed since the last one.
    const std::vector<VXExploreKey> selected = presets->selectionKeys();
    const bool inSelection = std::find(selected.begin(), selected.end(), inKey) != selected.end();
    // Holds Alt or nothing: Alt with Shift gives 3, Shift alone gives 0.
    const int modifiers =
        QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier) ? IVxPresetBrowserListener::kAltHeld : 0;
    mListener->presetHovered(VXNDModelAdapter::keyToUuid(inKey), inSelection, modifiers);
}

void VeskPresetBrowserFacade::onEnterBrowser()
{
    if (mListener && mBrowser)
        mListener->browserEntered();
}

void VeskPresetBrowserFacade::onLeaveBrowser()
{
    if (mListener && mBrowser)
        mListener->browserLeft();
}

#include "moc_VeskPresetBrowserFacade.cpp"
