/*
 * Opens a chain of nested menus and releases the mouse over an entry that itself has a sub-menu.
 * With the trigger enabled, such an entry acts like an ordinary one: its action fires and the
 * whole chain closes. Otherwise the release leaves the menus open. The tests also cover an action
 * that deletes its own menu, and the menu made by the library's factory function.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QSignalSpy>

namespace {

/// Pictures > 2024 > June, with the first two levels open and "2024" highlighted.
struct FolderMenus
{
    FolderMenus()
    {
        root.addMenu(pictures);
        pictures->addMenu(year);
        year->addAction("June");
        // popup() returns at once, whereas exec() would block the constructor until the menu
        // closed.
        root.popup({50, 50});
        pictures->popup({300, 50});
        pictures->setActiveAction(year->menuAction());
    }

    // In the coordinates of `pictures`, as the mouse events are sent to that menu.
    QPoint yearEntry() const { return pictures->actionGeometry(year->menuAction()).center(); }

    // Declared first because the other two hang below it: `root` is the parent of `pictures`,
    // which is the parent of `year`, so destroying `root` frees them all.
    VeskMenu root;
    VeskMenu* pictures = new VeskMenu("Pictures", &root);
    VeskMenu* year = new VeskMenu("2024", pictures);
};

class VeskMenuTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void anEntryWithASubMenuCanBeChosen_data()
    {
        QTest::addColumn<bool>("triggerEnabled");
        QTest::addColumn<QPoint>("releaseOffset");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("off") << false << QPoint() << false;
        QTest::newRow("on") << true << QPoint() << true;
        // 400 pixels below the entry no menu is hit, so nothing fires although the trigger is on.
        QTest::newRow("released outside the menus") << true << QPoint(0, 400) << false;
    }

    void anEntryWithASubMenuCanBeChosen()
    {
        QFETCH(bool, triggerEnabled);
        QFETCH(QPoint, releaseOffset);
        QFETCH(bool, chosen);
        FolderMenus menus;
        QVERIFY(QTest::qWaitForWindowExposed(menus.pictures));
        menus.pictures->setSubMenuTriggerEnabled(triggerEnabled);
        const QSignalSpy triggers(menus.year->menuAction(), &QAction::triggered);

        QTest::mouseRelease(menus.pictures, Qt::LeftButton, {}, menus.yearEntry() + releaseOffset);
        QCOMPARE(triggers.size(), chosen ? 1 : 0);
        // A choice closes the parent menu as well, not just the one that was clicked.
        QCOMPARE(menus.pictures->isVisible(), !chosen);
        QCOMPARE(menus.root.isVisible(), !chosen);
    }

    void theChosenActionMayDeleteItsMenu()
    {
        FolderMenus menus;
        QVERIFY(QTest::qWaitForWindowExposed(menus.pictures));
        menus.pictures->setSubMenuTriggerEnabled(true);
        // This also deletes `year` and the very action that is firing, as both belong to
        // `pictures`. The release handler must not touch them afterwards, yet still has to close
        // `root`.
        connect(menus.year->menuAction(), &QAction::triggered, this, [&] { delete menus.pictures; });

        QTest::mouseRelease(menus.pictures, Qt::LeftButton, {}, menus.yearEntry());
        QVERIFY(!menus.root.isVisible());
    }

    void aStyledMenuHasTheLibrarysFontAndReportsItsOverlayOnce()
    {
        QWidget parent;
        // The cast checks that the factory really made a VeskMenu; the parent on the stack deletes
        // it.
        auto* menu = qobject_cast<VeskMenu*>(VXWidgetsCreateStyledMenu("Sort", &parent));
        QVERIFY(menu);
        QCOMPARE(menu->title(), "Sort");
        QCOMPARE(menu->font().family(), VeskFont::mainFont().family());

        const QSignalSpy changes(menu, &VeskMenu::hudOverlayChanged);
        menu->setHudOverlay(true);
        // Repeating the value must not notify again.
        menu->setHudOverlay(true);
        QCOMPARE(changes.size(), 1);
    }
};

} // namespace

VX_TEST_SUITE(VeskMenuTest)
#include "VeskMenuTest.moc"
