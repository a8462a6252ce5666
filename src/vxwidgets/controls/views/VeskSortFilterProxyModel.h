#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QCollator>
#include <QSortFilterProxyModel>

class QComboBox;
class QListView;
class QTableView;
class QTreeView;

/// Sorts a model by its display text as people would: without regard to case, and with "2" before "10".
class VXWIDGETS_EXPORT VeskSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VeskSortFilterProxyModel(QObject* inParent = nullptr);

    /// Puts a sorting proxy between a widget and its model. The widget owns the proxy, and the proxy the model.
    static void setModelAndSort(QListView* ioView);
    static void setModelAndSort(QTableView* ioView);
    static void setModelAndSort(QTreeView* ioView);
    static void setModelAndSort(QComboBox* ioComboBox);

    /// Gives a combo box its unsorted model back, and deletes the proxy later.
    static void detachSortFilterProxyModel(QComboBox* ioComboBox);

    static void sortStringList(QList<QString>& ioList);

protected:
    bool lessThan(const QModelIndex& inLeft, const QModelIndex& inRight) const override;

private:
    QCollator mCollator;
};
