/*
 * Looks up the item buttons among its descendants at each call, so the group keeps no list that
 * could go stale. initialize() prepares them, and setSelectedID then marks the chosen one.
 */
#include <vxwidgets/panes/toolbars/VeskToolButtonGroup.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonItem.h>

#include <algorithm>

VeskToolButtonGroup::VeskToolButtonGroup(QWidget* inParent)
    : QWidget(inParent)
{
}

void VeskToolButtonGroup::initialize()
{
    const QList<VeskToolButtonItem*> items = toolButtons();
    const auto overflow = std::ranges::find(items, QToolButton::InstantPopup, &QToolButton::popupMode);
    if (overflow != items.end())
        (*overflow)->initOverflowMenu();
    for (VeskToolButtonItem* item : items)
        item->setCheckable(true);
}

QList<VeskToolButtonItem*> VeskToolButtonGroup::toolButtons() const
{
    return findChildren<VeskToolButtonItem*>();
}

void VeskToolButtonGroup::setSelectedID(const QString& inID, bool inMarked)
{
    for (VeskToolButtonItem* item : toolButtons()) {
        // An item with a menu has no fixed value of its own, so its state is left alone.
        if (item->menu())
            continue;
        const VXQtSignalBlocker blocker(item);
        // An empty identifier matches nothing and so unchecks each item without a menu, including
        // those whose own identifier is empty.
        const bool selected = !inID.isEmpty() && item->uuid() == inID;
        item->setEnabled(!item->uuid().isEmpty());
        item->setChecked(selected);
        item->setAppendedText(selected && inMarked ? QStringLiteral("*") : QString());
        item->update();
    }
}

#include "moc_VeskToolButtonGroup.cpp"
