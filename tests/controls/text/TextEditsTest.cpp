/*
 * Exercises a rich text edit, a plain text edit and a box that mixes text with tokens, using keys,
 * the clipboard, input method events and focus changes. The first tests settle when editing counts
 * as finished and what happens to the selection and line breaks. The token tests read the box
 * through getParsedText(), where a token appears as its key in braces, and the later ones measure
 * the icon rectangles kept in the token's data. Those rectangles become valid only some time after
 * the box is shown, so the tests wait for them.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/text/VeskPlainTextEdit.h>
#include <vxwidgets/controls/text/VeskTokenBox.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

/// The token before the end of the box's text, with the caret put there.
const VeskTokenBoxUserData* lastToken(VeskTokenBox& ioBox)
{
    // A cursor's charFormat() describes the character before it, so at the end of the text it is
    // the last token's format that carries the pointer. The caret stays there afterwards, and a
    // later Backspace relies on that. The caller does not own the result.
    ioBox.moveCursor(QTextCursor::End);
    return ioBox.textCursor().charFormat().property(VeskTokenBox::kTokenUserDataPtr).value<VeskTokenBoxUserData*>();
}

class TextEditsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void returnFinishesEditing()
    {
        VeskTextEdit edit;
        edit.setPlainText("Harbour");
        edit.setAcceptEnterKey(true);
        QVERIFY(Test::showAndActivate(edit));
        QSignalSpy finished(&edit, &VeskTextEdit::editingFinished);

        // With the caret at the start, a break put in at the caret would give "\nHarbour". The
        // expected "Harbour\n" shows that Ctrl+Return adds it at the end instead.
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), "Harbour\n");
        QCOMPARE(finished.size(), 0);

        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.toPlainText(), "Harbour\n");
        QCOMPARE(finished.size(), 1);
    }

    void leavingByTabFinishesButLeavingTheWindowDoesNot()
    {
        QWidget window;
        auto* edit = new VeskTextEdit(&window);
        edit->setPlainText("Harbour");
        auto* next = new QLineEdit(&window);
        next->move(0, 120);
        QVERIFY(Test::showAndActivate(window));
        QSignalSpy finished(edit, &VeskTextEdit::editingFinished);

        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->textCursor().selectedText(), "Harbour");
        // Activating another window takes the focus from the edit without the user having moved on
        // inside the first window. That must drop the selection but not finish the editing.
        QWidget elsewhere;
        QVERIFY(Test::showAndActivate(elsewhere));
        QCOMPARE(finished.size(), 0);
        QVERIFY(!edit->textCursor().hasSelection());

        QVERIFY(Test::showAndActivate(window));
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(edit->toPlainText(), "Harbour");
    }

    void theContextMenuActsOnTheSelection()
    {
        VeskTextEdit edit;
        edit.setPlainText("Harbour at dusk");
        QVERIFY(Test::showAndActivate(edit));
        edit.moveCursor(QTextCursor::End);
        // Selects "dusk" backwards from the end. The selection has to outlive the menu's opening
        // and closing, during which the focus may change; if it were lost, the paste would leave
        // "dusk" in the text.
        edit.moveCursor(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        QGuiApplication::clipboard()->setText("dawn");

        // createStandardContextMenu() hands the menu over to its caller. Declared after the edit,
        // it is also destroyed before it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        menu->popup(edit.pos());
        menu->close();
        edit.paste();
        QCOMPARE(edit.toPlainText(), "Harbour at dawn");
    }

    void plainEditReportsReturnButNotEnter()
    {
        VeskPlainTextEdit edit;
        QSignalSpy returns(&edit, &VeskPlainTextEdit::returnKeyPressedSignal);
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Enter);
        edit.setReturnsPartOfText(true);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(returns.size(), 1);
        // One block to begin with and one more for each of the three keys. So the Return that is
        // reported breaks the line as well.
        QCOMPARE(edit.blockCount(), 4);
    }

    void tokensAreParsedAndSurviveUndo()
    {
        VeskTokenBox box;
        QVERIFY(Test::showAndActivate(box));
        QTest::keyClicks(&box, "A");
        box.addTokenToEnd("Date", "k", {}, false);
        box.addTokenToEnd("Number", "m", {}, false);
        QCOMPARE(box.getParsedText(), "A{k}{m}");

        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.getParsedText(), "A{k}");
        box.undo();
        QCOMPARE(box.getParsedText(), "A{k}{m}");

        // Clearing empties the whole box, the typed "A" included, and cannot be undone, unlike the
        // Backspace above.
        box.clearTokens();
        box.undo();
        QCOMPARE(box.getParsedText(), "");
    }

    void fileNameFilterHoldsForEveryWayIn()
    {
        VeskTokenBox box;
        QVERIFY(Test::showAndActivate(box));
        QTest::keyClicks(&box, "a:?b");
        QTest::keyClick(&box, Qt::Key_Return);

        QGuiApplication::clipboard()->setText("../c\nd");
        box.paste();

        QInputMethodEvent composed;
        composed.setCommitString("e\\f");
        QCoreApplication::sendEvent(&box, &composed);
        // Typing gives "ab", the Return nothing, the paste "..cd" and the input method "ef".
        // Colon, question mark, slash, backslash and line break are dropped one by one, while the
        // rest of the same input is kept.
        QCOMPARE(box.getParsedText(), "ab..cdef");

        QGuiApplication::clipboard()->setText(QString(1000, 'x'));
        box.paste();
        QTest::keyClicks(&box, "y");
        // Eight characters were there, so 248 of the pasted 1000 fit. The paste is cut to the
        // limit rather than refused, and the "y" finds no room.
        QCOMPARE(box.getParsedText().size(), 256);
    }

    /// The text document turns some characters into a new block or a new line of its own accord, so a paste must
    /// not bring any of them into a box that refuses line breaks.
    void aPasteBreaksNoLine_data()
    {
        QTest::addColumn<QString>("breaker");
        const std::pair<const char*, char16_t> breakers[] = {
            {"line feed", u'\n'},
            {"carriage return", u'\r'},
            {"line separator", u'\u2028'},
            {"paragraph separator", u'\u2029'},
            {"start of a frame", u'\uFDD0'},
            {"end of a frame", u'\uFDD1'},
        };
        for (const auto& [name, breaker] : breakers)
            QTest::newRow(name) << QString(QChar(breaker));
    }

    void aPasteBreaksNoLine()
    {
        QFETCH(QString, breaker);
        VeskTokenBox box;
        // Wide enough for the pasted text to stay unwrapped, since a wrapped line would also raise
        // the line count checked below.
        box.resize(400, 80);
        QVERIFY(Test::showAndActivate(box));
        QGuiApplication::clipboard()->setText("dawn" + breaker + "dusk");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(box.document()->blockCount(), 1);
        // A line separator breaks the line inside a block and leaves the block count at 1, so the
        // layout's lines are counted too.
        QCOMPARE(box.document()->firstBlock().layout()->lineCount(), 1);
        QCOMPARE(box.getParsedText(), "dawndusk");
    }

    void iconsAnswerOnlyWhileTheirTokenIsInTheText()
    {
        VeskTokenBox box;
        box.setRightIcon(1, false);
        box.addTokenToEnd("Date", "date", {}, false);
        QVERIFY(Test::showAndActivate(box));
        QStringList clicked;
        connect(&box, &VeskTokenBox::rightIconClicked, this,
                [&](QPoint, VeskTokenBoxUserData* inToken) { clicked << inToken->tokenKey; });

        const VeskTokenBoxUserData* token = lastToken(box);
        QTRY_VERIFY(token->rightIconRect.isValid());
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, token->rightIconRect.center());
        QCOMPARE(clicked, QStringList{"date"});

        QTest::keyClick(&box, Qt::Key_Backspace);
        // The token has left the text, but its data is still read for the place where the icon
        // was. The box must therefore keep that data after the removal, and a click there must no
        // longer be answered.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, token->rightIconRect.center());
        QCOMPARE(clicked.size(), 1);
    }

    void aTokenStandsInTheMiddleOfItsLine()
    {
        VeskTokenBox box;
        box.setLeftIcon(1, false);
        box.addTokenToEnd("Date", "date", {}, false);
        QVERIFY(Test::showAndActivate(box));

        const VeskTokenBoxUserData* token = lastToken(box);
        QTRY_VERIFY(token->leftIconRect.isValid());
        const QTextLayout* layout = box.document()->firstBlock().layout();
        // A line's rectangle is relative to its layout, so the layout's own position has to be
        // added.
        const QRectF line = layout->lineAt(0).rect().translated(layout->position());
        const QRect pill = token->leftIconRect;
        const double above = pill.top() - line.top();
        // QRect::bottom() is the last row inside the rectangle, one less than the edge that QRectF
        // gives. A pill with top 5 and height 20 has bottom 24 and its edge at 25.
        const double below = line.bottom() - (pill.bottom() + 1);
        QVERIFY2(above > 0 && std::abs(above - below) <= 1, qPrintable(QString("%1 %2").arg(above).arg(below)));
    }

    /// A host's font, handed to the box as to every widget of a window, reaches the pills as well as the text beside
    /// them.
    void aTokenTakesTheBoxsFont()
    {
        VeskTokenBox box;
        box.setLeftIcon(1, false);
        box.addTokenToEnd("Date", "date", {}, false);
        QVERIFY(Test::showAndActivate(box));
        const VeskTokenBoxUserData* token = lastToken(box);
        QTRY_VERIFY(token->leftIconRect.isValid());
        const int height = token->leftIconRect.height();
        const int before = QFontMetrics(box.font()).height();

        QFont host = box.font();
        host.setPointSize(host.pointSize() * 2);
        VeskFont::setFont(host, &box);
        const int grown = QFontMetrics(host).height() - before;
        // If the font had not grown, the comparison below would also hold for a token that ignores
        // it. The pill has to gain just what the font's height gains, with its padding unchanged.
        QVERIFY(grown > 0);
        QTRY_COMPARE(token->leftIconRect.height(), height + grown);
    }

    void aTokenSitsOnTheLineOfTheTextBesideIt_data()
    {
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<int>("height");
        QTest::newRow("added at the end") << false << 34;
        QTest::newRow("inserted at the caret") << true << 34;
        QTest::newRow("added, in a box of its own height") << false << 0;
    }

    /// The pill's middle and that of the text beside it are one line, and a one-line box has nothing to scroll.
    void aTokenSitsOnTheLineOfTheTextBesideIt()
    {
        QFETCH(bool, inserted);
        QFETCH(int, height);
        VeskTokenBox box;
        // A height of 0 stands for leaving the box at the size it takes by itself.
        if (height > 0)
            box.setFixedSize(420, height);
        box.setLeftIcon(1, false);
        box.insertPlainText("IMG_");
        if (inserted) {
            QTextCursor caret = box.textCursor();
            box.insertToken(caret, "Date", "date");
        } else {
            box.addTokenToEnd("Date", "date", {}, false);
        }
        QVERIFY(Test::showAndActivate(box));

        const VeskTokenBoxUserData* token = lastToken(box);
        QTRY_VERIFY(token->leftIconRect.isValid());
        const QTextLayout* layout = box.document()->firstBlock().layout();
        const QTextLine line = layout->lineAt(0);
        const QFontMetricsF metrics(box.font());
        const double baseline = layout->position().y() + line.y() + line.ascent();
        // The text reaches from ascent above the baseline to descent below it. With a baseline of
        // 20, an ascent of 12 and a descent of 4 it spans 8 to 24, and its middle is 20 - (12 - 4)
        // / 2 = 16. The baseline itself comes from the line's ascent, which a tall token can make
        // larger than the font's.
        const double textMiddle = baseline - (metrics.ascent() - metrics.descent()) / 2;
        const double pillMiddle = token->leftIconRect.top() + token->leftIconRect.height() / 2.0;
        QVERIFY2(std::abs(textMiddle - pillMiddle) <= 1, qPrintable(QString("%1 %2").arg(textMiddle).arg(pillMiddle)));
        // With nothing to scroll, the layout's coordinates and those of the icon rectangle also
        // keep the same origin, which the comparison above depends on.
        QCOMPARE(box.verticalScrollBar()->maximum(), 0);
    }
};

} // namespace

VX_TEST_SUITE(TextEditsTest)
#include "TextEditsTest.moc"
