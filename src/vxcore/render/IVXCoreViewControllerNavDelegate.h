#pragma once

#include <vxcore/render/VXCoreImageSource.h>

/// What the navigator's view controller tells a view that draws from the photo it shows, such as the histogram.
/// All three are called on the GUI thread.
class IVXCoreViewControllerNavDelegate
{
public:
    virtual ~IVXCoreViewControllerNavDelegate() = default;

    /// The photo's pixels from now on, or null. The delegate keeps a reference of its own.
    virtual void setSource(VXCoreImageSource* inSource) = 0;
    /// The photo's pixels have changed.
    virtual void invalidate() = 0;
    /// The screen's colour profile may have changed, or the view was moved to another screen.
    virtual void displayChanged(const QString& inDisplayProfileName) = 0;
};
