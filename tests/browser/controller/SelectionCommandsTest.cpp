/*
 * Calls the controller's selection methods directly and checks the resulting selection, its order
 * and the signals sent. Each test builds its own InputRig, fills the model before show(), and uses
 * play() only to set up a starting selection. Results are read back as a string of photo numbers
 * in grid order, where a star marks the most selected one, or as key lists from the controller.
 */
#include "InputRig.h"

#include <support/ThemedSuite.h>

#include <QSignalSpy>

namespace {

using Keys = std::vector<VXExploreKey>;
using Test::InputRig;
using Test::photo;

class SelectionCommandsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // The rig is not shown, so there is no grid, and the selection object is taken away as well.
    // Each call must then do nothing or give an empty answer: false, 0 or -1.
    void withoutSceneOrSelectionNothingHappens()
    {
        InputRig rig(3);
        VeskBrowserController& controller = rig.controller;
        rig.controller.mSelection.reset();

        controller.addKey(photo(0), 0);
        controller.removeKeysFromView({photo(0)});
        controller.advanceSelectionAfterItemRemoval({photo(0)}, false);
        rig.play("Right Down Shift+Left");
        QCOMPARE(controller.keys().count(), 0);
        QCOMPARE(controller.indexOfGridKey(photo(0)), -1);
        QVERIFY(!controller.selectAllBrowseItems());
        QVERIFY(!controller.selectBrowseItem(photo(0), true, kVXMostSelected));
        QVERIFY(!controller.hasNextBrowseItem());
        // The expectation has to stand before the call that logs the error, here the read of a
        // selection that does not exist.
        Test::expectLoggedError(1016);
        QVERIFY(controller.getBrowserSelection().isEmpty());
    }

    void keyQueriesSeeThroughBannersFoldersAndStacks()
    {
        InputRig rig(4);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        const VXExploreKey stack = rig.model.addStack(1, 2);
        // The grid becomes banner, folder, photo 0, stack, photo 3, at indexes 0 to 4. Photos 1
        // and 2 are inside the stack and photo 4 is inside the folder.
        rig.model.addBanner(0, 30);
        rig.show();
        VeskBrowserController& controller = rig.controller;

        const VeskBrowserGridKeyList list = controller.keys();
        // The key list leaves out the banner, although the banner still takes up index 0 as an
        // unset key.
        QCOMPARE(list.keys(), (Keys{folder, photo(0), stack, photo(3)}));
        QVERIFY(!list.at(0).isSet());
        // A key that is not in the list gets the list's length, 5, as its index, and at(5) throws.
        // The controller's own indexOfGridKey answers -1 instead.
        QCOMPARE(list.indexOf(photo(2)), 5);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.at(5));
        QCOMPARE(controller.firstKey(), folder);
        QCOMPARE(controller.firstPhotoKey(), photo(0));
        const VeskBrowserController& reader = controller;
        QCOMPARE((QList{reader.getConstSelection(photo(0)), reader.getConstSelection(VXExploreKey())}),
                 (QList<const IVXSelection*>{controller.getSelection(photo(0)), nullptr}));
        // Without this check the comparison above would also pass if both lookups returned null.
        QVERIFY(controller.getSelection(photo(0)));
        // Photo 2 is found through its stack, but photo 4 is not found through its folder.
        QVERIFY(controller.gridKeysContains(photo(2), true));
        QVERIFY(!controller.gridKeysContains(photo(4), true));

        controller.selectAllBrowseItems();
        controller.selectBrowseItem(photo(4), false, kVXSelected);
        // Photo 4 is selected without having a place in the grid, and sorts ahead of the keys that
        // have one.
        QCOMPARE(controller.sortedSelectionKeys(), (Keys{photo(4), folder, photo(0), stack, photo(3)}));
        // The folder drops out, photo 1 stands in for the stack, and photo 4 now comes last.
        QCOMPARE(controller.supportedSelectionKeys(true), (Keys{photo(0), photo(1), photo(3), photo(4)}));

