/*
 * Ties the filter to the parent given at construction; a later setParent() would not move the
 * installation along.
 */
#include <vxwidgets/services/events/VXEventFilter.h>

#include <QWidget>

VXEventFilter::VXEventFilter(QObject* inParent)
    : QObject(inParent)
{
    if (inParent)
        inParent->installEventFilter(this);
}

VXEventFilter::~VXEventFilter()
{
    if (parent())
        parent()->removeEventFilter(this);
}

QWidget* VXEventFilter::widget() const
{
    return qobject_cast<QWidget*>(parent());
}
