#include <vxwidgets/controls/labels/VeskClickableLabel.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QMouseEvent>

VeskClickableLabel::VeskClickableLabel(QWidget* inParent)
    : QLabel(inParent)
{
    setFont(VeskFont::mainFont());
}

void VeskClickableLabel::mouseReleaseEvent(QMouseEvent* inEvent)
{
    if (inEvent->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void VeskClickableLabel::enterEvent(QEnterEvent*)
{
    Q_EMIT mouseOverEvent(true);
}

void VeskClickableLabel::leaveEvent(QEvent*)
{
    Q_EMIT mouseOverEvent(false);
}

#include "moc_VeskClickableLabel.cpp"
