#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <functional>

class QWidget;
class VeskPresetBrowserController;

/// One face of the preset browser's category area: the thumbnail grid, the category list or table, or the plain list
/// of a category's presets. A stackable-view controller shows one face at a time and tells each when it comes to the
/// top and when it leaves.
///
/// The owner sets the controller and the hook right after construction. The hook is the owner's share of coming to
/// the top, such as showing or hiding the header above the views.
class VXWIDGETS_EXPORT IVeskKVRStackableView
{
public:
    IVeskKVRStackableView() = default;
    IVeskKVRStackableView(const IVeskKVRStackableView&) = default;
    IVeskKVRStackableView& operator=(const IVeskKVRStackableView&) = default;
    virtual ~IVeskKVRStackableView();

    /// The view has just come to the top: it runs the hook, then fills itself if it is empty.
    virtual void moveViewToTop() = 0;
    /// The view is leaving the top: lists forget their keyboard state and empty themselves.
    virtual void moveViewFromTop() = 0;
    /// Rebuilds what the view shows from the controller.
    virtual void updateView() {}
    /// What to show on the stack, or null for a view that borrows the grid's widget.
    virtual QWidget* getWidgetToStack() = 0;

    void setPresetBrowserController(VeskPresetBrowserController* inController)
    {
        mPresetBrowserController = inController;
    }
    void setMoveToTopUiWork(std::function<void()> inWork) { mMoveToTopUiWork = std::move(inWork); }
    /// Runs the owner's hook, when one is set.
    void moveToTopUiWork();

protected:
    VeskPresetBrowserController* presetBrowserController() const { return mPresetBrowserController; }

private:
    VeskPresetBrowserController* mPresetBrowserController = nullptr;
    std::function<void()> mMoveToTopUiWork;
};
