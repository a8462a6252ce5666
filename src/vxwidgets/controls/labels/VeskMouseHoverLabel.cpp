#include <vxwidgets/controls/labels/VeskMouseHoverLabel.h>

#include <QMouseEvent>

VeskMouseHoverLabel::VeskMouseHoverLabel(QWidget* inParent)
    : QLabel(inParent)
{
    setMouseTracking(true);
}

void VeskMouseHoverLabel::mouseMoveEvent(QMouseEvent* inEvent)
{
    if (mButtonDown)
        QLabel::mouseMoveEvent(inEvent);
    else
        Q_EMIT mouseOverEvent(inEvent->pos());
}

void VeskMouseHoverLabel::mousePressEvent(QMouseEvent* inEvent)
{
    mButtonDown = true;
    setMouseTracking(false);
    QLabel::mousePressEvent(inEvent);
}

void VeskMouseHoverLabel::mouseReleaseEvent(QMouseEvent* inEvent)
{
    mButtonDown = false;
    setMouseTracking(true);
    QLabel::mouseReleaseEvent(inEvent);
}

#include "moc_VeskMouseHoverLabel.cpp"
