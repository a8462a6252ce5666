/*
 * Tests the container as a whole: saving and restoring, inserting, moving and removing panes,
 * hiding by preference, solo mode, selection and scrolling. Most tests build a Column from
 * letters, perform one operation and compare describe() with the expected letters. Where the order
 * of notifications matters, signals and callbacks are written to a log. Several tests remove a
 * pane while something still refers to it, such as the selection, a signal being delivered or a
 * posted event.
 */
#include "PaneFixtures.h"

#include <support/Input.h>
#include <support/PanePreferences.h>
#include <support/ThemedSuite.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/panes/panes/VXPaneEvents.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>

#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using namespace Test;

// fromHex() skips the spaces. Three numbers of four bytes come first, then five bytes for each
// pane, 12 + 3 * 5 = 27 in all; the last of the five tells whether the pane is expanded.
const QByteArray kSecondOfThreeExpanded = QByteArray::fromHex("DEAD1234 00000001 00000003"
                                                              "00000000 00  00000001 01  00000002 00");

struct WatchedContents : VeskPaneControlsWidget
{
    // Notes whether the pane can be reached during the callback: it must already be set on adding
    // and still be set on removal.
    void didAddToContainer() override { log << (pane() ? "added" : "added without a pane"); }
    void willRemoveFromContainer() override { log << (pane() ? "removing" : "removing without a pane"); }

    QStringList log;
};

/// A pane that is not a VeskPane, and knows nothing of giving up its contents.
struct BarePane : VeskPaneBase
{
    explicit BarePane(VeskPaneControlsWidget* inContents)
    {
        (new QVBoxLayout(this))->addWidget(inContents);
        setControlsWidget(inContents);
    }
};

class PanesTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void savesExactlyTheseBytes()
    {
        // The array starts out filled, so the comparison fails if saving appends to it or leaves
        // old bytes behind the new ones.
        QByteArray state(100, 'x');
        QCOMPARE(Column("aBc").saveState(state), kVXSuccess);
        QCOMPARE(state, kSecondOfThreeExpanded);
    }

    void restoresByPosition_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("status");
        const auto changed = [](int inOffset, char inByte) {
            // Works on a copy with a single byte exchanged, so the shared constant stays as it is
            // for the other rows.
            return QByteArray(kSecondOfThreeExpanded).replace(inOffset, 1, &inByte, 1);
        };
        // The state goes by place, not by name: the second pane opens, here a, and the other two
        // close.
        QTest::newRow("other order") << kSecondOfThreeExpanded << "CaB"
                                     << "cAb" << 0;
        // No state at all counts as success and changes nothing, unlike a state cut short.
        QTest::newRow("empty") << QByteArray() << "AbC"
                               << "AbC" << 0;
        QTest::newRow("later version") << changed(7, 7) << "AbC"
                                       << "aBc" << 0;
        // The stored position is ignored; the order of the entries decides which pane gets which
        // value.
        QTest::newRow("stored position") << changed(15, 2) << "AbC"
                                         << "aBc" << 0;
        QTest::newRow("any byte is true") << changed(16, 0x40) << "abC"
                                          << "ABc" << 0;
        QTest::newRow("wrong magic") << changed(0, 0) << "AbC"
                                     << "AbC" << 1006;
        QTest::newRow("fewer panes") << kSecondOfThreeExpanded << "Ab"
                                     << "Ab" << 1006;
        // The count becomes 0x7F000003, which has to be refused because it does not match the
        // three panes.
        QTest::newRow("huge count") << changed(8, 0x7f) << "AbC"
                                    << "AbC" << 1006;
        // Starts at 1 because size 0 is the successful empty row. A cut after the first entries
        // must not leave the panes half restored.
        for (int size = 1; size < kSecondOfThreeExpanded.size(); ++size)
            QTest::addRow("cut at %d", size) << kSecondOfThreeExpanded.left(size) << "AbC"
                                             << "AbC" << 1006;
    }

    void restoresByPosition()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, before);
        QFETCH(int, status);
        Column column(before);
        if (status != kVXSuccess)
            expectLoggedError(status);
        QCOMPARE(column.restoreState(state), status);
        QTEST(column.describe(), "after");
    }

    void restoresRandomBytesWhollyOrNotAtAll()
    {
        // The fixed seed makes every run play the same 500 rounds.
        QRandomGenerator random(6);
        Column column("abc");
        int restored = 0;
        for (int round = 0; round < 500; ++round) {
            // Pure noise never gets past the magic number, so most rounds keep some of a good state's beginning.
            QByteArray state = kSecondOfThreeExpanded.left(random.bounded(20));
            // Fills up to between 1 and 39 bytes; a beginning that is already longer stays as it
            // is. The product is zero at least half of the time, which yields closed panes as well
            // as open ones.
            for (int size = random.bounded(1, 40); state.size() < size;)
                state.append(char(random.bounded(2) * random.bounded(256)));

            // These three conditions alone decide: at least 27 bytes, the right first four and the
            // right count. Other values in between and surplus bytes at the end are accepted.
            const bool sound = state.size() >= 27 && state.left(4) == kSecondOfThreeExpanded.left(4)
                               && state.mid(8, 4) == kSecondOfThreeExpanded.mid(8, 4);
            // Starts from the present state, since a refused one must leave the panes exactly as
            // the round before did.
            QString expected = column.describe();
            for (int index = 0; sound && index < 3; ++index)
                expected[index] = state.at(16 + 5 * index) ? expected[index].toUpper() : expected[index].toLower();
            if (!sound)
                expectLoggedError(kVXErrorBadState);
            QCOMPARE(column.restoreState(state), sound ? kVXSuccess : kVXErrorBadState);
            QCOMPARE(column.describe(), expected);
            restored += sound;
        }
        // Guards the test itself: if nearly all states were refused, the restoring half would
        // hardly be tried.
        QVERIFY(restored > 20);
    }

    void insertsReadyMadePanes()
    {
        Column column("AB");
        column.setPaneStyle(VeskFramePane::PaneStyleList);
        QCOMPARE(column.layout()->spacing(), 0);
        QCOMPARE(column.at(0)->paneStyle(), VeskFramePane::PaneStyleList);
        QVERIFY(column.at(0)->paneID() != column.at(1)->paneID());
        QSignalSpy added(&column, &VeskPanes::paneAdded);

        auto* pane = new VeskPane;
        pane->setBody(paneContents("x"));
        // An ID set before insertion is kept, even a negative one, and is passed on to the
        // contents.
        pane->setPaneID(-7);
        column.insertPane(pane, 1, false);
        column.show();
        QCOMPARE(added.size(), 1);
        QCOMPARE(column.describe(), "AxB");
        QCOMPARE(column.paneWithID(-7), pane);
        QCOMPARE(pane->controlsWidget()->paneID(), -7);
        // The pane was made without a style and takes on that of the column when inserted.
        QCOMPARE(pane->paneStyle(), VeskFramePane::PaneStyleList);
        QVERIFY(!pane->body()->isVisible());
        // The pane after the first is now the closed x instead of the open B, so the first must
        // not claim an open neighbour.
        QVERIFY(!column.at(0)->paneState().testFlag(VeskFramePane::PaneStateExpandedAfter));

        column.setPaneStyle(VeskFramePane::PaneStyleStandard);
        QCOMPARE(column.layout()->spacing(), 3);
    }

    void movesPanes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<QString>("result");
        // The target is a gap counted before the move: from 0 to 2 lands between b and c. Passing
        // false for expand does not close the pane, so A stays open.
        QTest::newRow("down") << 0 << 2 << false << "bAc";
        QTest::newRow("to the end") << 0 << 3 << true << "bcA";
        // A target beyond the last gap is treated as the end.
        QTest::newRow("past the end") << 0 << 9 << false << "bcA";
        QTest::newRow("up, opening") << 2 << 0 << true << "CAb";
        QTest::newRow("nowhere") << 1 << 1 << false << "Abc";
    }

    void movesPanes()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, expand);
        Column column("Abc");
        column.movePane(column.at(from), to, expand);
        QTEST(column.describe(), "result");
        QVERIFY(column.at(0)->paneIsFirst() && !column.at(1)->paneIsFirst() && column.at(2)->paneIsLast());
    }

    void removalKeepsTheContentsOutOfSightForLater()
    {
        Column column("A");
        auto* contents = paneContents<WatchedContents>("b");
        const QPointer pane = column.addControlsWidget(contents);
        QSignalSpy removed(&column, &VeskPanes::paneRemoved);

        column.removePane(pane);
        // Shown only after the removal, because showing a parent also shows the children that were
        // not hidden explicitly. The contents, now a child of the column, have to stay out of
        // sight.
        column.show();
        QVERIFY(!pane);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(contents->log, QStringList({"added", "removing"}));
        QCOMPARE(contents->parentWidget(), &column);
        QVERIFY(!contents->isVisible());
        QVERIFY(column.at(0)->paneIsLast());

        column.addControlsWidget(contents);
        // The contents come back into view only once events are processed, hence the waiting
        // check.
        QTRY_VERIFY(contents->isVisible());
    }

    void removesOtherKindsOfPane()
    {
        Column column;
        const QPointer contents = paneContents("a");
        // The contents are a child of this pane, so the container itself has to take them back
        // before it deletes the pane; otherwise they would be destroyed along with it.
        const QPointer pane = column.insertPane(new BarePane(contents), 0, true);
        column.removePane(pane);
        QVERIFY(!pane);
        QVERIFY(contents && contents->parentWidget() == &column);
    }

    void leavesStrangersAndEmptyPanesAlone()
    {
        Column column("A");
        Column other("B");
        // Moving, hiding and removing a pane of another column are all ignored, and neither column
        // changes.
        column.movePane(other.at(0), 0, true);
        column.setPaneVisible(other.controlsWidgetAtIndex(0), false);
        column.removePane(other.at(0));
        QCOMPARE(column.describe() + other.describe(), "AB");
        QVERIFY(!other.at(0)->isHidden());

        // A pane with a footer but no contents can be added, but removePane() refuses it with an
        // error. Hence the count of 2 at the end.
        auto* empty = new VeskPane;
        empty->setFooter(new QWidget);
        column.addPane(empty);
        expectLoggedError(kVXErrorBadArgument);
        column.removePane(empty);
        expectLoggedError(kVXErrorBadArgument);
        column.removeControlsWidget(nullptr);
        QCOMPARE(column.paneCount(), 2);
    }

    void hidesPanesThatTheUserHasHidden()
    {
        const auto preferences = makeRef<PanePreferences>();
        // Both names are marked as hidden, but only "a" may be hidden by the user, so "b" is shown
        // all the same and counts as the first pane.
        preferences->hidden = {{"a", true}, {"b", true}};
        {
            Column column;
            column.setPreferences(preferences.get());
            auto* hidable = paneContents("a");
            hidable->setUserHidable(true);
            column.addControlsWidget(hidable);
            column.addControlsWidget(paneContents("b"));
            column.show();
            QVERIFY(!column.at(0)->isVisible());
            QVERIFY(column.at(1)->isVisible() && column.at(1)->paneIsFirst());

            hidable->toggleUserHidden();
            QVERIFY(!preferences->hidden.value("a"));
            QVERIFY(column.at(0)->isVisible() && !column.at(1)->paneIsFirst());
        }
        // The column has gone out of scope, so only the reference held here is left; a higher
        // count would mean that the column had kept its own.
        QCOMPARE(preferences->RefCount(), 1);
    }

    void soloModeKeepsOnePaneOpen()
    {
        Column column("aBC");
        // Of the two open panes the first stays open. Afterwards opening one closes the other,
        // whether by a click or through the contents.
        column.setSoloPaneEnabled(true);
        QCOMPARE(column.describe(), "aBc");
        clickHeader(column.at(0));
        QCOMPARE(column.describe(), "Abc");
        column.controlsWidgetAtIndex(2)->setExpanded(true);
        QCOMPARE(column.describe(), "abC");
        QVERIFY(!column.controlsWidgetAtIndex(0)->isExpanded());

        Column withSelection("ABC");
        withSelection.makeSelectable();
        // A selected pane takes precedence over the first open one, so B stays open here and not
        // A.
        withSelection.setSelectedPane(withSelection.at(1));
        withSelection.setSoloPaneEnabled(true);
        QCOMPARE(withSelection.describe(), "aBc");
    }

    void childlessContentsDoNotOpen()
    {
        Column column;
        // Made directly and not with paneContents(), so there is no child to show and the click
        // has nothing to open.
        column.addControlsWidget(new VeskPaneControlsWidget, false);
        clickHeader(column.at(0));
        QVERIFY(!column.at(0)->isExpanded());
    }

    void siblingModifierTakesTheSubPanesAlong()
    {
        Column column("A");
        const auto* subPane = new VeskSubPane(column.controlsWidgetAtIndex(0));
        auto* fixed = new VeskSubPane(column.controlsWidgetAtIndex(0));
        fixed->setCollapsible(false);
        // With the modifier the sub-pane closes together with its pane, except for the one that is
        // not collapsible. The plain click afterwards opens only the pane itself.
        clickHeader(column.at(0), VXKeySequence::kPaneHeaderExpandSiblingModifier);
        QVERIFY(!subPane->paneExpanded() && fixed->paneExpanded());
        clickHeader(column.at(0));
        QVERIFY(column.at(0)->isExpanded() && !subPane->paneExpanded());
    }

    void clicksSelectFirstAndToggleSecond()
    {
        Column column("aBc");
        column.makeSelectable();
        const auto* subPane = new VeskSubPane(column.controlsWidgetAtIndex(1));
        column.show();

        QStringList log;
        const auto name = [](VeskPaneBase* inPane) { return inPane ? inPane->property("headerName").toString() : "-"; };
        connect(&column, &VeskPanes::targetPaneChanged, this, [&](auto* inPane) { log << "target " + name(inPane); });
        connect(&column, &VeskPanes::targetPaneRefocus, this, [&](auto* inPane) { log << "refocus " + name(inPane); });
        connect(&column, &VeskPanes::selectedPaneChanged, this, [&](auto* inNew, auto* inOld) {
            log << name(inOld) + " to " + name(inNew);
            // Selecting from within the notification has no effect: the logs below show no further
            // change to the last pane.
            column.setSelectedPane(column.at(column.paneCount() - 1));
        });
        const auto takeLog = [&] { return std::exchange(log, {}).join(", "); };

        // The first click selects a and, since selected panes are expanded, opens it. The second
        // finds it selected, reports a refocus and closes it.
        clickHeader(column.at(0));
        QCOMPARE(takeLog(), "target a, - to a");
        QCOMPARE(column.describe(), "ABc");
        clickHeader(column.at(0));
        QCOMPARE(takeLog(), "refocus a");
        QCOMPARE(column.describe(), "aBc");

        // A click into the body selects as well. The old target is given up before the new one is
        // named, and the completed change is reported last.
        QTest::mouseClick(column.at(1)->body(), Qt::LeftButton);
        QCOMPARE(takeLog(), "target -, target b, a to b");
        QVERIFY(!column.at(0)->isSelected() && column.at(1)->isSelected() && subPane->paneSelected());
        QVERIFY(column.at(0)->paneState().testFlag(VeskFramePane::PaneStateSelectedAfter));

        // With the selection not shown, selecting b again is no mere refocus but runs through the
        // whole change, from b to b.
        column.setPaneSelectionVisible(false);
        column.setSelectedPane(column.at(1));
        QCOMPARE(takeLog(), "target -, target b, b to b");

        column.removePane(column.at(1));
        QCOMPARE(takeLog(), "target -, b to -");
        // Without this setting a would open on being selected, and the result would be "Ac".
        column.setExpandSelectedPanes(false);
        column.setSelectedPane(column.at(0));
        QCOMPARE(column.describe(), "ac");
    }

    void forgetsASelectedPaneHoweverItGoes()
    {
        Column column("abc");
        column.makeSelectable();
        column.setSelectedPane(column.at(0));
        column.setPanesSelectable(false);
        QVERIFY(!column.getSelectedPane());
        // The pane goes while selection is switched off. Switching it on again must not bring back
        // a pointer to it.
        column.removePane(column.at(0));
        column.setPanesSelectable(true);
        QVERIFY(!column.getSelectedPane());

        // The slot deletes b in the middle of the click that selects it, so the click must not go
        // on to use the pane.
        const auto removal = connect(&column, &VeskPanes::targetPaneChanged, &column, &VeskPanes::removePane);
        clickHeader(column.at(0));
        disconnect(removal);
        QCOMPARE(column.describe(), "c");
        QVERIFY(!column.getSelectedPane());

        Column other;
        column.setSelectedPane(column.at(0));
        // The pane leaves by being added elsewhere, without removePane(), and the first column has
        // to notice this too.
        other.addPane(column.at(0));
        QVERIFY(!column.getSelectedPane());
    }

    void scrollsAPaneIntoView()
    {
        QScrollArea area;
        auto* column = new Column("ABCDEF");
        area.setWidget(column);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        QVERIFY(showAndActivate(area));
        QScrollBar* bar = area.verticalScrollBar();

        column->ensurePaneVisible(column->at(2));
        // The scrolling is deferred: nothing has moved yet, and the position is reached later,
        // with the 3 pixels of spacing left above the pane.
        QCOMPARE(bar->value(), 0);
        QTRY_COMPARE(bar->value(), column->at(2)->y() - 3);

        column->movePane(column->at(5), 1, true);
        QTRY_COMPARE(bar->value(), column->at(1)->y() - 3);

        const int position = bar->value();
        // The pane is removed between posting and delivery, so the event refers to a pane that is
        // gone and must neither use it nor scroll.
        QCoreApplication::postEvent(column, new VXPaneEnsureVisibleEvent(column->at(4)));
        column->removePane(column->at(4));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(bar->value(), position);

        // Unlike ensurePaneVisible() this is checked without waiting, so the header has to be in
        // view on return.
        column->ensureWidgetVisible(column->at(4));
        QVERIFY(!column->at(4)->headerWidget()->visibleRegion().isEmpty());
    }
};

} // namespace

VX_TEST_SUITE(PanesTest)
#include "PanesTest.moc"
