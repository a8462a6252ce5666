/*
 * Looks up view modes in one constant table, which also serves as the list of zoom stops.
 */
#include <vxcore/platform/VXCoreViewZoomStopMgr.h>

#include <algorithm>

namespace {

// The order matters, because zoomStops hands the table out as it stands. kVXCoreViewModeFree has
// no row.
constexpr VXCoreViewZoomStop kStops[] = {
    {kVXCoreViewModeFit, 0.0f},           {kVXCoreViewMode5Percent, 0.05f},     {kVXCoreViewMode10Percent, 0.1f},
    {kVXCoreViewMode25Percent, 0.25f},    {kVXCoreViewMode33Percent, 1.0f / 3}, {kVXCoreViewMode50Percent, 0.5f},
    {kVXCoreViewMode67Percent, 2.0f / 3}, {kVXCoreViewMode75Percent, 0.75f},    {kVXCoreViewMode100Percent, 1.0f},
    {kVXCoreViewMode200Percent, 2.0f},    {kVXCoreViewMode300Percent, 3.0f},    {kVXCoreViewMode400Percent, 4.0f},
};

} // namespace

const VXCoreViewZoomStopMgr* VXCoreViewZoomStopMgr::sharedInstance()
{
    static constexpr VXCoreViewZoomStopMgr kManager;
    return &kManager;
}

std::span<const VXCoreViewZoomStop> VXCoreViewZoomStopMgr::zoomStops() const
{
    return kStops;
}

float VXCoreViewZoomStopMgr::magForViewMode(VXCoreViewMode inMode) const
{
    const auto stop = std::ranges::find(kStops, inMode, &VXCoreViewZoomStop::viewMode);
    // Zero comes from the missing row for kVXCoreViewModeFree and from the stored value for
    // kVXCoreViewModeFit, so test for it before dividing.
    return stop == std::end(kStops) ? 0.0f : stop->magnification;
}
