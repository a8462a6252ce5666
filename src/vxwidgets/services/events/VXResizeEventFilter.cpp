/*
 * Turns the parent's resize events into a signal, which directly connected slots receive before
 * the widget itself handles the event.
 */
#include <vxwidgets/services/events/VXResizeEventFilter.h>

#include <QResizeEvent>
#include <QWidget>

bool VXResizeEventFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::Resize && inWatched == widget()) {
        const auto* resize = static_cast<QResizeEvent*>(inEvent);
        Q_EMIT widgetSizeChanged(resize->oldSize(), resize->size());
    }
    return VXEventFilter::eventFilter(inWatched, inEvent);
}
