#pragma once

#include <vxcore/curves/VXBezierCurve.h>

/// Told by a histogram provider, on the GUI thread, that the picture of a channel's pending request is ready.
class IVXHistogramListener
{
public:
    virtual ~IVXHistogramListener() = default;

    virtual void onNewHistogramAvailable(VXBezierCurveType inCurveType) = 0;
};
