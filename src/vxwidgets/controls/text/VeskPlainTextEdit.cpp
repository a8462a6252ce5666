#include <vxwidgets/controls/text/VeskPlainTextEdit.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QKeyEvent>
#include <QStylePainter>

VeskPlainTextEdit::VeskPlainTextEdit(QWidget* inParent)
    : QPlainTextEdit(inParent)
{
}

void VeskPlainTextEdit::setBorderStyle(BorderStyle inStyle)
{
    if (mBorderStyle == inStyle)
        return;
    mBorderStyle = inStyle;
    viewport()->update();
}

void VeskPlainTextEdit::keyPressEvent(QKeyEvent* inEvent)
{
    if (!mReturnsPartOfText && inEvent->key() == Qt::Key_Return)
        Q_EMIT returnKeyPressedSignal();
    QPlainTextEdit::keyPressEvent(inEvent);
}

void VeskPlainTextEdit::paintEvent(QPaintEvent* inEvent)
{
    VeskStyleOptionLineEdit option;
    initStyleOption(&option);
    option.borderStyle = mBorderStyle;
    QStylePainter(viewport(), this).drawPrimitive(QStyle::PE_PanelLineEdit, option);
    QPlainTextEdit::paintEvent(inEvent);
}

#include "moc_VeskPlainTextEdit.cpp"
