/*
 * Plays mouse and keyboard input into a shown view and checks what becomes of the selection, the
 * scroll position and the signals. Most tests go through InputRig::play, whose steps are photo
 * numbers to click and keys to press, either of them with modifiers. Double clicks, right clicks
 * and pointer moves are sent to the view at the place of a photo's cell. The multi-selection mode
 * is set before the rig is shown where a test depends on it, and spies are set up after the
 * preparing clicks where those would spoil the count.
 */
#include "InputRig.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QScrollBar>
#include <QSignalSpy>

namespace {

using Test::InputRig;
using Test::photo;

class SelectionGesturesTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aCellScrolledUnderThePointerIsHoveredOnlyUntilItLeaves()
    {
        InputRig rig(100);
        rig.show();
        // What a layout pass does, with no event that the graphics scene would know of.
        rig.cell(0)->setHovering(true);
        // The graphics scene does not know that cell 0 is hovered, so it has no leave event to
        // send to that cell. The move itself has to clear the stale hover.
        Test::moveMouse(rig.view.viewport(), rig.rectOf(photo(5)).center());
        QVERIFY(!rig.cell(0)->hovering());
        QVERIFY(rig.cell(5)->hovering());

        rig.cell(0)->setHovering(true);
        QEvent leave(QEvent::Leave);
        // Once the pointer has left the view no further move arrives, so this event is the last
        // chance to clear a stale hover.
        QCoreApplication::sendEvent(&rig.view, &leave);
        QVERIFY(!rig.cell(0)->hovering());
    }

    void gesturesChangeTheSelection_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("selected");
        // The mode and the steps form the row's name, for example "multi: 3 Right", so a failure
        // tells which gesture broke.
        const auto row = [](bool inMulti, const char* inSteps, const char* inSelected) {
            QTest::addRow("%s: %s", inMulti ? "multi" : "single", inSteps) << inMulti << inSteps << inSelected;
        };

