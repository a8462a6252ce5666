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
    // Queued, for Qt too closes the editor after Return, and complains if that has been done before its turn.
    connect(editor, &QLineEdit::editingFinished, this, &StringItemDelegate::commitAndCloseEditor, Qt::QueuedConnection);
    return editor;
}

void StringItemDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QLineEdit*>(sender()); editor && !editor->isHidden()) {
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, NoHint);
    }
}

#include "moc_StringItemDelegate.cpp"
