#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

class VeskBrowserController;
struct BItemMetadataParams;

/// Implemented by the host to tell a browser what its cells show besides the thumbnail: ratings, labels, badges.
/// Give it to the controller with VeskBrowserController::setMetadataDelegate(); metadateDelegate() returns it. One
/// delegate may serve several controllers, each of which holds a reference to it.
///
/// The controller asks it for every cell that comes into view for a photo, whether the photo is new to the grid or
/// scrolls back into it, and for all the cells on screen when the delegate is set. A cell that only moves keeps what
/// it has; tell the controller of a change with the call below.
class VXWIDGETS_EXPORT VeskBrowserMetadataDelegate : public virtual CBaseCore
{
public:
    /// Called on the GUI thread while cells are laid out, so answer with what is at hand. Unless the result is
    /// kVXSuccess, a cell that comes into view shows no marks, and one already in view keeps those it shows.
    virtual VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) = 0;

    /// Between these two calls the delegate may report changes to the controller, from any thread, with
    /// VeskBrowserController::scheduleBrowserItemMetaDataUpdate().
    virtual void attach(VeskBrowserController* inController) = 0;
    virtual void detach(VeskBrowserController* inController) = 0;
};
