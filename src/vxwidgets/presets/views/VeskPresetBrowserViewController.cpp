/*
 * Each tab of the preset browser is mapped to the index of the face it shows, and that map,
 * together with the current tab, drives all switching. Showing a face means looking up or changing
 * the map entry, telling the preset controller about it and then raising the face in the stack.
 * Reports from the faces come in through the two adapters and go out to the browser through the
 * stacked view controller. The subviews must be set up before there is a face to raise, and most
 * operations do nothing until the browser has a controller in preset mode.
 */
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryTableWidget.h>
#include <vxwidgets/presets/manager/VeskPresetPath.h>
#include <vxwidgets/presets/views/VeskKVRStackedViews.h>
#include <vxwidgets/presets/views/VeskPresetBrowserStackedViewController.h>

#include <QStackedWidget>

namespace {

/// The tabs of a preset browser, as the group buttons above it name them.
constexpr int kPresetsTab = 8;
// The only tab on which filterAdded() acts.
constexpr int kFiltersTab = 128;

} // namespace

// Both tabs start on the category overview. These two entries are the only keys the map gets:
// later code looks tabs up with find() and never inserts, so a call for another tab is ignored.
// The current tab stays 0, which is not a key, until activateTab() or setTabView() picks one.
VeskPresetBrowserViewController::VeskPresetBrowserViewController(VeskPresetBrowser* inPresetBrowser,
                                                                 QStackedWidget* inStackedWidget)
    : mViewIndexByTab{{kPresetsTab, kCategoryViewIndex}, {kFiltersTab, kCategoryViewIndex}}
    , mStackableViewController(std::make_unique<VeskKVRStackableViewController>(inStackedWidget))
    , mStackedViewController(std::make_unique<VeskPresetBrowserStackedViewController>(inPresetBrowser))
    , mParentWidget(inPresetBrowser)
    , mPresetBrowser(inPresetBrowser)
    , mCategoryStackedView(std::make_unique<VeskCategoryStackedView>(this))
    , mContentsStackedView(std::make_unique<VeskContentsStackedView>(this))
{
}

VeskPresetBrowserViewController::~VeskPresetBrowserViewController()
{
    // The browser outlives this object only for the rest of its own destructor; nothing it still does may reach the
    // faces' adapters or the work that calls back into this object.
    if (mPresetBrowser)
        mPresetBrowser->setMoveToTopUiWork({});
    // The browser may have deleted this child already; the QPointer is then null and the delete
    // does nothing.
    delete mCategoryListWidget.data();
    mStackedViewController.reset();
    mStackableViewController.reset();
    // Both category faces were built with a pointer to the category adapter, so they have to be
    // gone before the adapters are reset below.
    mCategoryTableWidget.reset();
    mCategoryStackedView.reset();
    mContentsStackedView.reset();
}

VeskPresetBrowserController* VeskPresetBrowserViewController::presetBrowserController() const
{
    return mStackedViewController ? mStackedViewController->presetBrowserController() : nullptr;
}

bool VeskPresetBrowserViewController::isPresetMode() const
{
    const VeskPresetBrowserController* controller = presetBrowserController();
    // Having no controller counts as not being in preset mode, so callers that have passed this
    // check may use the controller without a null test.
    return controller && controller->isPresetMode();
}

VeskKVRCategoryListWidget* VeskPresetBrowserViewController::categoryListWidget() const
{
    return mCategoryListWidget;
}

void VeskPresetBrowserViewController::setupPresetSubviews()
{
    if (!mStackableViewController || !mStackedViewController || !mPresetBrowser)
        return;
    VeskPresetBrowserController* controller = presetBrowserController();
    if (isPresetMode()) {
        IVeskKVRStackableView* categoryView = nullptr;
        if (mListMode) {
            // The list is built once and kept when the mode changes, so switching back and forth
            // reuses it.
            if (!mCategoryListWidget)
                mCategoryListWidget = new VeskKVRCategoryListWidget(mCategoryStackedView.get(), mParentWidget);
            VeskKVRCategoryListWidget* list = mCategoryListWidget;
            list->setMoveToTopUiWork([this, list] { mStackedViewController->moveToTopUiWorkCategoryListView(list); });
            categoryView = list;
        } else {
            if (!mCategoryTableWidget)
                mCategoryTableWidget =
                    std::make_unique<VeskKVRCategoryTableWidget>(mCategoryStackedView.get(), mPresetBrowser);
            else
                mCategoryTableWidget->followController();
            // The table shows its cells in the browser's own grid, which is the widget that comes to the top.
            mCategoryTableWidget->setMoveToTopUiWork([this] {
                // The stacked view controller is dereferenced unchecked when this runs later, so
                // the work must not outlive this object.
                mStackedViewController->moveToTopUiWorkCategoryListView(mPresetBrowser->getWidgetToStack());
            });
            categoryView = mCategoryTableWidget.get();
        }
        // A controller handed in later reaches a face that was built for an earlier one.
        categoryView->setPresetBrowserController(controller);
        // List and table share index 2, so a tab that remembers the overview stays valid when the
        // mode changes.
        mStackableViewController->addView(kCategoryViewIndex, categoryView);
    }
    mPresetBrowser->setMoveToTopUiWork(
        [this] { mStackedViewController->moveToTopUiWorkCategoryContentsView(mPresetBrowser); });
    // The grid is registered outside preset mode as well, since this step does not depend on the
    // category faces.
    mStackableViewController->addView(kBrowserViewIndex, mPresetBrowser);
}

