/*
 * Tests a row of tabs that can be clicked, hidden through a menu and reordered by dragging. Two
 * ways of hiding must be kept apart: the host withdraws a tab with setTabButtonVisible(), while
 * the user hides one in the overflow menu. Together with the click history they decide which tab
 * is selected next. Drags are mostly played by sending drag events straight to the row, with the
 * dragged tab's index as payload, and the outcome is read from the shown buttons and the saved
 * lists.
 */
#include "TabFixtures.h"

#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <QDrag>
#include <QRubberBand>
#include <QScopeGuard>

namespace {

using namespace Test;

class VeskTabDraggableWidgetTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void reportsAndRemembersClicks()
    {
        TabPreferences preferences;
        TabRow row("ABC");
        row.setPreferences("row", &preferences);
        SignalLog log;
        log.watch(&row, &TabRow::tabButtonClicked, "clicked");
        log.watch(&row, &TabRow::selectedTabChanged, "changed");

        // Selecting from code reports a change but no click, and saves nothing.
        row.selectTab("B");
        QCOMPARE(log.take(), "changed B");
        QVERIFY(preferences.lists.isEmpty());
        row.tabButton("C")->click();
        // Clicking the selected tab again is reported as a click but not as a change.
        row.tabButton("C")->click();
        QCOMPARE(log.take(), "clicked C, changed C, clicked C");
        // The latest comes first. A was selected when the row was built; B, selected from code, is
        // left out.
        QCOMPARE(preferences.lists["row/history"], "CA");

        // The row gives up ownership on removal, so the test has to hold the button.
        const std::unique_ptr<VeskButton> removed(row.tabButton("C"));
        row.removeTabButton("C", removed.get());
        // A removed button must no longer reach the row. No other tab takes over the selection,
        // which is why clicking the new C below counts as a change again.
        removed->click();
        QVERIFY(!removed->parent());
        QCOMPARE(row.getSelectedTabName(), "");
        QCOMPARE(log.take(), "");

        row.add("C");
        row.tabButton("C")->click();
        QCOMPARE(log.take(), "clicked C, changed C");
    }

    void choosesATabWhenTheOfferChanges_data()
    {
        // Each step acts on a tab: ! clicks it, - withdraws it, + offers it and ~ chooses its entry in the menu.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        // D is withdrawn while selected, and C was clicked before it.
        QTest::newRow("history first") << "!C !D -D"
                                       << "C"
                                       << "ABC";
        // Without earlier clicks to go by, the next tab in order is taken.
        QTest::newRow("then order") << "-A"
                                    << "B"
                                    << "BCD";
        QTest::newRow("not one that the user hid") << "~B -A"
                                                   << "C"
                                                   << "CD";
        // C and D are out as well, so B, though hidden by the user, has to come back rather than
        // leave the row empty.
        QTest::newRow("unless there is no other") << "~B ~C -D -A"
                                                  << "B"
                                                  << "B";
        // B is shown merely for want of another tab. When A returns it is selected, and B is
        // hidden as the user wanted.
        QTest::newRow("which hides again") << "~B -C -D -A +A"
                                           << "A"
                                           << "A";
        QTest::newRow("the last one stays") << "-B -C -D -A"
                                            << "A"
                                            << "A";
        // Withdrawing B falls back to A. C was not the user's choice, so its return leaves the
        // selection alone.
        QTest::newRow("a stranger returns") << "-C !B -B +C"
                                            << "A"
                                            << "ACD";
        // B was the last tab clicked, so it regains the selection from the tab that stood in for
        // it.
        QTest::newRow("the favourite returns") << "!B -B +B"
                                               << "B"
                                               << "ABCD";
        QTest::newRow("the selected one cannot be hidden") << "~A ~B ~B"
                                                           << "A"
                                                           << "ABCD";
    }

    void choosesATabWhenTheOfferChanges()
    {
        QFETCH(QString, steps);
        TabRow row("ABCD");
        QVERIFY(showAndActivate(row));
        for (const QString& step : steps.split(u' ')) {
            // The first character is the action and the second the tab.
            if (step[0] == u'!')
                row.tabButton(step[1])->click();
            else if (step[0] == u'~')
                toggleInMenu(row, step[1]);
            else
                row.setTabButtonVisible(step[1], step[0] == u'+');
        }
        QTEST(row.getSelectedTabName(), "selected");
        QTEST(shownTabs(row), "shown");
        QVERIFY(hasCapsAtItsEnds(row));
    }

    void restoresPreferencesThatNameAbsentTabs()
    {
        TabPreferences preferences;
        // X and Y are not in the row, C is listed twice and B is not listed at all.
        preferences.lists = {{"row/order", "XCYAC"}, {"row/history", "XC"}, {"row/hidden", "BY"}};
        TabRow row("ABC");
        row.setPreferences("row", &preferences);
        // The second C is dropped and B is appended, while the absent X and Y keep their places.
        QCOMPARE(row.tabNames().join(""), "XCYAB");
        // B still counts as shown although it is stored as hidden. It is out of the row in the
        // check that follows showing the row and withdrawing A.
        QCOMPARE(shownTabs(row), "CAB");
        QCOMPARE(row.visibleCount(), 3);
        QVERIFY(showAndActivate(row));

        row.setTabButtonVisible("A", false);
        // X leads the history but is absent, so the next entry is taken.
        QCOMPARE(row.getSelectedTabName(), "C");
        QCOMPARE(shownTabs(row), "C");
        toggleInMenu(row, "B");
        // Showing B again must not lose the entry of the absent Y.
        QCOMPARE(preferences.lists["row/hidden"], "Y");

        // Index 2 counts the tabs present, C, A and B, so B is dropped before C. The new order B,
        // C, A fills the places that present tabs had in "XCYAB", around X and Y, which gives
        // "XBYCA".
        QVERIFY(row.play<QDropEvent>(TabRow::payload(2), 5));
        QCOMPARE(preferences.lists["row/order"], "XBYCA");

        row.add("X");
        row.add("Y");
        // Tabs added later go to the end of the row. Y is still hidden by its stored entry until
        // it is chosen in the menu.
        QCOMPARE(shownTabs(row), "BCX");
        toggleInMenu(row, "Y");
        QCOMPARE(shownTabs(row), "BCXY");
        QVERIFY(hasCapsAtItsEnds(row));
    }

