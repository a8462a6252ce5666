/*
 * Makes a rich editor behave like a form field for plain text, on the line edit panel. Entering it
 * selects the text, while Return or a suitable loss of focus emits editingFinished(). The text
 * colour follows the mouse and the enabled state through the palette, which event(), enterEvent()
 * and leaveEvent() keep up to date.
 */
#include <vxwidgets/controls/text/VeskTextEdit.h>

#include <vxwidgets/controls/fields/TextFieldLook_p.h>
#include <vxwidgets/controls/text/TextEditPanel_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QKeyEvent>
#include <QStylePainter>

VeskTextEdit::VeskTextEdit(QWidget* inParent)
    : QTextEdit(inParent)
{
    setFrameStyle(QFrame::NoFrame);
    setAcceptRichText(false);
    // Tab leaves the field instead of entering a tab. focusOutEvent() asks for this setting before
    // it reports the end of editing.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(TextEditPanel::viewportMargins(*document()));
}

void VeskTextEdit::setBorderStyle(BorderStyle inStyle)
{
    if (mBorderStyle == inStyle)
        return;
    mBorderStyle = inStyle;
    update();
}

void VeskTextEdit::initStyleOption(QStyleOptionFrame* outOption) const
{
    QFrame::initStyleOption(outOption);
    TextFieldLook::setTextColor(*outOption);
}

bool VeskTextEdit::event(QEvent* inEvent)
{
    if (TextFieldLook::changesTextColor(*inEvent))
        setPaletteTextColor(underMouse(), !isEnabled());
    // Painted before the base class handles the event, so that the panel lies beneath what is
    // drawn later.
    if (inEvent->type() == QEvent::Paint)
        paintPanel();
    return QTextEdit::event(inEvent);
}

// A plain Return or Enter ends editing and adds no line. With mAcceptEnterKey set, holding Ctrl
// adds one instead. Without the focus, or when read-only, the base class handles the key.
void VeskTextEdit::keyPressEvent(QKeyEvent* inEvent)
{
    const bool isReturn = inEvent->key() == Qt::Key_Return || inEvent->key() == Qt::Key_Enter;
    if (!isReturn || !hasFocus() || isReadOnly()) {
        QTextEdit::keyPressEvent(inEvent);
    } else if (mAcceptEnterKey && inEvent->modifiers().testFlag(Qt::ControlModifier)) {
        // A cursor of its own appends the break at the end of the document, wherever the user's
        // cursor stands. Inserting at the user's cursor would replace a selection.
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\n"));
        inEvent->ignore();
    } else {
        Q_EMIT editingFinished();
        inEvent->accept();
    }
}

void VeskTextEdit::focusInEvent(QFocusEvent* inEvent)
{
    QTextEdit::focusInEvent(inEvent);
    // A context menu borrows the focus, and its Cut and Paste are meant for the selection that it was opened on.
    if (!isReadOnly() && inEvent->reason() != Qt::PopupFocusReason)
        selectAll();
}

void VeskTextEdit::focusOutEvent(QFocusEvent* inEvent)
{
    if (!isReadOnly()) {
        const Qt::FocusReason reason = inEvent->reason();
        // Moving to the start also drops the selection and shows the beginning of a long text. A
        // pop-up keeps the selection, which its commands need.
        if (reason != Qt::PopupFocusReason)
            moveCursor(QTextCursor::Start);
        // A switch to another window does not end editing, nor does a plain setFocus() elsewhere,
        // whose default reason is Qt::OtherFocusReason.
        if (tabChangesFocus() && reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason)
            Q_EMIT editingFinished();
    }
    QTextEdit::focusOutEvent(inEvent);
}

void VeskTextEdit::enterEvent(QEnterEvent* inEvent)
{
    QTextEdit::enterEvent(inEvent);
    setPaletteTextColor(true, !isEnabled());
}

void VeskTextEdit::leaveEvent(QEvent* inEvent)
{
    QTextEdit::leaveEvent(inEvent);
    setPaletteTextColor(false, !isEnabled());
}

void VeskTextEdit::paintPanel()
{
    // On the edit rather than its viewport, so that the panel reaches under the room beside the text too.
    VeskStyleOptionLineEdit option;
    // Fills in the frame and the text colour through the override above, before the border style
    // is added.
    initStyleOption(&option);
    option.borderStyle = mBorderStyle;
    QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, option);
}

// Starts from the present palette, so that calls on hover or disabling build on the colours
// already set.
void VeskTextEdit::setPaletteTextColor(bool isHighlighted, bool isDisabled)
{
    setPalette(TextFieldLook::withTextColor(palette(), isHighlighted, isDisabled));
}

#include "moc_VeskTextEdit.cpp"
