#pragma once

#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

/// The delegate of a combo box's list: it elides rows in the middle, and draws those that
/// QComboBox::insertSeparator() adds as thin lines.
class VXWIDGETS_EXPORT VeskComboBoxStyleItemDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VeskComboBoxStyleItemDelegate(QObject* inParent = nullptr);

    void paint(QPainter* inPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
};
