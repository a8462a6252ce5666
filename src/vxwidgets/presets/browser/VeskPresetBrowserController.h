#pragma once

#include <vxcore/presets/VXNDServiceMsg.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/cells/IVeskMasterOpacityHost.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <QPointer>
#include <QStackedWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QShowEvent;
class VXCoreStackBundle;
class VXCoreStackCtrlr;
class VXCoreStackItem;
class VXCoreViewController;
class VeskHSliderEditWidget;

/// The grid controller of the preset browser, over a VXNDModelAdapter. Beyond the engine it opens categories with a
/// way back that mirrors the category tree, searches preset names through every category into one flat grid, renders
/// preset thumbnails on a photo that the host sets, offers the Fade slider that changes the master opacity of the
/// previewed photo's stack, and follows the preset store's messages. Choose it for any grid of presets; the quick
/// view's photo browser takes VeskPresetBrowserControllerQVB.
///
///     auto* controller = new VeskPresetBrowserController(3, view, adapter, true, parentWidget);
///     controller->setPhotoThumbnail(VXQtPath(file, false), nullptr, false);   // a file of the catalogue
///     controller->setPreviewController(editView);   // the Fade slider edits this view's stack
///
/// A photo that the catalogue does not hold is given by its parameters, with its pixels, instead of by its file.
/// Another model than the adapter is allowed: whatever needs the adapter then does nothing. GUI thread only, but for
/// the store's messages, which the controller carries over to the GUI thread itself.
class VXWIDGETS_EXPORT VeskPresetBrowserController : public VeskBrowserController, public IVeskMasterOpacityHost
{
    Q_OBJECT

public:
    class Listener;

    using PhotoPreviewParamsFn = VXNDModelAdapter::PhotoPreviewParamsFn;
    using StaleTestFn = VXNDModelAdapter::StaleTestFn;

    /// The Fade slider is made only with inCreateFadeSlider, as a child of the parent when that is a widget.
    VeskPresetBrowserController(int inNumColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel,
                                bool inCreateFadeSlider, QObject* inParent = nullptr);
    ~VeskPresetBrowserController() override;

Q_SIGNALS:
    /// Ctrl+Up.
    void viewBackSignal();
    /// At the end of every key press and release that reached the grid.
    void KeyPressed(QKeyEvent* inEvent);
    void KeyReleased(QKeyEvent* inEvent);
    /// A search with a text has filled the grid.
    void newSearchResultsAvailableSignal();
    /// Categories were added, renamed, hidden or replaced in the store.
    void modelCategoriesChangedSignal();
    /// A new photo makes the grid start over, and a search that ran no longer applies.
    void clearSearchSignal();
    /// The Fade slider was let go at a new value; both from 0 to 1.
    void newMasterOpacityUndoSignal(float inOldOpacity, float inNewOpacity);
    /// A preset was saved in the store; delivered queued.
    void reloadPreset(VXNDServiceUUID inUuid);
    /// Thumbnails are to start, asked for off the GUI thread; delivered queued.
    void startingLoadingThumbsSignal();
    /// The grid holds what the model and the store hold now. A rebuild that has to wait for a scene being made sends
    /// it only when it has run.
    void gridRebuiltSignal();

    // ---- Categories and search -------------------------------------------------------------------------------------
public:
    /// Makes the key the open container with a way back through each of its ancestors. False without a model, or
    /// for a key that the model doesn't list among all its items.
    bool enterPresetCategory(const VXExploreKey& inKey);
    /// A category becomes the container; then the key is selected, without a selection signal, and clicked.
    void openCategory(const VXExploreKey& inKey);
    /// Selects or deselects the key in its selection, without a signal to the grid's own listeners.
    void setBrowserItemSelectedForModelNoEmit(const VXExploreKey& inKey, EVXSelectionState inState);
    VXExploreKey getCurrentContainer() const { return mContainerKey; }
    /// The flat scene of the last search, or null before the first; no reference is added.
    VeskBrowserControllerScene* getMultiSearchResultKeys() const { return mSearchResults.get(); }
    /// The categories at the adapter's top level, in its order; empty for another model.
    std::vector<VXExploreKey> getSortedTopLevelContainersList();

    void setShowDefaultView(bool inShow) { mShowDefaultView = inShow; }
    bool showDefaultView() const { return mShowDefaultView; }

