#pragma once

#include <vxcore/VXCoreExport.h>

#include <span>

/// How a view scales its photo: freely, to fit, or at one of the fixed magnifications.
enum VXCoreViewMode : int {
    kVXCoreViewModeFree,
    kVXCoreViewModeFit,
    kVXCoreViewMode5Percent,
    kVXCoreViewMode10Percent,
    kVXCoreViewMode25Percent,
    kVXCoreViewMode33Percent,
    kVXCoreViewMode50Percent,
    kVXCoreViewMode67Percent,
    kVXCoreViewMode75Percent,
    kVXCoreViewMode100Percent,
    kVXCoreViewMode200Percent,
    kVXCoreViewMode300Percent,
    kVXCoreViewMode400Percent,
};

struct VXCoreViewZoomStop
{
    VXCoreViewMode viewMode;
    /// 1 is 100%. Zero for the modes whose scale depends on the view.
    float magnification;
};

/// The stops at which a view's zoom rests.
class VXCORE_EXPORT VXCoreViewZoomStopMgr
{
public:
    static const VXCoreViewZoomStopMgr* sharedInstance();

    /// "Fit" first, then the fixed stops from small to large.
    std::span<const VXCoreViewZoomStop> zoomStops() const;
    /// Zero for a mode without a fixed magnification.
    float magForViewMode(VXCoreViewMode inMode) const;
};
