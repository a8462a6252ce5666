#include <vxwidgets/dialogs/shortcuts/VXShortcutItemDelegate.h>

#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutKeySequenceEdit.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QLineEdit>

VXShortcutTreeViewDelegate::VXShortcutTreeViewDelegate(QObject* inParent)
    : VeskStyledItemDelegate(inParent)
{
}

VXShortcutItemDelegate::VXShortcutItemDelegate(QObject* inParent)
    : VeskStyledItemDelegate(inParent)
{
}

QWidget* VXShortcutItemDelegate::createEditor(QWidget* inParent, const QStyleOptionViewItem& inOption,
                                              const QModelIndex& inIndex) const
{
    const QVariant kind = inIndex.data(VXShortcutModel::kItemTypeUserRole);
    if (!kind.isValid() || kind.value<VXShortcutItem::Type>() != VXShortcutItem::ShortcutType)
        return nullptr;

    VeskStyleOptionViewItem option;
    copyStyleOption(option, inOption);
    initStyleOption(&option, inIndex);

    auto* editor = new VXShortcutKeySequenceEdit(inParent);
    editor->setMinimumHeight(option.rect.height());
    if (auto* line = editor->findChild<QLineEdit*>()) {
        if (option.widget)
            line->setFont(option.widget->font());
        line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return editor;
}

void VXShortcutItemDelegate::setModelData(QWidget* inEditor, QAbstractItemModel* inModel,
                                          const QModelIndex& inIndex) const
{
    // Qt's editor has no limit on the number of combinations it records: keep the first.
    if (auto* edit = qobject_cast<QKeySequenceEdit*>(inEditor)) {
        const QKeySequence sequence = edit->keySequence();
        if (sequence.count() > 1)
            edit->setKeySequence(QKeySequence(sequence[0]));
    }
    VeskStyledItemDelegate::setModelData(inEditor, inModel, inIndex);
}

VXShortcutItemResetDelegate::VXShortcutItemResetDelegate(QObject* inParent)
    : VeskStyledItemDelegate(inParent)
{
}

void VXShortcutItemResetDelegate::paint(QPainter* inPainter, const QStyleOptionViewItem& inOption,
                                        const QModelIndex& inIndex) const
{
    VeskStyleOptionButton button;
    button.QStyleOption::operator=(inOption);
    button.text = inIndex.data(Qt::CheckStateRole).toString();
    button.buttonStyle = VeskButtonKinds::TextOnlyStyle;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, inPainter, nullptr);
}

QSize VXShortcutItemResetDelegate::sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const
{
    return VeskStyledItemDelegate::sizeHint(inOption, inIndex);
}

#include "moc_VXShortcutItemDelegate.cpp"
