/*
 * Builds the gallery page for search fields, spin boxes, multi-line edits and token boxes. Small
 * factories return a fresh widget for each call, because the sheet shows the same control in
 * several states side by side. The token boxes are the interactive part: a click on the right icon
 * opens a menu, and the choice is written into the token that the signal handed over.
 */
#include "Page.h"

#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/fields/VeskSpinBox.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/text/VeskPlainTextEdit.h>
#include <vxwidgets/controls/text/VeskTokenBox.h>

namespace {

using namespace Gallery;

// An empty text gives the field as it looks before any typing.
QWidget* search(const QString& inText)
{
    return with(sized(new VeskSearchEdit, 200, 26), [&](auto* inEdit) { inEdit->setText(inText); });
}

QWidget* spinBox()
{
    auto* box = new VeskSpinBox;
    box->setSuffix(" copies");
    box->setValue(12);
    return box;
}

// Works for any edit class that has a BorderStyle type with BorderNone and BorderHighlight, and a
// setPlainText(). The three samples are borderless, highlighted, and highlighted but disabled.
template <typename Edit>
QList<QWidget*> textEdits()
{
    const auto edit = [](typename Edit::BorderStyle inStyle) {
        auto* edit = sized(new Edit, 200, 64);
        edit->setBorderStyle(inStyle);
        edit->setPlainText("Fishing boats in the harbour, an hour before sunrise.");
        return edit;
    };
    return {edit(Edit::BorderNone), edit(Edit::BorderHighlight), disabled(edit(Edit::BorderHighlight))};
}

// Changes the token in place, so ioToken has to stay valid while the menu is open.
void offerTokens(VeskTokenBox* inBox, VeskTokenBoxUserData* ioToken, QPoint inPosition)
{
    VeskMenu menu;
    for (const char* name : {"Date", "File Name", "Serial Number"})
        menu.addAction(name);
    // exec() waits until the menu closes and returns null if nothing was chosen; the token then
    // keeps its text.
    if (const QAction* choice = menu.exec(inPosition)) {
        ioToken->displayText = choice->text();
        // The text was changed in the token's data, behind the document's back. Marking the whole
        // length dirty makes the document lay itself out again with the new name.
        inBox->document()->markContentsDirty(0, inBox->document()->characterCount());
    }
}

// Composes a file name pattern: IMG_, a date token, an underscore and a serial number token.
QWidget* tokenBox(int inLeftIcon, int inRightIcon)
{
    auto* box = sized(new VeskTokenBox, 420, 34);
    box->setBorderStyle(VeskTokenBox::BorderHighlight);
    box->setLeftIcon(inLeftIcon, false);
    box->setRightIcon(inRightIcon, false);
    // The box is also the context object, so the connection ends with it and the captured pointer
    // is not used afterwards.
    QObject::connect(
        box, &VeskTokenBox::rightIconClicked, box,
        [box](QPoint inPosition, VeskTokenBoxUserData* inToken) { offerTokens(box, inToken, inPosition); });
    box->insertPlainText("IMG_");
    box->addTokenToEnd("Date", "date", {}, false);
    // insertPlainText() writes at the cursor, so the cursor is first moved behind the date token;
    // the underscore then falls between the two tokens.
    box->moveCursor(QTextCursor::End);
    box->insertPlainText("_");
    box->addTokenToEnd("Serial Number", "serial", {}, false);
    return box;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Fields");
    sheet->addRow("Search", {search({}), search("harbour"), disabled(search({}))});
    sheet->addRow("Spin box", {spinBox(), disabled(spinBox())});

    sheet->addSection("Several lines");
    sheet->addRow("Text edit", textEdits<VeskTextEdit>());
    sheet->addRow("Plain text edit", textEdits<VeskPlainTextEdit>());

    sheet->addSection("Token box");
    sheet->addRow("Plain", {tokenBox(0, 0)});
    sheet->addRow("With menus", {tokenBox(0, 1)});
    sheet->addRow("Both icons", {tokenBox(2, 3)});
    return sheet;
}

const Page kPage(Area::Controls, "Text and tokens", createPage);

} // namespace
