/*
 * Passes mouse events and painting on to callbacks, each behind its own switch, and asks the view
 * to repaint when the visibility or the paint callback is set anew.
 */
#include <vxcore/view/VXCoreViewOverlayTool.h>

#include <vxcore/view/VXCoreView.h>

#include <QPainter>

VXCoreViewOverlayTool::VXCoreViewOverlayTool() = default;

VXCoreViewOverlayTool::~VXCoreViewOverlayTool() = default;

void VXCoreViewOverlayTool::setVisible(bool inVisible)
{
    if (std::exchange(mVisible, inVisible) != inVisible)
        repaintView();
}

void VXCoreViewOverlayTool::setPaintCB(PaintCallback inCallback)
{
    mPaintCallback = std::move(inCallback);
    repaintView();
}

_VXPointF VXCoreViewOverlayTool::pointToPix(const QPointF& inPoint) const
{
    const qreal ratio = view() ? view()->devicePixelRatioF() : 1.0;
    return {float(inPoint.x() * ratio), float(inPoint.y() * ratio)};
}

void VXCoreViewOverlayTool::handleMouseEvent(QMouseEvent* inEvent) const
{
    if (mEnabled && mMouseCallback)
        mMouseCallback(inEvent);
}

void VXCoreViewOverlayTool::paint(QPainter& ioPainter) const
{
    if (!mVisible || !mPaintCallback)
        return;
    // Whatever pen, brush or transform the callback sets is undone, so it does not carry over to
    // what is painted next with this painter.
    ioPainter.save();
    mPaintCallback(ioPainter);
    ioPainter.restore();
}

void VXCoreViewOverlayTool::repaintView() const
{
    if (VXCoreView* shown = view())
        shown->update();
}
