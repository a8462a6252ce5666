#pragma once

#include <vxwidgets/controls/views/VeskSortFilterProxyModel.h>

/// Sorts a model of preset categories as VeskSortFilterProxyModel does, except that two categories of the top level
/// lead the list: the one that stands for no preset, then the favourites. Choose it for any list of the preset
/// service's categories.
class VXWIDGETS_EXPORT VeskNDSortFilterProxyModel : public VeskSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VeskNDSortFilterProxyModel(QObject* inParent = nullptr);

protected:
    bool lessThan(const QModelIndex& inLeft, const QModelIndex& inRight) const override;
};