        // 0 1 2 3
        // 4 5 6 7
        // 8 9
        for (const bool multi : {true, false}) {
            // With nothing selected an arrow key selects the first photo, whichever way it points.
            row(multi, "Left", "*0");
            row(multi, "Down", "*0");
            // Left and Right follow the grid order across row ends: 3 is the last of its row, and
            // 4 starts the next.
            row(multi, "3 Right", "*4");
            row(multi, "4 Left", "*3");
            row(multi, "5 Ctrl+Left", "*4");
            row(multi, "9 Right", "*9");
            row(multi, "0 Left", "*0");
            row(multi, "5 Down", "*9");
            row(multi, "5 Up", "*1");
            // The last row has only 8 and 9, so nothing lies below 6 and the selection stays put.
            // From 5 the same key reaches 9.
            row(multi, "6 Down", "*6");
            row(multi, "3 Up", "*3");
            row(multi, "2 5", "*5");
        }
        // Ctrl adds photos but leaves the lead with 2.
        row(true, "2 Ctrl+5 Ctrl+7", "*2 5 7");
        row(true, "2 Ctrl+5 Ctrl+5", "*2");
        // Taking the lead out of the selection hands it to the photo that remains.
        row(true, "2 Ctrl+5 Ctrl+2", "*5");
        // A plain click on a photo that is already selected only moves the lead there. In the next
        // row 7 was not selected, so it replaces everything.
        row(true, "2 Ctrl+5 5", "2 *5");
        row(true, "2 Ctrl+5 7", "*7");
        row(true, "2 Shift+5", "*2 3 4 5");
        // The range runs from the lead, 5, back to 2. Photo 9 lies outside it and stays selected.
        row(true, "5 Ctrl+9 Shift+2", "2 3 4 *5 9");
        // Without a lead there is no start for a range, so nothing is selected.
        row(true, "Shift+2", "");
        row(true, "2 Shift+Right Shift+Right", "*2 3 4");
        // The third step would go past the first photo and changes nothing.
        row(true, "2 Shift+Left Shift+Left Shift+Left", "0 1 *2");
        // The second click empties the selection, yet the position is remembered: Shift+Right goes
        // on from 2 and selects 3.
        row(true, "2 Ctrl+2 Shift+Right", "*3");
        // The moving end goes from 0 to 4 and then to 8, and the range takes in everything between
        // in grid order.
        row(true, "0 Shift+Down Shift+Down", "*0 1 2 3 4 5 6 7 8");
        row(true, "9 Shift+Up", "5 6 7 8 *9");
        // With several photos selected, a plain arrow moves the lead among them and does not
        // replace them.
        row(true, "1 Shift+3 Right", "1 *2 3");
        row(true, "1 Ctrl+2 Ctrl+9 Right Right", "1 2 *9");
        // The lead goes from 1 to 2, then 9, and then wraps round to 1.
        row(true, "1 Ctrl+2 Ctrl+9 Right Right Right", "*1 2 9");
        row(true, "1 Ctrl+2 Ctrl+9 Left", "1 2 *9");
        row(true, "1 Ctrl+5 Down", "1 *5");
        // Photo 5 lies below 1 but is not selected, so the lead stays. In the row before, 5 was
        // selected and took the lead.
        row(true, "1 Ctrl+6 Down", "*1 6");
        row(false, "2 Ctrl+5", "*5");
        row(false, "2 Shift+5", "*5");
        // Without multi-selection there is no range to extend, so arrows with Shift do nothing.
        row(false, "2 Shift+Right Shift+Down", "*2");
    }

    void gesturesChangeTheSelection()
    {
        QFETCH(bool, multi);
        QFETCH(QString, steps);
        InputRig rig(10);
        rig.controller.setMultimode(multi ? VeskBrowserController::Multimode::On
                                          : VeskBrowserController::Multimode::Off);
        rig.show();

        rig.play(steps);
        QTEST(rig.selected(), "selected");
    }

    void bannersAreNeverSelected()
    {
        InputRig rig(4);
        rig.model.addBanner(0, 30);
        rig.model.addBanner(3, 30);
        rig.show();

        // The banner holds the first place in the grid, and the arrow has to pass over it to reach
        // photo 0.
        rig.play("Right");
        QCOMPARE(rig.selected(), "*0");
        rig.play("Right Right");
        QCOMPARE(rig.selected(), "*2");
        rig.play("Shift+0");
        QCOMPARE(rig.selected(), "0 1 *2");
        rig.controller.clearSelectedBrowseItems(false);
        // Selecting everything takes the four photos, and the two banners add nothing to the
        // result.
        rig.controller.selectAllBrowseItems();
        QCOMPARE(rig.selected(), "*0 1 2 3");
    }

    void upAndDownMoveWhenOneRowFillsTheView()
    {
        InputRig rig(3);
        rig.show();
        rig.controller.setNumColumns(1);
        // This secures the premise: photos 1 and 2 are off screen, so Down cannot rely on the
        // cells in view to find its target.
        QCOMPARE(rig.shownPhotos(), {0});

        rig.play("0 Down Down Down");
        QCOMPARE(rig.selected(), "*2");
        rig.play("Up");
        QCOMPARE(rig.selected(), "*1");
    }

    void arrowsKeepTheSelectionInViewAndOtherKeysOnlyScroll()
    {
        InputRig rig(200);
        rig.show();
        const QScrollBar* bar = rig.controller.scrollbar();

        // Each Down moves one row of four: 1 + 6 * 4 = 25, which is far enough to need scrolling.
        rig.play("1 Down Down Down Down Down Down");
        QCOMPARE(rig.selected(), "*25");
        // The cell may overhang the view by up to two pixels on each side.
        QVERIFY(rig.view.viewport()->rect().contains(rig.rectOf(photo(25)).adjusted(2, 2, -2, -2)));

        rig.play("End");
        QVERIFY(rig.controller.activeListContains(photo(199)));
        rig.play("Home");
        QCOMPARE(bar->value(), 0);
        // Two pages down and one up from the top leave the bar at exactly one page. The selection
        // stays at 25, as these keys only scroll.
        rig.play("PgDown PgDown PgUp");
        QCOMPARE(bar->value(), bar->pageStep());
        QCOMPARE(rig.selected(), "*25");
    }

    void arrowsActivatePhotosAndOpenFolders()
    {
        InputRig rig(6, VKGVMode::Plain);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        rig.show();
        const QSignalSpy activated(&rig.controller, &VeskBrowserController::activateItemSignal);
        const QSignalSpy opened(&rig.controller, &VeskBrowserController::folderOpenedSignal);

        // The folder comes before photo 0 in the grid. The first Left activates photo 0, the
        // second reaches the folder, and Ctrl+Right leaves the folder selected. The click on photo
        // 1 activates nothing.
        rig.play("1 Left Left Ctrl+Right");
        QCOMPARE(rig.controller.mostSelectedKey(), folder);
        QCOMPARE(activated, QList<QVariantList>{{QVariant::fromValue(photo(0))}});
        QCOMPARE(opened, QList<QVariantList>{{QVariant::fromValue(folder)}});
    }

    void theHostCanVetoKeysAndChanges()
    {
        InputRig rig(10);
        rig.show();
        rig.play("1");

        QList<int> asked;
        // The policy is given the change in the number of selected photos, and returning false
        // refuses the change.
        rig.controller.setSelectionChangePolicy([&](int inAdded) {
            asked.append(inAdded);
            return false;
        });
        // Returning true takes Down away from the controller, which would otherwise move the
        // selection from 2 to 6.
        rig.controller.setKeyOverride([](const QKeyEvent* inEvent) { return inEvent->key() == Qt::Key_Down; });
        rig.play("2 Down Ctrl+4 Shift+5 Shift+Right");
        QVERIFY(rig.controller.selectAllBrowseItems());
        QTest::mouseClick(rig.view.windowHandle(), Qt::LeftButton, {}, rig.emptySpot());
        QCOMPARE(rig.selected(), "*2");
        // The click on 2 swaps one photo for another and is not asked about. After it, Ctrl+4
        // would add 1, Shift+5 would add 3, 4 and 5, Shift+Right would add 1, selecting all would
        // add 9, and a click on empty space would take 1 away.
        QCOMPARE(asked, (QList<int>{1, 3, 1, 9, -1}));

        rig.controller.setSelectionChangePolicy({});
        QTest::mouseClick(rig.view.windowHandle(), Qt::LeftButton, {}, rig.emptySpot());
        QCOMPARE(rig.selected(), "");
    }

    void aDoubleClickKeepsTheSelectionAndPreviews()
    {
        InputRig rig(10);
        rig.show();
        QSignalSpy previewed(&rig.controller, &VeskBrowserController::doubleClickPreviewSignal);

        rig.play("1 Shift+3");
        QTest::mouseDClick(rig.view.viewport(), Qt::LeftButton, {}, rig.rectOf(photo(2)).center());
        // The preview signal arrives only after a delay, so the event loop has to run. wait()
        // counts only signals sent after it is called.
        QVERIFY(previewed.wait());
        QCOMPARE(previewed.first().first().value<VXExploreKey>(), photo(2));
        QCOMPARE(rig.controller.browserSelectionCount(), 3);
    }

    void aRightClickSelectsBeforeItAsksForAMenu()
    {
        InputRig rig(10);
        rig.show();
        QString selectedAtMenu;
        connect(&rig.controller, &VeskBrowserController::rightClickSignal, this,
                [&] { selectedAtMenu = rig.selected(); });
        const auto rightClick = [&](int inPhoto) {
            QTest::mouseClick(rig.view.viewport(), Qt::RightButton, {}, rig.rectOf(photo(inPhoto)).center());
            // The menu request is delivered through the event queue, so the queue has to be
            // emptied before the recorded selection is compared.
            QCoreApplication::sendPostedEvents();
        };

        rig.play("1 Shift+3");
        // Photo 2 is already selected, so it takes the lead and the others stay. Photo 7 is not,
        // and replaces them.
        rightClick(2);
        QCOMPARE(selectedAtMenu, "1 *2 3");
        rightClick(7);
        QCOMPARE(selectedAtMenu, "*7");

        // A preset is only named: selecting it would apply it.
        const QSignalSpy named(&rig.controller, &VeskBrowserController::rightClickedItemKey);
        rig.controller.mIsPresetMode = true;
        rightClick(4);
        QCOMPARE(named.size(), 1);
        QCOMPARE(selectedAtMenu, "*7");
    }

    void aRightClickOnABannerEmptiesTheSelectionAndSaysSo()
    {
        InputRig rig(10);
        rig.model.addBanner(4, 30);
        rig.show();
        rig.play("1 Shift+3");
        const QSignalSpy changed(&rig.controller, &VeskBrowserController::browseItemSelectionChanged);
        const QSignalSpy menu(&rig.controller, &VeskBrowserController::rightClickSignal);

        const std::vector<BrowserItem*> cells = rig.controller.usedCells();
        const auto banner =
            std::ranges::find_if(cells, [](BrowserItem* inCell) { return !inCell->getCacheKey().isValid(); });
        QVERIFY(banner != cells.end());
        QTest::mouseClick(rig.view.viewport(), Qt::RightButton, {},
                          rig.view.mapFromScene((*banner)->geometry().center()));
        QCoreApplication::sendPostedEvents();

        // Nothing is selected, not even the banner's empty key, and those who show the selection hear of it.
        QCOMPARE(rig.controller.browserSelectionCount(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(menu.size(), 1);
    }

    void hoverIsReportedOnlyWhenEnabledAndNoButtonIsHeld()
    {
        InputRig rig(10);
        // Square cells paint their picture themselves, and have no pixmap control to hover over.
        rig.controller.getCellStyle()->setImplementation(VeskBrowserCellStyle::Rectangle);
        rig.show();
        const auto* timer = rig.controller.findChild<QTimer*>("mHoverItemTimer");
        QSignalSpy hovered(&rig.controller, &VeskBrowserController::hoverItemSignal);
        const QSignalSpy overPicture(&rig.controller, &VeskBrowserController::mouseOverBrowsePixMap);
        const auto moveTo = [&](int inPhoto, Qt::MouseButtons inButtons = {}) {
            Test::moveMouse(rig.view.viewport(), rig.rectOf(photo(inPhoto)).center(), inButtons);
        };

        rig.play("2");
        // The pointer already rests on a cell, but with hovering disabled the timer must not
        // start.
        moveTo(1);
        QVERIFY(!timer->isActive());
        rig.controller.setEnableHoverItem(true);
        moveTo(1);
        // With a button held the timer has to be stopped, even if the move before had started it.
        moveTo(1, Qt::MiddleButton);
        QVERIFY(!timer->isActive());
        QCOMPARE(overPicture.size(), 0);

        moveTo(1);
        moveTo(2);
        QCOMPARE(overPicture.size(), 1);
        QVERIFY(hovered.wait());
        // Photo 1 is left before its time is up, so only photo 2 is reported.
        QCOMPARE(hovered, QList<QVariantList>{{QVariant::fromValue(photo(2))}});
    }
};

} // namespace

VX_TEST_SUITE(SelectionGesturesTest)
#include "SelectionGesturesTest.moc"