void VeskPresetBrowserViewController::setListView()
{
    setCategoryViewMode(true);
}

void VeskPresetBrowserViewController::setThumbnailView()
{
    setCategoryViewMode(false);
}

void VeskPresetBrowserViewController::setCategoryViewMode(bool inListMode)
{
    // The mode has to be stored first, because setupPresetSubviews() reads it to choose which face
    // to build.
    mListMode = inListMode;
    setupPresetSubviews();
    // Whatever the tab shows comes to the top again. A search that is running keeps its results: the grid and the
    // contents list fill themselves again from the controller, which holds them.
    reshowCurrentView(true);
}

void VeskPresetBrowserViewController::addStackedView(int inIndex, IVeskKVRStackableView* inView)
{
    if (!isPresetMode() || !mStackableViewController || mStackableViewController->hasView(inIndex))
        return;
    mStackableViewController->addView(inIndex, inView);
    // From here on categories open in the list and not in the grid. Nothing sets the flag back, so
    // the change lasts as long as this object.
    if (inIndex == kContentsViewIndex)
        mContentsInBrowserView = false;
}

bool VeskPresetBrowserViewController::hasStackedView(int inIndex) const
{
    return mStackableViewController && mStackableViewController->hasView(inIndex);
}

int VeskPresetBrowserViewController::contentsViewIndex() const
{
    return mContentsInBrowserView ? kBrowserViewIndex : kContentsViewIndex;
}

bool VeskPresetBrowserViewController::isNewTab(int inTab) const
{
    return inTab != 0 && !mKnownTabs.contains(inTab);
}

void VeskPresetBrowserViewController::forgetTab(int inTab)
{
    mKnownTabs.erase(inTab);
}

void VeskPresetBrowserViewController::showIndex(int inIndex)
{
    // The controller is told before the stack moves. Index 2 gives false, 1 and 3 give true.
    // Callers have already checked the stackable view controller, which is used unchecked below.
    if (VeskPresetBrowserController* controller = presetBrowserController())
        controller->setShowDefaultView(inIndex != kCategoryViewIndex);
    mStackableViewController->moveToTop(inIndex, false);
}

void VeskPresetBrowserViewController::activateTab(int inTab)
{
    if (!isPresetMode() || !mStackableViewController)
        return;
    const auto found = mViewIndexByTab.find(inTab);
    // An unknown tab returns before mCurrentTab is touched, so the earlier tab stays current. At
    // the first activateTab(8) the entry is 2, so tab 8 becomes current and the overview is shown.
    if (found == mViewIndexByTab.end() || found->second == 0)
        return;
    mCurrentTab = inTab;
    showIndex(found->second);
}

void VeskPresetBrowserViewController::showView(int inIndex)
{
    if (!isPresetMode() || !mStackableViewController)
        return;
    // Before a tab has been activated the current tab is 0, which is not in the map, so nothing is
    // shown or remembered.
    const auto found = mViewIndexByTab.find(mCurrentTab);
    if (found == mViewIndexByTab.end())
        return;
    found->second = inIndex;
    showIndex(inIndex);
}

void VeskPresetBrowserViewController::reshowCurrentView(bool inForce)
{
    if (!isPresetMode() || !mStackableViewController)
        return;
    // Only the stack is addressed here; unlike showIndex(), this leaves the controller's default
    // view setting as it was.
    if (const auto found = mViewIndexByTab.find(mCurrentTab); found != mViewIndexByTab.end())
        mStackableViewController->moveToTop(found->second, inForce);
}

void VeskPresetBrowserViewController::presetFolderChanged()
{
    if (!isPresetMode() || !mStackableViewController)
        return;
    const auto found = mViewIndexByTab.find(mCurrentTab);
    const int index = currentIndex();
    // The grid follows the store by itself; with nothing stacked yet there is nothing to reload.
    if (found == mViewIndexByTab.end() || index == kBrowserViewIndex || index == 0)
        return;
    // What is really on top wins over what was remembered: if the tab holds 2 while the contents
    // list is showing, the entry becomes 3 and the list is the one shown again.
    found->second = index;
    showIndex(index);
}

void VeskPresetBrowserViewController::refreshIfInFavorites()
{
    VeskPresetBrowserController* controller = presetBrowserController();
    if (!controller)
        return;
    const VXExploreKey container = controller->getCurrentContainer();
    if (!container.isValid())
        return;
    // The favourites are recognised by the model name in the container's path, not by its key or
    // label.
    const VeskPresetPath path(controller->getObjectPathByKey(container));
    if (!path.isEmpty() && path.modelName() == VeskPresetPath::kModelNameFavorite)
        reshowCurrentView(false);
}

