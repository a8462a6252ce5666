#pragma once

#include <vxcore/VXCoreExport.h>

class QPainter;

/// Pixel density. The ratio is that of the densest screen, so that artwork is sharp wherever a window is moved.
namespace VXDpiUtils {

/// 1 before the application object exists.
VXCORE_EXPORT float devicePixelRatioF();
/// The ratio, rounded up.
VXCORE_EXPORT int devicePixelRatio();
/// Whether "@2x" artwork should be preferred.
VXCORE_EXPORT bool canUseHighDpiImages();

/// The point size to ask for in place of a logical one. Logical points are those of macOS, where a point is a pixel.
/// Elsewhere a point is a third larger, and text asked for as it is would outgrow the controls around it.
VXCORE_EXPORT int scaleFontPointSize(int inPointSize);

/// Has a painter filter images when its device scales them.
VXCORE_EXPORT void configureQPainterForDpi(QPainter* ioPainter);

} // namespace VXDpiUtils
