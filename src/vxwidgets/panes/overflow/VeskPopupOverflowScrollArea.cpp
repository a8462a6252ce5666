/*
 * Derives its size from the hint of the widget it holds and announces a new geometry when a layout
 * request reaches the area or that widget, so that the layout around it asks again.
 */
#include <vxwidgets/panes/overflow/VeskPopupOverflowScrollArea.h>

#include <QEvent>
#include <QScrollBar>

QSize VeskPopupOverflowScrollArea::sizeHint() const
{
    QSize size = (widget() ? widget()->sizeHint() : QSize()).grownBy(QMargins() + frameWidth());
    if (verticalScrollBar()->isVisible())
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    return size;
}

QSize VeskPopupOverflowScrollArea::minimumSizeHint() const
{
    // Only the height may shrink: vertical scrolling makes up for lost height, but a narrower area
    // would cut the contents off.
    return {sizeHint().width(), VeskScrollArea::minimumSizeHint().height()};
}

bool VeskPopupOverflowScrollArea::event(QEvent* inEvent)
{
    const bool handled = VeskScrollArea::event(inEvent);
    if (inEvent->type() == QEvent::LayoutRequest)
        updateGeometry();
    return handled;
}

bool VeskPopupOverflowScrollArea::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    const bool handled = VeskScrollArea::eventFilter(inWatched, inEvent);
    if (inEvent->type() == QEvent::LayoutRequest && inWatched == widget())
        updateGeometry();
    return handled;
}

#include "moc_VeskPopupOverflowScrollArea.cpp"
