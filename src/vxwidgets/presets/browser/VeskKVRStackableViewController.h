#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackableViewController.h>

#include <QPointer>
#include <QStackedWidget>

#include <map>

/// Brings the faces of a preset browser to the top of a QStackedWidget, one id at a time. A face without a widget of
/// its own is shown through the widget of id 1.
class VXWIDGETS_EXPORT VeskKVRStackableViewController : public IVeskKVRStackableViewController
{
public:
    explicit VeskKVRStackableViewController(QStackedWidget* inStackedWidget);
    ~VeskKVRStackableViewController() override;

    void addView(int inId, IVeskKVRStackableView* inView) override;
    bool hasView(int inId) override;
    void moveToTop(int inId, bool inForce) override;
    int currentViewId() override;
    /// The registered view whose own widget that is, or null.
    IVeskKVRStackableView* viewForWidget(QWidget* inWidget) const;

private:
    /// What the stack shows for the id: its view's widget, or the grid's for a view without one.
    QWidget* shownWidget(int inId) const;

    std::map<int, IVeskKVRStackableView*> mViews;
    QPointer<QStackedWidget> mStackedWidget;
    int mCurrentId = 0;
};
