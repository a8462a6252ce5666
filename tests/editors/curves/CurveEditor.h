/*
 * Lets tests work a curve editor with the mouse in scene coordinates and read back what it shows.
 * CurveMouse looks up the graphics view inside the widget, maps each point and sends the event to
 * the viewport; the free functions then read the curve item and the markers from the scene, or
 * points from the curve. CurveMouse keeps only a reference, so the widget has to outlive it.
 */
#pragma once

#include <support/Input.h>

#include <vxwidgets/editors/curves/VeskBezierGraphicsItem.h>
#include <vxwidgets/editors/curves/VeskBezierGraphicsView.h>
#include <vxwidgets/editors/curves/VeskBezierWidget.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QTest>

namespace Test {

/// A curve editor's view driven by the mouse in scene coordinates, which are the curve's pixels.
class CurveMouse
{
public:
    explicit CurveMouse(VeskBezierWidget& ioWidget)
        : mWidget(ioWidget)
    {
    }

    VeskBezierGraphicsView* view() const { return mWidget.findChild<VeskBezierGraphicsView*>(); }
    QWidget* viewport() const { return view()->viewport(); }
    // Rounds to whole viewport pixels and uses the view's transform of the moment, so a point has
    // to be mapped again after a resize.
    QPoint at(QPointF inScenePoint) const { return view()->mapFromScene(inScenePoint); }

    /// Hovers first, as a pointer does, so that the item knows it is over the curve.
    void press(QPointF inPoint) const
    {
        moveMouse(viewport(), at(inPoint));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(inPoint));
    }
    // Names the left button as held, which the hover in press leaves out.
    void moveTo(QPointF inPoint) const { moveMouse(viewport(), at(inPoint), Qt::LeftButton); }
    void release(QPointF inPoint) const { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(inPoint)); }
    void drag(QPointF inFrom, QPointF inTo) const
    {
        press(inFrom);
        // Stopping halfway makes a drag two moves long. Tests that count reports rely on this: one
        // for the press and one for each move.
        moveTo((inFrom + inTo) / 2);
        moveTo(inTo);
        release(inTo);
    }

private:
    VeskBezierWidget& mWidget;
};

inline VeskBezierGraphicsItem* shownCurveItem(const VeskBezierWidget& inWidget)
{
    // Takes the first curve item in the scene's order, and gives null while no channel is shown.
    for (QGraphicsItem* item : inWidget.scene()->items()) {
        if (auto* curve = dynamic_cast<VeskBezierGraphicsItem*>(item))
            return curve;
    }
    return nullptr;
}

/// The markers of the control points, as top-left corners, and which of them is filled.
struct Marker
{
    QPointF corner;
    bool filled;

    // Compares the corners with the operator of QPointF, which tolerates tiny rounding
    // differences.
    friend bool operator==(const Marker&, const Marker&) = default;
};

inline QList<Marker> markers(const VeskBezierWidget& inWidget)
{
    QList<Marker> found;
    for (QGraphicsItem* item : inWidget.scene()->items(Qt::AscendingOrder)) {
        if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
            found << Marker{ellipse->rect().topLeft(), ellipse->brush().style() != Qt::NoBrush};
    }
    // Ordered from left to right, so that expected lists can be written in the order of the curve.
    std::sort(found.begin(), found.end(),
              [](const Marker& inA, const Marker& inB) { return inA.corner.x() < inB.corner.x(); });
    return found;
}

inline int activePoints(const VXBezierCurve& inCurve)
{
    std::vector<_VXPoint> points;
    inCurve.getActiveControlPoints(points);
    return int(points.size());
}

// Needs a selected point: with none the slot is -1, and the pixel made from it means nothing.
inline _VXPoint selectedPixel(const VXBezierCurve& inCurve)
{
    return inCurve.convertPercentToPixels(inCurve.pointAt(inCurve.selectedControlPoint()));
}

} // namespace Test

inline char* toString(const Test::Marker& inMarker)
{
    // A filled marker at (99, 54) reads "(99, 54, filled)", an empty one "(99, 54)".
    return QTest::toString(QStringLiteral("(%1, %2%3)")
                               .arg(inMarker.corner.x())
                               .arg(inMarker.corner.y())
                               .arg(inMarker.filled ? QStringLiteral(", filled") : QString()));
}

inline char* toString(const _VXPoint& inPoint)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(inPoint.x).arg(inPoint.y));
}
