/*
 * Sorts what a widget shows by slipping a proxy between it and its model, and can take that proxy
 * out of a combo box again. The overloads of setModelAndSort() share one template, which passes
 * QObject parents along so that ownership runs from widget to proxy to source. Both directions
 * depend on changing those parents before setModel() is called.
 */
#include <vxwidgets/controls/views/VeskSortFilterProxyModel.h>

#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <QComboBox>
#include <QListView>
#include <QTableView>
#include <QTreeView>

namespace {

template <typename Widget>
void insertSortingProxy(Widget& ioWidget)
{
    auto* proxy = new VeskSortFilterProxyModel(&ioWidget);
    if (QAbstractItemModel* source = ioWidget.model()) {
        proxy->setSourceModel(source);
        // A combo box would delete a model that is still its child when it gets another.
        source->setParent(proxy);
    }
    ioWidget.setModel(proxy);
    // Column 0, ascending. QSortFilterProxyModel sorts dynamically by default, so later changes in
    // the source keep the order.
    proxy->sort(0);
}

} // namespace

VeskSortFilterProxyModel::VeskSortFilterProxyModel(QObject* inParent)
    : QSortFilterProxyModel(inParent)
    , mCollator(VXWidgetsNaturalCollator())
{
    setSortLocaleAware(true);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void VeskSortFilterProxyModel::setModelAndSort(QListView* ioView)
{
    insertSortingProxy(*ioView);
}

void VeskSortFilterProxyModel::setModelAndSort(QTableView* ioView)
{
    insertSortingProxy(*ioView);
}

void VeskSortFilterProxyModel::setModelAndSort(QTreeView* ioView)
{
    insertSortingProxy(*ioView);
}

void VeskSortFilterProxyModel::setModelAndSort(QComboBox* ioComboBox)
{
    insertSortingProxy(*ioComboBox);
}

void VeskSortFilterProxyModel::detachSortFilterProxyModel(QComboBox* ioComboBox)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(ioComboBox->model());
    if (!proxy)
        return;
    // A combo box deletes its old model on setModel() if it is that model's parent, so the proxy
    // is released first. The source then leaves the proxy, or it would be deleted along with it.
    proxy->setParent(nullptr);
    if (QAbstractItemModel* source = proxy->sourceModel()) {
        source->setParent(ioComboBox);
        ioComboBox->setModel(source);
    }
    proxy->deleteLater();
}

void VeskSortFilterProxyModel::sortStringList(QList<QString>& ioList)
{
    VXWidgetsSortStringList(ioList);
}

bool VeskSortFilterProxyModel::lessThan(const QModelIndex& inLeft, const QModelIndex& inRight) const
{
    return mCollator(inLeft.data().toString(), inRight.data().toString());
}

#include "moc_VeskSortFilterProxyModel.cpp"
