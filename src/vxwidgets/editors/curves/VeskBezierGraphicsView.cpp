#include <vxwidgets/editors/curves/VeskBezierGraphicsView.h>

#include <vxwidgets/editors/curves/VeskBezierGraphicsItem.h>

VeskBezierGraphicsView::VeskBezierGraphicsView(QGraphicsScene* inScene, QWidget* inParent)
    : QGraphicsView(inScene, inParent)
{
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

VeskBezierGraphicsView::~VeskBezierGraphicsView() = default;

void VeskBezierGraphicsView::mouseReleaseEvent(QMouseEvent* inEvent)
{
    if (mCurrentGraphicsItem)
        mCurrentGraphicsItem->mouseReleased();
    QGraphicsView::mouseReleaseEvent(inEvent);
}

#include "moc_VeskBezierGraphicsView.cpp"
