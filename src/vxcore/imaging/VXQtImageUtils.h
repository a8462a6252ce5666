#pragma once

#include <vxcore/imaging/VXImage.h>
#include <vxcore/platform/VXDpiUtils.h>

namespace VXQtImageUtils {

/// Shares the pixels, so it is cheap on any thread. Null for null.
inline QImage createQImageFromVXImage(const __VXImage* inImage)
{
    return inImage ? inImage->pixels : QImage();
}

/// Between the working space, which is sRGB, and that of the primary screen. An invalid colour stays invalid.
VXCORE_EXPORT QColor displayColorFromWorkingColor(const QColor& inColor);
VXCORE_EXPORT QColor workingColorFromDisplayColor(const QColor& inColor);

inline int getDevicePixelRatio()
{
    return VXDpiUtils::devicePixelRatio();
}

} // namespace VXQtImageUtils
