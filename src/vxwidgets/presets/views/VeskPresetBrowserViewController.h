#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPointer>

#include <map>
#include <memory>
#include <set>

class QPoint;
class QStackedWidget;
class QWidget;
class IVeskKVRStackableView;
class VXExploreKey;
class VeskCategoryStackedView;
class VeskContentsStackedView;
class VeskKVRCategoryListWidget;
class VeskKVRCategoryTableWidget;
class VeskKVRStackableViewController;
class VeskPresetBrowser;
class VeskPresetBrowserController;
class VeskPresetBrowserStackedViewController;

/// Decides which face of a preset browser is on top: the preset grid (1), the category overview as a list or as a
/// table of cells (2), or the plain list of a category's presets (3). It remembers the face of each tab, builds the
/// category faces when first needed and turns what the faces report into calls on the browser.
///
/// The browser makes one in its constructor and deletes it in its destructor; nothing else needs to.
class VXWIDGETS_EXPORT VeskPresetBrowserViewController
{
public:
    /// The faces, by the index under which they are stacked.
    static constexpr int kBrowserViewIndex = 1;
    static constexpr int kCategoryViewIndex = 2;
    static constexpr int kContentsViewIndex = 3;

    VeskPresetBrowserViewController(VeskPresetBrowser* inPresetBrowser, QStackedWidget* inStackedWidget);
    virtual ~VeskPresetBrowserViewController();

    VeskPresetBrowserViewController(const VeskPresetBrowserViewController&) = delete;
    VeskPresetBrowserViewController& operator=(const VeskPresetBrowserViewController&) = delete;

    /// Builds the category face of the current mode and registers it with the browser's grid. The browser's
    /// setController() runs it, and so does each change of mode.
    void setupPresetSubviews();
    void setListView();
    void setThumbnailView();

    /// Registers a face that the browser builds itself, the contents list, unless the index is taken.
    void addStackedView(int inIndex, IVeskKVRStackableView* inView);
    bool hasStackedView(int inIndex) const;
    /// What a new contents list reports to.
    VeskContentsStackedView* contentsStackedView() const { return mContentsStackedView.get(); }
    VeskCategoryStackedView* categoryStackedView() const { return mCategoryStackedView.get(); }
    /// Where a category's presets show: the grid until a contents list is registered, then that list.
    int contentsViewIndex() const;

    bool isNewTab(int inTab) const;
    void forgetTab(int inTab);

    /// Makes the tab current and shows the face it had last.
    void activateTab(int inTab);
    /// Shows the face and remembers it for the current tab.
    void showView(int inIndex);
    void reshowCurrentView(bool inForce);
    /// The presets on disk changed: the overview or the contents list reloads; the grid keeps what it shows.
    void presetFolderChanged();
    /// Reloads what is shown when the open category is the favourites.
    void refreshIfInFavorites();

    /// Opens a category from the overview and brings its contents to the top.
    void openCategory(const VXExploreKey& inKey);
    /// Opens the top-level category of that name, as if it were clicked in the overview.
    void filterAdded(const QString& inText);
    void openCategoryNamed(const QString& inText);

    int viewIndexForTab(int inTab) const;
    void setViewIndexForTab(int inTab, int inIndex);
    void setTabView(int inTab, int inIndex);

    /// The face that is on top, 0 when none.
    int currentIndex() const;
    int currentTab() const { return mCurrentTab; }
    bool isListMode() const { return mListMode; }
    /// The category faces, once built.
    VeskKVRCategoryListWidget* categoryListWidget() const;
    VeskKVRCategoryTableWidget* categoryTableWidget() const { return mCategoryTableWidget.get(); }
    VeskKVRStackableViewController* stackableViewController() const { return mStackableViewController.get(); }
    VeskPresetBrowserStackedViewController* stackedViewController() const { return mStackedViewController.get(); }

    /// What the faces report, passed on to the browser.
    VeskPresetBrowserController* presetBrowserController() const;
    void onSubviewShowQvb(const VXExploreKey& inKey);
    void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition);
    bool isQvbAvailable();
    bool needsFavoriteIcon(const VXExploreKey& inKey);
    void toggleFavorite(const VXExploreKey& inKey);
    void onClickedBack();

private:
    bool isPresetMode() const;
    /// Shows the index and tells the controller whether that is its own default face.
    void showIndex(int inIndex);

    std::set<int> mKnownTabs;
    std::map<int, int> mViewIndexByTab;
    std::unique_ptr<VeskKVRStackableViewController> mStackableViewController;
    std::unique_ptr<VeskPresetBrowserStackedViewController> mStackedViewController;
    QWidget* mParentWidget;
    VeskPresetBrowser* mPresetBrowser;
    int mCurrentTab = 0;
    bool mContentsInBrowserView = true;
    std::unique_ptr<VeskCategoryStackedView> mCategoryStackedView;
    std::unique_ptr<VeskContentsStackedView> mContentsStackedView;
    // A child of the browser, which deletes it.
    QPointer<VeskKVRCategoryListWidget> mCategoryListWidget;
    bool mListMode = false;
    // Has no Qt parent: this object owns it.
    std::unique_ptr<VeskKVRCategoryTableWidget> mCategoryTableWidget;
};
