#include <vxwidgets/dialogs/shortcuts/VXShortcutSearchFilterProxyModel.h>

#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>

VXShortcutSearchFilterProxyModel::VXShortcutSearchFilterProxyModel(QObject* inParent)
    : QSortFilterProxyModel(inParent)
{
    setRecursiveFilteringEnabled(true);
}

bool VXShortcutSearchFilterProxyModel::filterAcceptsRow(int inSourceRow, const QModelIndex& inSourceParent) const
{
    const QModelIndex command = sourceModel()->index(inSourceRow, 0, inSourceParent);
    const QRegularExpression expression = filterRegularExpression();
    // A pattern that is still being typed may not be a valid one yet: it matches nothing.
    if (!expression.isValid())
        return false;
    // Read as the int it is: a conversion through the meta type costs more than the match, a thousand times a key.
    switch (command.data(VXShortcutModel::kItemTypeUserRole).toInt()) {
    case VXShortcutItem::GroupType:
        return command.isValid() && command.data().toString().contains(expression);
    case VXShortcutItem::ShortcutType: {
        const QModelIndex shortcut = sourceModel()->index(inSourceRow, 1, inSourceParent);
        if (!command.isValid() || !shortcut.isValid())
            return false;
        if (command.data().toString().contains(expression))
            return true;
        // The cell already shows the sequence as the system writes it. An empty one can match only what the command's
        // text has matched already.
        const QString sequence = shortcut.data().toString();
        return !sequence.isEmpty() && sequence.contains(expression);
    }
    default:
        return false;
    }
}

#include "moc_VXShortcutSearchFilterProxyModel.cpp"
