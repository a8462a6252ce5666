#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxwidgets/browser/VeskBrowserIconTable.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/browser/controller/IVxSelectionIteratorForClient.h>
#include <vxwidgets/browser/controller/VeskBrowserGridKeyList.h>
#include <vxwidgets/browser/controller/VeskBrowserInfo.h>
#include <vxwidgets/browser/controller/VeskBrowserTimer.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/browser/model/VeskFileOpMsg.h>
#include <vxwidgets/services/selection/IVXSelection.h>

#include <QBrush>
#include <QElapsedTimer>
#include <QFont>
#include <QMutex>
#include <QSet>
#include <QTransform>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <vector>

class BItemPixmap;
class BrowserItem;
class QDragMoveEvent;
class QDropEvent;
class QEnterEvent;
class QGraphicsScene;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QResizeEvent;
class QScrollBar;
class VeskBrowserCellPool;
class VeskBrowserFlatModel;
class VeskBrowserGridRows;
class VeskBrowserItemEditHandler;
class VeskBrowserMetadataDelegate;
class VeskBrowserModelItem;
class VeskBrowserTheme;
class VeskGraphicsView;
class VeskLabel;
class VxBasicSelectionIteratorForControllers;

/// What VeskBrowserController::openContainer() opens.
struct VeskBrowserOpenParams_t
{
    VXExploreKey key;
};

