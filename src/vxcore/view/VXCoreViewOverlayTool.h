#pragma once

#include <vxcore/view/VXCoreViewLayer.h>

#include <functional>

class QMouseEvent;
class QPainter;

/// A layer through which a tool watches the pointer over a view and, if it likes, draws above the photo. It takes
/// the view's mouse events only while it is enabled, and draws only while it is visible, so that a tool can listen
/// without showing anything. A new tool is enabled and visible.
class VXCORE_EXPORT VXCoreViewOverlayTool : public VXCoreViewLayer
{
public:
    using MouseCallback = std::function<void(QMouseEvent* inEvent)>;
    /// Called with a painter in the view's device pixels.
    using PaintCallback = std::function<void(QPainter& ioPainter)>;

    VXCoreViewOverlayTool();
    ~VXCoreViewOverlayTool() override;

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }
    bool isVisible() const { return mVisible; }
    /// Repaints the view when it changes.
    void setVisible(bool inVisible);

    /// Presses, moves and releases over the view, and its double clicks.
    void setMouseCB(MouseCallback inCallback) { mMouseCallback = std::move(inCallback); }
    void setPaintCB(PaintCallback inCallback);

    /// A point of the view's widget, as a mouse event gives it, in the view's device pixels: the tool's local
    /// coordinates. Without a view it stays as it is.
    _VXPointF pointToPix(const QPointF& inPoint) const;

    /// The view calls these.
    void handleMouseEvent(QMouseEvent* inEvent) const;
    void paint(QPainter& ioPainter) const;

private:
    void repaintView() const;

    bool mEnabled = true;
    bool mVisible = true;
    MouseCallback mMouseCallback;
    PaintCallback mPaintCallback;
};
