// Copy and paste of the text edit: copied text is written at magnification 1 under a format of its own, and comes
// back at the magnification of the box that it is pasted into. Whatever arrives is held to the maximum length.

#include <vxcore/text/VXTextToolHelper.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/VeskTextToolBastardUndo.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

QMimeData* VeskTextToolEdit::createMimeDataFromSelection() const
{
    QMimeData* mime = QTextEdit::createMimeDataFromSelection();
    if (!mime || !mime->hasHtml())
        return mime;
    QTextDocument copy;
    copy.setHtml(mime->html());
    VXTextToolHelper::scaleDocumentContents(&copy, static_cast<float>(1.0 / double(screenMagnification())), 0);
    const QString html = copy.toHtml();
    mime->setHtml(html);
    mime->setData(kVeskRichTextMimeType, html.toUtf8());
    return mime;
}

bool VeskTextToolEdit::canInsertFromMimeData(const QMimeData* inSource) const
{
    if (inSource && inSource->hasFormat(kVeskRichTextMimeType))
        return true;
    return QTextEdit::canInsertFromMimeData(inSource);
}

void VeskTextToolEdit::insertFromMimeData(const QMimeData* inSource)
{
    if (!inSource)
        return;
    QMimeData local;
    mReportProperties = false;

    const bool marked = inSource->hasFormat(kVeskRichTextMimeType);
    const bool rich = marked || (inSource->hasHtml() && acceptRichText());
    QTextDocument pasted;
    if (rich)
        pasted.setHtml(inSource->html());
    else
        pasted.setPlainText(inSource->text());
    // A paragraph whose line height no layout can hold would leave the box with a negative height: such a paste is
    // refused whole, and the text stays as it was.
    if (!VXTextToolHelper::hasUsableLineHeights(&pasted)) {
        mReportProperties = true;
        return;
    }
    if (marked)
        VXTextToolHelper::scaleDocumentContents(&pasted, screenMagnification(), 0);

    // The document may hold mMaximumLength characters with its final paragraph separator; what is selected goes.
    const QTextCursor cursor = textCursor();
    const int room =
        mMaximumLength - (document()->characterCount() - (cursor.selectionEnd() - cursor.selectionStart()));
    const int length = pasted.characterCount() - 1;
    const bool tooLong = length > room;
    if (tooLong) {
        QTextCursor cut(&pasted);
        cut.setPosition(std::max(0, room));
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }

    const QMimeData* insert = inSource;
    if (marked || tooLong) {
        if (rich)
            local.setHtml(pasted.toHtml());
        else
            local.setText(pasted.toPlainText());
        insert = &local;
    }
    if (!tooLong || room > 0) {
        QTextCursor block = textCursor();
        block.beginEditBlock();
        QTextEdit::insertFromMimeData(insert);
        block.endEditBlock();
    }

    mReportProperties = true;
    update();
    setBastardUndoCmd(nullptr);
    if (tooLong)
        showTooLong();
}
