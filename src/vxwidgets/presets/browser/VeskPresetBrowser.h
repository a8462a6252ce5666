#pragma once

#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedViewController.h>
#include <vxwidgets/services/selection/IVXSharedSelection.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>

#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IVXPresetBrowserMenuContext;
class IVXSelection;
class QStackedWidget;
class KVRCategoryPhotoHeader;
class VeskBrowserMetadataDelegate;
class VeskBrowserModel;
class VeskBrowserPreviewDialog;
class VeskGraphicsView;
class VeskKVRContentsListWidget;
class VeskPresetBrowserController;
class VeskPresetBrowserMenuProvider;
class VeskPresetBrowserViewController;
class VeskPresetSearchState;

/// The preset pane of an editing module: a header over the open category, a stack of views (the thumbnail grid, the
/// category list or table, a category's preset list) and a search field at the foot. Choose it wherever presets are
/// browsed by category; for the filter module's list of styles take VeskFilterBrowser.
///
/// The widget holds no preset data. The grid, its model, selection, search and thumbnails are the controller's, which
/// the host builds on view() and hands in:
///
///     auto* browser = new VeskPresetBrowser(pane);
///     auto* controller = new VeskPresetBrowserController(2, browser->view(), adapter, true, browser);
///     browser->setController(controller);
///     browser->addModel(adapter, VeskGroupButtonsWidget::Presets, false, false, {}, {});
///
/// The first addModel() after setController() only makes the controller's view current; later ones set the model.
/// Thumbnail notifications may come from any thread (newImageReady()); everything else runs on the GUI thread.
class VXWIDGETS_EXPORT VeskPresetBrowser : public QWidget,
                                           public IVeskKVRStackedViewController,
                                           public IVeskKVRStackableView,
                                           public IVXMessageBusListener<VXSelectionChangeMsg>
{
    Q_OBJECT

public:
    explicit VeskPresetBrowser(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});
    ~VeskPresetBrowser() override;

    /// Null is ignored. The controller is not owned.
    void setController(VeskPresetBrowserController* inController);
    VeskPresetBrowserController* controller() const { return mController; }
    VeskPresetBrowserController* presetBrowserController() const override { return mController; }
    VeskPresetBrowserViewController* presetBrowserViewController() const { return mViewController.get(); }
    /// The grid on which the host builds the controller.
    VeskGraphicsView* view() const;

    /// False without a model, a controller or a view controller. The fourth and fifth arguments are not used.
    bool addModel(VeskBrowserModel* inModel, int inTab, bool inFlag, bool, const VXQtPath&, VXExploreKey inKey);

    void activate();
    void deactivate();

    void setListView();
    void setThumbnailView();
    void filterAdded(const QString& inText);
    void enterPresetCategory(int, const VXExploreKey& inKey);

    int getColumnMode() const;
    /// Mode 0 shows and reports one column; modes above 3 show one column and report the mode as given.
    void setColumnMode(int inMode, bool);

    VXExploreKey getCurrentItemKey() const;
    VXExploreKey getCurrentContainer() const;
    std::vector<VXExploreKey> getCurrentItemList() const;
    VXQtPath getObjectPathByKey(const VXExploreKey& inKey) const;
    /// The open category's picture; empty unless the controller's model is a preset model adapter.
    QImage getHeaderImage(const QSize& inSize) const;

    bool canDeletePreset() const;
    bool canRenamePreset() const;
    bool canExportPreset() const;
    bool canUpdatePreset() const;
    bool isSelectedRecommendedPresets() const;
    /// The uuid of the current preset, empty when the current item is a category or there is none.
    std::string selectedPreset() const;
    /// An invalid key stands for the controller's current item. Categories are left alone.
    void deletePreset(VXExploreKey inKey);
    void renamePreset(VXExploreKey inKey);

    void setMenuClientContext(IVXPresetBrowserMenuContext* inContext);
    void setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate);
    void setModuleHasSelectionFn(std::function<bool()> inFunction);
    void setPluginHandlesContextMenu(bool inHandles) { mPluginHandlesContextMenu = inHandles; }
    bool getPluginHandlesContextMenu() const { return mPluginHandlesContextMenu; }

    void clearThumbnailCache();
    void clearThumbnailProcessing();
    void updateViewportItems();

    void doShowMe();
    /// Never set by the browser itself.
    bool isInitDone() const { return mInitDone; }
    /// Adds the plain list of a category's presets to the stack, once, and only while the controller is in preset mode.
    void addCOBStackedContentsView();

    /// May be called on any thread: the cells of a batch of keys are repainted once, 300 ms after the first.
    void newImageReady(const VXExploreKey& inKey);

    void setIsQvbAvailable(bool inAvailable);
    void setLastQVBGridSetting(int inSetting) { mLastQvbGridSetting = inSetting; }
    void launchQVB();

    // The reports of the stacked views.
    void moveToTopUiWorkCategoryListView(QWidget* inWidget) override;
    void moveToTopUiWorkCategoryContentsView(QWidget* inWidget) override;
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) override;
    void onSubviewShowQvb(const VXExploreKey& inKey) override;
    /// False for every preset: the names list of the stack shows none as a favourite.
    bool needsFavoriteIcon(const VXExploreKey& inKey) override;
    /// Does nothing, and a click on the names list's heart, which ends here, flips no mark. The grid's heart goes to
    /// the model; a host marks a preset as a favourite, or takes the mark away, with
    /// VXNDModelAdapter::toggleFavorite().
    void toggleFavorite(const VXExploreKey& inKey) override;
    bool isQvbAvailable() override;

    // The browser as the grid's face on the stack.
    void moveViewToTop() override;
    void moveViewFromTop() override;
    void updateView() override;
    QWidget* getWidgetToStack() override;

    /// Called by the shared selection on the thread that changed it.
    void message(const std::vector<VXSelectionChangeMsg>& inMessages) override;

