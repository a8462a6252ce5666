#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QCursor>
#include <QGraphicsPathItem>
#include <QWidget>

class IVXEditColorWedgeController;

/// A straight edge of the selection wedge on the edit-colour wheel. It draws nothing: the wedge paints itself, and an
/// interactive edge only reports to the wedge where it is dragged. An edge that is not interactive takes no hover and
/// no mouse, so clicks on it reach the items below. It is hit along its line, one pixel wide.
class VXWIDGETS_EXPORT VeskEditColorEdge : public QWidget, public QGraphicsPathItem
{
    Q_OBJECT

public:
    VeskEditColorEdge(IVXEditColorWedgeController* inController, QPainterPath inPath, bool inInteractive);
    ~VeskEditColorEdge() override;

    /// A name for debugging only.
    QString debugName() const { return mDebugName; }
    void setDebugName(const QString& inName) { mDebugName = inName; }

    /// The cursor while the pointer is over the edge, from the next time it comes onto it.
    void setFilterPaneCursor(Qt::CursorShape inShape) { mHoverCursor = QCursor(inShape); }

    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    bool mDragging = false;
    QPointF mLastScenePosition;
    bool mInteractive;
    IVXEditColorWedgeController* mController;
    QString mDebugName;
    QCursor mHoverCursor;
};

/// The outer arc of the selection wedge. Like an interactive edge it draws nothing and reports its drags to the wedge,
/// but it can be taken up to ten pixels on either side of its line.
class VXWIDGETS_EXPORT VeskEditColorArcEdge : public QObject, public QGraphicsPathItem
{
    Q_OBJECT

public:
    VeskEditColorArcEdge(IVXEditColorWedgeController* inController, QPainterPath inPath, QPainterPath inSecondPath);
    ~VeskEditColorArcEdge() override;

    /// The second path is the same arc once more; it is kept for whoever wants to draw along it.
    void setEdgePaths(const QPainterPath& inPath, const QPainterPath& inSecondPath);
    QPainterPath secondPath() const { return mSecondPath; }

    void setFilterPaneCursor(Qt::CursorShape inShape) { mHoverCursor = QCursor(inShape); }

    QPainterPath shape() const override;
    bool contains(const QPointF& inPoint) const override;
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* inEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    IVXEditColorWedgeController* mController;
    QPainterPath mSecondPath;
    bool mDragging = false;
    QPointF mLastScenePosition;
    QCursor mHoverCursor;
};