/// Runs one grid or strip of thumbnails. It asks a VeskBrowserModel for the items of a container, shows the few that
/// fit into a VeskGraphicsView with cells that it recycles, keeps the selection, answers keyboard, mouse and drops, and
/// tells the host through signals. Scrolling, hovering and stepping cost the same however many photos there are.
///
/// Derive from it to say how a new cell is prepared (finishItemInit()) and which selection is used (set mSelection).
/// Without one nothing can be selected; setModel() supplies one that holds a single key. Then:
///
///     view->setGridMode(GridMode::VerticalGrid);
///     auto* browser = new MyBrowser(VKGVMode::Photos, 6, view, model, parent);
///     browser->setCellStyle(style);
///     browser->activate();
///     browser->makeViewCurrent();
///     browser->openContainer({folderKey});
///
/// Two things are called a scene here. The controller scene is the model's tree of items; the graphics scene holds the
/// cells. The controller lives on the GUI thread, and only its schedule functions, displayProfile() and
/// getBrowserItemByID() may be called from others. Its Qt parent or its last Release() destroys it; it owns neither the
/// view nor the model.
///
/// The class is declared topic by topic, each with its public and then its protected part. A host mostly needs the
/// signals, "Reloading", "Navigation and search" and the two topics on the selection.
class VXWIDGETS_EXPORT VeskBrowserController : public QObject,
                                               public IVxSelectionIteratorForClient,
                                               public virtual CBaseCore
{
    Q_OBJECT

public:
    /// Whether gestures may select several items. ByMode allows it for photo grids, and in mode Presets for anything
    /// but presets.
    enum class Multimode : int { ByMode = 0, On = 1, Off = 2 };

    /// The view is required; the model may follow with setModel().
    VeskBrowserController(VKGVMode inMode, int inNumColumns, VeskGraphicsView* inView, VeskBrowserModel* inModel,
                          QObject* inParent = nullptr);
    ~VeskBrowserController() override;

Q_SIGNALS:
    // Selection and activation.
    void browseItemSelectionChanged();
    void itemSelectedSignal(VXExploreKey key);
    void updateMetaDataInfo(VXExploreKey inKey);
    void activateItemSignal(VXExploreKey inKey);
    void doubleClickPreviewSignal(VXExploreKey inKey);
    void rightClickSignal(QPoint inViewPosn);
    void rightClickedItemKey(VXExploreKey inKey);
    void insertPreset(VXExploreKey inKey);

    // The pointer.
    void hoverItemSignal(VXExploreKey inKey);
    void enterBrowserSignal();
    void leaveBrowserSignal();
    void mouseOverBrowsePixMap(VXExploreKey inItemKey, QPointF inPositionRelativeToPixMap);

    // Drops, which the host carries out.
    void keywordDropped(QString inKeyword, VXExploreKey inKey);
    void browserItemOrderChange(std::vector<VXExploreKey> inKeys, VXExploreKey inTarget, bool inBefore);
    void browserDropSignal(VeskFileOpMsg inMessage);

    // Navigation, for a breadcrumb bar and a back button.
    void folderOpenedSignal(VXExploreKey inKey);
    void addJumpItemSignal(bool inStartsPath, VXExploreKey inKey, QString inLabel);
    void replaceLastJumpItemSignal(VXExploreKey inKey, QString inLabel);
    void setBackButtonStateSignal(bool inEnabled);
    void presetBrowserTrackContainer(VXExploreKey inKey);

    // The grid.
    void itemsInitialized(int inKeyCount);
    void updateNumColsSignal(int curNumCols, int maxNumCols);

    // Emitted only by subclasses.
    void activateContainerSignal(VXExploreKey inKey);
    void openMultipleSelectedSignal(std::vector<VXExploreKey> inKeys);
    void clearMetaDataPanelSignal();
    void updateLastBrowsedTabSignal(QString inTab);
    void changePathSignal(int inKind, VXQtPath inPath);
    void updateLastBrowsedPathSignal(VXQtPath inPath);
    void clickedQVBIconSignal(VXExploreKey inKey);
    void deleteSelectedKeys(std::vector<VXExploreKey> inKeys);

    // These carry the schedule functions' requests through the event queue.
    void scheduleRefreshGridSignal(int inDelay);
    void updateForModelChangesSignal();
    void browserItemUpdate(VXExploreKey inItemKey);
    void browserItemMetaDataUpdate(VXExploreKey inItemKey);
    void browserItemUpdateControlVisibility(VXExploreKey inItemKey);

    // ---- Model, view and scenes ------------------------------------------------------------------------------------
public:
    /// Switches to another model and takes the application's shared single selection. Refused for null and in mode
    /// Photos. The grid is filled by reinitialize() or reinitGrid().
    bool setModel(VeskBrowserModel* inModel, bool, const VXExploreKey& inTopContainer);
    VeskBrowserModel* model() const { return mModel; }
    VeskGraphicsView* view() const;
    QGraphicsScene* scene() const { return mGraphicsScene.get(); }
    VeskBrowserRenderContext* renderContext() const { return mRenderContext.get(); }

    /// Takes a reference. Lays nothing out.
    virtual void setScene(VeskBrowserControllerScene* inScene);

    /// Several controllers may share a view; this makes it show this one's cells.
    bool makeViewCurrent();
    /// Only an active controller follows scroll-bar moves, shows tool tips and refreshes metadata.
    virtual void activate();
    virtual void deactivate();

    /// A value that names no mode is ignored.
    void setMode(VKGVMode inMode);
    VKGVMode mode() const { return mMode; }
    bool isQVBMode() const { return mMode == VKGVMode::QuickView; }
    bool isPresetMode() const { return mIsPresetMode; }

    bool isHorizontalScroll() const;
    bool isVerticalScroll() const { return !isHorizontalScroll(); }
    /// The bar that moves the grid.
    QScrollBar* scrollbar() const;

    // These ask the model, and are harmless without one.
    bool isContainer(const VXExploreKey& inKey) const;
    ExploreItemType getTypeByID(const VXExploreKey& inKey) const;
    bool isChecked(const VXExploreKey& inKey) const;
    virtual VXErrorStatus updateModelMapPath(const VXQtPath& inOld, const VXQtPath& inNew);
    void clearLocalResizedCache();
    void clearThumbnailCache();
    void clearThumbnailProcessing();

    // These ask the controller scene, and are harmless without one.
    int itemCount() const;
    bool sceneEmpty() const;
    /// The item, with a reference for the caller, or null.
    VeskBrowserModelItem* getItemCopy(const VXExploreKey& inKey) const;
    /// A deep copy for the caller to release, or null.
    void getSceneCopy(VeskBrowserControllerScene*& outScene) const;
    /// Makes a scene of files and folders, for the caller to release.
    VXErrorStatus createSceneHelper(const std::vector<VXExploreKey>& inKeys, VeskBrowserControllerScene*& outScene);

    /// From level 1 on, dump() prints the navigation state and has the model print its own.
    void setLogLevel(int inLevel) { mLogLevel = inLevel; }
    virtual void dump();

protected:
    /// Which of the single selections setModel() takes: plain grids share instance 0, and a subclass whose selection
    /// must stay apart from theirs answers an instance of its own.
    virtual int selectionInstanceID() const { return 0; }
    /// Null until a scene is set. The scene does its own locking.
    VXRef<VeskBrowserControllerScene> controllerScene() const;
    /// The grid's items in order, with an index of their keys. Never null, and cheap to ask for.
    std::shared_ptr<const VeskBrowserFlatModel> flatModel() const;

    // ---- What cells draw with --------------------------------------------------------------------------------------
public:
    /// Takes a reference, and hands the style to every cell.
    virtual void setCellStyle(VeskBrowserTheme* inTheme);
    virtual VeskBrowserTheme* getCellStyle() const;

    /// The name of the colour profile that thumbnails are converted to.
    QString displayProfile() const;
    virtual void setDisplayProfile(const QString& inProfile);

    QImage getIconByCode(BrowserIconCode inCode) const { return mIcons.image(inCode); }
    /// The artwork to draw for a code: light ink, whether the cell is selected or not.
    BrowserIconCode iconCodeForState(BrowserIconCode inCode, bool inSelected) const;

    QBrush getNormalBrush() const { return QColor(40, 40, 40); }
    QBrush getSelectedBrush() const { return QColor(175, 175, 175); }
    QBrush getClickBrush() const { return QColor(203, 203, 203); }
    QFont getDirFont(bool inLarge) const { return inLarge ? mLargeDirFont : mDirFont; }
    bool isLargeFont() const;
    /// Stands for the part of a label that was left out.
    QString separator() const { return QStringLiteral("..."); }
    /// A quarter turn.
    QTransform transform() const { return QTransform().rotate(90); }
    int getMinimumDimension() const { return 48; }

    void setShowCellID(bool inShow) { mShowCellID = inShow; }
    bool showCellID() const { return mShowCellID; }

protected:
    void initArtwork() { mIcons.load(); }

    // ---- Grid geometry ---------------------------------------------------------------------------------------------
public:
    /// Both lay the grid out again, and keep a selected cell, or else the first one, in view.
    virtual void setNumColumns(int inColumns);
    virtual void setNumRows(int inRows);
    int getNumColumns() const { return mNumColumns; }

    /// Gives up columns when the cells would be narrower than they can be drawn.
    void setAutoAdjustNumCols(bool inAdjust) { mAutoAdjustNumCols = inAdjust; }
    virtual bool isAutoAdjustNumCols() { return mAutoAdjustNumCols; }

    /// A reminder for the host, which the next updateGrid() clears.
    void setGridNeedsResize(bool inNeedsResize) { mGridNeedsResize = inNeedsResize; }
    bool gridNeedsResize() const { return mGridNeedsResize; }

    /// Measures the cells and places them. Snapping puts the first row flush with the top.
    void updateGrid(bool inSnapToRow);
    /// The same, and back to the start.
    void updateView();

    const VeskBrowserInfo& gridInfo() const { return mInfo; }
    /// The viewport, in scene coordinates.
    QRectF sceneRect() const;
    /// How many cells the viewport has room for: with the last, cut row, and without it.
    int visibleCells() const;
    int estimateVisibleItems() const;
    /// The width of a column beside a scroll bar; -1 without columns.
    int getGridCellWidth() const;
    /// Counts from 1; 0 for a key that is not in the grid.
    int getGridItemPosition(const VXExploreKey& inKey) const;

protected:
    int viewportWidth() const;
    int viewportHeight() const;
    int getColumnSpanForItem(const VXExploreKey&) const { return 1; }

    /// Counts the rows of a grid or the columns of a strip, and emits itemsInitialized().
    void computeRowCols();
    void updateNumRows();
    void updateNumCols();

    /// Works out cell size and extent, and sets the scroll range.
    virtual void computeGridExtents();
    virtual int calculateVerticalCellWidth(const VeskBrowserInfo& inInfo);
    virtual int calculateVerticalCellHeight(const VeskBrowserInfo& inInfo);
    virtual int calculateVerticalScrollRange(const VeskBrowserInfo& inInfo,
                                             const std::vector<VeskBrowserModelItem*>& inItems);
    virtual void autoAdjustNumCols();

    // ---- Cells -----------------------------------------------------------------------------------------------------
public:
    /// Prepares a cell that is placed for the first time. A subclass calls BrowserItem::finishInit() here.
    virtual void finishItemInit(BrowserItem*, VeskBrowserModelItem*) {}

    /// The keys of the cells on screen, in order.
    Q_INVOKABLE const std::vector<VXExploreKey>& visibleKeys() const { return mVisibleKeys; }
    /// The visible cell of a key, or null. Other threads may ask whether there is one, but must not touch it.
    BrowserItem* getBrowserItemByID(const VXExploreKey& inKey) const;
    /// Whether the key has a cell whose top edge is in view.
    bool browserItemCompletelyVisible(const VXExploreKey& inKey) const;
    bool browserItemViewportPosition(const VXExploreKey& inKey, QPointF& outPos) const;
    /// The picture under a point of the viewport, and the point as a fraction of that picture.
    std::pair<BItemPixmap*, QPointF> getPixMapAtPosition(QPoint inViewPos) const;

protected:
    /// Places the cells of the rows in view. A cell that keeps its key is only moved.
    virtual void updatePositions(bool inSnapToRow);
    /// Called for every cell of every layout pass, just before the cell gets its place, after the metadata delegate
    /// has filled a cell that is new to its photo.
    virtual void configureBrowserItem(BrowserItem*, VeskBrowserModelItem*) {}
    /// While configureBrowserItem() runs: whether the cell showed the same item in the pass before, so that the pass
    /// only moves it. Scrolling passes are mostly made of such cells, and what they show has not changed.
    bool configuringMovedCell() const { return mConfiguringMovedCell; }

    /// Makes a large stock of cells now, rather than while the user scrolls.
    void initGV2();
    void readyMoreItems();
    /// Takes every cell off the screen.
    void clearAllItems();
    void refreshGeometry();

    /// The cells of the last layout pass, in order. A copy, because a call into a cell may start the next pass.
    std::vector<BrowserItem*> usedCells() const;
    /// Those and the idle ones.
    std::vector<BrowserItem*> allCells() const;
    /// Looks among the used cells.
    BrowserItem* getItemByKey(const VXExploreKey& inKey) const;
    /// These look among the cells that the view shows, which may be another controller's.
    BrowserItem* getItemByID(const VXExploreKey& inKey) const;
    BrowserItem* getItem(VeskBrowserModelItem* inItem) const;
    bool itemInViewport(BrowserItem* inCell) const;

    // ---- Refreshing cells ------------------------------------------------------------------------------------------
public:
    virtual void scheduleBrowserItemUpdate(const VXExploreKey& inKey);
    void scheduleUpdateControlVisibility(const VXExploreKey& inKey);
    /// Has every cell on screen fetch its picture again.
    void updateViewportItems();
    /// Raises or lowers the priority of the visible photos in the preview cache. Pair the calls.
    virtual VXErrorStatus updatePreviewCacheHints(bool inIncrease);

public Q_SLOTS:
    /// A picture has arrived. Arrivals are collected, so that a burst costs one repaint.
    virtual void itemUpdateAvailableSlot(const VXExploreKey& inKey);
    virtual void onBrowserItemUpdate(const VXExploreKey& inKey);
    void onBrowserItemUpdateControlVisibility(const VXExploreKey& inKey);
    void modelCacheChangedSlot();

protected Q_SLOTS:
    virtual void notifyItemsOfUpdate();

    // ---- Reloading -------------------------------------------------------------------------------------------------
public:
    /// Shows a container from its top, with nothing selected. A null model means the present one; passing the present
    /// one itself only resets scroll position and selection.
    VXErrorStatus reinitialize(const VXExploreKey& inKey, VeskBrowserModel* inModel);
    /// Asks the model for the shown container again.
    void reinitGrid();
    /// Asks the model for its current contents, by an empty key, and keeps the scroll position. Override it if your
    /// model doesn't remember which container it was last asked for.
    virtual VXErrorStatus updateForModelChanges();
    /// Queues updateForModelChanges().
    virtual void scheduleReinitGrid();
    /// Calls performSearch() once the requests pause for that many milliseconds, but keeps none waiting for much more
    /// than four seconds, unless a progress is running.
    virtual void scheduleRefreshGrid(int inDelay);

    /// How long the model's changes are collected before the grid is reloaded, in milliseconds.
    void setUpdateTimer(int inInterval);
    /// Lets the model's next change through at once.
    void setBypassUpdateTimer(bool inBypass) { mBypassUpdateTimer = inBypass; }

    void stopAllTimers();
    /// Ends all deferred work for good.
    void shutdownTimers();

public Q_SLOTS:
    void modelUpdatedSlot();
    void updateForModelChangesSlot();

protected:
    /// Marks the replacement of the scene. A model change that arrives meanwhile, by a nested event loop, has to wait.
    class VXWIDGETS_EXPORT BusyScope
    {
    public:
        explicit BusyScope(VeskBrowserController& ioController);
        ~BusyScope();
        Q_DISABLE_COPY_MOVE(BusyScope)

    private:
        int& mCount;
    };

    /// Gives a scene for the caller to release, or a message to show in its place. Logs its failures.
    virtual VXErrorStatus createScene(const VXExploreKey& inKey, VeskBrowserControllerScene*& outScene,
                                      QString& outMessage);
    VXErrorStatus updateForModelChangesImpl(const VXExploreKey& inKey);
    /// Replaces the scene with the container's, without laying it out.
    void updateGV2(const VXExploreKey& inKey);

    void initTimers();
    void onRefreshGridTimer();

protected Q_SLOTS:
    void onScheduleRefreshGrid(int inDelay);
    void doModelUpdates();

    // ---- Scrolling and resizing ------------------------------------------------------------------------------------
public:
    virtual void ensureItemVisible(const VXExploreKey& inKey);
    /// Puts the item's row at the top. Use it for items without a key.
    virtual void ensureItemVisible(VeskBrowserModelItem* inItem);
    /// Unless all keys are in view, scrolls to the primary one, as far as the most-selected one stays in view.
    void ensureItemsVisible(const std::vector<VXExploreKey>& inKeys, const VXExploreKey& inPrimaryKey);
    void scrollItemToTopOffset(const VXExploreKey& inKey, int inOffset);
    /// Called after a resize, for a subclass to bring what matters back into view.
    virtual void ensureVisibleAfterReinit(bool, bool) {}

    /// Cells put off expensive work while this is true.
    bool isUserScrolling() const { return mUserScrolling; }

protected:
    /// False while the scrolling of a long grid speeds up or slows down sharply.
    bool slowScrolling() const { return mSlowScrolling; }
    void updateScrollRate(int dx, int dy);
    void resetScrollBarValue();

    /// For subclasses: a scroll bar has moved, and the scrolling has come to rest.
    virtual void scrollBarMovedSelf(int) {}
    virtual void updateItemState() {}

protected Q_SLOTS:
    void scrollContents(int dx, int dy);
    void scrollBarMoved(int inVal);
    void scrollBarReleased();
    void recentScrollingDoneSlot();
    virtual void postScrollingSlot();
    void updateEdgeScrolling();
    void onResizeViewportEvent(QResizeEvent* event);
    virtual void onResizeFinished();

    // ---- Grid keys -------------------------------------------------------------------------------------------------
public:
    VeskBrowserGridKeyList keys();
    /// The valid keys in grid order.
    std::vector<VXExploreKey> sortedKeys();
    int gridKeysCount() const;
    /// A photo inside a collapsed stack counts for as long as its stack does.
    virtual bool gridKeysContains(const VXExploreKey& inKey, bool) const;
    /// -1 for a key that is not in the grid.
    int indexOfGridKey(const VXExploreKey& inKey) const;
    VXExploreKey firstKey() const;
    VXExploreKey firstPhotoKey() const;
    /// Whether the key has a cell at present.
    bool activeListContains(const VXExploreKey& inKey) const;

    /// Adds a file or a folder to the scene, until the next reload. Lays nothing out.
    void addKey(const VXExploreKey& inKey, int inIndex);

    /// Whether the keys may be dropped beside the target. By default they must all be of one stack, or of none.
    virtual bool canMoveKeyToLeft(const std::vector<VXExploreKey>& inKeys, const VXExploreKey& inTarget);
    virtual bool canMoveKeyToRight(const std::vector<VXExploreKey>& inKeys, const VXExploreKey& inTarget);

protected:
    /// Both sort by name, in natural order. The first drops the keys that have none.
    std::vector<VXExploreKey> sortByKeys(const std::vector<VXExploreKey>& inKeys) const;
    std::vector<VXExploreKey> multiSortByKeys(const std::vector<VXExploreKey>& inKeys) const;

    // ---- Reading the selection -------------------------------------------------------------------------------------
public:
    /// Every read and every change goes through these four: override them all to supply another selection. Those with
    /// a key answer null for an invalid one. Without a selection, the controller behaves as if nothing were selected.
    virtual IVXSelection* getSelection();
    virtual IVXSelection* getSelection(const VXExploreKey& inKey);
    virtual const IVXSelection* getConstSelection() const;
    virtual const IVXSelection* getConstSelection(const VXExploreKey& inKey) const;

    virtual EVXSelectionState getSelectedStateByKey(const VXExploreKey& inKey) const;
    virtual bool selectable(const VXExploreKey& inKey) const;
    bool canSelectContainers() const { return mCanSelectContainers; }
    Q_INVOKABLE int browserSelectionCount();
    /// Whether the selection has a most-selected key exactly when it has keys.
    bool isSelectionValid(IVXSelection* inSelection) const;

    virtual VXExploreKey mostSelectedKey();
    /// The selection's most-selected key, whatever a subclass makes of mostSelectedKey().
    VXExploreKey getCurrentItemKey() const;
    /// Where arrow keys and range selection go on from. It need not be selected.
    VXExploreKey lastSelectedKey();
    void setLastSelectedKey(const VXExploreKey& inKey);
    void clearLastSelectedKey();

    // These are in the selection's own order.
    virtual std::vector<VXExploreKey> selectionKeys();
    /// outKeys gets the selected keys other than the most-selected one.
    virtual void selectionKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys);
    VXSelectionChanges getBrowserSelection();
    /// The selected keys that are not containers.
    std::vector<VXExploreKey> getCurrentItemList();
    /// For a subclass that shows several files, such as a raw file and its JPEG, as one.
    virtual std::vector<VXExploreKey> allGroupedKeysForPrimaryKey(const VXExploreKey& inKey);
    virtual std::vector<VXExploreKey> allSelectedAndGroupedKeys();
    /// One key to a line, for logs.
    QString showSelection();

    // These are in grid order, after the selected keys that are not in the grid.
    std::vector<VXExploreKey> sortSelectionKeys(IVXSelection* inSelection) const;
    std::vector<VXExploreKey> sortedSelectionKeys();
    QList<VXQtPath> selectedPaths();

    /// What a file or metadata command acts on: the selected photos, and with the flag the videos, in grid order and
    /// then those that are not shown. A stack gives its top photo.
    std::vector<VXExploreKey> supportedSelectionKeys(bool inIncludeType7);

