/*
 * Registers an event type for each class at load time and fills in the events, whose pane pointers
 * turn null if the pane is deleted first.
 */
#include <vxwidgets/panes/panes/VXPaneEvents.h>

const int VXPaneDragStartEvent::kEventType = QEvent::registerEventType();
const int VXPaneEnsureVisibleEvent::kEventType = QEvent::registerEventType();

VXPaneDragStartEvent::VXPaneDragStartEvent(QWidget* inPane, const QPoint& inPosition)
    : QEvent(static_cast<Type>(kEventType))
    , mPane(inPane)
    , mPosition(inPosition)
{
}

VXPaneEnsureVisibleEvent::VXPaneEnsureVisibleEvent(QWidget* inPane)
    : QEvent(static_cast<Type>(kEventType))
    , mPane(inPane)
{
}
