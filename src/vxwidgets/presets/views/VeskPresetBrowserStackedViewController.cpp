/*
 * Every call is relayed to one preset browser, which is where requests from the faces end up:
 * raising a widget, going back, context menus, the quick view and favourites. The view controller
 * owns this object and calls it from the work it hands to the faces. The browser is held by a
 * plain pointer and not owned; when it is null, commands are dropped and questions are answered
 * with false or null.
 */
#include <vxwidgets/presets/views/VeskPresetBrowserStackedViewController.h>

#include <vxwidgets/presets/browser/VeskPresetBrowser.h>

VeskPresetBrowserStackedViewController::VeskPresetBrowserStackedViewController(VeskPresetBrowser* inPresetBrowser)
    : mPresetBrowser(inPresetBrowser)
{
}

VeskPresetBrowserStackedViewController::~VeskPresetBrowserStackedViewController() = default;

void VeskPresetBrowserStackedViewController::moveToTopUiWorkCategoryListView(QWidget* inWidget)
{
    if (mPresetBrowser)
        mPresetBrowser->moveToTopUiWorkCategoryListView(inWidget);
}

void VeskPresetBrowserStackedViewController::moveToTopUiWorkCategoryContentsView(QWidget* inWidget)
{
    if (mPresetBrowser)
        mPresetBrowser->moveToTopUiWorkCategoryContentsView(inWidget);
}

void VeskPresetBrowserStackedViewController::onClickedBack()
{
    if (mPresetBrowser)
        mPresetBrowser->onClickedBack();
}

void VeskPresetBrowserStackedViewController::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    if (mPresetBrowser)
        mPresetBrowser->onSubviewRightClick(inKey, inPosition);
}

void VeskPresetBrowserStackedViewController::onSubviewShowQvb(const VXExploreKey& inKey)
{
    if (mPresetBrowser)
        mPresetBrowser->onSubviewShowQvb(inKey);
}

bool VeskPresetBrowserStackedViewController::needsFavoriteIcon(const VXExploreKey& inKey)
{
    return mPresetBrowser && mPresetBrowser->needsFavoriteIcon(inKey);
}

void VeskPresetBrowserStackedViewController::toggleFavorite(const VXExploreKey& inKey)
{
    if (mPresetBrowser)
        mPresetBrowser->toggleFavorite(inKey);
}

bool VeskPresetBrowserStackedViewController::isQvbAvailable()
{
    return mPresetBrowser && mPresetBrowser->isQvbAvailable();
}

VeskPresetBrowserController* VeskPresetBrowserStackedViewController::presetBrowserController() const
{
    // The controller is asked for on each call and not stored, so one that the browser receives
    // later is seen here without any update.
    return mPresetBrowser ? mPresetBrowser->controller() : nullptr;
}
