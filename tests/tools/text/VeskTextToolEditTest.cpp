/*
 * Drives the text edit through real key, mouse and clipboard events, and through direct calls, and
 * checks the document, the controller's fields and the emitted signals. Most tests build a
 * TextBox, change its text or selection, and compare the result with numbers worked out by hand.
 * Sizes in the document are magnified, while sizes in copied html, in persisted html and in
 * reports are not. Changes made by dragging come as a begin, some changing steps and an end, which
 * together must make one undo step.
 */
#include "TextBox.h"

#include <support/ThemedSuite.h>

#include <vxcore/text/VxTextToolExtraSerializer.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>

namespace {

using Test::TextBox;

// A cursor without a selection reports the format of the character before it, so position 2 reads
// the second character. The result is the document's size, with the magnification still in it.
double pointSizeAt(const VeskTextToolEdit& inEdit, int inPosition)
{
    QTextCursor cursor(inEdit.document());
    cursor.setPosition(inPosition);
    return cursor.charFormat().fontPointSize();
}

QString repeated(int inCount)
{
    return QString(inCount, u'x');
}

class VeskTextToolEditTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theLengthRuleRefusesOnlyKeysThatInsert_data()
    {
        QTest::addColumn<int>("key");
        // The modifiers are a column of their own because Control+B uses a letter key and still
        // inserts nothing.
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Control+B") << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }

    void theLengthRuleRefusesOnlyKeysThatInsert()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, refused);
        TextBox box;
        QVERIFY(box.show());
        // characterCount() includes the paragraph separator that ends a document, so 1023 letters
        // make 1024 and the document is exactly full.
        box.edit->setPlainText(repeated(1023));
        QCOMPARE(box.edit->document()->characterCount(), 1024);
        box.edit->moveCursor(QTextCursor::End);
        QSignalSpy finished(box.edit.data(), &VeskTextToolEdit::textToolEditingFinishedSignal);

