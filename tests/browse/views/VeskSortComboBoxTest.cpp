/*
 * Drives a sort combo box, whose one list holds both sort keys and sort orders, and checks what it
 * reports, shows and ticks. checkedRows() reads the ticks from the rows and Picks turns the
 * clicked signal into text, so a test can compare the state as strings. Picks has to be connected
 * before the action whose report is wanted; take() empties it, so an empty string means that
 * nothing was reported since.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/views/VeskSortComboBox.h>

#include <QAbstractItemView>
#include <QTest>

namespace {

using enum VXExploreSortParams::SortType;

/// The checked rows, as in "File Name, Ascending".
QString checkedRows(const VeskSortComboBox& inCombo)
{
    // A tick is the row's Qt::CheckStateRole, not the current row, so a key and an order can both
    // be ticked. The result follows the row order, which puts the key before the order.
    QStringList rows;
    for (int row = 0; row < inCombo.count(); ++row) {
        if (inCombo.itemData(row, Qt::CheckStateRole).toInt() == Qt::Checked)
            rows << inCombo.itemText(row);
    }
    return rows.join(u", ");
}

/// Records what the combo reports, as in "7 descending".
class Picks : public QObject
{
public:
    explicit Picks(const VeskSortComboBox& inCombo)
    {
        connect(&inCombo, &VeskSortComboBox::clicked, this, [this](const VXExploreSortParams& inParams) {
            // The number is the sort type's enum value: kSortByRating is 7, so a descending sort
            // by rating reads "7 descending".
            mEntries << QStringLiteral("%1 %2")
                            .arg(int(inParams.sortType()))
                            .arg(inParams.isAscending() ? u"ascending" : u"descending");
            QVERIFY(inParams.isSet());
        });
    }
    QString take() { return std::exchange(mEntries, {}).join(u", "); }

private:
    QStringList mEntries;
};

class VeskSortComboBoxTest : public Test::ThemedSuite
{
    Q_OBJECT

private:
    /// Opens the pop-up and clicks the row with the text.
    static bool pick(VeskSortComboBox& ioCombo, const QString& inText)
    {
        // scrollTo() comes before visualRect() because the rectangle is in viewport coordinates
        // and moves with scrolling. The result is true once the pop-up has closed, which happens
        // for a disabled row too, so the caller must check what was picked.
        ioCombo.showPopup();
        QAbstractItemView* view = ioCombo.view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }))
            return false;
        const QModelIndex index = ioCombo.model()->index(ioCombo.findText(inText), 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        return QTest::qWaitFor([view] { return !view->isVisible(); });
    }

private Q_SLOTS:
    void startsWithFileNameAscending()
    {
        VeskSortComboBox combo;
        QCOMPARE(combo.count(), 14);
        QCOMPARE(combo.maxVisibleItems(), 14);
        QCOMPARE(combo.currentText(), "File Name");
        QCOMPARE(checkedRows(combo), "File Name, Ascending");
        const VXExploreSortParams params = combo.sortParams();
        QCOMPARE(params, VXExploreSortParams(kSortByFileName, true));
        QVERIFY(params.isSet());
        // Row 0 counts among the 14 but can't be selected, so File Name, current at the start,
        // lies further down.
        QVERIFY(!(combo.model()->flags(combo.model()->index(0, 0)) & Qt::ItemIsSelectable));
    }

    void pickingARowReportsTheParametersAfterIt_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("checked");
        // The rows all start from Rating, ascending. Picking Descending changes the order alone:
        // the key stays 7 and the box goes on showing Rating, not the row that was clicked.
        QTest::newRow("order") << "Descending"
                               << "7 descending"
                               << "Rating"
                               << "Rating, Descending";
        QTest::newRow("key keeps the order") << "Edited"
                                             << "13 ascending"
                                             << "Edited"
                                             << "Edited, Ascending";
        QTest::newRow("custom") << "Custom"
                                << "8 ascending"
                                << "Custom"
                                << "Custom, Ascending";
    }

    void pickingARowReportsTheParametersAfterIt()
    {
        QFETCH(QString, row);
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        QFETCH(QString, checked);
        VeskSortComboBox combo;
        combo.setSortParams(VXExploreSortParams(kSortByRating, true));
        Picks picks(combo);
        QVERIFY(Test::showAndActivate(combo));
        QVERIFY(pick(combo, row));
        QCOMPARE(picks.take(), reported);
        QCOMPARE(combo.currentText(), shown);
        QCOMPARE(checkedRows(combo), checked);
    }

    void aDisabledCustomRowIgnoresPicks()
    {
        VeskSortComboBox combo;
        Picks picks(combo);
        combo.enableCustomSort(false);
        QVERIFY(Test::showAndActivate(combo));
        QVERIFY(pick(combo, "Custom"));
        QCOMPARE(picks.take(), "");
        QCOMPARE(checkedRows(combo), "File Name, Ascending");

        combo.enableCustomSort(true);
        QVERIFY(pick(combo, "Custom"));
        QCOMPARE(picks.take(), "8 ascending");
    }

    void settingParametersIsSilentAndAnUnknownKeyShowsNone()
    {
        VeskSortComboBox combo;
        Picks picks(combo);
        combo.setSortParams(VXExploreSortParams(kSortByDateCaptured, false));
        QCOMPARE(combo.currentText(), "Date Captured");
        QCOMPARE(checkedRows(combo), "Date Captured, Descending");

        // Type 1 has no row, so no key is current or ticked, yet the order is still taken over.
        // Reading the parameters back gives the default key with that order, descending.
        combo.setSortParams(VXExploreSortParams(VXExploreSortParams::SortType(1), false));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(checkedRows(combo), "Descending");
        QCOMPARE(combo.sortParams(), VXExploreSortParams(VXExploreSortParams().sortType(), false));
        QCOMPARE(picks.take(), "");
    }

    void aKeyboardMoveActsAsAPick()
    {
        VeskSortComboBox combo;
        Picks picks(combo);
        QVERIFY(Test::showAndActivate(combo));
        // The pop-up stays closed: the key moves the current row from File Name to File Size, and
        // this has to report, show and tick just as a click would.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(picks.take(), "5 ascending");
        QCOMPARE(combo.currentText(), "File Size");
        QCOMPARE(checkedRows(combo), "File Size, Ascending");
    }
};

} // namespace

VX_TEST_SUITE(VeskSortComboBoxTest)
#include "VeskSortComboBoxTest.moc"
