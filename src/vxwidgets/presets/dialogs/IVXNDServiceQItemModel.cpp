/*
 * Searches the category tree breadth first through column 0, so of two rows with the same uuid the
 * one nearer the top level is found.
 */
#include <vxwidgets/presets/dialogs/IVXNDServiceQItemModel.h>

QModelIndex IVXNDServiceQItemModel::categoryIndex(const std::string& inUuid) const
{
    // categoryUuid() is empty for non-categories, which an empty uuid would match.
    if (inUuid.empty())
        return {};
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0, count = rowCount(parent); row < count; ++row) {
            const QModelIndex child = index(row, 0, parent);
            if (categoryUuid(child) == inUuid)
                return child;
            pending.append(child);
        }
    }
    return {};
}