protected:
    /// What a gesture would change; see IVxSelectionIteratorForControllers.
    VXSelectionChanges findSelectFromSelection(const VXSelectionKeyStatePair& inPair);
    VXSelectionChanges findDeselectFromSelection(const VXExploreKey& inKey);
    VXSelectionChanges findNextFromSelection();
    VXSelectionChanges findPrevFromSelection();
    bool findUpFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges);
    bool findDownFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges);
    bool findUpDownFromSelection(const VXExploreKey& inKey, VXSelectionChanges& outChanges);

    /// Asks the policy, if the changes alter the number of the grid's selected photos.
    bool canChangeSelection(const VXSelectionChanges& inChanges);
    /// False when the list only restates the whole selection.
    bool needToChangeBrowseItemSelection(const VXSelectionChanges& inChanges) const;
    bool needToChangeBrowseItemSelection(const QList<BrowserItem*>&) const { return true; }

    // ---- Changing the selection ------------------------------------------------------------------------------------
public:
    void setMultimode(Multimode inMode) { mMultimode = inMode; }
    bool isMultiModeSupported() const;
    /// The policy is asked whether the selection may grow, or shrink, by a number of photos.
    void setSelectionChangePolicy(std::function<bool(int)> inPolicy) { mSelectionChangePolicy = std::move(inPolicy); }

    /// Returns whether anything changed. Without multi-selection it is refused while any key is selected: use
    /// selectBrowerItem() to replace that key.
    bool selectBrowseItem(const VXExploreKey& inKey, bool inEmit, EVXSelectionState inState) override;
    /// Returns the answer for the last key.
    bool selectBrowseItems(const std::vector<VXExploreKey>& inKeys, bool inEmit, EVXSelectionState inState) override;
    /// These return 0 when the model knows the path, or the last one, and -1 otherwise. inUpdate repaints the cell.
    Q_INVOKABLE int setBrowserItemSelectedByPath(const VXQtPath& inPath, EVXSelectionState inSelection,
                                                 bool inUpdate = false, bool inEmit = true);
    int setBrowserItemsSelectedByPath(const QList<VXQtPath>& inPaths, EVXSelectionState inSelection, bool inUpdate);
    bool selectAllBrowseItems() override;
    /// Selects the first item on screen.
    void setInitialSelection();
    /// Returns whether the key is selected now.
    bool browserItemInvertSelection(const VXExploreKey& inKey);

    /// Emits no signal; inNotify is for the listeners of a shared selection.
    bool deselectBrowseItem(const VXExploreKey& inKey, bool inNotify) override;
    void deselectMostSelected();
    bool clearSelectedBrowseItems(bool inEmit) override;

    /// These don't ask the policy.
    virtual void setSelectionChanges(const VXSelectionChanges& inChanges, bool);
    virtual void clearAndSetBrowserSelection(const VXSelectionChanges& inChanges);

    /// Moves the selection on to a neighbour. Call it while the keys are still in the grid.
    void advanceSelectionAfterItemRemoval(const std::vector<VXExploreKey>& inRemovedKeys, bool inPhotosOnly);

    void activateBrowserItem(const VXExploreKey& inKey);
    void emitSelectionChanged();

