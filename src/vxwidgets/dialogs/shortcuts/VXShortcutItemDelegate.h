#pragma once

#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

/// The delegates of the shortcut editor's three columns: the command is painted plainly, the shortcut is recorded
/// with a VXShortcutKeySequenceEdit, and the reset marker is painted as a text button.

/// The command column.
class VXWIDGETS_EXPORT VXShortcutTreeViewDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VXShortcutTreeViewDelegate(QObject* inParent = nullptr);
};

/// The shortcut column. Only commands get an editor, and only one key combination is stored.
class VXWIDGETS_EXPORT VXShortcutItemDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VXShortcutItemDelegate(QObject* inParent = nullptr);

    QWidget* createEditor(QWidget* inParent, const QStyleOptionViewItem& inOption,
                          const QModelIndex& inIndex) const override;
    void setModelData(QWidget* inEditor, QAbstractItemModel* inModel, const QModelIndex& inIndex) const override;
};

/// The reset column: a text button that reads "Reset" where a command differs from its factory default.
class VXWIDGETS_EXPORT VXShortcutItemResetDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VXShortcutItemResetDelegate(QObject* inParent = nullptr);

    void paint(QPainter* inPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
};
