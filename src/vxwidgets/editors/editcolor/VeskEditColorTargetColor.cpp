/*
 * Draws the draggable ring and reports its place while the left button moves it. A press sets
 * mDragging, moves then emit provisional positions, and the release emits the final one. The base
 * handlers do the actual moving, and each new position passes through itemChange, which can
 * replace it.
 */
#include <vxwidgets/editors/editcolor/VeskEditColorTargetColor.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

VeskEditColorTargetColor::VeskEditColorTargetColor(QGraphicsItem* inParent, const QRect& inRect)
    : QGraphicsItem(inParent)
    , mRect(inRect)
    , mBoundingRect(-mRect.width(), -mRect.height(), mRect.width(), mRect.height())
{
    setFlag(QGraphicsItem::ItemIsMovable);
    // Without this flag Qt sends no ItemPositionChange, and itemChange could not hold the ring
    // inside its parent.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

VeskEditColorTargetColor::~VeskEditColorTargetColor() = default;

void VeskEditColorTargetColor::paint(QPainter* inPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    inPainter->setPen(mPen);
    inPainter->setBrush(mBrush);
    inPainter->drawEllipse(mBoundingRect);
}

void VeskEditColorTargetColor::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    QGraphicsItem::setCursor(Qt::PointingHandCursor);
    QGraphicsItem::hoverEnterEvent(inEvent);
}

void VeskEditColorTargetColor::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    QGraphicsItem::setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(inEvent);
}

void VeskEditColorTargetColor::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton)
        mDragging = true;
    QGraphicsItem::mousePressEvent(inEvent);
}

void VeskEditColorTargetColor::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Emitted before the base handler moves the item, so listeners lag one step behind until the
    // release.
    if (inEvent->buttons() != Qt::NoButton && mDragging)
        Q_EMIT targetColorChangedSignal(mapToScene(0, 0), false);
    QGraphicsItem::mouseMoveEvent(inEvent);
}

void VeskEditColorTargetColor::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton) {
        mDragging = false;
        Q_EMIT targetColorChangedSignal(mapToScene(0, 0), true);
    }
    QGraphicsItem::mouseReleaseEvent(inEvent);
}

QVariant VeskEditColorTargetColor::itemChange(GraphicsItemChange inChange, const QVariant& inValue)
{
    if (inChange != ItemPositionChange)
        return QGraphicsItem::itemChange(inChange, inValue);
    const QPointF position = inValue.toPointF();
    // The proposed position is in the parent's coordinates, which is what contains() expects.
    // While mLastAcceptedPosition is still (0, 0) the test cannot refuse anything; later,
    // returning the old position makes Qt keep the ring there.
    const bool inside = parentItem() && parentItem()->contains(position);
    if (!inside && mLastAcceptedPosition != QPointF(0, 0))
        return mLastAcceptedPosition;
    mLastAcceptedPosition = position;
    return QGraphicsItem::itemChange(inChange, inValue);
}

#include "moc_VeskEditColorTargetColor.cpp"
