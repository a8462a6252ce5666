/*
 * Takes out the key presses that end or empty the edit before Qt's recorder sees them.
 */
#include <vxwidgets/dialogs/shortcuts/VXShortcutKeySequenceEdit.h>

#include <QKeyEvent>

VXShortcutKeySequenceEdit::VXShortcutKeySequenceEdit(QWidget* inParent)
    : QKeySequenceEdit(inParent)
{
}

void VXShortcutKeySequenceEdit::keyPressEvent(QKeyEvent* inEvent)
{
    const int key = inEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        inEvent->ignore();
        return;
    }
    // Shift+Delete, for example, has a modifier and goes on to be recorded.
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && inEvent->modifiers() == Qt::NoModifier) {
        clear();
        inEvent->accept();
        return;
    }
    QKeySequenceEdit::keyPressEvent(inEvent);
}

#include "moc_VXShortcutKeySequenceEdit.cpp"
