/*
 * Works a dialog that edits a table of named sizes with the columns name, width, height and units.
 * The Dialog subclass supplies the units and the defaults for new rows, and its rows() reads the
 * table back through the getter a host would use. Message boxes and the units menu block the call
 * that opens them, so a test queues a zero timer with the answer first and only then does what
 * opens them.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/tools/crop/VeskCustomSizesDialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace Test;

struct Dialog : VeskCustomSizesDialog
{
    Dialog()
    {
        // The blank entry is deliberate input: the units menu tested at the end must leave it out.
        setUnitsList({"pixels", "", "inches", "cm"});
        setDefaultWidthHeightUnits(8.5f, 11.0f, "inches");
    }

    QTableWidget* table() const { return findChild<QTableWidget*>("tableWidget"); }
    QPushButton* button(const char* inName) const { return findChild<QPushButton*>(inName); }
    void click(const char* inName) const { QTest::mouseClick(button(inName), Qt::LeftButton); }

    // An item view receives its mouse events on the viewport, and visualItemRect() gives
    // coordinates of that same viewport. The cell needs an item; one that holds only a widget has
    // no rectangle to ask for here.
    void clickCell(int inRow, int inColumn) const
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          table()->visualItemRect(table()->item(inRow, inColumn)).center());
    }

    /// What each row holds, as "name width height units".
    QStringList rows()
    {
        std::vector<QString> names, units;
        std::vector<double> widths, heights;
        // Fills four parallel lists, where one index stands for one table row.
        getcustomSizesValues(names, widths, heights, units);
        QStringList out;
        // arg() writes a number without needless decimals, so 1080 appears as "1080" and 8.5 as
        // "8.5" in the expected strings.
        for (std::size_t i = 0; i < names.size(); ++i)
            out << QStringLiteral("%1 %2 %3 %4").arg(names[i]).arg(widths[i]).arg(heights[i]).arg(units[i]);
        return out;
    }

    QString cellText(int inRow, int inColumn) const { return table()->item(inRow, inColumn)->text(); }
};

class CustomSizesDialogTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void addNamesNewRowsUniquelyWithTheDefaults()
    {
        Dialog dialog;
        QVERIFY(!dialog.button("removeButton")->isEnabled());
        dialog.click("addButton");
        dialog.click("addButton");
        // The first free name is taken as it is. The second row finds "untitled" in use and gets "
        // copy" added.
        QCOMPARE(dialog.rows(), (QStringList{"untitled 8.5 11 inches", "untitled copy 8.5 11 inches"}));
        QCOMPARE(dialog.cellText(0, 1), "8.5");
        // The name cell of an added row holds a line edit of its own, while the units cell is an
        // item that cannot be typed into.
        QVERIFY(qobject_cast<QLineEdit*>(dialog.table()->cellWidget(1, 0)));
        QVERIFY(!(dialog.table()->item(1, 3)->flags() & Qt::ItemIsEditable));
        QVERIFY(dialog.button("removeButton")->isEnabled());
        QVERIFY(dialog.button("duplicateButton")->isEnabled());
    }

    void populatingSkipsFreeformAndReadsNumbersBackExactly()
    {
        Dialog dialog;
        dialog.populatePresetList({"Freeform", "Square", "Letter"}, {0, 1080, 8.3}, {0, 1080, 11.7},
                                  {"pixels", "pixels", "inches"});
        // Three presets go in and two rows come out, so Letter is row 1 and Square row 0 from here
        // on.
        QCOMPARE(dialog.table()->rowCount(), 2);
        QCOMPARE(dialog.cellText(1, 1), "8.3");
        dialog.table()->item(0, 2)->setText("tall");
        // Numbers come back as the host gave them, and a text that is no number as 0.
        QCOMPARE(dialog.rows(), (QStringList{"Square 1080 0 pixels", "Letter 8.3 11.7 inches"}));
        std::vector<QString> names, units;
        std::vector<double> widths, heights;
        dialog.getcustomSizesValues(names, widths, heights, units);
        // Compares the number itself and not its text. Had it passed through a float it would be
        // about 8.3000002 and fail.
        QCOMPARE(widths[1], 8.3);

        // The four lists are read up to the shortest.
        dialog.populatePresetList({"A", "B"}, {1, 2}, {1}, {"cm", "cm"});
        // A second call adds to the table instead of replacing it: two rows from before plus one,
        // since the list of heights has a single value.
        QCOMPARE(dialog.table()->rowCount(), 3);
    }

    void theTableShowsEveryColumnWithoutScrollingSideways()
    {
        Dialog dialog;
        dialog.populatePresetList({"Square", "Letter"}, {1080, 8.5}, {1080, 11}, {"pixels", "inches"});
        // A row with a line edit in its name cell is included, so that the widget's width is
        // covered too.
        dialog.click("addButton");
        QVERIFY(showAndActivate(dialog));
        const QTableWidget* table = dialog.table();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        // Equal lengths mean the columns fill the table exactly, with neither a gap on the right
        // nor a part cut off.
        QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
        QCOMPARE(table->columnWidth(0), 170);
    }

    void duplicateGoesBelowWithAFreeName()
    {
        Dialog dialog;
        dialog.populatePresetList({"Poster", "Poster copy"}, {24, 24}, {36, 36}, {"inches", "inches"});
        dialog.table()->setCurrentCell(0, 1);
        dialog.click("duplicateButton");
        // "Poster copy" is already taken, so the suffix is added once more. The new row goes in at
        // index 1 and pushes the old "Poster copy" down to 2.
        QCOMPARE(dialog.rows(),
                 (QStringList{"Poster 24 36 inches", "Poster copy copy 24 36 inches", "Poster copy 24 36 inches"}));

        // The current cell is set only once for three removals, so after each one the dialog has
        // to move on to a remaining row by itself.
        dialog.table()->setCurrentCell(0, 2);
        dialog.click("removeButton");
        dialog.click("removeButton");
        QVERIFY(dialog.button("removeButton")->isEnabled());
        dialog.click("removeButton");
        QCOMPARE(dialog.table()->rowCount(), 0);
        QVERIFY(!dialog.button("removeButton")->isEnabled());
        QVERIFY(!dialog.button("duplicateButton")->isEnabled());
        dialog.click("duplicateButton");
        QCOMPARE(dialog.table()->rowCount(), 0);
    }

    void namesRefuseTheCharactersOfPaths_data()
    {
        QTest::addColumn<QString>("character");
        // Each character is its own data row, named after itself, so a failure tells which one got
        // through.
        for (const char* character : {"/", "?", "\\", ":", "*", "|", "<", ">", "\""})
            QTest::newRow(character) << QString(character);
    }
    void namesRefuseTheCharactersOfPaths()
    {
        QFETCH(QString, character);
        Dialog dialog;
        dialog.populatePresetList({"Square"}, {1}, {1}, {"cm"});
        // Gives one row of each kind: row 0 has its name as a plain item, row 1 in a line edit.
        dialog.click("addButton");
        QVERIFY(showAndActivate(dialog));

        auto* editor = qobject_cast<QLineEdit*>(dialog.table()->cellWidget(1, 0));
        editor->setFocus();
        editor->end(false);
        // The letters on both sides show that only the refused character is dropped and that
        // typing goes on after it.
        QTest::keyClicks(editor, "A" + character + "B");
        QCOMPARE(editor->text(), "untitledAB");

        // A name that is a plain item is edited by the table's delegate, which refuses the same.
        dialog.table()->editItem(dialog.table()->item(0, 0));
        QLineEdit* inPlace = nullptr;
        // The name widget of row 1 lives in the viewport as well, so the delegate's editor is the
        // line edit that is not that one.
        for (QLineEdit* each : dialog.table()->viewport()->findChildren<QLineEdit*>()) {
            if (each != editor)
                inPlace = each;
        }
        QVERIFY(inPlace);
        // An in-place editor opens with its text selected, and typing would replace it. Moving to
        // the end without marking keeps "Square".
        inPlace->end(false);
        QTest::keyClicks(inPlace, character + "C");
        QCOMPARE(inPlace->text(), "SquareC");
    }

    void okChecksEmptyFieldsBeforeDuplicates()
    {
        QCoreApplication::setApplicationName("Gallery");
        Dialog dialog;
        dialog.populatePresetList({"A", "A"}, {1, 2}, {1, 2}, {"cm", "cm"});
        QVERIFY(showAndActivate(dialog));

        QString said;
        // Has to be called before each step that opens a box. The timer fires in the box's own
        // event loop, notes the text and closes it; without it the test would hang in the box.
        const auto answer = [&said] {
            QTimer::singleShot(0, [&said] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                said = box->text();
                box->accept();
            });
        };
        answer();
        dialog.accept();
        QCOMPARE(said, "The preset name \"A\" is a duplicate.  Please create unique preset name.");
        QVERIFY(dialog.isVisible());

        // Both names are still "A", so the dialog now has two reasons to refuse, and the message
        // shows that the empty field is checked first. This time the OK button is clicked, to show
        // that it takes the same way as accept().
        dialog.table()->item(1, 2)->setText(QString());
        answer();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(said, "One or more values must be entered before exiting.");
        QVERIFY(dialog.isVisible());

        dialog.table()->item(1, 2)->setText("2");
        dialog.table()->item(1, 0)->setText("B");
        dialog.accept();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void aDuplicateNameHoldsTheUserOnIt()
    {
        Dialog dialog;
        dialog.populatePresetList({"A"}, {1}, {1}, {"cm"});
        dialog.click("addButton");
        QVERIFY(showAndActivate(dialog));
        QTableWidget* table = dialog.table();
        // The name check runs when the current cell leaves the name, so the cell has to be current
        // before the text changes.
        table->setCurrentCell(1, 0);
        qobject_cast<QLineEdit*>(table->cellWidget(1, 0))->setText("A");

        int boxes = 0;
        const auto answer = [&boxes] {
            QTimer::singleShot(0, [&boxes] {
                ++boxes;
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->accept();
            });
        };
        answer();
        // The move opens one box and is then undone, which leaves the current cell on the
        // duplicate name at row 1, column 0.
        table->setCurrentCell(0, 1);
        QCOMPARE(boxes, 1);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 0);

        // Neither Add nor Duplicate leaves the duplicate behind.
        answer();
        dialog.click("addButton");
        QCOMPARE(boxes, 2);
        QCOMPARE(table->rowCount(), 2);

        // With a free name the move goes through without another box, and the line edit gives way
        // to a plain item.
        qobject_cast<QLineEdit*>(table->cellWidget(1, 0))->setText("B");
        table->setCurrentCell(0, 1);
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(dialog.rows(), (QStringList{"A 1 1 cm", "B 8.5 11 inches"}));
        QVERIFY(!table->cellWidget(1, 0));
        QCOMPARE(boxes, 2);
    }

    void unitsCellsOfferTheUnitsList()
    {
        Dialog dialog;
        dialog.populatePresetList({"Square"}, {1}, {1}, {"pixels"});
        QVERIFY(showAndActivate(dialog));

        QStringList offered;
        QTimer::singleShot(0, &dialog, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (const QAction* entry : menu->actions())
                offered << entry->text();
            // The menu opens with nothing highlighted: the first Down reaches "pixels", the second
            // "inches".
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        dialog.clickCell(0, 3);
        QCOMPARE(offered, (QStringList{"pixels", "inches", "cm"}));
        QCOMPARE(dialog.cellText(0, 3), "inches");

        // Only the units column opens a menu; a click on the width leaves its value as it was.
        dialog.clickCell(0, 1);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(dialog.cellText(0, 1), "1");
    }
};

} // namespace

VX_TEST_SUITE(CustomSizesDialogTest)
#include "CustomSizesDialogTest.moc"
