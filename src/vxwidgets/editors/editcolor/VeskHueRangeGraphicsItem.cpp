/*
 * Draws a round handle and lets the controller decide where a drag may take it. A left press
 * starts the drag; Qt's own move handling then proposes positions, itemChange() passes each one to
 * the controller and returns the answer in its place, and the release asks once more with the
 * final flag set. mDragging tells these moves from positions set by code, and mLastPosition
 * carries the previous point into the next request.
 */
#include <vxwidgets/editors/editcolor/VeskHueRangeGraphicsItem_p.h>

#include <vxwidgets/editors/editcolor/IVXColorEditWidgetController.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

VeskEditColorGraphicsItem::VeskEditColorGraphicsItem(IVXColorEditWidgetController* inController)
    : mController(inController)
{
}

VeskEditColorGraphicsItem::~VeskEditColorGraphicsItem() = default;

void VeskEditColorGraphicsItem::setBrush(const QBrush& inBrush)
{
    mBrush = inBrush;
    // QWidget and QGraphicsItem both have an update(), so the call must name its base.
    QGraphicsItem::update();
}

// The bounding rectangle is centred on the item's origin, which makes pos() the grabber's centre:
// an inRect of 4 by 4 gives (-4, -4, 8, 8).
VeskHueRangeGraphicsItem::VeskHueRangeGraphicsItem(IVXColorEditWidgetController* inController, const QRect& inRect)
    : VeskEditColorGraphicsItem(inController)
    , mBoundingRect(-inRect.width(), -inRect.height(), 2 * inRect.width(), 2 * inRect.height())
    , mLastPosition(inRect.topLeft())
{
    Q_ASSERT(inController);
    mBrush = QBrush(Qt::black, Qt::SolidPattern);
    mPen = QPen(Qt::NoPen);
    setFlag(QGraphicsItem::ItemIsMovable);
    // Without this flag Qt does not report position changes to itemChange(), and a drag would go
    // unconstrained.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

VeskHueRangeGraphicsItem::~VeskHueRangeGraphicsItem() = default;

void VeskHueRangeGraphicsItem::paint(QPainter* inPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    inPainter->setPen(mPen);
    inPainter->setBrush(mBrush);
    inPainter->drawEllipse(mBoundingRect);
}

void VeskHueRangeGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    QGraphicsItem::setCursor(mHoverCursor);
    QGraphicsItem::hoverEnterEvent(inEvent);
}

void VeskHueRangeGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    QGraphicsItem::setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(inEvent);
}

void VeskHueRangeGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton) {
        mDragging = true;
        mLastPosition = inEvent->scenePos();
    }
    QGraphicsItem::mousePressEvent(inEvent);
}

void VeskHueRangeGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent)
{
    QGraphicsItem::mouseMoveEvent(inEvent);
}

void VeskHueRangeGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton) {
        // Cleared before the controller is called, so a position set during that call passes
        // through itemChange() unchanged.
        mDragging = false;
        // The grabber stays where the last move put it; the wheel only publishes the final range.
        QPointF unused;
        if (mController)
            mController->calculateNewHueRange(this, inEvent->scenePos(), mLastPosition, unused, true);
    }
    QGraphicsItem::mouseReleaseEvent(inEvent);
}

QVariant VeskHueRangeGraphicsItem::itemChange(GraphicsItemChange inChange, const QVariant& inValue)
{
    if (inChange != ItemPositionChange || !mDragging || !mController)
        return QGraphicsItem::itemChange(inChange, inValue);
    QPointF position;
    // The controller must fill position, since whatever it holds becomes the item's place; left
    // alone, that would be (0, 0).
    mController->calculateNewHueRange(this, inValue.toPointF(), mLastPosition, position, false);
    mLastPosition = position;
    return position;
}

#include "moc_VeskHueRangeGraphicsItem_p.cpp"
