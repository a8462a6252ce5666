/*
 * Hosts the curve scene without frame or scroll bars and passes each mouse release to the curve
 * set as current before Qt's own handling.
 */
#include <vxwidgets/editors/curves/VeskBezierGraphicsView.h>

#include <vxwidgets/editors/curves/VeskBezierGraphicsItem.h>

VeskBezierGraphicsView::VeskBezierGraphicsView(QGraphicsScene* inScene, QWidget* inParent)
    : QGraphicsView(inScene, inParent)
{
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setRenderHint(QPainter::Antialiasing);
    // A change to one item repaints the whole viewport, so Qt need not work out which parts are
    // stale.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scene's background covers the whole view, so nothing need be painted beneath it first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

VeskBezierGraphicsView::~VeskBezierGraphicsView() = default;

void VeskBezierGraphicsView::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // Null until a channel is shown, and again during the widget's teardown.
    if (mCurrentGraphicsItem)
        mCurrentGraphicsItem->mouseReleased();
    QGraphicsView::mouseReleaseEvent(inEvent);
}

#include "moc_VeskBezierGraphicsView.cpp"
