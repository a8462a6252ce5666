#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QPoint;
class QWidget;
class VXExploreKey;
class VeskPresetBrowserController;

/// What the preset browser does with the reports of its faces. The stacked views pass every report on to it.
class VXWIDGETS_EXPORT IVeskKVRStackedViewController
{
public:
    IVeskKVRStackedViewController() = default;
    IVeskKVRStackedViewController(const IVeskKVRStackedViewController&) = default;
    IVeskKVRStackedViewController& operator=(const IVeskKVRStackedViewController&) = default;
    virtual ~IVeskKVRStackedViewController();

    /// The owner's share of bringing the category view or a category's contents to the top.
    virtual void moveToTopUiWorkCategoryListView(QWidget* inWidget) = 0;
    virtual void moveToTopUiWorkCategoryContentsView(QWidget* inWidget) = 0;
    virtual void onClickedBack() = 0;
    /// The position is in the reporting view's viewport.
    virtual void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) = 0;
    virtual void onSubviewShowQvb(const VXExploreKey& inKey) = 0;
    virtual bool needsFavoriteIcon(const VXExploreKey& inKey) = 0;
    virtual void toggleFavorite(const VXExploreKey& inKey) = 0;
    virtual bool isQvbAvailable() = 0;
    virtual VeskPresetBrowserController* presetBrowserController() const = 0;
};