    std::string pluginID() const { return mPluginID; }
    void setPluginID(const std::string& inPluginID) { mPluginID = inPluginID; }

public Q_SLOTS:
    /// Fills the grid with the presets whose names hold the search text, from every category; an empty text goes back
    /// to the container and to where the grid was scrolled to before the search.
    VXErrorStatus performSearch() override;
    void updateLayersGrid() { scheduleReinitGrid(); }

    // ---- The photo that presets are previewed on -------------------------------------------------------------------
public:
    bool doesBrowserSupportThumbs() const { return mThumbsSupported; }
    /// Returns the value stored.
    bool setDoesBrowserSupportThumbs(bool inSupported) { return mThumbsSupported = inSupported; }

    /// The photo is made by the function when it is first needed.
    void setPhotoThumbnail(const PhotoPreviewParamsFn& inFn, VXNDPresetWrapper* inSettings, bool inLoad);
    void setPhotoThumbnail(VeskBrowserPreviewParams* inParams, bool inLoad);
    /// A file; an empty path shows "No Photo Selected".
    void setPhotoThumbnail(const VXQtPath& inPath, VXNDPresetWrapper* inSettings, bool inFlag);
    /// A photo of the catalogue by its id; an empty id shows "No Photo Selected".
    void setPhotoThumbnail(const QString& inPhotoID, VXNDPresetWrapper* inSettings, bool inFlag);
    void setPhotoThumbnailOrientation(VXMetaDataOrientation inOrientation);
    void setPhotoSettings(VXNDPresetWrapper* inSettings, bool inClearScaled);
    /// Renders anew the visible presets whose renders the test calls out of date.
    void resetCache(VXNDPresetWrapper* inSettings, const StaleTestFn& inStaleTest);
    /// Empty before the photo's parameters are made, and for another model.
    VXSharedPtrCpp<VeskBrowserPreviewParams> photoPreviewParams();
    /// Has the photo's own render made, once per photo, when presets are in view.
    void loadOriginalImageForModel();
    /// Gives up the preview service's priority for the grid's photos.
    int removePreviewSvcCacheHints();
    /// Lays the grid out again as if for the first time.
    void reinitBrowser();

    // ---- The Fade slider -------------------------------------------------------------------------------------------
public:
    VeskHSliderEditWidgetBase* masterOpacitySlider() const override;
    QStackedWidget* stackedViewContainer() const override { return mStackedViewContainer; }
    void setStackedViewContainer(QStackedWidget* inContainer) { mStackedViewContainer = inContainer; }
    /// The edit view whose stack the Fade slider changes.
    VXCoreViewController* previewController() const;
    void setPreviewController(VXCoreViewController* inController);
    VXCoreViewController* navViewController() const;
    void setNavViewController(VXCoreViewController* inController);

    float initMasterOpacity(float inOpacity) override;

    /// The blending options of the photo's stack, or null.
    static VXCoreStackItem* blendingOptionsItemFromStackCtrlr(VXCoreStackCtrlr* inStack);
    /// From 0 to 1, or -1 when the stack has no blending options.
    static float masterOpacity(VXCoreStackCtrlr* inStack);
    static void setMasterOpacity(VXCoreStackCtrlr* inStack, float inOpacity);
    /// The photo's stack that the view shows; for a layer's stack, the photo's that holds it.
    static VXCoreStackCtrlr* stackCtrlrFromViewController(VXCoreViewController* inController);

public Q_SLOTS:
    /// Both in percent: the first follows the slider live, the second is the value that it was let go at.
    void onMasterOpacityChanging(int inValue);
    void onMasterOpacityChanged(int inValue);

    // ---- Overrides of the engine -----------------------------------------------------------------------------------
public:
    void setCellStyle(VeskBrowserTheme* inTheme) override;
    void setDisplayProfile(const QString& inProfile) override;
    void activate() override;
    void deactivate() override;
    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;
    void ensureVisibleAfterReinit(bool inFirst, bool inUnused) override;
    VXErrorStatus updateForModelChanges() override;
    EVXSelectionState getSelectedStateByKey(const VXExploreKey& inKey) const override;

public Q_SLOTS:
    void keyPressed(QKeyEvent* inEvent) override;
    void keyReleased(QKeyEvent* inEvent) override;
    void onShow(QShowEvent* inEvent);

protected:
    int selectionInstanceID() const override;
    void handleDownArrowKeyDown() override;
    VXErrorStatus createScene(const VXExploreKey& inKey, VeskBrowserControllerScene*& outScene,
                              QString& outMessage) override;
    void updatePositions(bool inSnapToRow) override;
    void updateItemState() override {}

