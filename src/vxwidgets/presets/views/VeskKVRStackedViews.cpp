/*
 * Two thin adapters stand between the faces of a preset browser and its view controller, so that a
 * face only ever talks to IVeskKVRStackedView. Nearly every report is passed on to the view
 * controller, which decides what it means for the stack. The one that differs between them is
 * activating a row: the category adapter goes through the view controller, the contents adapter
 * straight to the preset controller. Both keep a plain pointer they do not own, and with a null
 * one they do nothing and answer false or null.
 */
#include <vxwidgets/presets/views/VeskKVRStackedViews.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

VeskCategoryStackedView::VeskCategoryStackedView(VeskPresetBrowserViewController* inViewController)
    : mViewController(inViewController)
{
}

VeskCategoryStackedView::~VeskCategoryStackedView() = default;

VeskPresetBrowserController* VeskCategoryStackedView::presetBrowserController()
{
    return mViewController ? mViewController->presetBrowserController() : nullptr;
}

void VeskCategoryStackedView::activateItem(const VXExploreKey& inKey)
{
    // The view controller also updates the face remembered for the current tab and raises it;
    // calling the preset controller directly would skip both.
    if (mViewController)
        mViewController->openCategory(inKey);
}

void VeskCategoryStackedView::onSubviewShowQvb(const VXExploreKey& inKey)
{
    if (mViewController)
        mViewController->onSubviewShowQvb(inKey);
}

void VeskCategoryStackedView::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    if (mViewController)
        mViewController->onSubviewRightClick(inKey, inPosition);
}

bool VeskCategoryStackedView::isQvbAvailable()
{
    return mViewController && mViewController->isQvbAvailable();
}

bool VeskCategoryStackedView::needsFavoriteIcon(const VXExploreKey&)
{
    return false;
}

void VeskCategoryStackedView::toggleFavorite(const VXExploreKey&) {}

void VeskCategoryStackedView::onClickedBack() {}

VeskContentsStackedView::VeskContentsStackedView(VeskPresetBrowserViewController* inViewController)
    : mViewController(inViewController)
{
}

VeskContentsStackedView::~VeskContentsStackedView() = default;

VeskPresetBrowserController* VeskContentsStackedView::presetBrowserController()
{
    return mViewController ? mViewController->presetBrowserController() : nullptr;
}

void VeskContentsStackedView::activateItem(const VXExploreKey& inKey)
{
    // A row of the list is a preset, or a sub-category that opens in the list itself: the face on top stays.
    if (!inKey.isValid())
        return;
    // The view controller's openCategory() is bypassed on purpose: it would rewrite the remembered
    // face of the tab and move the stack. Without a controller the click has no effect.
    if (VeskPresetBrowserController* controller = presetBrowserController())
        controller->openCategory(inKey);
}

void VeskContentsStackedView::onSubviewShowQvb(const VXExploreKey& inKey)
{
    if (mViewController)
        mViewController->onSubviewShowQvb(inKey);
}

void VeskContentsStackedView::onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition)
{
    if (mViewController)
        mViewController->onSubviewRightClick(inKey, inPosition);
}

bool VeskContentsStackedView::isQvbAvailable()
{
    return false;
}

bool VeskContentsStackedView::needsFavoriteIcon(const VXExploreKey& inKey)
{
    // Favourites are offered in this list, unlike in the overview, so the icon and the toggle
    // below both reach the browser's own handling.
    return mViewController && mViewController->needsFavoriteIcon(inKey);
}

void VeskContentsStackedView::toggleFavorite(const VXExploreKey& inKey)
{
    if (mViewController)
        mViewController->toggleFavorite(inKey);
}

void VeskContentsStackedView::onClickedBack()
{
    if (mViewController)
        mViewController->onClickedBack();
}