        // A refused key opens a modal box, which would hold keyClick() until somebody closed it.
        // For the keys that are let through, the list of boxes simply lacks this text.
        const QStringList boxes = Test::closingBoxes([&] { QTest::keyClick(box.edit, Qt::Key(key), modifiers); });
        QCOMPARE(boxes.contains(QStringLiteral("The maximum number of characters is 1024")), refused);
        if (refused)
            QCOMPARE(box.edit->document()->characterCount(), 1024);
        // From 1024 characters Escape no longer finishes.
        QCOMPARE(finished.count(), 0);
    }

    void escapeBelowTheLimitFinishesAndHandsOverTheProperties()
    {
        TextBox box;
        QVERIFY(box.show());
        // 1022 letters count as 1023 with the final separator, one short of the limit, so Escape
        // still finishes.
        box.edit->setPlainText(repeated(1022));
        QSignalSpy finished(box.edit.data(), &VeskTextToolEdit::textToolEditingFinishedSignal);
        QTest::keyClick(box.edit, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        // The signal's first argument is true here, and the controller has received the properties
        // once through setTextToolUiProperties().
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(box.controller.acceptedCount, 1);
    }

    void typingAnywhereGoesIntoTheEditButADialogKeepsItsKeys()
    {
        TextBox box;
        QVERIFY(box.show());
        box.edit->moveCursor(QTextCursor::End);

        QLineEdit elsewhere(&box.canvas);
        elsewhere.setGeometry(0, 230, 100, 20);
        elsewhere.show();
        elsewhere.setFocus();
        // The keys are sent to the line edit, which also asked for the focus, yet the edit's
        // application filter takes them: the line edit stays empty and "hello" grows to "helloab".
        QTest::keyClicks(&elsewhere, QStringLiteral("ab"));
        QVERIFY(elsewhere.text().isEmpty());
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("helloab"));

        QDialog dialog(&box.canvas);
        // The same kind of widget as before, but inside another window. There the filter lets the
        // keys through, and the box's text stays at "helloab".
        auto* hex = new QLineEdit(&dialog);
        QVERIFY(Test::showAndActivate(dialog));
        hex->setFocus();
        QTest::keyClicks(hex, QStringLiteral("ff0000"));
        QCOMPARE(hex->text(), QStringLiteral("ff0000"));
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("helloab"));
    }

    void theUndoKeysTakeOneStepEachAndStopThere()
    {
        TextBox box(QStringLiteral("<p style=\"font-family:'Public Sans'\">abc</p>"));
        QVERIFY(box.show());
        // Two steps that the document cannot merge into one.
        QTextCursor writer(box.edit->document());
        // The first insertion goes behind "abc" and the second in front of it. Undo merges
        // neighbouring insertions, so the two places must not touch.
        writer.setPosition(3);
        writer.insertText(QStringLiteral("1"));
        writer.setPosition(0);
        writer.insertText(QStringLiteral("2"));
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("2abc1"));

        // The steps come off in reverse order: the "2" at the front first, then the "1" at the
        // end. One key press that took two steps would already show "abc" here.
        QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("abc1"));
        QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("abc"));
        // Redo brings back the step that was undone last, which is the "1".
        QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("abc1"));
    }

    void aWidgetThatOwnsItsKeysKeepsThem()
    {
        TextBox box;
        QVERIFY(box.show());
        QLineEdit size(&box.canvas);
        // This property is what sets the widget apart from the plain line edit in the test above,
        // whose keys went into the box. It is set before the widget gets the focus and the keys.
        size.setProperty(kVeskOwnsTextToolKeyboardInput, true);
        size.setGeometry(0, 230, 100, 20);
        size.show();
        size.setFocus();
        QVERIFY(QTest::qWaitFor([&size] { return size.hasFocus(); }));
        QTest::keyClicks(&size, QStringLiteral("18"));
        QCOMPARE(size.text(), QStringLiteral("18"));
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("hello"));
    }

    void aPressOutsideEndsEditingAndIsSwallowed()
    {
        TextBox box;
        QPushButton allowed(&box.canvas);
        // The edit covers y from 20 to 220, so a button at y 230 lies outside it and a click there
        // would count as a press outside if the button were not on the allowed list.
        allowed.setGeometry(0, 230, 100, 20);
        box.edit->setWidgetsAllowedInteractionInTextEditMode({&allowed});
        QVERIFY(box.show());
        QSignalSpy finished(box.edit.data(), &VeskTextToolEdit::textToolEditingFinishedSignal);

        QTest::mouseClick(&allowed, Qt::LeftButton);
        QCOMPARE(finished.count(), 0);

        // A dialog that the tool opens, such as its colour dialog, keeps its clicks and leaves the box being edited.
        QDialog dialog(&box.canvas);
        auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
        QVERIFY(Test::showAndActivate(dialog));
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(finished.count(), 0);
        dialog.hide();

        // The point (400, 250) is right of the edit, which ends at x 380, and clear of the allowed
        // button, so it hits bare canvas.
        QTest::mouseClick(&box.canvas, Qt::LeftButton, {}, QPoint(400, 250));
        QCOMPARE(finished.count(), 1);
    }

    void pastingIsHeldToTheMaximumAndKeepsWhatWasThere()
    {
        TextBox box;
        QVERIFY(box.show());
        // 1000 letters count as 1001, which leaves room for 23 more characters below the maximum
        // of 1024.
        box.edit->setPlainText(repeated(1000));
        box.edit->moveCursor(QTextCursor::End);

        QString html = QStringLiteral("<html><body>");
        // The shift binds tighter than the comparison, so the loop runs until the html has
        // 1,048,576 characters, far more than the 23 that fit.
        while (html.size() < 1 << 20)
            html += QStringLiteral("<p><b>bold</b> <span style=\"color:#f00\">red</span> words</p>");
        // The clipboard takes ownership of the mime data in setMimeData(), so the test does not
        // delete it.
        auto* source = new QMimeData;
        source->setHtml(html + QStringLiteral("</body></html>"));
        QApplication::clipboard()->setMimeData(source);

        const QStringList boxes = Test::closingBoxes([&] { box.edit->paste(); });
        QVERIFY(boxes.contains(QStringLiteral("The maximum number of characters is 1024")));
        QCOMPARE(box.edit->document()->characterCount(), 1024);
        // The old letters are all still there and the paste is cut short rather than dropped: its
        // first words follow directly, without a paragraph break in between.
        QVERIFY(box.edit->toPlainText().startsWith(repeated(1000) + QStringLiteral("bold red")));
    }

    void copiedTextPastesAtTheSameSizeOnThePhoto()
    {
        // 20 points on screen at magnification 2 are 10 on the photo, and 30 on a screen at magnification 3.
        TextBox first(QStringLiteral("<p>hello</p>"), 2.0f);
        // The html names no size, so the default of 20 points applies, and magnification 2 makes
        // it 40 in the document.
        QCOMPARE(pointSizeAt(*first.edit, 2), 40.0);
        first.edit->selectAll();
        first.edit->copy();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasFormat(VeskTextToolEdit::kVeskRichTextMimeType));
        // The edit's own format carries the same html as the standard one. Its presence marks the
        // text as coming from such an edit, and the size in it is the unmagnified 20.
        QCOMPARE(QString::fromUtf8(copied->data(VeskTextToolEdit::kVeskRichTextMimeType)), copied->html());
        QVERIFY(copied->html().contains(QLatin1String("font-size:20pt")));

        TextBox second(QStringLiteral("<p></p>"), 3.0f);
        second.edit->paste();
        QCOMPARE(second.edit->toPlainText(), QStringLiteral("hello"));
        // The copied 20 points are scaled anew by the second box's magnification: 20 times 3 is
        // 60. Pasting the first document's 40 unchanged, or scaling it again to 120, would fail
        // here.
        QCOMPARE(pointSizeAt(*second.edit, 2), 60.0);

        // Text from elsewhere is not scaled.
        auto* foreign = new QMimeData;
        foreign->setHtml(QStringLiteral("<span style=\"font-size:12pt\">ab</span>"));
        QApplication::clipboard()->setMimeData(foreign);
        second.edit->moveCursor(QTextCursor::End);
        second.edit->paste();
        // "hello" and "ab" make seven characters, so position 7 reads the "b". It keeps 12 points,
        // not 36, because the html came without the edit's own format.
        QCOMPARE(pointSizeAt(*second.edit, 7), 12.0);
    }

    void aPasteWithALineHeightNoLayoutHoldsChangesNothing_data()
    {
        QTest::addColumn<QString>("style");
        // Marked rows also carry the edit's own format, so the same rule is tested on text that
        // claims to come from another box.
        QTest::addColumn<bool>("marked");
        QTest::newRow("proportional 1e11 percent")
            << "-qt-line-height-type:proportional; line-height:100000000000%" << false;
        QTest::newRow("proportional, from another box")
            << "-qt-line-height-type:proportional; line-height:1000000000%" << true;
        QTest::newRow("proportional, negative") << "-qt-line-height-type:proportional; line-height:-300%" << false;
        QTest::newRow("fixed, negative") << "-qt-line-height-type:fixed; line-height:-100000000px" << false;
        QTest::newRow("minimum, huge") << "-qt-line-height-type:minimum; line-height:100000000px" << false;
        QTest::newRow("line distance, negative")
            << "-qt-line-height-type:line-distance; line-height:-100000000px" << false;
    }

    void aPasteWithALineHeightNoLayoutHoldsChangesNothing()
    {
        QFETCH(QString, style);
        QFETCH(bool, marked);
        TextBox box(QStringLiteral("<p>kept</p>"));
        QVERIFY(box.show());
        box.edit->moveCursor(QTextCursor::End);
        // Compared as html rather than as plain text, so that a changed paragraph format counts as
        // a change too.
        const QString before = box.edit->document()->toHtml();
        const QString paragraph = QStringLiteral("<p style=\"%1\">line</p>").arg(style);
        auto* source = new QMimeData;
        // One arg() call fills both places, which gives two equal paragraphs. The first joins the
        // paragraph that holds the cursor, while the second arrives as a paragraph of its own with
        // its line height.
        source->setHtml(QStringLiteral("<html><body>%1%1</body></html>").arg(paragraph));
        // Reads the html back from the source, so both formats hold the same text, as they do
        // after a real copy.
        if (marked)
            source->setData(VeskTextToolEdit::kVeskRichTextMimeType, source->html().toUtf8());
        QApplication::clipboard()->setMimeData(source);
        box.edit->paste();
        QCOMPARE(box.edit->document()->toHtml(), before);
        // The layout must still give a usable height after the refused paste.
        QVERIFY(box.edit->document()->size().height() > 0);

        // A line height that a layout holds still pastes.
        auto* fine = new QMimeData;
        fine->setHtml(QStringLiteral("<p style=\"-qt-line-height-type:proportional; line-height:150%\">x</p>"
                                     "<p style=\"-qt-line-height-type:proportional; line-height:150%\">y</p>"));
        QApplication::clipboard()->setMimeData(fine);
        box.edit->paste();
        // "x" joins "kept" and "y" starts a new paragraph, so the last paragraph is the one that
        // shows the pasted line height of 150 percent.
        QCOMPARE(box.edit->toPlainText(), QStringLiteral("keptx\ny"));
        QCOMPARE(box.edit->document()->lastBlock().blockFormat().lineHeight(), 150.0);
    }

    void aTextOpacityDragIsOneStepOfUndo()
    {
        TextBox box(QStringLiteral("<p>one</p><p>two</p>"));
        QVERIFY(box.show());
        // The begin opens the change and has no percentage to set yet, hence -1. The values follow
        // with the changing steps.
        box.edit->setTextOpacity(-1, kTextToolPropertyChangeBegin);
        for (int percent : {80, 50, 30})
            box.edit->setTextOpacity(percent, kTextToolPropertyChanging);
        box.edit->setTextOpacity(30, kTextToolPropertyChangeEnd);
        QTextCursor probe(box.edit->document()->lastBlock());
        probe.movePosition(QTextCursor::NextCharacter);
        // 30 percent of 255 is 76.5, which rounds to 77. The probe stands one character into the
        // last paragraph, so it reads the "t" of "two", which shows that the change reached beyond
        // the first paragraph.
        QCOMPARE(probe.charFormat().foreground().color().alpha(), 77);

        QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier);
        // A single undo goes from 30 percent straight back to opaque, past 50 and 80. With no step
        // left after it, the whole drag was one step, and loading the html left none of its own.
        QCOMPARE(QTextCursor(probe).charFormat().foreground().color().alpha(), 255);
        QVERIFY(!box.edit->document()->isUndoAvailable());
    }

    void aDragBackAndForthKeepsEachRunsColour()
    {
        TextBox box(QStringLiteral("<p><span style=\"color:#102030\">ab</span><span style=\"color:#405060\">cd</span>"
                                   "<span style=\"color:#102030\">ef</span></p>"));
        // Takes the index of a character and adds one, because the cursor reads the character
        // before it. Indexes 0, 2 and 4 are the first letters of the three runs.
        const auto rgbaAt = [&box](int inPosition) {
            QTextCursor probe(box.edit->document());
            probe.setPosition(inPosition + 1);
            return probe.charFormat().foreground().color().rgba();
        };
        const auto withAlpha = [](QRgb inColor, int inAlpha) {
            return qRgba(qRed(inColor), qGreen(inColor), qBlue(inColor), inAlpha);
        };
        // Twice, and with a colour set between: a change must not reuse what an earlier one made.
        for (QRgb third : {qRgb(0x10, 0x20, 0x30), qRgb(0x70, 0x80, 0x90)}) {
            // Read afresh in each pass, so the expected colours follow the edit made at the end of
            // the pass before.
            const QList<QRgb> before{rgbaAt(0), rgbaAt(2), rgbaAt(4)};
            box.edit->setTextOpacity(-1, kTextToolPropertyChangeBegin);
            // The drag returns to 80 and 40 on purpose: the result must depend on the percentage
            // alone, not on the way there. The alphas are 204 for 80, 102 for 40 and 153 for 60.
            for (int percent : {80, 40, 80, 40, 60}) {
                box.edit->setTextOpacity(percent, kTextToolPropertyChanging);
                const int alpha = qRound(percent * 2.55);
                for (int run = 0; run < 3; ++run)
                    QCOMPARE(rgbaAt(run * 2), withAlpha(before[run], alpha));
            }
            box.edit->setTextOpacity(60, kTextToolPropertyChangeEnd);
            QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE((QList<QRgb>{rgbaAt(0), rgbaAt(2), rgbaAt(4)}), before);

            // An ordinary edit of the last run, characters 4 to 6, made outside any drag. It lies
            // between the two passes, so the second drag starts from a document that has changed
            // since the first.
            QTextCursor last(box.edit->document());
            last.setPosition(4);
            last.setPosition(6, QTextCursor::KeepAnchor);
            QTextCharFormat colour;
            colour.setForeground(QColor::fromRgba(third));
            last.mergeCharFormat(colour);
        }
    }

    void anEndWithNothingOpenIsAWholeChange()
    {
        TextBox box(QStringLiteral("<p>one</p><p>two</p>"));
        // No begin came before this end, so the call has to apply the value by itself: a spacing
        // of 1.5 becomes a line height of 150 percent in each paragraph.
        box.edit->setLineSpacing(1.5, kTextToolPropertyChangeEnd);
        for (QTextBlock block = box.edit->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().lineHeight(), 150.0);

        box.edit->selectAll();
        box.edit->setCharacterSpacing(20, kTextToolPropertyChangeEnd);
        // Letter spacing is stored as a percentage of the normal width, so a setting of 20 reads
        // as 120.
        QCOMPARE(box.edit->textCursor().charFormat().fontLetterSpacing(), 120.0);

        box.edit->setBackgroundOpacity(70, -1, kTextToolPropertyChangeEnd);
        // The controller is moved to the new value by hand, after the edit has recorded the
        // change. The undo then has to bring back 50 through the controller's
        // setBackgroundOpacity().
        box.controller.backgroundOpacity = 70;
        box.edit->newUndo();
        QCOMPARE(box.controller.backgroundOpacity, 50);
    }

    void aCharacterSpacingDragWaitsAndKeepsAMixedSelection()
    {
        TextBox box(QStringLiteral("<p><span style=\"font-family:'Public Sans'; font-size:14pt\">ab</span>"
                                   "<span style=\"font-family:monospace; font-size:30pt\">cd</span></p>"));
        box.edit->selectAll();
        // The begin's value is not applied. What counts at this moment is the selection, since the
        // next line drops it and the later steps must still change the text that was selected
        // here.
        box.edit->setCharacterSpacing(-1000, kTextToolPropertyChangeBegin);
        box.edit->moveCursor(QTextCursor::End);
        box.edit->setCharacterSpacing(50, kTextToolPropertyChanging);
        QTextCursor start(box.edit->document());
        start.setPosition(1);
        // Nothing is written while the drag runs. Untouched text may read as 100, or as 0 when the
        // format holds no letter spacing at all.
        QVERIFY(start.charFormat().fontLetterSpacing() == 100.0 || start.charFormat().fontLetterSpacing() == 0.0);
        box.edit->setCharacterSpacing(50, kTextToolPropertyChangeEnd);

        QTextCursor first(box.edit->document());
        first.setPosition(1);
        QTextCursor last(box.edit->document());
        last.setPosition(4);
        // The end writes 50 as 150 percent to both runs, although the cursor has stood at the end
        // without a selection since the drag began.
        QCOMPARE(first.charFormat().fontLetterSpacing(), 150.0);
        QCOMPARE(last.charFormat().fontLetterSpacing(), 150.0);
        // The runs differ in family and size. Only the spacing may be merged in, since writing one
        // run's whole format over the selection would lose the other's.
        QCOMPARE(first.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Public Sans")});
        QCOMPARE(last.charFormat().fontPointSize(), 30.0);
    }

    void sizesChangeWithoutLosingWhatTheyKeep()
    {
        TextBox box(QStringLiteral("<p><span style=\"font-size:3pt\">small</span></p>"));
        box.edit->selectAll();
        box.edit->decreaseFontSize();
        // 3 points go down to 1, and a second decrease stays at 1, so the size does not reach
        // zero.
        QCOMPARE(pointSizeAt(*box.edit, 2), 1.0);
        box.edit->decreaseFontSize();
        QCOMPARE(pointSizeAt(*box.edit, 2), 1.0);

        box.edit->setTextSize(10.5f);
        box.edit->setTextBold(true);
        box.edit->setTextFamily(QStringLiteral("Public Sans"));
        // The size survives the changes of weight and family that follow it, half point included.
        QCOMPARE(pointSizeAt(*box.edit, 2), 10.5);
        QTextCursor probe(box.edit->document());
        probe.setPosition(2);
        // The weight reads Normal although bold was asked for before the family was set, so a new
        // family does not carry the earlier bold along.
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    }

    void theBackgroundColourPaintsAndUndoes()
    {
        TextBox box;
        QVERIFY(box.show());
        // At full opacity the painted pixel equals the colour itself, with no canvas mixed in.
        box.controller.backgroundOpacity = 100;
        box.edit->setBackgroundColor(QColor(200, 30, 30), QColor(200, 30, 30));
        QImage picture = box.edit->grab().toImage();
        // Twelve pixels in from the bottom right corner, away from the frame and from the short
        // text at the top left.
        QCOMPARE(picture.pixelColor(picture.width() - 12, picture.height() - 12), QColor(200, 30, 30));

        const QColor before = box.controller.backgroundColor;
        // The controller takes on the new colour by hand, so the check after the undo can tell
        // that the edit wrote another colour back into it.
        box.controller.backgroundColor = QColor(200, 30, 30);
        QTest::keyClick(box.edit, Qt::Key_Z, Qt::ControlModifier);
        picture = box.edit->grab().toImage();
        QVERIFY(picture.pixelColor(picture.width() - 12, picture.height() - 12) != QColor(200, 30, 30));
        QVERIFY(box.controller.backgroundColor != QColor(200, 30, 30));
        Q_UNUSED(before);

        // Without a fill the base colour turns fully transparent, so what lies behind the edit
        // shows through.
        box.edit->setIsBackgroundFillChecked(false, false);
        QCOMPARE(box.edit->palette().color(QPalette::Base).alpha(), 0);
    }

    void persistingGivesBackThePhotosSizesWhateverTheScreenSays_data()
    {
        QTest::addColumn<float>("magnification");
        QTest::addColumn<float>("pixelRatio");
        QTest::newRow("magnified on a dense screen") << 3.0f << 2.0f;
        // Zero is a value that the host may report, and scaling back by it must not spoil the
        // stored size.
        QTest::newRow("no magnification") << 0.0f << 1.0f;
        QTest::newRow("no pixel ratio") << 1.5f << 0.0f;
    }

    void persistingGivesBackThePhotosSizesWhateverTheScreenSays()
    {
        QFETCH(float, magnification);
        QFETCH(float, pixelRatio);
        TextBox box(QStringLiteral("<p><span style=\"font-size:11pt\">photo</span></p>"), magnification);
        box.controller.pixelRatio = pixelRatio;
        const VXCoreStackTextElement element(QStringLiteral("<p><span style=\"font-size:11pt\">photo</span></p>"));
        // The constructor loaded the html while the pixel ratio was still 1. Loading it again
        // makes both of the row's factors count.
        box.edit->setStartingHtml(&element, box.controller.defaults, &box.canvas, false);
        // Division by a zero factor would show up here as an infinite size or as not a number.
        QVERIFY(std::isfinite(pointSizeAt(*box.edit, 2)));

        QString html;
        VxTextToolExtraDataCollection* extra = nullptr;
        box.edit->getTextDataForPersisting(html, extra);
        QVERIFY(extra);
        // The caller holds a reference to the collection and gives it up here, as the test goes on
        // with the html alone.
        extra->Release();
        // A plain document applies no magnification when it reads the html, so the probe sees the
        // stored size: 11 points, whatever the factors were.
        QTextDocument stored;
        stored.setHtml(html);
        QTextCursor probe(&stored);
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().fontPointSize(), 11.0);
    }

    void theCursorReportsAlignmentAndSpacingOnlyWhenTheyChange()
    {
        TextBox box(QStringLiteral("<p>left one</p><p>centre</p>"));
        // The cursor stands in the second paragraph, so that is the one to be centred. The spy is
        // made afterwards and does not count this step.
        box.edit->moveCursor(QTextCursor::End);
        box.edit->setTextAlign(kTextToolAlignCenter);
        QSignalSpy alignment(box.edit.data(), &VeskTextToolEdit::textAlignmentChangedSignal);
        box.edit->moveCursor(QTextCursor::Start);
        box.edit->moveCursor(QTextCursor::NextCharacter);
        // Both moves end in the first paragraph, which is still aligned left, and neither of them
        // reports. The move into the centred paragraph below makes the one report.
        QCOMPARE(alignment.count(), 0);
        box.edit->moveCursor(QTextCursor::End);
        QCOMPARE(alignment.count(), 1);
        QCOMPARE(alignment.at(0).at(0).value<EVeskTextToolAlignText>(), kTextToolAlignCenter);
    }

    void lineSpacingIsReportedOnlyWhenItMovesMoreThanATenth()
    {
        // With a family of its own, the text needs no repair that would report too.
        TextBox box(QStringLiteral("<body style=\"font-family:'Public Sans'\"><p>one</p><p>two</p><p>three</p>"
                                   "</body>"));
        const auto spaceBlock = [&box](int inBlock, double inSpacing) {
            QTextCursor cursor(box.edit->document()->findBlockByNumber(inBlock));
            QTextBlockFormat format = cursor.blockFormat();
            // Proportional line heights are percentages, so 1.05 is stored as 105.
            format.setLineHeight(inSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
            cursor.setBlockFormat(format);
        };
        spaceBlock(1, 1.05);
        spaceBlock(2, 1.15);
        const auto moveInto = [&box](int inBlock) {
            QTextCursor cursor(box.edit->document()->findBlockByNumber(inBlock));
            // One character in, so that the character before the cursor belongs to this paragraph.
            cursor.movePosition(QTextCursor::NextCharacter);
            box.edit->setTextCursor(cursor);
        };
        moveInto(0);
        QSignalSpy reported(box.edit.data(), &VeskTextToolEdit::textPropertiesChangedSignal);
        moveInto(1);
        // From single spacing to 1.05 is a step of 0.05, too small to report. 1.15 is 0.15 away
        // from single spacing and does report.
        QCOMPARE(reported.count(), 0);
        moveInto(2);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).value<VXTextToolUiProperties>().lineSpacing, 1.15f);
    }

    void theReportedSizeIsTheOneOnScreen_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<float>("magnification");
        QTest::addColumn<float>("shown");
        // Text without a size of its own is shown in the tool's default size.
        QTest::newRow("no size, unmagnified") << QStringLiteral("<p>hello</p>") << 1.0f << 20.0f;
        // The document holds 40 points here, but the report has to name the 20 that the user
        // chose. In the next row, 11 points are held as 22 and reported as 11.
        QTest::newRow("no size, magnified") << QStringLiteral("<p>hello</p>") << 2.0f << 20.0f;
        QTest::newRow("a size of its own")
            << QStringLiteral("<p><span style=\"font-size:11pt\">hello</span></p>") << 2.0f << 11.0f;
    }

    void theReportedSizeIsTheOneOnScreen()
    {
        QFETCH(QString, html);
        QFETCH(float, magnification);
        QFETCH(float, shown);
        TextBox box(html, magnification);
        QSignalSpy reported(box.edit.data(), &VeskTextToolEdit::textPropertiesChangedSignal);
        box.edit->setStartingCursorLocation(nullptr);
        box.edit->signalTextFormatHasChanged();
        QVERIFY(!reported.isEmpty());
        // Takes the last report, because placing the cursor may already have caused one before the
        // explicit call.
        QCOMPARE(reported.constLast().at(0).value<VXTextToolUiProperties>().fontSizeOptionBar, shown);
    }
};

} // namespace

// The class has Q_OBJECT and is declared in a source file, so the generated moc code has to be
// included below it, where the class is complete.
VX_TEST_SUITE(VeskTextToolEditTest)
#include "VeskTextToolEditTest.moc"
