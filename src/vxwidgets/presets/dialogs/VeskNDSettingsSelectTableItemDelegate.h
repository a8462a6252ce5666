#pragma once

#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

class VeskNDSettingsSelectTreeWidget;

/// The delegate of VeskNDSettingsSelectTreeWidget: the library's painting at the standard row size, and no editor that
/// writes back, since the tree's rows change only through their check boxes.
class VXWIDGETS_EXPORT VeskNDSettingsSelectTableItemDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    /// The tree becomes its parent.
    explicit VeskNDSettingsSelectTableItemDelegate(VeskNDSettingsSelectTreeWidget* inTree);

    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
    void setModelData(QWidget* inEditor, QAbstractItemModel* inModel, const QModelIndex& inIndex) const override;

private:
    VeskNDSettingsSelectTreeWidget* mTree;
};