void VeskPresetBrowserViewController::openCategory(const VXExploreKey& inKey)
{
    if (!isPresetMode() || !inKey.isValid() || !mStackableViewController)
        return;
    // The controller opens the category as a click does, and the browser answers that click by showing its grid:
    // what this tab shows from now on is settled after it.
    VeskPresetBrowserController* controller = presetBrowserController();
    // The controller cannot be null here, because isPresetMode() has just found it.
    controller->openCategory(inKey);
    // Without a contents list the tab now remembers 1, with one it remembers 3, so coming back to
    // the tab shows the opened category and not the overview.
    if (const auto found = mViewIndexByTab.find(mCurrentTab); found != mViewIndexByTab.end())
        found->second = contentsViewIndex();
    // True only when the grid itself shows the contents. It follows the controller's
    // openCategory() so that this value is the last one set.
    controller->setShowDefaultView(mContentsInBrowserView);
    mStackableViewController->moveToTop(contentsViewIndex(), false);
}

void VeskPresetBrowserViewController::filterAdded(const QString& inText)
{
    VeskPresetBrowserController* controller = presetBrowserController();
    if (inText.isEmpty() || mCurrentTab != kFiltersTab || !controller)
        return;
    switch (currentIndex()) {
    case kCategoryViewIndex:
        openCategoryNamed(inText);
        break;
    case kBrowserViewIndex:
    case kContentsViewIndex: {
        // The filter that was chosen stays chosen in the category of the new name, when it is there.
        const VXExploreKey remembered = controller->mostSelectedKey();
        // The selected key was copied above because going back and opening another category can
        // both change the selection. The step back comes first, so the new category is opened from
        // the overview as in the case above.
        mStackedViewController->onClickedBack();
        openCategoryNamed(inText);
        // A key that the new category does not hold is dropped, and the selection is left as
        // opening the category made it.
        if (remembered.isValid() && controller->gridKeysContains(remembered, true)) {
            controller->setBrowserItemSelectedForModelNoEmit(remembered, kVXMostSelected);
            controller->ensureItemVisible(remembered);
        }
        break;
    }
    default:
        break;
    }
}

void VeskPresetBrowserViewController::openCategoryNamed(const QString& inText)
{
    VeskPresetBrowserController* controller = presetBrowserController();
    if (!controller || !controller->model())
        return;
    // The first category with exactly this name is opened and the search ends, so a later one of
    // the same name is not reached. Without a match nothing changes.
    for (const VXExploreKey& key : controller->getSortedTopLevelContainersList()) {
        if (controller->model()->labelForItem(key, VeskBrowserLabelType::Name) == inText) {
            // Going through the adapter leads back to openCategory() of this object, the same path
            // that a click in the overview takes.
            mCategoryStackedView->activateItem(key);
            return;
        }
    }
}

int VeskPresetBrowserViewController::viewIndexForTab(int inTab) const
{
    if (!mStackableViewController)
        return 0;
    // 0 is no valid face and stands for an unknown tab; the setters below refuse it for the same
    // reason.
    const auto found = mViewIndexByTab.find(inTab);
    return found == mViewIndexByTab.end() ? 0 : found->second;
}

// Only the memory of the tab changes; the stack does not move, even for the current tab, until
// something shows that tab again.
void VeskPresetBrowserViewController::setViewIndexForTab(int inTab, int inIndex)
{
    if (const auto found = mViewIndexByTab.find(inTab); found != mViewIndexByTab.end() && inIndex != 0)
        found->second = inIndex;
}

void VeskPresetBrowserViewController::setTabView(int inTab, int inIndex)
{
    const auto found = mViewIndexByTab.find(inTab);
    if (inIndex == 0 || found == mViewIndexByTab.end() || !mStackableViewController)
        return;
    found->second = inIndex;
    // The tab becomes current together with its new face, so a later reshowCurrentView() or
    // showView() works on this tab.
    mCurrentTab = inTab;
    showIndex(inIndex);
}

int VeskPresetBrowserViewController::currentIndex() const
{
    return mStackableViewController ? mStackableViewController->currentViewId() : 0;
}

void VeskPresetBrowserViewController::onSubviewShowQvb(const VXExploreKey& inKey)
{
    // The pointer is null once the destructor has reset it, so a report that a face still makes
    // while being torn down ends here. The same holds for the methods below.
    if (mStackedViewController)
        mStackedViewController->onSubviewShowQvb(inKey);
}

void VeskPresetBrowserViewController::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    if (mStackedViewController)
        mStackedViewController->onSubviewRightClick(inKey, inPosition);
}

bool VeskPresetBrowserViewController::isQvbAvailable()
{
    return mStackedViewController && mStackedViewController->isQvbAvailable();
}

bool VeskPresetBrowserViewController::needsFavoriteIcon(const VXExploreKey& inKey)
{
    return mStackedViewController && mStackedViewController->needsFavoriteIcon(inKey);
}

void VeskPresetBrowserViewController::toggleFavorite(const VXExploreKey& inKey)
{
    if (mStackedViewController)
        mStackedViewController->toggleFavorite(inKey);
}

void VeskPresetBrowserViewController::onClickedBack()
{
    if (mStackedViewController)
        mStackedViewController->onClickedBack();
}
