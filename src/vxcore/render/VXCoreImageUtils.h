/*
 * Narrows Qt's rectangles to the core's float ones, converting position and size separately.
 */
#pragma once

#include <vxcore/base/VXGeometry.h>

namespace VXCoreImageUtils {

inline _VXRectF QRectFToVXRectF(const QRectF& inRect)
{
    return VXRectFMake(float(inRect.x()), float(inRect.y()), float(inRect.width()), float(inRect.height()));
}

} // namespace VXCoreImageUtils
