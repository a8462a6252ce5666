/*
 * Turns mouse drags on invisible path items into childMoved() calls on a wedge controller. Both
 * kinds of edge share three helpers: a left press records the scene position, each move reports
 * the new position with the previous one, and the left release sends a final report. The handlers
 * do not alter an edge's geometry; new paths come from outside, through setPath() or
 * setEdgePaths().
 */
#include <vxwidgets/editors/editcolor/VeskEditColorEdges.h>

#include <vxwidgets/editors/editcolor/IVXEditColorWedgeController.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainterPathStroker>

namespace {

// The full width of the stroke; half of it lies on either side of the arc.
constexpr double kArcGrabWidth = 20.0;

// The two kinds of edge drag alike; only whether they may is theirs.
void pressEdge(QGraphicsSceneMouseEvent* inEvent, bool& outDragging, QPointF& outLast)
{
    if (inEvent->button() == Qt::LeftButton) {
        outDragging = true;
        outLast = inEvent->scenePos();
    }
}

void moveEdge(QGraphicsItem* inItem, IVXEditColorWedgeController* inController, QGraphicsSceneMouseEvent* inEvent,
              bool inDragging, QPointF& ioLast)
{
    // A move event names no single button, so the test is on the set of buttons held down.
    if (inEvent->buttons() == Qt::NoButton || !inDragging)
        return;
    const QPointF position = inEvent->scenePos();
    if (inController)
        inController->childMoved(inItem, position, ioLast, false);
    // Stored after the report, so that each report covers just the step since the one before.
    ioLast = position;
}

void releaseEdge(QGraphicsItem* inItem, IVXEditColorWedgeController* inController, QGraphicsSceneMouseEvent* inEvent,
                 bool& ioDragging, const QPointF& inLast)
{
    if (inEvent->button() != Qt::LeftButton)
        return;
    ioDragging = false;
    // A click without movement sends this final report too, with the press position as the last
    // one.
    if (inController)
        inController->childMoved(inItem, inEvent->scenePos(), inLast, true);
}

} // namespace

VeskEditColorEdge::VeskEditColorEdge(IVXEditColorWedgeController* inController, QPainterPath inPath, bool inInteractive)
    : QGraphicsPathItem(inPath)
    , mInteractive(inInteractive)
    , mController(inController)
{
    setAcceptHoverEvents(inInteractive);
    // Being selectable makes the base class accept a left press. A press that is ignored goes on
    // to the items below, and the edge then gets neither the moves nor the release.
    setFlag(QGraphicsItem::ItemIsSelectable, inInteractive);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, inInteractive);
}

VeskEditColorEdge::~VeskEditColorEdge() = default;

// Left empty to keep the base class from stroking the path with its pen.
void VeskEditColorEdge::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void VeskEditColorEdge::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    // QWidget and QGraphicsItem both have a setCursor(), so the call must name the scene item's.
    if (mInteractive)
        QGraphicsItem::setCursor(mHoverCursor);
    QGraphicsPathItem::hoverEnterEvent(inEvent);
}

void VeskEditColorEdge::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (mInteractive)
        QGraphicsItem::setCursor(Qt::ArrowCursor);
    QGraphicsPathItem::hoverLeaveEvent(inEvent);
}

void VeskEditColorEdge::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (mInteractive)
        pressEdge(inEvent, mDragging, mLastScenePosition);
    QGraphicsPathItem::mousePressEvent(inEvent);
}

void VeskEditColorEdge::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (mInteractive)
        moveEdge(this, mController, inEvent, mDragging, mLastScenePosition);
    // The item is not flagged movable, so the base class leaves it in place.
    QGraphicsPathItem::mouseMoveEvent(inEvent);
}

void VeskEditColorEdge::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (mInteractive)
        releaseEdge(this, mController, inEvent, mDragging, mLastScenePosition);
    QGraphicsPathItem::mouseReleaseEvent(inEvent);
}

VeskEditColorArcEdge::VeskEditColorArcEdge(IVXEditColorWedgeController* inController, QPainterPath inPath,
                                           QPainterPath inSecondPath)
    : QGraphicsPathItem(inPath)
    , mController(inController)
    , mSecondPath(std::move(inSecondPath))
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
}

VeskEditColorArcEdge::~VeskEditColorArcEdge() = default;

void VeskEditColorArcEdge::setEdgePaths(const QPainterPath& inPath, const QPainterPath& inSecondPath)
{
    // setPath() tells the scene of the new geometry. The second path has no part in painting or
    // hit tests and needs no such notice.
    setPath(inPath);
    mSecondPath = inSecondPath;
}

QPainterPath VeskEditColorArcEdge::shape() const
{
    // The inherited shape would take in the area between the arc and its chord; the stroke leaves
    // only a band along the line.
    QPainterPathStroker stroker;
    stroker.setWidth(kArcGrabWidth);
    return stroker.createStroke(path());
}

bool VeskEditColorArcEdge::contains(const QPointF& inPoint) const
{
    // The inherited test asks the virtual shape(), so the widened band counts here as well.
    return QGraphicsPathItem::contains(inPoint);
}

void VeskEditColorArcEdge::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void VeskEditColorArcEdge::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    setCursor(mHoverCursor);
    QGraphicsPathItem::hoverEnterEvent(inEvent);
}

void VeskEditColorArcEdge::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsPathItem::hoverLeaveEvent(inEvent);
}

void VeskEditColorArcEdge::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    pressEdge(inEvent, mDragging, mLastScenePosition);
    QGraphicsPathItem::mousePressEvent(inEvent);
}

void VeskEditColorArcEdge::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    moveEdge(this, mController, inEvent, mDragging, mLastScenePosition);
    QGraphicsPathItem::mouseMoveEvent(inEvent);
}

void VeskEditColorArcEdge::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    releaseEdge(this, mController, inEvent, mDragging, mLastScenePosition);
    QGraphicsPathItem::mouseReleaseEvent(inEvent);
}

#include "moc_VeskEditColorEdges.cpp"