        controller.addKey(photo(9), 2);
        QCOMPARE(controller.indexOfGridKey(photo(9)), 2);
        // The list taken earlier is a snapshot: it still counts 5 after the controller has gained
        // a key.
        QCOMPARE(list.count(), 5);
    }

    void namesSortNaturally()
    {
        InputRig rig(0);
        const Keys keys{photo(10), VXExploreKey(), photo(9)};
        // Compared character by character, 10 would come before 9. This sort drops the unset key,
        // while the multi sort keeps it and puts it first.
        QCOMPARE(rig.controller.sortByKeys(keys), (Keys{photo(9), photo(10)}));
        QCOMPARE(rig.controller.multiSortByKeys(keys), (Keys{VXExploreKey(), photo(9), photo(10)}));
    }

    void changesAreAnnouncedOnlyWhenThereAreAny()
    {
        InputRig rig(6, VKGVMode::Plain);
        rig.show();
        VeskBrowserController& controller = rig.controller;
        QString signalled;
        connect(&controller, &VeskBrowserController::browseItemSelectionChanged, this,
                [&] { signalled += "changed "; });
        connect(&controller, &VeskBrowserController::updateMetaDataInfo, this, [&] { signalled += "info "; });
        const auto pathOf = [&](int inPhoto) { return rig.model.getObjectPathByID(photo(inPhoto)); };

        QVERIFY(controller.selectBrowseItem(photo(1), true, kVXMostSelected));
        // Taking the log's text out empties it, so each comparison sees only the signals sent
        // since the one before.
        QCOMPARE(std::exchange(signalled, {}), "changed info ");
        QVERIFY(!controller.selectBrowseItem(photo(2), true, kVXSelected));
        QCOMPARE(std::exchange(signalled, {}), "info ");

        controller.setMultimode(VeskBrowserController::Multimode::On);
        // The path of photo 99 leads to nothing in the model. Photos 2 and 3 are selected all the
        // same, with a single signal for both.
        QCOMPARE(controller.setBrowserItemsSelectedByPath({pathOf(2), pathOf(3), pathOf(99)}, kVXSelected, true), -1);
        QCOMPARE(std::exchange(signalled, {}), "changed ");
        // Setting the selection to what it already is sends nothing, and neither does the call
        // after it. Photo 2 still leads, with 3 beside it.
        controller.setSelectionChanges(controller.getBrowserSelection(), true);
        controller.deselectMostSelected();
        QCOMPARE(rig.selected(), "*2 3");
        QCOMPARE(signalled, "");

        QVERIFY(!controller.browserItemInvertSelection(photo(3)));
        controller.clearSelectedBrowseItems(true);
        // The log was not emptied between the last two calls, so it holds the signals of both in
        // order.
        QCOMPARE(signalled, "changed info changed ");
        QVERIFY(!controller.lastSelectedKey().isSet());
    }

    void selectAllKeepsItsLeadAndRefreshesOnlyTheCellsOnScreen()
    {
        InputRig rig(5000);
        rig.show();
        rig.play("5");
        // The spy is created after the click on photo 5, so refreshes caused by that click are not
        // counted.
        const QSignalSpy refreshed(&rig.controller, &VeskBrowserController::browserItemUpdate);

        rig.controller.selectAllBrowseItems();
        QCOMPARE(rig.controller.browserSelectionCount(), 5000);
        QCOMPARE(rig.controller.mostSelectedKey(), photo(5));
        // All 5000 photos are selected, but only the cells on screen are refreshed, so the cost
        // does not grow with the size of the grid.
        QCOMPARE(refreshed.size(), std::ssize(rig.controller.visibleKeys()));

        // The lead is now a key that the grid does not hold, so selecting everything has to fall
        // back to the first photo.
        rig.controller.clearAndSetBrowserSelection({{VXExploreKey("elsewhere"), kVXMostSelected}});
        rig.controller.selectAllBrowseItems();
        QCOMPARE(rig.controller.mostSelectedKey(), photo(0));
    }

    void theSelectionMovesOffRemovedItems_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QString>("selected");

        QTest::newRow("to the next") << true << "2" << QList{2} << "*3";
        QTest::newRow("without multi-selection") << false << "2" << QList{2} << "*3";
        QTest::newRow("back from the end") << true << "5" << QList{5, 4} << "*3";
        QTest::newRow("from no selection") << false << "" << QList{1} << "*2";
        // The lead is 1, and 2 and 3 go with it, so the search runs on to 4, the first photo that
        // stays.
        QTest::newRow("past all that go") << true << "1 Shift+3" << QList{1, 2, 3} << "*4";
        // Photos 1 to 4 are selected and 1 and 2 go. The lead passes to 3, and 4 remains selected
        // beside it.
        QTest::newRow("to what stays selected") << true << "1 Shift+4" << QList{1, 2} << "*3 4";
        QTest::newRow("with nothing left") << true << "1" << QList{0, 1, 2, 3, 4, 5} << "";
        QTest::newRow("onto a selected neighbour") << true << "1 Shift+3" << QList{1} << "*2 3";
    }

    void theSelectionMovesOffRemovedItems()
    {
        QFETCH(bool, multi);
        QFETCH(QString, steps);
        QFETCH(QList<int>, removed);
        InputRig rig(6);
        rig.controller.setMultimode(multi ? VeskBrowserController::Multimode::On
                                          : VeskBrowserController::Multimode::Off);
        rig.show();
        rig.play(steps);
        const QSignalSpy changed(&rig.controller, &VeskBrowserController::browseItemSelectionChanged);

        Keys keys;
        std::ranges::transform(removed, std::back_inserter(keys), photo);
        // The photos are still in the model at this point, so the controller has to skip the
        // listed keys itself when it looks for a neighbour.
        rig.controller.advanceSelectionAfterItemRemoval(keys, true);
        QTEST(rig.selected(), "selected");
        // One signal is sent however many keys are removed, even when the selection ends up empty.
        QCOMPARE(changed.size(), 1);
    }
};

} // namespace

VX_TEST_SUITE(SelectionCommandsTest)
#include "SelectionCommandsTest.moc"
