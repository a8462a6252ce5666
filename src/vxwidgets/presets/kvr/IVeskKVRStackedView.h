#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class QPoint;
class VXExploreKey;
class VeskPresetBrowserController;

/// Where a face of the preset browser reports what the user did: a row activated, a right click, a request for the
/// quick view, a favourite toggled or a step back. The faces never talk to the browser itself.
class VXWIDGETS_EXPORT IVeskKVRStackedView
{
public:
    virtual ~IVeskKVRStackedView();

    virtual VeskPresetBrowserController* presetBrowserController() = 0;
    virtual void activateItem(const VXExploreKey& inKey) = 0;
    virtual void onSubviewShowQvb(const VXExploreKey& inKey) = 0;
    /// The position is in the reporting view's viewport.
    virtual void onSubviewRightClick(const VXExploreKey& inKey, QPoint& inPosition) = 0;
    virtual bool isQvbAvailable() = 0;
    virtual bool needsFavoriteIcon(const VXExploreKey& inKey) = 0;
    virtual void toggleFavorite(const VXExploreKey& inKey) = 0;
    virtual void onClickedBack() = 0;
};
