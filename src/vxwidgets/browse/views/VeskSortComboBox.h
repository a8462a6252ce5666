#pragma once

#include <vxwidgets/controls/choices/VeskComboBox.h>

#include <vxcore/catalogue/VXExploreSortParams.h>

#include <QList>
#include <QPair>

class QStandardItemModel;

/// The browse window's sort control: a list of sort keys, a separator and the two orders, one of each checked. The
/// closed combo box shows the key. Picking a row reports the parameters that follow from it; the host sorts.
class VXWIDGETS_EXPORT VeskSortComboBox : public VeskComboBox
{
    Q_OBJECT

public:
    explicit VeskSortComboBox(QWidget* inParent = nullptr);
    ~VeskSortComboBox() override;

    VXExploreSortParams sortParams() const;
    /// Checks the rows of the key and the order, and shows the key, without reporting it. A key that no row carries
    /// leaves no key checked and no row shown.
    void setSortParams(const VXExploreSortParams& inParams);

    /// A disabled "Custom" row keeps its check mark, but picking it does nothing.
    void enableCustomSort(bool inEnable);

Q_SIGNALS:
    void clicked(VXExploreSortParams sortParams);

private Q_SLOTS:
    void onClicked(QModelIndex index);

private:
    void initModel();
    void appendToModel(QStandardItemModel* ioModel,
                       const QList<QPair<QString, VXExploreSortParams::SortType>>& inRows) const;

    QMetaObject::Connection mViewClicked;
};
