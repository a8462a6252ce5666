#pragma once

#include <QBrush>
#include <QCursor>
#include <QGraphicsItem>
#include <QPen>
#include <QWidget>

class IVXColorEditWidgetController;

/// The base of the edit-colour wheel's items that ask the wheel itself, rather than the wedge, where they may go.
class VeskEditColorGraphicsItem : public QWidget, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit VeskEditColorGraphicsItem(IVXColorEditWidgetController* inController);
    ~VeskEditColorGraphicsItem() override;

    QBrush brush() const { return mBrush; }
    /// Repaints the item.
    void setBrush(const QBrush& inBrush);

protected:
    IVXColorEditWidgetController* mController;
    QBrush mBrush;
    QPen mPen;
};

/// A round grabber outside the wheel at one hue limit. While it is dragged, the wheel constrains each position to its
/// circle and to the limits of the hue range; a position set from code goes through as it is.
class VeskHueRangeGraphicsItem : public VeskEditColorGraphicsItem
{
public:
    /// inRect's width is the grabber's radius; the controller must not be null.
    VeskHueRangeGraphicsItem(IVXColorEditWidgetController* inController, const QRect& inRect);
    ~VeskHueRangeGraphicsItem() override;

    void setFilterPaneCursor(Qt::CursorShape inShape) { mHoverCursor = QCursor(inShape); }

    QRectF boundingRect() const override { return mBoundingRect; }
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;
    QVariant itemChange(GraphicsItemChange inChange, const QVariant& inValue) override;

private:
    QRectF mBoundingRect;
    QPointF mLastPosition;
    bool mDragging = false;
    QCursor mHoverCursor;
};
