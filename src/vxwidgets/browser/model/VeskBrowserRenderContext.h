#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

class VeskBrowserController;

/// Travels with every request for a picture, so that a model can render for the display that will show it.
class VXWIDGETS_EXPORT VeskBrowserRenderContext : public CBaseCore
{
public:
    /// Not owned: a controller that is being destroyed must unlink itself.
    VeskBrowserController* browserController() const { return mController; }
    void setBrowserController(VeskBrowserController* inController) { mController = inController; }

    /// The name of the colour profile of the controller's display; empty without a controller.
    QString displayProfile() const;

    /// Whether pictures should show each photo's own adjustments.
    bool applyNdeSettings() const { return mApplyNdeSettings; }
    void setApplyNdeSettings(bool inApply) { mApplyNdeSettings = inApply; }

private:
    VeskBrowserController* mController = nullptr;
    bool mApplyNdeSettings = true;
};
