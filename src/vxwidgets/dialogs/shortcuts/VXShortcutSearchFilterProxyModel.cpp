#include <vxwidgets/dialogs/shortcuts/VXShortcutSearchFilterProxyModel.h>

#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>

namespace {

constexpr QLatin1String kEllipsis("...");

/// The text that the model shows in column 0.
QString shownText(const QString& inText)
{
    return inText.contains(kEllipsis) ? QString(inText).remove(kEllipsis) : inText;
}

} // namespace

VXShortcutSearchFilterProxyModel::VXShortcutSearchFilterProxyModel(QObject* inParent)
    : QSortFilterProxyModel(inParent)
{
    setRecursiveFilteringEnabled(true);
}

bool VXShortcutSearchFilterProxyModel::filterAcceptsRow(int inSourceRow, const QModelIndex& inSourceParent) const
{
    const QRegularExpression expression = filterRegularExpression();
    // A pattern that is still being typed may not be a valid one yet: it matches nothing.
    if (!expression.isValid())
        return false;
    const QModelIndex command = sourceModel()->index(inSourceRow, 0, inSourceParent);
    if (!command.isValid())
        return false;

    // Every keystroke asks this of every row: over the shortcut model the rows are read straight from its nodes, which
    // say what its cells say.
    if (qobject_cast<const VXShortcutModel*>(sourceModel())) {
        const auto* item = static_cast<const VXShortcutItem*>(command.internalPointer());
        switch (item->type()) {
        case VXShortcutItem::GroupType:
            return shownText(item->data(0).toString()).contains(expression);
        case VXShortcutItem::ShortcutType:
            if (shownText(item->data(0).toString()).contains(expression))
                return true;
            // An empty shortcut needs no trip through the model, yet an anchored pattern such as ^$ still finds it.
            if (item->keySequence().isEmpty())
                return QString().contains(expression);
            return sourceModel()->index(inSourceRow, 1, inSourceParent).data().toString().contains(expression);
        default:
            return false;
        }
    }

    switch (command.data(VXShortcutModel::kItemTypeUserRole).toInt()) {
    case VXShortcutItem::GroupType:
        return command.data().toString().contains(expression);
    case VXShortcutItem::ShortcutType: {
        const QModelIndex shortcut = sourceModel()->index(inSourceRow, 1, inSourceParent);
        if (!shortcut.isValid())
            return false;
        // The cell already shows the sequence as the system writes it.
        return command.data().toString().contains(expression) || shortcut.data().toString().contains(expression);
    }
    default:
        return false;
    }
}

#include "moc_VXShortcutSearchFilterProxyModel.cpp"
