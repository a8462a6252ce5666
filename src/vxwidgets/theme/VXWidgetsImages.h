#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

// Loading and tinting of artwork. A PNG may have a twin with "@2x" before its extension, which the
// loaders take on high-density screens. A path that can't be loaded gives a null result, silently.

/// Loads the high-density twin when it is wanted and exists, else the file itself.
VXWIDGETS_EXPORT QImage VXWidgetsLoadImage(const QString& inPath);

/// Like VXWidgetsLoadImage(), but cached, and with no fallback: the twin must exist.
VXWIDGETS_EXPORT QPixmap VXWidgetsLoadPixmap(const QString& inPath);

VXWIDGETS_EXPORT QIcon VXWidgetsLoadIcon(const QString& inPath);

/// A two-state icon that shows its off image whenever it is disabled.
VXWIDGETS_EXPORT QIcon VXWidgetsLoadIcon(const QString& inOffPath, const QString& inOnPath);

/// An icon tinted per mode. An invalid selected or disabled colour leaves that mode to the style.
VXWIDGETS_EXPORT QIcon VXWidgetsLoadIcon(const QString& inPath, const QColor& inNormal, const QColor& inSelected,
                                         const QColor& inDisabled);
VXWIDGETS_EXPORT QIcon VXWidgetsLoadIcon(const QString& inPath, const QColor& inNormal, const QColor& inSelected);

/// An icon that keeps its own colours until it is selected.
VXWIDGETS_EXPORT QIcon VXWidgetsLoadSelectableIcon(const QString& inPath, const QColor& inSelected);

/// The image's shape in one colour: only its alpha, size and pixel ratio are kept.
VXWIDGETS_EXPORT QPixmap VXWidgetsGenerateColorPixmap(const QImage& inImage, const QColor& inColor);

/// Tints every size of the icon's normal, off image. Other modes and states are dropped.
VXWIDGETS_EXPORT QIcon VXWidgetsGenerateColorIcon(const QIcon& inIcon, const QColor& inColor);

/// Makes the icon look the same when selected, where a style would wash it with the highlight.
VXWIDGETS_EXPORT void VXWidgetsGenerateIconSelectedPixmaps(QIcon& ioIcon);

/// The pixel ratio of the artwork in use: 2 whenever the high-density twins are loaded.
VXWIDGETS_EXPORT int VXWidgetsGetDevicePixelRatio();

/// The screen's exact pixel ratio.
VXWIDGETS_EXPORT float VXWidgetsGetDevicePixelRatioF();

/// The application's window icon, \a inSize logical pixels square, or a null image if it has none.
/// A ratio of -1 stands for the screen's.
VXWIDGETS_EXPORT QImage VXWidgetsGetAppIconAsImage(int inSize, int inRatio);