public Q_SLOTS:
    /// Selects as a click does, so a modifier key that is held toggles the item.
    void selectBrowerItem(const VXExploreKey& newSelection);

protected:
    bool setBrowserItemSelectedByKey(const VXExploreKey& inKey, EVXSelectionState inState);
    bool setBrowserItemSelectedByKeyNoEmit(const VXExploreKey& inKey, EVXSelectionState inState);
    void clearBrowserItemSelectionCheckPolicyFirst();

    // ---- Keyboard --------------------------------------------------------------------------------------------------
public:
    /// The function sees every key press first, and returns true to keep it from the browser.
    void setKeyOverride(std::function<bool(QKeyEvent*)> inOverride) { mKeyOverride = std::move(inOverride); }

    /// The right and left arrow keys, without modifiers. Among several selected keys they move the most-selected one.
    bool selectNextBrowseItem() override;
    bool selectPreviousBrowseItem() override;
    /// Only the cells on screen count.
    bool hasNextBrowseItem() override;
    bool hasPreviousBrowseItem() override;

    /// Up to inCount keys, the nearest first.
    std::vector<VXExploreKey> nextSelectableItemKeys(const VXExploreKey& inKey, int inCount) const;
    std::vector<VXExploreKey> previousSelectableItemKeys(const VXExploreKey& inKey, int inCount) const;

