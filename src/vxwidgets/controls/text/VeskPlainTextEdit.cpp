/*
 * Draws the line edit panel behind a plain text editor and reports the Return key. The constructor
 * makes room beside the viewport, and event() paints the panel across the whole edit before the
 * base class handles the event.
 */
#include <vxwidgets/controls/text/VeskPlainTextEdit.h>

#include <vxwidgets/controls/text/TextEditPanel_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QKeyEvent>
#include <QStylePainter>

VeskPlainTextEdit::VeskPlainTextEdit(QWidget* inParent)
    : QPlainTextEdit(inParent)
{
    // Read from the document once, so a later change of its margin does not move the viewport.
    setViewportMargins(TextEditPanel::viewportMargins(*document()));
}

void VeskPlainTextEdit::setBorderStyle(BorderStyle inStyle)
{
    if (mBorderStyle == inStyle)
        return;
    mBorderStyle = inStyle;
    update();
}

void VeskPlainTextEdit::keyPressEvent(QKeyEvent* inEvent)
{
    // Emitted before the base class breaks the line, so a listener still finds the text without
    // the new break.
    if (!mReturnsPartOfText && inEvent->key() == Qt::Key_Return)
        Q_EMIT returnKeyPressedSignal();
    QPlainTextEdit::keyPressEvent(inEvent);
}

bool VeskPlainTextEdit::event(QEvent* inEvent)
{
    // On the edit rather than its viewport, so that the panel reaches under the room beside the text too.
    if (inEvent->type() == QEvent::Paint) {
        VeskStyleOptionLineEdit option;
        initStyleOption(&option);
        option.borderStyle = mBorderStyle;
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, option);
    }
    return QPlainTextEdit::event(inEvent);
}

#include "moc_VeskPlainTextEdit.cpp"
