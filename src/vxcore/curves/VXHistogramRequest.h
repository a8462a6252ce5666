#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXGeometry.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <QMutex>

struct __VXImage;

/// One channel's histogram picture that an editor asks a host for, at the size of a rectangle. The host's provider
/// answers it with setHistogramImage(), on any thread, and then tells its listeners on the GUI thread.
class VXCORE_EXPORT VXHistogramRequest : public CBaseCore
{
public:
    VXHistogramRequest(VXBezierCurveType inCurveType, _VXRectF inRect);
    ~VXHistogramRequest() override;
    Q_DISABLE_COPY_MOVE(VXHistogramRequest)

    VXBezierCurveType curveType() const { return mCurveType; }
    _VXRectF rect() const { return mRect; }

    /// Keeps a reference of its own; null takes the picture back.
    void setHistogramImage(__VXImage* inImage);
    /// With a reference for the caller, who releases it with VXImageRelease(); null until the provider has answered.
    __VXImage* getHistogramVXImageCopy() const;

private:
    const VXBezierCurveType mCurveType;
    const _VXRectF mRect;
    mutable QMutex mMutex;
    __VXImage* mImage = nullptr;
};
