/*
 * Serves as the category face without a widget of its own, by steering the preset browser's
 * controller. Coming to the top sets an empty container key and asks for the grid to be
 * initialised again; leaving it just lowers a flag. The right-click connection stays in place
 * throughout, and onRightClick() uses the flag to drop what is not meant for it.
 */
#include <vxwidgets/presets/kvr/VeskKVRCategoryTableWidget.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>

VeskKVRCategoryTableWidget::VeskKVRCategoryTableWidget(IVeskKVRStackedView* inStackedView,
                                                       VeskPresetBrowser* inPresetBrowser)
    : mStackedView(inStackedView)
    , mPresetBrowser(inPresetBrowser)
{
    followController();
}

VeskKVRCategoryTableWidget::~VeskKVRCategoryTableWidget() = default;

void VeskKVRCategoryTableWidget::followController()
{
    // Dropping the old connection first keeps a repeated call from reporting each right click
    // twice. On the first call the handle is empty and this does nothing.
    disconnect(mRightClicks);
    if (mPresetBrowser && mPresetBrowser->controller())
        mRightClicks = connect(mPresetBrowser->controller(), &VeskBrowserController::rightClickSignal, this,
                               &VeskKVRCategoryTableWidget::onRightClick);
}

void VeskKVRCategoryTableWidget::onRightClick(QPoint inPosition)
{
    if (!mOnTop || !mStackedView || !mPresetBrowser || !mPresetBrowser->controller())
        return;
    // A click between cells finds no item and is not reported.
    if (BrowserItem* cell = mPresetBrowser->controller()->getItemAtPosition(inPosition)) {
        QPoint position = inPosition;
        mStackedView->onSubviewRightClick(cell->getCacheKey(), position);
    }
}

void VeskKVRCategoryTableWidget::moveViewToTop()
{
    mOnTop = true;
    if (VeskPresetBrowserController* controller = presetBrowserController())
        controller->setContainerKey(VXExploreKey());
    moveToTopUiWork();
    updateView();
}

void VeskKVRCategoryTableWidget::moveViewFromTop()
{
    mOnTop = false;
}

void VeskKVRCategoryTableWidget::updateView()
{
    // The key is set before the grid is scheduled, so that the new grid starts from the top level.
    if (VeskPresetBrowserController* controller = presetBrowserController())
        controller->setContainerKey(VXExploreKey());
    if (mPresetBrowser && mPresetBrowser->controller())
        mPresetBrowser->controller()->scheduleReinitGrid();
}

#include "moc_VeskKVRCategoryTableWidget.cpp"
