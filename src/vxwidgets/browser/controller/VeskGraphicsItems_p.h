#pragma once

#include <QGraphicsObject>

/// The items of one class among those of a scene or a view, in their order. qgraphicsitem_cast is of no use for cells
/// and their elements, for it takes any graphics widget for one of them.
template <typename Item>
QList<Item*> itemsOfType(const QList<QGraphicsItem*>& inItems)
{
    QList<Item*> found;
    for (QGraphicsItem* item : inItems) {
        if (auto* typed = qobject_cast<Item*>(item->toGraphicsObject()))
            found.append(typed);
    }
    return found;
}

/// The topmost of them, or null.
template <typename Item>
Item* firstOfType(const QList<QGraphicsItem*>& inItems)
{
    return itemsOfType<Item>(inItems).value(0);
}
