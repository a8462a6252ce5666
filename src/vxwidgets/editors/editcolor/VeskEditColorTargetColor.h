#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QBrush>
#include <QGraphicsItem>
#include <QPen>
#include <QWidget>

/// The small ring inside the selection wedge that marks the selected colour. It is dragged anywhere inside its parent
/// item, the wedge, and refuses any position outside it; only its very first position is taken wherever it lies.
/// The ring is drawn in the square that ends at the item's position, so its centre is half a size up and to the left.
class VXWIDGETS_EXPORT VeskEditColorTargetColor : public QWidget, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    VeskEditColorTargetColor(QGraphicsItem* inParent, const QRect& inRect);
    ~VeskEditColorTargetColor() override;

    QRectF boundingRect() const override { return mBoundingRect; }
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

Q_SIGNALS:
    /// The item's scene position: while dragging, the one before each move; on release, the final one.
    void targetColorChangedSignal(QPointF inNewPosition, bool isFinal);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;
    QVariant itemChange(GraphicsItemChange inChange, const QVariant& inValue) override;

private:
    QRectF mRect;
    QRectF mBoundingRect;
    QPointF mLastAcceptedPosition;
    bool mDragging = false;
    QBrush mBrush = Qt::NoBrush;
    QPen mPen{QBrush(Qt::darkGray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin};
};
