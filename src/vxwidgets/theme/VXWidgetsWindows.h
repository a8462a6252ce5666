#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

class QImage;
class QMenu;
class QPainterPath;
class QRegion;
class QSize;
class QScreen;
class QWidget;

/// Brings the window to the front, unless the user is working in another application.
VXWIDGETS_EXPORT void VXWidgetsActivateWindow(QWidget* inWindow);

/// The main window that a new dialog should belong to: the one that is or owns the active window,
/// else the first visible one, else null.
VXWIDGETS_EXPORT QWidget* VXWidgetsActiveMainWindow();

/// Moves the top-level \a inWidget over the middle of \a inParent. Does nothing if either is null.
VXWIDGETS_EXPORT void VXWidgetsCenterOnParent(QWidget* inWidget, QWidget* inParent);

/// The pixels of the image that are wholly opaque, in its own pixels. A window that cannot be translucent is cut to
/// these, for without a compositor whatever it leaves transparent, even in part, comes out black.
VXWIDGETS_EXPORT QRegion VXWidgetsOpaqueRegion(const QImage& inImage);

/// The same for the shape filled, with its edges smoothed, into a window of the given size.
VXWIDGETS_EXPORT QRegion VXWidgetsOpaqueRegion(const QPainterPath& inShape, const QSize& inSize);

/// Gives the menu and all its sub-menus the library's font and a left-to-right layout.
VXWIDGETS_EXPORT void VXWidgetsInitStyledMenu(QMenu& ioMenu);

/// Names a screen set-up, as in "AB1-2560x1440@1.5x", in a form that can serve as a settings key.
VXWIDGETS_EXPORT QString VXWidgetsScreenInfo(QScreen* inScreen);

/// The same for the widget's screen, or for the primary one while it has no native window.
VXWIDGETS_EXPORT QString VXWidgetsScreenInfo(QWidget* inWidget);

/// Keeps a thin border on the window while it is full screen. Without one, Windows hands the whole
/// screen to a GPU-drawn window and its pop-ups no longer show. Passing false changes nothing.
VXWIDGETS_EXPORT void VXWidgetsSetHasBorderInFullScreen(QWidget* inWindow, bool inHasBorder);

/// True for text editors, which need the arrow keys that would otherwise move through the photos.
VXWIDGETS_EXPORT bool VXWidgetsWidgetConsumesNavigationKeys(QWidget* inWidget);
