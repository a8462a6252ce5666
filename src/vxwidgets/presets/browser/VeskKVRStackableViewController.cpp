#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>

#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>

namespace {
constexpr int kGridViewId = 1;
}

VeskKVRStackableViewController::VeskKVRStackableViewController(QStackedWidget* inStackedWidget)
    : mStackedWidget(inStackedWidget)
{
}

VeskKVRStackableViewController::~VeskKVRStackableViewController() = default;

void VeskKVRStackableViewController::addView(int inId, IVeskKVRStackableView* inView)
{
    if (!inView)
        return;
    mViews[inId] = inView;
    if (QWidget* widget = inView->getWidgetToStack(); widget && mStackedWidget && mStackedWidget->indexOf(widget) < 0)
        mStackedWidget->addWidget(widget);
}

bool VeskKVRStackableViewController::hasView(int inId)
{
    return mViews.contains(inId);
}

void VeskKVRStackableViewController::moveToTop(int inId, bool inForce)
{
    const auto found = mViews.find(inId);
    if (!mStackedWidget || found == mViews.end())
        return;
    IVeskKVRStackableView* view = found->second;
    if (inId == mCurrentId && !inForce) {
        view->updateView();
        return;
    }
    if (const auto current = mViews.find(mCurrentId); current != mViews.end())
        current->second->moveViewFromTop();
    QWidget* widget = view->getWidgetToStack();
    if (!widget)
        if (const auto grid = mViews.find(kGridViewId); grid != mViews.end())
            widget = grid->second->getWidgetToStack();
    if (widget) {
        if (mStackedWidget->indexOf(widget) < 0)
            mStackedWidget->addWidget(widget);
        mStackedWidget->setCurrentWidget(widget);
    }
    mCurrentId = inId;
    view->moveViewToTop();
}

int VeskKVRStackableViewController::currentViewId()
{
    return mStackedWidget && mStackedWidget->currentWidget() ? mCurrentId : 0;
}
