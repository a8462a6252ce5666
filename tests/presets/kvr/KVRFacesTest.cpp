/*
 * Checks the different faces of a preset browser: a category list, a contents list, a category
 * table shown through the browser's own grid, the controller that swaps them in a stack, and the
 * button that changes the number of columns. The Faces fixture supplies a catalogue, a browser
 * with its controller, and a log that receives what a face reports. Tests fill a face by moving it
 * to the top, send it mouse or key input, and compare the log's entries, which name the action and
 * the key. The contents list needs an opened category first, because it shows what the controller
 * holds.
 */
#include "PresetCatalogue.h"

#include <support/Input.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryTableWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRModeToolButton.h>

#include <vxcore/presets/VXNDService.h>

#include <QCursor>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

using Test::PresetCatalogue;

QStringList rowTexts(const QListWidget& inList)
{
    QStringList texts;
    for (int row = 0; row < inList.count(); ++row)
        texts << inList.item(row)->text();
    return texts;
}

/// A catalogue with the special categories out of their places, a browser over it, and a log for the faces' reports.
struct Faces
{
    // Declared before the browser so that it is destroyed after it, as the controller works on a
    // plain pointer to the catalogue.
    PresetCatalogue catalogue;
    VXExploreKey portraits, favorites, landscapes, recent, workspaces, mountains;
    std::vector<VXExploreKey> presets;
    std::unique_ptr<VeskPresetBrowser> browser;
    Test::StackedViewLog log;

    explicit Faces(bool inPresetMode = true)
    {
        catalogue.mPresetMode = inPresetMode;
        // The order of these calls fixes the keys in the log: one counter runs through categories
        // and presets, so Recently Used is c0, Portraits c1, Landscapes c3 and Mountains c5, and
        // the presets Alpine, Dusk and Coast are p6, p7 and p8.
        recent = catalogue.addCategory("Recently Used");
        portraits = catalogue.addCategory("Portraits");
        favorites = catalogue.addCategory("Favorites");
        landscapes = catalogue.addCategory("Landscapes");
        workspaces = catalogue.addCategory("Develop Workspaces");
        // The one sub-category. It gives Landscapes its arrow in the category list and counts
        // among the keys when Landscapes is open.
        mountains = catalogue.addCategory("Mountains", landscapes);
        for (const char* name : {"Alpine", "Dusk", "Coast"})
            presets.push_back(catalogue.addPreset(name, landscapes));
        browser = std::make_unique<VeskPresetBrowser>();
        browser->setController(new VeskPresetBrowserController(3, browser->view(), &catalogue, false, browser.get()));
        browser->activate();
        browser->addModel(&catalogue, VeskGroupButtonsWidget::Presets, false, false, {}, {});
        // The grid inside is 400 by 300.
        browser->resize(424, 350);
        log.controller = browser->controller();
        log.model = &catalogue;
    }

    VeskPresetBrowserController& controller() const { return *browser->controller(); }

    // The controller's keys may arrive later, so this waits for four of them: Mountains and the
    // three presets.
    void openLandscapes()
    {
        controller().openCategory(landscapes);
        QVERIFY(QTest::qWaitFor([this] { return controller().sortedKeys().size() == 4; }));
    }
};

class KVRFacesTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void categoryListPutsFavoritesFirstAndRecentLast_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QStringList>("rows");
        // The catalogue adds Recently Used first and Favorites third, so both must move; the
        // others keep the order in which they were added. With the effects plug-in set, Develop
        // Workspaces is left out.
        QTest::newRow("develop") << false
                                 << QStringList{"Favorites", "Portraits", "Landscapes", "Develop Workspaces",
                                                "Recently Used"};
        QTest::newRow("effects") << true << QStringList{"Favorites", "Portraits", "Landscapes", "Recently Used"};
    }

    void categoryListPutsFavoritesFirstAndRecentLast()
    {
        QFETCH(bool, effects);
        QFETCH(QStringList, rows);
        Faces faces;
        if (effects)
            faces.controller().setPluginID(VXNDService::kVXRUXPluginIDTamberly);
        VeskKVRCategoryListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        int hooks = 0;
        list.setMoveToTopUiWork([&] { ++hooks; });

        // The plug-in must be set before this call, since this is what fills the rows.
        list.moveViewToTop();
        QCOMPARE(hooks, 1);
        QCOMPARE(rowTexts(list), rows);
        // An exact comparison: the rows must not be editable, checkable or draggable, though list
        // items are by default partly so.
        QCOMPARE(list.item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The row carries its category's key as item data, which ties it back to the catalogue
        // whatever its text says.
        QCOMPARE(VXExploreKey::fromVariant(list.item(0)->data(Qt::UserRole)), faces.favorites);

        // Filled rows stay until the list leaves the top.
        list.item(1)->setText("kept");
        list.moveViewToTop();
        QCOMPARE(list.item(1)->text(), "kept");
        // Leaving the top empties the list, so the next move to the top fills it afresh.
        list.moveViewFromTop();
        QCOMPARE(list.count(), 0);
    }

    void categoryListWithoutControllerStaysEmpty()
    {
        Test::StackedViewLog log;
        VeskKVRCategoryListWidget list(&log, nullptr);
        // With neither a hook nor a controller set, both calls must pass without doing anything.
        list.moveToTopUiWork();
        list.moveViewToTop();
        QCOMPARE(list.count(), 0);
    }

    void categoryListClicksOpenAndTheQuickViewZoneAsksForQuickView_data()
    {
        QTest::addColumn<bool>("qvbAvailable");
        QTest::addColumn<QString>("inZone");
        QTest::newRow("available") << true << "qvb c3";
        // Where no quick view is to be had, its zone is part of the row and a click there opens
        // the category.
        QTest::newRow("unavailable") << false << "activate c3";
    }

    void categoryListClicksOpenAndTheQuickViewZoneAsksForQuickView()
    {
        QFETCH(bool, qvbAvailable);
        QFETCH(QString, inZone);
        Faces faces;
        faces.log.qvbAvailable = qvbAvailable;
        VeskKVRCategoryListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.resize(300, 300);
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));

        QListWidgetItem* landscapes = list.item(2);
        QCOMPARE(landscapes->text(), "Landscapes");
        const QRect row = list.visualItemRect(landscapes);
        // A point 20 pixels from the left edge lies clear of both zones at the right end.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(20, row.height() / 2));
        QCOMPARE(faces.log.take(), QStringList{"activate c3"});

        // Landscapes has a sub-category, so its arrow takes the right end and the quick view sits left of it.
        const QRect arrow = list.arrowZone(landscapes);
        const QRect qvb = list.qvbZone(landscapes);
        QVERIFY(!arrow.isEmpty());
        QVERIFY(qvb.right() < arrow.left());

        // Under the pointer the quick-view icon shows only where a press on it asks for the quick view.
        Test::moveMouse(list.viewport(), row.topLeft() + QPoint(20, row.height() / 2));
        const QImage shot = list.viewport()->grab().toImage();
        // Sampled in the same row just left of the zone, so it has the same hover colour as the
        // zone's own background. A single differing pixel then means that an icon was drawn.
        const QColor background = shot.pixelColor(qvb.left() - 3, qvb.center().y());
        bool iconDrawn = false;
        // The bounds are inclusive, since QRect's right() and bottom() name the last pixel inside.
        for (int y = qvb.top(); y <= qvb.bottom(); ++y)
            for (int x = qvb.left(); x <= qvb.right(); ++x)
                iconDrawn = iconDrawn || shot.pixelColor(x, y) != background;
        QCOMPARE(iconDrawn, qvbAvailable);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, qvb.center());
        QCOMPARE(faces.log.take(), QStringList{inZone});
        // The arrow opens the category just as the row does. Portraits, in row 1, has no
        // sub-category and so no arrow zone.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, arrow.center());
        QCOMPARE(faces.log.take(), QStringList{"activate c3"});
        QVERIFY(list.arrowZone(list.item(1)).isEmpty());

        // The remaining steps need a press that opens the quick view, which this data row does not
        // have.
        if (!qvbAvailable)
            return;
        // The quick view is modal, so the release of the press that opened it goes elsewhere; the next click on a
        // row still opens it.
        QMouseEvent press(QEvent::MouseButtonPress, qvb.center(), list.viewport()->mapToGlobal(qvb.center()),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &press);
        QCOMPARE(faces.log.take(), QStringList{"qvb c3"});
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(faces.log.take(), QStringList{"activate c1"});
    }

    void categoryListKeys()
    {
        Faces faces;
        VeskKVRCategoryListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));
        // The keys are to be tried from no current row: Up then leaves it at -1, while Down goes
        // to row 0.
        list.setCurrentRow(-1);

        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.currentRow(), -1);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), 0);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), 2);
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.currentRow(), 1);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(faces.log.take(), QStringList{"activate c1"});
        // With Control held, Down opens the current row instead of moving on: the log gets c1
        // again and the current row stays 1.
        QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(faces.log.take(), QStringList{"activate c1"});
        QCOMPARE(list.currentRow(), 1);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), 2);
    }

    void categoryListReportsRightClicks()
    {
        Faces faces;
        VeskKVRCategoryListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));
        const QPoint inRow = list.visualItemRect(list.item(1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inRow, list.viewport()->mapToGlobal(inRow));
        QApplication::sendEvent(list.viewport(), &event);
        // The report carries the point in viewport coordinates, the same ones that the event was
        // given.
        QCOMPARE(faces.log.take(), QStringList{QStringLiteral("right c1 %1,%2").arg(inRow.x()).arg(inRow.y())});
    }

    void contentsListShowsThePresetsAndSelectsTheLastSelected()
    {
        Faces faces;
        faces.openLandscapes();
        VeskKVRContentsListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        // The key is set before the list is filled, so the selection must come from the filling
        // itself.
        faces.controller().setLastSelectedKey(faces.presets[1]);
        list.moveViewToTop();
        // The controller holds four keys, but the list shows the three presets and leaves out the
        // sub-category Mountains.
        QCOMPARE(rowTexts(list), (QStringList{"Alpine", "Dusk", "Coast"}));
        QCOMPARE(list.currentRow(), 1);

        // A key that is not listed changes nothing; an invalid one clears the selection.
        faces.controller().setLastSelectedKey(faces.mountains);
        list.updateView();
        QVERIFY(list.selectedItems().isEmpty() || list.currentRow() == -1);
        // Selects a row first, so that there is something for the cleared key to undo.
        list.setCurrentRow(2);
        faces.controller().clearLastSelectedKey();
        list.updateView();
        QVERIFY(list.selectedItems().isEmpty());
    }

    // The offset is taken from the viewport's width: for a viewport 240 wide, 24 gives x = 216 and
    // toggles the favourite, while 25 gives x = 215 and activates the preset.
    void contentsListFavoriteZoneIsTheRightmost25Pixels_data()
    {
        QTest::addColumn<int>("fromRight");
        QTest::addColumn<QString>("report");
        QTest::newRow("inside") << 24 << "favorite p6";
        QTest::newRow("edge") << 1 << "favorite p6";
        QTest::newRow("one further left") << 25 << "activate p6";
    }

    void contentsListFavoriteZoneIsTheRightmost25Pixels()
    {
        QFETCH(int, fromRight);
        QFETCH(QString, report);
        Faces faces;
        faces.openLandscapes();
        VeskKVRContentsListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.resize(240, 200);
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));

        const QPoint at(list.viewport()->width() - fromRight, list.visualItemRect(list.item(0)).center().y());
        // The real cursor is put where the click goes, so the event and the global cursor position
        // name the same place.
        QCursor::setPos(list.viewport()->mapToGlobal(at));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(faces.log.take(), QStringList{report});
        // The toggle shows in the refreshed texts, and a favourite's heart in the zone.
        const bool favorite = report.startsWith("favorite");
        QCOMPARE(list.item(0)->text(), favorite ? "Alpine ♥" : "Alpine");
        // Pointer, current row and selection are all taken away from the rows, so no highlight can
        // make rows 0 and 1 look different in the picture.
        Test::moveMouse(list.viewport(), QPoint(5, 190));
        list.setCurrentRow(-1);
        list.clearSelection();
        const QImage shot = list.viewport()->grab().toImage();
        // Cuts out the 25 pixels at the right end of a row. Row 1 is never toggled, so the two
        // cuts differ exactly when row 0 has its heart.
        const auto zone = [&](int inRow) {
            const QRect row = list.visualItemRect(list.item(inRow));
            return shot.copy(row.right() - 24, row.top(), 25, row.height());
        };
        QCOMPARE(zone(0) != zone(1), favorite);
    }

    void contentsListKeysActivateWhereverThePointerRests()
    {
        Faces faces;
        faces.openLandscapes();
        VeskKVRContentsListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.resize(240, 200);
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));

        // The cursor rests in the favourite zone, where a click would toggle. A key press has no
        // position, so it must activate the row all the same.
        QCursor::setPos(list.viewport()->mapToGlobal(QPoint(list.viewport()->width() - 5, 5)));
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClick(&list, Qt::Key_Enter);
        // Two steps down from no current row reach row 1, which is Dusk, p7. Moving with the arrow
        // keys reports nothing.
        QCOMPARE(faces.log.take(), (QStringList{"activate p7", "activate p7"}));
        QTest::keyClick(&list, Qt::Key_Up);
        // The second Up finds row 0 already current and stays there.
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.currentRow(), 0);
    }

    void contentsListReportsRightClicksAndSkipsEmptyPlaces()
    {
        Faces faces;
        faces.openLandscapes();
        VeskKVRContentsListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        list.resize(240, 200);
        list.moveViewToTop();
        QVERIFY(Test::showAndActivate(list));
        const QPoint inRow = list.visualItemRect(list.item(2)).center();
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, inRow);
        // Below the last of the three rows there is no item, so this click must add nothing to the
        // log.
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, QPoint(10, 190));
        QCOMPARE(faces.log.take(), QStringList{QStringLiteral("right p8 %1,%2").arg(inRow.x()).arg(inRow.y())});
        // A right click reports its row without selecting it.
        QVERIFY(list.selectedItems().isEmpty());
    }

    void stackableControllerBringsOneFaceToTheTop()
    {
        Faces faces;
        // Declared before the list, which becomes its child. The list is thus destroyed first and
        // leaves the stack, which would otherwise try to delete an object that it does not own.
        QStackedWidget stack;
        VeskKVRStackableViewController views(&stack);
        VeskKVRCategoryListWidget list(&faces.log, nullptr);
        list.setPresetBrowserController(&faces.controller());
        VeskKVRCategoryTableWidget table(&faces.log, faces.browser.get());
        table.setPresetBrowserController(&faces.controller());
        QStringList hooks;
        QWidget* grid = faces.browser->view();
        // Kept because adding the grid to the stack below changes its parent; this is where it
        // must return at the end.
        auto* home = qobject_cast<QStackedWidget*>(grid->parentWidget());
        // The grid is the stack's first page, as in the browser.
        stack.addWidget(grid);
        faces.browser->setMoveToTopUiWork([&] { hooks << "grid"; });
        list.setMoveToTopUiWork([&] { hooks << "list"; });
        table.setMoveToTopUiWork([&] { hooks << "table"; });

        // 0 means that no face is on top. Asking for an index that has not been registered leaves
        // it so.
        QCOMPARE(views.currentViewId(), 0);
        views.moveToTop(2, false);
        QCOMPARE(views.currentViewId(), 0);
        views.addView(1, faces.browser.get());
        views.addView(2, &list);
        views.moveToTop(2, false);
        QCOMPARE(views.currentViewId(), 2);
        QCOMPARE(stack.currentWidget(), &list);
        QCOMPARE(list.count(), 5);

        // Again without force refreshes, and neither leaves nor enters.
        list.item(0)->setText("changed");
        // The list is already on top, so its rows are refreshed, which undoes the changed text,
        // but its hook does not run a second time.
        views.moveToTop(2, false);
        QCOMPARE(hooks, QStringList{"list"});
        QCOMPARE(list.item(0)->text(), "Favorites");

        // Moving another face up makes the list leave the top, which empties it.
        views.moveToTop(1, false);
        QCOMPARE(list.count(), 0);
        QCOMPARE(stack.currentWidget(), grid);

        // A face without a widget shows through the grid's.
        views.addView(2, &table);
        views.moveToTop(2, true);
        QCOMPARE(stack.currentWidget(), grid);
        QCOMPARE(hooks, (QStringList{"list", "grid", "table"}));
        // The table shows the grid's widget but is not the grid.
        QCOMPARE(views.currentViewId(), 2);
        // Grid and table share one widget, and the lookup must answer with the face that owns it,
        // even while the table is on top.
        QCOMPARE(views.viewForWidget(grid), faces.browser.get());
        QVERIFY(views.hasView(2));
        // A face has one index: the table is not registered twice.
        views.addView(3, &table);
        QVERIFY(!views.hasView(3));
        // The grid goes home, where the browser deletes it.
        home->insertWidget(0, grid);
    }

    void categoryTableReportsRightClicksOnlyOnTop()
    {
        Faces faces(false);
        VeskKVRCategoryTableWidget table(&faces.log, faces.browser.get());
        table.setPresetBrowserController(&faces.controller());
        // The browser has to be visible, as the test needs a laid-out cell to click on.
        QVERIFY(Test::showAndActivate(*faces.browser));
        faces.openLandscapes();

        table.moveViewToTop();
        // Landscapes gave four keys; the table shows the top level instead, five categories
        // without Mountains. Waiting for the count shows that the switch has taken place.
        QVERIFY(QTest::qWaitFor([&] { return faces.controller().sortedKeys().size() == 5; }));
        BrowserItem* cell = nullptr;
        // The cell may appear later than its key, so it is waited for separately.
        QVERIFY(QTest::qWaitFor([&] { return (cell = faces.controller().getBrowserItemByID(faces.landscapes)); }));
        const QPoint onCell = Test::centreOf(cell);
        Q_EMIT faces.controller().rightClickSignal(onCell);
        // A point near the lower right corner of the 400 by 300 grid, away from the cells. The
        // single entry in the log shows that it was not reported.
        Q_EMIT faces.controller().rightClickSignal(QPoint(395, 295));
        QCOMPARE(faces.log.take(), QStringList{QStringLiteral("right c3 %1,%2").arg(onCell.x()).arg(onCell.y())});

        // Once the grid shows presets again, a right click there is the browser's own.
        table.moveViewFromTop();
        Q_EMIT faces.controller().rightClickSignal(onCell);
        QVERIFY(faces.log.take().isEmpty());
    }

    void modeButtonCyclesThroughTheColumns()
    {
        VeskKVRModeToolButton button;
        QCOMPARE(button.toolTip(), "Toggle View Mode");
        QCOMPARE(button.size(), QSize(26, 26));
        QCOMPARE(button.iconSize(), QSize(19, 19));
        // Icons are compared as rendered images, because QIcon has no comparison of its own.
        const auto iconImage = [&] { return button.icon().pixmap(19, 19).toImage(); };
        const QImage twoColumns = iconImage();
        QVERIFY(!twoColumns.isNull());

        QSignalSpy modes(&button, &VeskKVRModeToolButton::modeChangedSignal);
        QList<QImage> icons;
        for (int click = 0; click < 3; ++click) {
            button.click();
            icons << iconImage();
        }
        // The button starts with two columns, so three clicks give 3, then 1 by wrapping at 4,
        // then 2, and the icon is back where it began.
        QCOMPARE(modes, (QList<QVariantList>{{3}, {1}, {2}}));
        QCOMPARE(icons[2], twoColumns);
        QVERIFY(icons[0] != twoColumns && icons[1] != twoColumns && icons[0] != icons[1]);

        // Out of range: kept, shown with two columns, and only exactly 4 wraps.
        button.setKVRMode(7);
        QCOMPARE(iconImage(), twoColumns);
        // 7 goes on to 8, since the wrap tests for 4 and not for anything above 3.
        button.click();
        QCOMPARE(modes.last(), QVariantList{8});

        modes.clear();
        // In text-only mode a click reports no change of mode.
        button.setTextOnlyMode(true);
        button.click();
        QVERIFY(modes.isEmpty());
        // Setting a mode from code still reports it in text-only mode, and does so even when the
        // mode is the one already set.
        button.setKVRMode(2);
        button.setKVRMode(2);
        QCOMPARE(modes, (QList<QVariantList>{{2}, {2}}));
    }
};

} // namespace

VX_TEST_SUITE(KVRFacesTest)
#include "KVRFacesTest.moc"