public Q_SLOTS:
    void oneColumnSlot();
    void twoColumnSlot();
    void threeColumnSlot();
    /// One, two, three columns and round again.
    void toggleBrowserMode();
    void changeColumnMode(int inMode);
    void onQvbButtonPressedSlot();
    void newSearchResultsAvailableSlot();
    void onClickedBack() override;
    void onModelCategoriesChanged();
    void stopSearchClickedSlot();
    void presetFolderChangedSlot(const QString&, const QString&);

Q_SIGNALS:
    void categoryChanged(VXExploreKey inKey);
    void singleClickPreviewSignal(VXExploreKey inKey);
    void doubleClickPreviewSignal(VXExploreKey inKey);
    void rightClickSignal(VXExploreKey inKey, QPoint inPosition);
    void rightClickSelectedSignal(std::vector<VXExploreKey> inKeys, QPoint inPosition);
    void openMultipleSelectedSignal(std::vector<VXExploreKey> inKeys);
    void browserShowing();
    void updateLastBrowsedPathSignal(VXQtPath inPath);
    void updateLastBrowsedTabSignal(QString inTab);
    void updateLastBrowserStateSignal(int inState);
    void updateLastBrowserColumnModeSignal(int inMode);
    void itemUpdateAvailableSignal(VXExploreKey inKey);
    void qvbLaunchedSignal();
    void qvbFinishedSignal(int inResult);
    void showColumnButton(bool doShow);
    void startUpdateTimer();
    void showQvbButton(bool inShow);

protected Q_SLOTS:
    virtual void singleClickContainerSlot(VXExploreKey inKey);
    virtual void onRightClickSlot(QPoint posn);

    void onShowQvbButton(bool inShow);
    void onStartUpdateTimer();
    void handleUpdates();
    void onModelCategoriesChangeTimer();
    void singleClickPreviewSlot(VXExploreKey inKey);
    void doubleClickPreviewSlot(VXExploreKey inKey);
    void onRightClickItemKeySlot(VXExploreKey inKey);
    void openMultipleSelectedSlot(std::vector<VXExploreKey> inList);
    void updateLastBrowsedPathSlot(VXQtPath inNewPath);
    void updateLastBrowsedTabSlot(QString inNewPath);
    void searchForSlot(QString inText);
    void openQuickLookDialog(VXExploreKey inContainerKey = {}, bool inFactoryInit = false,
                             QString inDisplayProfile = {});
    void showMe();
    void clickedBackSlot();
    void launchQVBSlot();
    void updateQVBSlot(VXExploreKey inKey);
    void clickedQVBIconSlot(VXExploreKey inKey);
    void trackQVB(VXExploreKey inKey);
    void selectQVBItem(VXExploreKey inKey);
    void qvbLaunched();
    void qvbFinished(int inState);
    void onQVBPreset();

protected:
    /// The controller's focused item when it is a category, else its open category.
    VXExploreKey getCurrentContainerKey() const;
    VeskGroupButtonsWidget::GroupButton intToTabId(int inTab) const;
    void showEvent(QShowEvent* inEvent) override;

    QStackedWidget* stackedViewContainer() const;

private:
    struct Form;

    void updateHeader();
    /// Ends a running search; with inClearField the field is emptied too.
    void stopSearch(bool inClearField);
    /// The header's name for the open category, or for the search.
    QString headerName(const VXExploreKey& inKey) const;
    /// Connects the names list to the controller's reloads and rebuilds.
    void connectContentsList(VeskKVRContentsListWidget* inList);

    std::unique_ptr<Form> ui;
    VeskPresetBrowserController* mController = nullptr;
    /// What setController() and the names list connected to the controller, so that another controller replaces it.
    std::vector<QMetaObject::Connection> mControllerConnections;
    QPointer<VeskKVRContentsListWidget> mContentsList;
    std::unique_ptr<VeskPresetBrowserViewController> mViewController;
    VXRef<VeskPresetBrowserMenuProvider> mMenuProvider;
    VeskBrowserPreviewDialog* mPreviewDialog = nullptr;
    std::unique_ptr<VeskPresetSearchState> mSearchState;
    std::unique_ptr<KVRCategoryPhotoHeader> mHeaderImageSource;
    VXRef<VeskBrowserMetadataDelegate> mMetadataDelegate;
    VXRef<IVXSelection> mSelection;

    QMutex mPendingKeysMutex;
    QSet<VXExploreKey> mPendingKeys;
    QTimer* mUpdateKeysTimer = nullptr;
    QTimer mCategoriesChangeTimer;

    VXExploreKey mRightClickKey;
    VXExploreKey mMostSelectedKey;
    std::function<void()> mAfterQuickViewAction;
    std::function<bool()> mModuleHasSelectionFn;
    int mColumnMode = 2;
    int mLastQvbGridSetting = 4;
    bool mMakeViewCurrentPending = false;
    bool mIsQvbAvailable = true;
    bool mPluginHandlesContextMenu = false;
    bool mInitDone = false;
};
