#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMargins>
#include <QRect>

class QPainter;
class QRectF;
class QWidget;

/// The soft shadow that sets pop-ups, menus, lists and tips above the window. Its room lies round the card inside the
/// window, so a window can show it only where windows can be translucent; elsewhere the window is the card alone.
///
/// A window that Qt places itself, such as a menu or a combo box's list, is given the room with attach(): from then on
/// it is moved by the margin on each showing, so that its card rather than its shadow meets what it opened from.
namespace VeskPopupShadow {

/// How far the shadow reaches beyond the card on every side.
inline constexpr int kSize = 8;

/// Whether the widget can show a shadow: inside another widget always, as a window only where windows can be
/// translucent, for without a compositor the shadow comes out black, and only if its native window, once made, was
/// made translucent.
VXWIDGETS_EXPORT bool isAvailable(const QWidget* inWidget);

/// The room that attach() has given the widget; none for any other.
VXWIDGETS_EXPORT QMargins margins(const QWidget* inWidget);

/// Makes the window translucent, adds the shadow's room to its contents margins and moves it by that room whenever
/// it shows. Does nothing to a widget inside another, where the window cannot show a shadow, or a second time.
VXWIDGETS_EXPORT void attach(QWidget* ioWindow);

/// Takes back what attach() did, apart from the translucency, which a window keeps once it has been shown.
VXWIDGETS_EXPORT void detach(QWidget* ioWindow);

/// Paints the shadow of a card with rounded corners in the theme's shadow colour, fading smoothly to nothing, outside
/// the card only, so that a card which is not wholly opaque shows nothing of it. inOpenEdges cast none, where the card
/// joins whatever it hangs from.
VXWIDGETS_EXPORT void paint(QPainter& ioPainter, const QRectF& inCard, qreal inRadius,
                            Qt::Edges inOpenEdges = Qt::Edges());

/// How far to move a window that was placed next to inAnchor with its shadow's room inMargins, so that its card
/// meets the anchor on the side it opened on, and meets the screen's edge where it was pushed against one.
/// inAlreadyAligned names the directions in which the window was placed with the room allowed for already.
VXWIDGETS_EXPORT QPoint offsetToAnchor(const QRect& inWindow, const QMargins& inMargins, const QRect& inAnchor,
                                       const QRect& inScreen, Qt::Orientations inAlreadyAligned = {});

} // namespace VeskPopupShadow
