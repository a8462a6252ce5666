#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QSortFilterProxyModel>

/// The search of the shortcut editor: a group matches by its title, a command by its text or by its shortcut as the
/// system writes it. A group is also shown for a match below it.
class VXWIDGETS_EXPORT VXShortcutSearchFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VXShortcutSearchFilterProxyModel(QObject* inParent = nullptr);

protected:
    bool filterAcceptsRow(int inSourceRow, const QModelIndex& inSourceParent) const override;
};