    void startsADragOnlyAfterBothTimeAndDistance()
    {
        // The drag time belongs to the whole application, so it must be restored even when a check
        // returns early.
        const auto restore =
            qScopeGuard([time = QApplication::startDragTime()] { QApplication::setStartDragTime(time); });
        TabRow row("ABC");
        QVERIFY(showAndActivate(row));
        VeskButton* button = row.tabButton("C");
        const QPoint start(10, 10);
        const QPoint far = start + QPoint(QApplication::startDragDistance(), 1);

        // An hour, so that the distance alone has to be insufficient.
        QApplication::setStartDragTime(3'600'000);
        QTest::mousePress(button, Qt::LeftButton, {}, start);
        moveMouse(button, far, Qt::LeftButton);
        QApplication::setStartDragTime(0);
        // With the time condition met, one pixel less across must not start a drag, nor may the
        // full distance with a second button down.
        moveMouse(button, far - QPoint(1, 0), Qt::LeftButton);
        moveMouse(button, far, Qt::LeftButton | Qt::RightButton);
        QVERIFY(!row.findChild<QDrag*>());

        // Without a display the drag ends at once, and lingers until deferred deletions are carried out.
        moveMouse(button, far, Qt::LeftButton);
        // The first drag still lingers as a child, so a count of one shows that this move started
        // no other.
        moveMouse(button, far, Qt::LeftButton);
        const QList<QDrag*> drags = row.findChildren<QDrag*>();
        QCOMPARE(drags.size(), 1);
        // The payload is the index of C as a big-endian 32-bit number.
        QCOMPARE(drags[0]->mimeData()->data(kTabFormat), QByteArray::fromHex("00000002"));
        QCOMPARE(drags[0]->pixmap().deviceIndependentSize().toSize(), button->size());
        // Released outside the button, so that it does not count as a click.
        QTest::mouseRelease(button, Qt::LeftButton, {}, {-5, -5});
    }

    void dropsWhereTheLineShows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("lineX");
        QTest::addColumn<QString>("order");
        // B is hidden, and A, C and D begin at 0, 70 and 140.
        QTest::newRow("to the front") << 3 << 28 << 0 << "DABC";
        QTest::newRow("after the first") << 3 << 29 << 64 << "ADBC";
        // The line is where it was in the row above, but the hidden B ends up on the other side: D
        // goes right before C here, and right after A there.
        QTest::newRow("before the second") << 3 << 70 << 64 << "ABDC";
        QTest::newRow("to the right") << 0 << 129 << 134 << "BCAD";
        QTest::newRow("to the end") << 0 << 199 << 197 << "BCDA";
        QTest::newRow("on itself") << 2 << 120 << 134 << "ABCD";
        // 135 lies between C, which ends at 129, and D, which begins at 140. No line shows, for
        // which -1 stands, and the drop is accepted without moving anything.
        QTest::newRow("in a gap") << 0 << 135 << -1 << "ABCD";
    }

    void dropsWhereTheLineShows()
    {
        QFETCH(int, from);
        QFETCH(int, x);
        QFETCH(QString, order);
        TabPreferences preferences;
        TabRow row("ABCD");
        row.setPreferences("row", &preferences);
        row.setTabButtonVisible("B", false);
        QVERIFY(showAndActivate(row));

        QVERIFY(row.play<QDragEnterEvent>(TabRow::payload(from), x));
        row.play<QDragMoveEvent>(TabRow::payload(from), x);
        const auto* line = row.findChild<QRubberBand*>();
        QTEST(line ? line->x() : -1, "lineX");

        QVERIFY(row.play<QDropEvent>(TabRow::payload(from), x));
        QCOMPARE(preferences.lists["row/order"], order);
        // remove() changes the local string, so the comparison with the saved order has to come
        // first.
        QCOMPARE(shownTabs(row), order.remove(u'B'));
        QVERIFY(hasCapsAtItsEnds(row));
    }

    void refusesForeignAndMalformedDrags()
    {
        TabRow row("ABC");
        QVERIFY(showAndActivate(row));
        const QByteArray last = TabRow::payload(2);
        // One past the last index, a negative one, a number cut to its last byte, and nothing at
        // all.
        for (const QByteArray& payload : {TabRow::payload(3), TabRow::payload(-1), last.right(1), QByteArray()})
            QVERIFY(!row.play<QDropEvent>(payload, 5));
        QVERIFY(!row.play<QDragEnterEvent>(last, 5, "text/plain"));

        QVERIFY(row.play<QDragMoveEvent>(last, 5));
        // From here on the drag no longer comes from this row. The line shown by the accepted move
        // must disappear, and the drop must change nothing.
        row.source = nullptr;
        QVERIFY(!row.play<QDragMoveEvent>(last, 5));
        QVERIFY(row.findChild<QRubberBand*>()->isHidden());
        QVERIFY(!row.play<QDropEvent>(last, 5));
        QCOMPARE(shownTabs(row), "ABC");
    }
};

} // namespace

VX_TEST_SUITE(VeskTabDraggableWidgetTest)
#include "VeskTabDraggableWidgetTest.moc"