public Q_SLOTS:
    virtual void keyPressed(QKeyEvent* inEvent);
    virtual void keyReleased(QKeyEvent*) {}
    virtual void handleLeftArrowKeyDown();
    virtual void handleRightArrowKeyDown();

protected:
    virtual void handleUpArrowKeyDown();
    virtual void handleDownArrowKeyDown();
    /// Shift extends the selection, and Ctrl with the step forward opens a container. Both return true.
    bool selectNextWithKeyboardModifiers(bool inUseModifiers);
    bool selectPrevWithKeyboardModifiers(bool inUseModifiers);

    /// Whether there is no item a row above, or below, the key.
    bool isOnFirstRow(const VXExploreKey& inKey) const;
    bool isOnLastRow(const VXExploreKey& inKey) const;

    /// The neighbours of the most-selected key.
    VXExploreKey nextSelectableItemKey() const;
    VXExploreKey previousSelectableItemKey() const;
    /// The same walks over the cells on screen.
    BrowserItem* nextSelectableItem() const;
    BrowserItem* previousSelectableItem() const;
    QList<BrowserItem*> nextSelectableItem(const VXExploreKey& inKey, int inCount) const;
    QList<BrowserItem*> previousSelectableItem(const VXExploreKey& inKey, int inCount) const;

    // ---- Mouse -----------------------------------------------------------------------------------------------------
public:
    BrowserItem* getItemAtPosition(QPoint inViewPosn) const;
    /// In the plain and preset modes, a cell of the point's row that lies to its left; in the others, the cell under
    /// it. A drop where no cell lies goes to the cell this finds.
    BrowserItem* getItemLeftOfPosition(QPoint inViewPosn) const;

    /// For subclasses: a cell's stack badge, or its reject badge, was clicked.
    virtual void stackClicked(const VXExploreKey&) {}
    virtual void cullRejectClicked(const VXExploreKey&) {}

public Q_SLOTS:
    /// Turns on hoverItemSignal(), enterBrowserSignal() and leaveBrowserSignal().
    void setEnableHoverItem(bool inState);

