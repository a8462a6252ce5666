/*
 * Sorts four kinds of event into virtual handlers that do nothing here, so a subclass overrides
 * just the ones it needs. The parent link doubles as the record of which widget is watched.
 */
#include <vxwidgets/dialogs/common/VeskKeyEventFilter.h>

#include <QKeyEvent>
#include <QWidget>

VeskKeyEventFilter::VeskKeyEventFilter(QWidget* inParent)
    : QObject(inParent)
{
    Q_ASSERT(inParent);
    inParent->installEventFilter(this);
}

VeskKeyEventFilter::~VeskKeyEventFilter()
{
    if (QObject* watched = parent())
        watched->removeEventFilter(this);
}

QWidget* VeskKeyEventFilter::widget() const
{
    // The cast relies on the constructor taking a QWidget; a parent of another kind, set later,
    // would break it.
    return static_cast<QWidget*>(parent());
}

bool VeskKeyEventFilter::isAltKey(QKeyEvent* inEvent)
{
    return !inEvent->isAutoRepeat() && inEvent->key() == Qt::Key_Alt;
}

bool VeskKeyEventFilter::isSpaceKey(QKeyEvent* inEvent)
{
    return !inEvent->isAutoRepeat() && inEvent->key() == Qt::Key_Space;
}

bool VeskKeyEventFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(inEvent));
        break;
    case QEvent::KeyRelease:
        keyReleaseEvent(static_cast<QKeyEvent*>(inEvent));
        break;
    case QEvent::Enter:
        enterEvent(inEvent);
        break;
    case QEvent::Leave:
        leaveEvent(inEvent);
        break;
    default:
        break;
    }
    // The base class returns false, which lets the event travel on to the widget once the handler
    // has seen it.
    return QObject::eventFilter(inWatched, inEvent);
}

void VeskKeyEventFilter::enterEvent(QEvent*) {}

void VeskKeyEventFilter::leaveEvent(QEvent*) {}

void VeskKeyEventFilter::keyPressEvent(QKeyEvent*) {}

void VeskKeyEventFilter::keyReleaseEvent(QKeyEvent*) {}

#include "moc_VeskKeyEventFilter.cpp"
