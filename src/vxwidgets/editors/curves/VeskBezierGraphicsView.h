#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QGraphicsView>

class VeskBezierGraphicsItem;

/// The view of a VeskBezierWidget's scene, one scene unit to a pixel. Every release in it ends a drag of the curve on
/// show, even one that Qt does not deliver to the curve.
class VXWIDGETS_EXPORT VeskBezierGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    VeskBezierGraphicsView(QGraphicsScene* inScene, QWidget* inParent);
    ~VeskBezierGraphicsView() override;

    void setCurrentGraphicsItem(VeskBezierGraphicsItem* inItem) { mCurrentGraphicsItem = inItem; }

protected:
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    VeskBezierGraphicsItem* mCurrentGraphicsItem = nullptr;
};