protected:
    /// Adds the items between the two keys to the selection.
    virtual void setShiftClickedSelection(const VXExploreKey& inAnchor, const VXExploreKey& inClicked);
    VXExploreKey hoverItemKey() const;

protected Q_SLOTS:
    virtual void singleClickedItemPosSlot(QPoint inViewPosn);
    void shiftClickedItemPosSlot(QPoint inViewPosn);
    void doubleClickedItemPosSlot(QPoint inViewPosn);
    virtual void rightClickSlot(QPoint inViewPosn);
    virtual void shiftRightClickSlot(QPoint inViewPosn);
    /// Previews after a double click. Activates when a subclass has started the timer for a single one.
    virtual void clickTimerSlot();
    void mouseMoveSlot(QMouseEvent* inMouseEvent);
    void onHoverItemTimerSlot();
    void enterSlot(QEnterEvent* inEvent);
    void leaveSlot(QEvent* inEvent);

    // ---- Drops -----------------------------------------------------------------------------------------------------
public:
    /// Lets the user drop photos between cells to change their order.
    void setEnableCustomSortOrder(bool inEnable) { mCustomSortOrder = inEnable; }

protected:
    /// Whether files may be dropped onto the key's cell. By default only folders take them.
    virtual bool canDropOnKey(const VXExploreKey& inKey);
    /// Handles every drop that is not a change of order.
    virtual void payloadDrop(QDropEvent* inEvent);
    std::vector<VXExploreKey> keysFromDrop(QDropEvent* inEvent) const;

    /// The BrowserItemInsertHoverType that the cell under the drag shows. getDropType() also takes the marker away.
    int peekDropType() const;
    int getDropType();
    void clearDragHover();

protected Q_SLOTS:
    virtual void dragHoveringSlot(QDragMoveEvent* inEvent);
    virtual void dragLeavingSlot();
    virtual void urlsDroppedSlot(QDropEvent* inEvent);

    // ---- Navigation and search -------------------------------------------------------------------------------------
public:
    /// Shows a container from its top, with nothing selected. After a failure the grid shows what it showed.
    virtual VXErrorStatus openContainer(const VeskBrowserOpenParams_t& inParams);
    void setContainerKey(const VXExploreKey& inKey) { mContainerKey = inKey; }
    VXExploreKey getTopOpenContainer() const { return mTopOpenContainer; }
    /// Forgets which container was opened from which. The way back stays.
    void clearNavHistory() { map_DescendedChildByParent.clear(); }
    /// Does nothing: the preset browser's controllers open categories by themselves.
    void enterPresetCategory(int, const VXExploreKey&) {}
    void setFilter(VXQtPathFilter inFilter) { mPathFilter = std::move(inFilter); }

    /// Calls performSearch() once the typing pauses, from two characters on. An empty text ends the search at once.
    void searchFor(const QString& inText);
    QString getSearchText() const { return mSearchText; }
    virtual void showMultiSearchResults(const std::vector<VXExploreKey>&) {}

public Q_SLOTS:
    /// Shows a container and leaves the selection alone.
    void backSlot(const VXExploreKey& inKey);
    /// Shows a container and clears the selection. An empty key stands for the top.
    void browserBackSlot(const VXExploreKey& inKey);
    /// The back button.
    void browserBackClick();
    /// Starts the breadcrumb path anew. The names of the standard top levels are translated.
    void resetJump(const VXExploreKey& inKey, const QString& inTopLevelStr);
    /// For a subclass to fill the grid with the matches of getSearchText(). Here it is not supported.
    virtual VXErrorStatus performSearch();

protected:
    /// Opens the last-selected container, or activates the last-selected item.
    void handleOpenAction();
    void addJumpItem(const VXExploreKey& inKey, const QString& inLabel);
    /// Adds the key's ancestors, the outermost first, and then the key.
    void addJumpsToKey(const VXExploreKey& inKey);
    void replaceLastJumpItem(const VXExploreKey& inKey, const QString& inLabel);
    /// Starts afresh with no container and an empty graphics scene. The way back stays.
    void clearInfo();

protected Q_SLOTS:
    void updatePresetBrowserContainer();

    // ---- Tool tips and messages ------------------------------------------------------------------------------------
public:
    /// Shows plain text after a delay; an empty text or a null point calls it off. While a tool tip with inHold is up,
    /// the next request only hides it. inForce is for a controller that is not active.
    void setTooltipItem(const QString& inText, QPoint inGlobalPosition, bool inHold, bool inForce);
    /// Covers the grid with a line of text. An empty text removes it.
    void setMessage(const QString& inText);
    void hideMessage();

protected:
    /// Has the tool tip that is pending show the histogram of the photo under the pointer instead.
    void showTooltipHistogram();

protected Q_SLOTS:
    void showItemTooltip();

    // ---- Metadata, keys and paths of items -------------------------------------------------------------------------
public:
    /// Both setters take a reference.
    VeskBrowserItemEditHandler* editHandler() const { return mEditHandler.get(); }
    void setEditHandler(VeskBrowserItemEditHandler* inHandler);
    VeskBrowserMetadataDelegate* metadateDelegate() const { return mMetadataDelegate.get(); }
    /// Where the cells' ratings, labels and badges come from; metadateDelegate() returns it. It fills the cells on
    /// screen at once, and each cell that comes into view after.
    void setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate);

    virtual void loadMetadataOptions() {}
    /// Has the delegate fill the cell, and adds what the model knows of its stack. inNotify refreshes the cell.
    virtual void setBrowserItemMetaData(BrowserItem* inCell, bool inNotify);
    /// Fills the key's cell now, or that of the stack which hides it.
    void updateItemMetaData(const VXExploreKey& inKey);
    void scheduleBrowserItemMetaDataUpdate(const VXExploreKey& inKey);
    /// What an edit on the key's cell applies to: the selected photos if it is selected, or else the key alone.
    virtual void getMetadataActionSelection(const VXExploreKey& inKey, std::vector<VXExploreKey>& outKeys);

    /// Gives an item, its cell and its place in the selection a new key, without a reload.
    virtual void rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey);
    virtual VXErrorStatus rename(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey, bool inReinit);
    /// Takes items out of the scene. Their cells go with the next updateGrid().
    virtual void removeKeysFromView(const std::vector<VXExploreKey>& inKeys);
    /// Shows or hides the cells on screen, until the next layout pass.
    void setItemsVisible(bool inVisible);

    VXQtPath getObjectPathByKey(const VXExploreKey& inKey) const;
    /// True also for a path that the model doesn't know.
    bool isImageFileValid(const VXQtPath& inPath) const;
    /// Adds to a list that is kept for the host. Whatever lies below an excluded path is excluded too.
    void setExcludedPath(const VXQtPath& inPath);
    bool isExcludedPath(const VXQtPath& inPath) const;
    bool hasExcludedPaths(const QList<VXQtPath>& inPaths) const;

    void emitInsertPreset(const VXExploreKey& inKey);