    /// Adds the matches below a category to the hits, and descends into its sub-categories, each once.
    VXErrorStatus descendContainerForSearch(const VXExploreKey& inKey, const QString& inLowerText,
                                            std::vector<VXExploreKey>& ioResults,
                                            std::unordered_set<VXExploreKey>& ioHits,
                                            std::unordered_set<VXExploreKey>& ioVisited, bool inClearCache);
    /// Rebuilds the way back from the top of the category tree down to the key.
    void populateBackButtonForPage(const VXExploreKey& inKey);
    bool hasVisiblePresetItems(VXNDModelAdapter* inAdapter) const;
    bool needsPreviewParamsForSubModels(VXNDModelAdapter* inAdapter) const;
    void onKeyOpenContainer();
    /// Reacts to a batch of the store's messages, on the GUI thread.
    void message(const std::vector<VXNDServiceMsg>& inMessages);
    /// Orders renders of those keys that are visible presets, after the photo's parameters are there.
    void startingLoadingThumbs(const std::vector<VXExploreKey>& inKeys);

protected Q_SLOTS:
    void singleClickedItemPosSlot(QPoint inViewPosn) override;
    void clickTimerSlot() override;
    void onReloadPreset(VXNDServiceUUID inUuid);
    void onStartingLoadingThumbs();

private:
    VXNDModelAdapter* adapter() const;
    /// Appends the key to the way back, behind the container that is shown, and opens it.
    void pushHistory(const VXExploreKey& inKey);
    /// On the GUI thread at once, otherwise queued to it.
    void startThumbnails();
    /// What the path and the photo-id overloads share: the function hands the photo to the adapter.
    void changePhotoFile(const std::function<void(VXNDModelAdapter&)>& inHandOver, bool inPhotoEmpty);
    void hideFadeSlider();
    void followAdapter();

    VXRef<VXNDService> mPresetService;
    std::shared_ptr<VXPreviewSvc> mPreviewService;
    VXRef<Listener> mListener;
    VXRef<VeskBrowserControllerScene> mSearchResults;
    bool mReinitialising = false;
    bool mShowDefaultView = true;
    bool mPhotoFromParameters = false;
    std::string mPluginID;
    bool mThumbsSupported = true;
    float mMasterOpacity = 0.0f;
    QPointer<VeskHSliderEditWidget> mFadeSlider;
    QPointer<QStackedWidget> mStackedViewContainer;
    QPointer<VXCoreViewController> mPreviewController;
    QPointer<VXCoreViewController> mNavViewController;
    bool mOriginalImageRequested = false;
    /// The last layout pass found no photo to preview presets on, and left the grid empty.
    bool mEmptiedForNoPhoto = false;
    /// Where the grid stood when the search began, for when its text is cleared.
    int mScrollBeforeSearch = 0;
    bool mSearchShown = false;
    /// The adapter whose photo announces itself to this controller; the model may be replaced.
    QPointer<VXNDModelAdapter> mFollowedAdapter;

    /// Every preset that the last walk through the categories met, with its name in lower case. It stays while the
    /// search goes on and neither the store nor the model changes, so that each further keystroke only filters it.
    struct SearchIndex
    {
        QPointer<VeskBrowserModel> model;
        std::vector<std::string> pluginFilter;
        std::vector<std::pair<VXExploreKey, QString>> presets;
    };
    bool searchIndexIsCurrent();
    /// While the search timer waits for the typing to pause, the grid shows no preset that the text may not match:
    /// it keeps the hits of the last search, or shows none. The timer's search fills it. Cancelled for a model that
    /// cannot be searched, whose grid stays as it is.
    VXErrorStatus holdGridForSearch();
    /// Puts mSearchResults in the grid; the "No Results" message only once a search has found nothing.
    void showSearchResults(bool inSearched);
    std::optional<SearchIndex> mSearchIndex;
    /// Where a walk records what it meets; null outside a walk.
    std::vector<std::pair<VXExploreKey, QString>>* mSearchIndexDraft = nullptr;
};
