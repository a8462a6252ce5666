#include <vxwidgets/controls/views/StringItemDelegate.h>

#include <QLineEdit>

StringItemDelegate::StringItemDelegate(int inMaxLength, QObject* inParent)
    : QItemDelegate(inParent)
    , mMaxLength(inMaxLength)
{
}

QWidget* StringItemDelegate::createEditor(QWidget* inParent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(inParent);
    editor->setMaxLength(mMaxLength);
    editor->setFrame(false);
    connect(editor, &QLineEdit::editingFinished, this, &StringItemDelegate::commitAndCloseEditor);
    return editor;
}

void StringItemDelegate::commitAndCloseEditor()
{
    // A closed editor loses the focus, and with that finishes editing once more.
    if (auto* editor = qobject_cast<QLineEdit*>(sender()); editor && !editor->isHidden()) {
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, NoHint);
    }
}

#include "moc_StringItemDelegate.cpp"