public Q_SLOTS:
    virtual void onBrowserItemMetaDataUpdate(const VXExploreKey& inKey);
    /// Leaves items out of the grid, or brings them back, from the next updateGrid() on.
    void setKeysVisible(const std::vector<VXExploreKey>& inKeys, bool inVisible);

protected:
    QString getItemLabelByKey(const VXExploreKey& inKey) const;

    // ---- State that subclasses share -------------------------------------------------------------------------------
protected:
    /// The container that is shown, and the outermost one that was opened.
    VXExploreKey mContainerKey;
    VXExploreKey mTopOpenContainer;
    /// The way back, most recent last. Subclasses push; browserBackClick() pops.
    QList<VXExploreKey> mDescendedContainers;
    /// For each container, the one that was last opened from it.
    std::map<VXExploreKey, VXExploreKey> map_DescendedChildByParent;
    QString mSearchText;
    VXQtPathFilter mPathFilter;
    VeskBrowserModel::t_SceneParams mSceneParams{.mIncludeContainers = true, .mIncludeType7Items = true};

    VXRef<IVXSelection> mSelection;

    VeskBrowserInfo mInfo;
    /// The gap after every cell and every row.
    int mCellSpacing = 1;
    /// Where the scroll bar stood before the last reload.
    int mSavedScrollPosition = 0;

    bool mActive = false;
    bool mIsPresetMode = false;
    /// The click timer was started by a double click.
    bool mDoubleClicked = false;
    /// Which way mScrollTimer scrolls.
    bool mEdgeScrollsDown = true;

    VeskBrowserTimer mClickTimer;
    VeskBrowserTimer mModelUpdateTimer;
    VeskBrowserTimer mTooltipTimer;
    VeskBrowserTimer mSearchTimer;
    VeskBrowserTimer mRecentScrollingTimer;
    VeskBrowserTimer mItemUpdateTimer;
    /// Scrolls while a drag rests near an edge.
    VeskBrowserTimer mScrollTimer;
    VeskBrowserTimer mPostScrollingTimer;
    VeskBrowserTimer mResizeTimer;
    VeskBrowserTimer mHoverItemTimer;
    QTimer mRefreshGridTimer;
    /// A refresh waits while this is held.
    QMutex mRefreshMutex;

