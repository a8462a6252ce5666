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
    // A view replaced while it is on top leaves it, so that it stops acting as the top one.
    if (const auto replaced = mViews.find(inId); replaced != mViews.end()) {
        if (inId == mCurrentId && replaced->second && replaced->second != inView)
            replaced->second->moveViewFromTop();
        mViews.erase(replaced);
    }
    if (!mStackedWidget)
        return;
    // One view, one id: a view that is already stacked under another id keeps that one.
    for (const auto& [id, view] : mViews)
        if (view == inView)
            return;
    mViews[inId] = inView;
    // The grid's widget is the stack's first page from the start.
    for (const auto& [id, view] : mViews) {
        if (id == kGridViewId)
            continue;
        if (QWidget* widget = view->getWidgetToStack(); widget && mStackedWidget->indexOf(widget) < 0)
            mStackedWidget->addWidget(widget);
    }
}

bool VeskKVRStackableViewController::hasView(int inId)
{
    return mViews.contains(inId);
}

void VeskKVRStackableViewController::moveToTop(int inId, bool inForce)
{
    const auto found = mViews.find(inId);
    if (!mStackedWidget || found == mViews.end() || !found->second)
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

QWidget* VeskKVRStackableViewController::shownWidget(int inId) const
{
    const auto found = mViews.find(inId);
    if (found == mViews.end() || !found->second)
        return nullptr;
    if (QWidget* widget = found->second->getWidgetToStack())
        return widget;
    const auto grid = mViews.find(kGridViewId);
    return grid != mViews.end() && grid->second ? grid->second->getWidgetToStack() : nullptr;
}

int VeskKVRStackableViewController::currentViewId()
{
    QWidget* current = mStackedWidget ? mStackedWidget->currentWidget() : nullptr;
    if (!current || mViews.empty())
        return 0;
    // The id last brought to the top, rather than the first whose widget is shown: the category table shows the
    // grid's widget, and must not read as the grid.
    if (shownWidget(mCurrentId) == current)
        return mCurrentId;
    for (const auto& [id, view] : mViews)
        if (view && view->getWidgetToStack() == current)
            return id;
    return 0;
}

IVeskKVRStackableView* VeskKVRStackableViewController::viewForWidget(QWidget* inWidget) const
{
    if (!inWidget)
        return nullptr;
    for (const auto& [id, view] : mViews)
        if (view && view->getWidgetToStack() == inWidget)
            return view;
    return nullptr;
}
