#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

class VeskBrowserController;
struct BItemMetadataParams;

/// Implemented by the host to tell a browser what its cells show besides the thumbnail: ratings, labels, badges.
/// One delegate may serve several controllers, each of which holds a reference to it.
class VXWIDGETS_EXPORT VeskBrowserMetadataDelegate : public virtual CBaseCore
{
public:
    /// Called on the GUI thread while cells are laid out, so answer with what is at hand. Unless the result is
    /// kVXSuccess, the cell keeps what it shows.
    virtual VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) = 0;

    /// Between these two calls the delegate may report changes to the controller, from any thread, with
    /// VeskBrowserController::scheduleBrowserItemMetaDataUpdate().
    virtual void attach(VeskBrowserController* inController) = 0;
    virtual void detach(VeskBrowserController* inController) = 0;
};