private:
    friend class VeskBrowserGridKeyList;

    /// A hidden view's viewport narrower than this is taken for one that has not been given its size yet.
    static constexpr int kMinimumViewportWidth = 200;
    /// A view on screen has been given its size, however narrow: a preset pane may well be narrower than that.
    bool viewportHasItsSize() const;

    struct LayoutPass;
    struct LayoutDamage;
    class SceneUpdatesHeld;

    /// Along the grid's order; the values are steps of an index.
    enum class Direction : int { Backward = -1, Forward = 1 };

    /// The drag that is over the view.
    struct Drag
    {
        /// The cell with the marker, and its key at the time: scrolling hands cells on to other keys.
        QPointer<BrowserItem> cell;
        VXExploreKey hoverKey;
        /// The keys are parsed once from this.
        QPointer<const QMimeData> data;
        std::vector<VXExploreKey> keys;
    };

    struct PendingToolTip
    {
        QString text;
        QPoint position;
        bool holds = false;
    };

    // Model, view and scenes.
    void connectOwnRequests();
    void connectView();
    void attachModel(VeskBrowserModel* inModel, Qt::ConnectionType inType);
    /// Empties the grid and gives it a new graphics scene, which a view that showed the old one shows in its place.
    void replaceGraphicsScene();
    /// The scroll range is then another controller's business.
    bool viewShowsAnotherScene() const;
    QString shownPath() const;
    /// What the breadcrumb bar calls the folder at which a path starts.
    QString topJumpLabel(const QString& inLabel, const QString& inFolder) const;

    // Geometry and cells.
    /// Where the rows lie, for the present items, columns and cell height.
    const VeskBrowserGridRows& gridRows() const;
    /// Cell size, extent, scene rectangle and scroll range of the vertical grid, for the viewport as it stands.
    void computeColumnExtents();
    /// Shows or hides the vertical scroll bar as its range asks, now rather than in a queued call; true if it did.
    bool showVerticalScrollBarNow();
    void computeStripExtents();
    /// Both pass over banners. The second prefers a selected cell.
    VXExploreKey firstKeyOnScreen() const;
    VXExploreKey keyToKeepInView() const;
    void addCells(int inCount);
    void placeRows(const LayoutPass& inPass);
    void placeStrip(const LayoutPass& inPass);
    void placeCell(const LayoutPass& inPass, VeskBrowserModelItem* inItem, const QRect& inRect);
    /// Has the view paint what a layout pass changed.
    void repaintDamage(LayoutDamage& ioDamage);

    // Scrolling.
    /// The scroll value at which an item is the first in view.
    int scrollValueOf(int inIndex) const;
    /// The scroll value at which the last item comes fully into view. The bar's range can reach further.
    int lastUsefulScrollValue() const;
    void skipIdleScrollRange(QScrollBar* ioBar);

    // Reloading and navigation.
    std::vector<VeskBrowserTimer> timersExceptResize() const;
    void showModelMessage(const QString& inMessage);
    VXErrorStatus reopenInPresentModel(const VXExploreKey& inKey);
    VXErrorStatus openInNewModel(const VXExploreKey& inKey);
    /// Sets the key's scene. On failure the old scene stays, and mContainerKey goes back to inPrevious.
    VXErrorStatus loadContainer(const VXExploreKey& inKey, const VXExploreKey& inPrevious,
                                QString* outMessage = nullptr);
    void layOutFromTop();

    // Selection.
    size_t senderID() const { return reinterpret_cast<size_t>(this); }
    bool isKeySelected(const VXExploreKey& inKey) const;
    bool isItemSelectable(const VeskBrowserModelItem& inItem) const;
    /// The iterator's short cut. Empty where sorting the selection is the quicker way, and at the grid's ends.
    VXExploreKey adjacentSelectedKey(IVXSelection* inSelection, const VXExploreKey& inKey, int inStep) const;
    bool policyAllows(int inAddedCount) const;
    bool canAddToSelection();
    void moveSelectionTo(const VXExploreKey& inKey);
    void extendSelectionTo(const VXExploreKey& inKey);
    void selectOneByOne(const VXSelectionChanges& inChanges);
    /// Whether this is a mode in which the host is asked to show each item that the selection moves to.
    bool hostFollowsSelection() const;
    void requestMetaDataInfo(const VXExploreKey& inKey);

    // Keyboard. The anchor is the last-selected key.
    void activateAnchor();
    void endHoversAwayFrom(std::optional<QPointF> inScenePosition);

    void stepByItem(Direction inDirection, bool inExtend);
    void stepByRow(Direction inDirection);
    // These four return the key to scroll to, if any.
    VXExploreKey moveByItem(const VXExploreKey& inAnchor, Direction inDirection);
    VXExploreKey extendByItem(const VXExploreKey& inAnchor, Direction inDirection);
    VXExploreKey moveByRow(const VXExploreKey& inTarget, Direction inDirection);
    VXExploreKey extendByRow(std::vector<VXExploreKey> inRow, Direction inDirection);
    std::vector<VXExploreKey> selectableKeysFrom(const VXExploreKey& inKey, Direction inDirection, int inCount) const;
    QList<BrowserItem*> selectableCellsFrom(const VXExploreKey& inKey, Direction inDirection, int inCount) const;

    // Drops.
    // These two ignore the event where nothing may be dropped, and return whether the drag may scroll the grid.
    bool dragOverCell(QDragMoveEvent& ioEvent, BrowserItem& ioCell);
    bool dragOverBackground(QDragMoveEvent& ioEvent);
    const std::vector<VXExploreKey>& draggedKeys(QDropEvent* inEvent);
    void setDragHoverCell(BrowserItem* inCell);
    void endDrag();
    /// Whether a file is one that the model knows but the grid doesn't show.
    bool bringsNewItems(const QMimeData& inData) const;
    QList<VXQtPath> droppedFiles(QDropEvent* inEvent) const;
    VXQtPath dropTargetAt(QPoint inViewPosn) const;
    bool dropsTakeTheCellLeftOfThem() const;

    // Collaborators.
    const QPointer<VeskGraphicsView> mView;
    QPointer<VeskBrowserModel> mModel;
    std::vector<QMetaObject::Connection> mModelConnections;
    VXRef<VeskBrowserTheme> mCellStyle;
    VXRef<VeskBrowserRenderContext> mRenderContext;
    VXRef<VeskBrowserItemEditHandler> mEditHandler;
    VXRef<VeskBrowserMetadataDelegate> mMetadataDelegate;
    VXRef<VxBasicSelectionIteratorForControllers> mSelectionIterator;
    VKGVMode mMode = VKGVMode::Plain;

    /// Guards the pointer alone, and only setScene() and controllerScene() take it.
    mutable std::shared_mutex mSceneLock;
    VXRef<VeskBrowserControllerScene> mScene;

    // Layout.
    std::unique_ptr<QGraphicsScene> mGraphicsScene;
    const std::unique_ptr<VeskBrowserCellPool> mCells;
    mutable std::unique_ptr<VeskBrowserGridRows> mGridRows;
    std::vector<VXExploreKey> mVisibleKeys;
    QSize mLastViewportSize;
    /// What the host asked for; mInfo has what came of it.
    int mNumColumns = 0;
    int mNumRows = 0;
    bool mLayoutInProgress = false;
    bool mConfiguringMovedCell = false;
    bool mGridNeedsResize = false;
    bool mAutoAdjustNumCols = false;

    // Scrolling.
    std::optional<int> mLastScrollStep;
    bool mSlowScrolling = true;
    bool mUserScrolling = false;

    // Deferred work.
    /// Runs from the oldest refresh request that is still waiting.
    QElapsedTimer mRefreshAge;
    std::atomic<bool> mShuttingDown = false;
    int mModelUpdateInterval = 2000;
    int mBusyCount = 0;
    bool mModelChangePending = false;
    /// A reload was asked for while the scene was being replaced.
    bool mReloadPutOff = false;
    bool mBypassUpdateTimer = false;
    QMutex mPendingKeysMutex;
    QSet<VXExploreKey> mPendingKeys;

    // Look.
    VeskBrowserIconTable mIcons;
    QFont mDirFont;
    QFont mLargeDirFont;
    mutable QMutex mDisplayProfileMutex;
    QString mDisplayProfile;
    QPointer<VeskLabel> mMessageLabel;
    int mLogLevel = 0;
    bool mShowCellID = false;

    // Input.
    std::function<bool(int)> mSelectionChangePolicy;
    std::function<bool(QKeyEvent*)> mKeyOverride;
    Multimode mMultimode = Multimode::ByMode;
    QPoint mHoverPosition;
    Drag mDrag;
    PendingToolTip mToolTip;
    /// The container that the quick view opened last.
    VXExploreKey mQuickViewTrackKey;
    QList<VXQtPath> mExcludedPaths;
    bool mCanSelectContainers = true;
    bool mHoverEnabled = false;
    bool mCustomSortOrder = false;
};
