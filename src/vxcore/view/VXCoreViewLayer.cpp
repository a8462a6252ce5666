/*
 * Links a layer to its view and maps points with the view's scale and origin, read anew at each
 * call, so a layer holds no zoom that could go stale.
 */
#include <vxcore/view/VXCoreViewLayer.h>

#include <vxcore/view/VXCoreView.h>

VXCoreViewLayer::VXCoreViewLayer() = default;

VXCoreViewLayer::~VXCoreViewLayer() = default;

VXCoreView* VXCoreViewLayer::view() const
{
    return mView;
}

void VXCoreViewLayer::attach(VXCoreView* inView, const QString& inName)
{
    mView = inView;
    mName = inView ? inName : QString();
}

_VXPointF VXCoreViewLayer::localToWorld(_VXPointF inLocal) const
{
    if (!mView)
        return inLocal;
    const float scale = mView->scale();
    const _VXPointF origin = mView->origin();
    // Undoes worldToLocal: scale 0.05 and origin (0, 50) take (150, 150) to (3000, 2000).
    return {(inLocal.x - origin.x) / scale, (inLocal.y - origin.y) / scale};
}

_VXPointF VXCoreViewLayer::worldToLocal(_VXPointF inWorld) const
{
    if (!mView)
        return inWorld;
    const float scale = mView->scale();
    const _VXPointF origin = mView->origin();
    return {inWorld.x * scale + origin.x, inWorld.y * scale + origin.y};
}
