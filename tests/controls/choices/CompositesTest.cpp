/*
 * Checks widgets that are built from smaller controls: rows of segments, captioned edits, a menu
 * button and a collapsible heading. Input goes to the inner control, and the test then looks at
 * what the outer widget reports. For the segment rows, the layout is read back as a short text
 * that shows order, round ends and the checked segment at once. Much of the checking is about
 * silence, that is, which changes must not be announced.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/choices/VeskAdvancedWidget.h>
#include <vxwidgets/controls/choices/VeskBinarySegmentedWidget.h>
#include <vxwidgets/controls/choices/VeskIntegratedLineEdit.h>
#include <vxwidgets/controls/choices/VeskIntegratedTextEdit.h>
#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/choices/VeskSegmentedWidget.h>

#include <QLayout>
#include <QMenu>
#include <QSignalSpy>

namespace {

// The index must name an item of the layout that holds a widget, as the item is used without a
// check. The result is null if that widget is no VeskButton.
VeskButton* segment(const QWidget& inRow, int inIndex)
{
    return qobject_cast<VeskButton*>(inRow.layout()->itemAt(inIndex)->widget());
}

/// The row as it looks: round ends as brackets, and a star on what is checked.
QString sketch(const QWidget& inRow)
{
    QStringList segments;
    for (int index = 0; index < inRow.layout()->count(); ++index) {
        const VeskButton* button = segment(inRow, index);
        // A lone segment carries the style with both ends round, which has to answer yes to either
        // question. It is thus drawn with both brackets, as in "(B*)".
        const auto is = [&](VeskButton::ButtonStyle inStyle) {
            return button->buttonStyle() == inStyle
                   || button->buttonStyle() == VeskButton::LeftAndRightCapSegmentedButtonStyle;
        };
        segments << (is(VeskButton::LeftCapSegmentedButtonStyle) ? "(" : "") + button->text()
                        + (button->isChecked() ? "*" : "") + (is(VeskButton::RightCapSegmentedButtonStyle) ? ")" : "");
    }
    return segments.join(u' ');
}

class RecordingSwitch : public VeskBinarySegmentedWidget
{
public:
    RecordingSwitch()
    {
        // The callback writes to this object through the captured pointer, so it belongs to this
        // one instance.
        setItemChangedCallback([this](int inChoice) { clicks << inChoice; });
    }

    // What the callback reported, in order. A choice made by code must not end up here.
    QList<int> clicks;
};

class CompositesTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void segmentsKeepTheCurrentItemWhileOthersComeAndGo()
    {
        VeskSegmentedWidget row;
        QStringList log;
        connect(&row, &VeskSegmentedWidget::currentIndexChanged, this,
                [&](int inRow) { log << QString::number(inRow); });
        connect(&row, &VeskSegmentedWidget::currentTextChanged, this, [&](const QString& inText) { log << inText; });
        // Reading the state also empties the log, so each comparison sees just the signals since
        // the one before.
        const auto state = [&] { return sketch(row) + " / " + std::exchange(log, {}).join(u','); };

        // The first item becomes current by itself and is announced, the index before the text.
        row.addItem("B", 20);
        QCOMPARE(state(), "(B*) / 0,B");
        row.addItem("C", 30);
        // Inserting at 0 moves B from index 0 to 1. It stays current, and the shift of its index
        // is not announced.
        row.insertItem(0, "A", 10);
        QCOMPARE(state(), "(A B* C) / ");
        QCOMPARE(row.currentData(), 20);
        QCOMPARE(row.findData(30), 2);

        // None of these three may change anything: B is already current, "c" differs from "C" in
        // case, and the last valid index is 2.
        QTest::mouseClick(segment(row, 1), Qt::LeftButton);
        row.setCurrentText("c");
        row.setCurrentIndex(3);
        QCOMPARE(state(), "(A B* C) / ");

        // C becomes current at 2 without a signal, moves to 1 when A goes, and is renamed D there.
        // Not even the new text of the current item is announced.
        row.setCurrentIndexAndBlockSignals(2);
        row.removeItem(0);
        row.setItemText(1, "D");
        QCOMPARE(state(), "(B D*) / ");
        QTest::mouseClick(segment(row, 0), Qt::LeftButton);
        QCOMPARE(state(), "(B* D) / 0,B");
        // Removing the current item does not hand the role to its neighbour. Index -1 and an empty
        // text are announced, which join to "-1,".
        row.removeItem(0);
        QCOMPARE(state(), "(D) / -1,");

        row.clear();
        QCOMPARE(row.findText("D"), -1);
        QCOMPARE(state(), " / ");
    }

    void binarySwitchReportsOnlyClicks()
    {
        RecordingSwitch row;
        QCOMPARE(row.addChoice("In", {}), 0);
        QCOMPARE(row.addChoice("Out", {}), 1);
        // There is room for two choices, and a third is turned down with -1. Unlike the segmented
        // row above, none is current at first.
        QCOMPARE(row.addChoice("Both", {}), -1);
        QCOMPARE(row.currentChoice(), -1);

        // The click is the one entry expected in clicks. Choice 1 is set silently, and index 2
        // does not exist, so both calls that use it are ignored.
        QTest::mouseClick(segment(row, 0), Qt::LeftButton);
        row.setChoiceAndBlockSignals(1);
        row.setChoiceAndBlockSignals(2);
        row.enableChoice(2, false);
        // Clearing restarts the numbering but leaves the buttons as they are. "Paint" takes over
        // the first, while the second still reads "Out" and stays checked.
        row.clearChoices();
        QCOMPARE(row.addChoice("Paint", {}), 0);
        QCOMPARE(sketch(row), "(Paint Out*)");
        QCOMPARE(row.clicks, QList{0});
    }

    void captionedEditsPassOnTheEndOfEditing()
    {
        VeskIntegratedLineEdit line;
        QSignalSpy lineFinished(&line, &VeskIntegratedLineEdit::editingFinished);
        // The first comma is dropped as a group separator and the second is kept, which makes
        // "ab,". This presumes a locale that groups digits with commas.
        QTest::keyClicks(line.lineedit(), "a,");
        line.setExcludeLocaleGroupSeparator(false);
        QTest::keyClicks(line.lineedit(), "b,");
        QTest::keyClick(line.lineedit(), Qt::Key_Return);
        QCOMPARE(line.text(), "ab,");
        QCOMPARE(lineFinished.count(), 1);

        VeskIntegratedTextEdit text;
        QSignalSpy textFinished(&text, &VeskIntegratedTextEdit::editingFinished);
        QVERIFY(Test::showAndActivate(text));
        text.textedit()->setFocus();
        // Set as rich text and read back as plain text. Return must end the editing instead of
        // adding a line.
        text.setText("<b>Dusk</b>");
        QTest::keyClick(text.textedit(), Qt::Key_Return);
        QCOMPARE(text.text(), "Dusk");
        QCOMPARE(textFinished.count(), 1);
    }

    void labeledMenuButtonPassesOnTheChoice()
    {
        // Declared before the widget, so it is destroyed after the widget that refers to it.
        QMenu menu;
        QAction* entry = menu.addAction("Square");
        VeskLabeledPopupMenuButton widget;
        widget.setMenu(&menu);
        QSignalSpy triggered(&widget, &VeskLabeledPopupMenuButton::triggered);
        widget.button()->triggerActionByIndex(0);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().first().value<QAction*>(), entry);
    }

    void advancedHeadingTogglesAndHidesItsResetButton()
    {
        VeskAdvancedWidget heading;
        QSignalSpy expanded(&heading, &VeskAdvancedWidget::expandedChanged);
        QSignalSpy reset(&heading, &VeskAdvancedWidget::resetButtonClicked);
        QVERIFY(Test::showAndActivate(heading));
        // The heading starts expanded, so this is no change and must not be announced.
        heading.setExpanded(true);
        QVERIFY(expanded.isEmpty() && !heading.isResetButtonVisible());

        // Auto-hide ties the reset button to the expanded state: shown now, gone after the click
        // on the label folds the heading.
        heading.setResetButtonAutoHideEnabled(true);
        QVERIFY(heading.isResetButtonVisible());
        QTest::mouseClick(heading.findChild<VeskButton*>("advancedResetButton"), Qt::LeftButton);
        QCOMPARE(reset.count(), 1);
        QTest::mouseClick(heading.findChild<VeskLabel*>("advancedTextLabel"), Qt::LeftButton);
        QCOMPARE(expanded.count(), 1);
        QVERIFY(!heading.isExpanded() && !heading.isResetButtonVisible());

        // With auto-hide off, expanding no longer brings the button back.
        heading.setResetButtonAutoHideEnabled(false);
        heading.setExpanded(true);
        QVERIFY(!heading.isResetButtonVisible());
    }
};

} // namespace

VX_TEST_SUITE(CompositesTest)
#include "CompositesTest.moc"
