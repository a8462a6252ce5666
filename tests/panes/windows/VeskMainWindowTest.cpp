/*
 * Checks how a main window warns menus before one of their shortcuts fires, so that they can
 * update their actions in time, and how it handles its window states. A registered menu
 * contributes the keys of its actions and submenus; a key offered as a ShortcutOverride event, or
 * triggered directly, is announced first, then the responsible menu gets aboutToShow, and only
 * then does the action run. Window logs these steps in order, and taking the log empties it. The
 * later tests deal with stacking, full screen, maximising and the menu bar's marks.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/panes/windows/VeskMainWindow.h>
#include <vxwidgets/panes/windows/VeskMenuBar.h>

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QShortcut>
#include <QWindow>

namespace {

/// Writes down, in order, what the window, its menus and their actions do.
struct Window : VeskMainWindow
{
    Window()
    {
        setMenuBar(new VeskMenuBar);
        // Connected in the constructor, so the key sequence is written before any menu or action
        // that follows from it.
        connect(this, &VeskMainWindow::aboutToTriggerShortcut, this,
                [this](const QKeySequence& inSequence) { log << inSequence.toString(); });
    }

    QMenu* addMenu(const QString& inTitle, QMenu* inParent = nullptr)
    {
        QMenu* menu = inParent ? inParent->addMenu(inTitle) : menuBar()->addMenu(inTitle);
        connect(menu, &QMenu::aboutToShow, this, [this, inTitle] { log << inTitle; });
        return menu;
    }

    QAction* addCommand(QMenu* inMenu, const QString& inText, const QString& inKeys)
    {
        return inMenu->addAction(inText, QKeySequence(inKeys), this, [this, inText] { log << inText; });
    }

    // Sends only the override event with which Qt announces a key. No action fires, so the log
    // shows just who was told.
    QString offer(int inKey, Qt::KeyboardModifiers inModifiers = {}, bool inAutoRepeat = false)
    {
        QKeyEvent event(QEvent::ShortcutOverride, inKey, inModifiers, {}, inAutoRepeat);
        QCoreApplication::sendEvent(this, &event);
        return takeLog();
    }

    // Goes past the event system and asks the window itself to run whatever is bound to the keys.
    QString trigger(const QString& inKeys)
    {
        triggerActionOrShortcut(QKeySequence(inKeys));
        return takeLog();
    }

    QString takeLog() { return std::exchange(log, {}).join(", "); }

    QStringList log;
};

class VeskMainWindowTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void menuCanEnableAnActionJustBeforeItsKeyFires()
    {
        Window window;
        QMenu* edit = window.addMenu("Edit");
        QAction* undo = window.addCommand(edit, "undo", "Ctrl+Z");
        undo->setEnabled(false);
        // undo is enabled only when Edit is about to show. Without the warning before the key is
        // matched, Qt would find a disabled action and Ctrl+Z would do nothing.
        connect(edit, &QMenu::aboutToShow, undo, [undo] { undo->setEnabled(true); });
        window.registerAboutToTriggerShortcut(edit);
        QVERIFY(Test::showAndActivate(window));

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.takeLog(), "Ctrl+Z, Edit, undo");
    }

    void tellsOnlyTheMenuInChargeOfTheKey()
    {
        Window window;
        QMenu* file = window.addMenu("File");
        QMenu* share = window.addMenu("Share", file);
        window.addCommand(file, "rate", "Ctrl+5");
        window.addCommand(share, "mail", "M");
        window.addCommand(window.addMenu("Web", share), "upload", "U");
        window.registerAboutToTriggerShortcut(file);
        // A lone shortcut can be registered as well; it is announced but has no menu to tell.
        window.registerAboutToTriggerShortcut(
            new QShortcut(QKeySequence("P"), &window, [&] { window.log << "preview"; }));

        // The keypad modifier is dropped before the lookup, so 5 on the number pad finds Ctrl+5.
        QCOMPARE(window.offer(Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier), "Ctrl+5, File");
        QCOMPARE(window.offer(Qt::Key_M), "M, File");
        // A command in a submenu tells the menu that contains that submenu: mail in Share tells
        // File, and upload in Web tells Share but not File.
        QCOMPARE(window.offer(Qt::Key_U), "U, Share");
        QCOMPARE(window.offer(Qt::Key_P), "P");
        // Auto-repeat is ignored, so holding a key down does not tell the menu again and again.
        QCOMPARE(window.offer(Qt::Key_M, {}, true), "");
        QCOMPARE(window.offer(Qt::Key_5), "");

        QCOMPARE(window.trigger("U"), "U, Share, upload");
        // Triggered directly, the lone shortcut runs without the announcement that an action gets.
        QCOMPARE(window.trigger("P"), "preview");
        QCOMPARE(window.trigger("Q"), "");
    }

    void metaKeyTellsEachOfItsMenusOnceOnTheMac()
    {
        Window window;
        QMenu* view = window.addMenu("View");
        QMenu* edit = window.addMenu("Edit");
        window.addCommand(view, "a", "Meta+A");
        window.addCommand(view, "b", "Meta+B");
        window.addCommand(edit, "c", "Ctrl+C");
        window.registerAboutToTriggerShortcut(view);
        window.registerAboutToTriggerShortcut(edit);
        QCOMPARE(window.offer(Qt::Key_Meta), "");

        const VXQtSysInfo::PlatformOverride mac(VXQtSysInfo::Platform::Mac);
        // On the Mac pressing Meta alone is enough. View has two Meta commands but is told once,
        // under the first of them, and Edit is left out because its key uses Ctrl.
        QCOMPARE(window.offer(Qt::Key_Meta), "Meta+A, View");
        QCOMPARE(window.offer(Qt::Key_Control), "");
    }

    void sharedKeyKeepsItsFirstOwnerAndIsLogged()
    {
        QLoggingCategory::setFilterRules("vx.core.info=true");
        // The filter rules are global to the process, so they are reset even if a check returns
        // early.
        const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
        Window window;
        QMenu* file = window.addMenu("File");
        QMenu* edit = window.addMenu("Edit");
        window.addCommand(file, "export", "E");
        window.addCommand(file, "open", "O");
        window.addCommand(edit, "erase", "E");
        window.registerAboutToTriggerShortcut(file);
        // An ignored message that never arrives fails the test, so this also proves that the clash
        // is logged. It has to be set up before the call that logs.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(R"(ActionOrShortcutMap contains \(E, erase\))"));
        window.registerAboutToTriggerShortcut(edit);
        // The action and the menu are kept apart: export, registered first, still runs, but Edit,
        // registered last, is the menu that is told.
        QCOMPARE(window.trigger("E"), "E, Edit, export");

        window.unregisterAboutToTriggerShortcut(edit);
        // Unregistering Edit removes the shared key altogether, so export is no longer reached
        // through E either.
        QCOMPARE(window.trigger("E"), "");

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(R"(ToMenuMap contains \(O, File\))"));
        window.verifyUnregisteredAboutToTriggerShortcuts();
        // The check reported O as left over and dropped its menu; the action still runs, but
        // nothing is announced.
        QCOMPARE(window.trigger("O"), "open");
    }

    void followsReassignedKeysAndSurvivesDeletedOwners()
    {
        Window window;
        QMenu* file = window.addMenu("File");
        QMenu* doomed = window.addMenu("Doomed");
        QAction* open = window.addCommand(file, "open", "O");
        window.addCommand(doomed, "gone", "G");
        window.registerAboutToTriggerShortcut(file);
        window.registerAboutToTriggerShortcut(doomed);

        // The window must not hold on to a deleted menu or its action, so G now finds nothing.
        delete doomed;
        QCOMPARE(window.trigger("G"), "");
        open->setShortcut(QKeySequence("N"));
        // Changing the action's shortcut does not update the window by itself; this call moves the
        // entry from O to N.
        window.keySequenceChanged(QKeySequence("O"), QKeySequence("N"));
        QCOMPARE(window.offer(Qt::Key_O), "");
        QCOMPARE(window.trigger("N"), "N, File, open");

        // Clearing the menu deletes open just after it was looked up and just before it would run.
        // The log stops at File, so the window notices that the action is gone.
        connect(file, &QMenu::aboutToShow, file, &QMenu::clear);
        QCOMPARE(window.trigger("N"), "N, File");
    }

    void bringingToFrontLeavesTheWindowInItsOwnBand_data()
    {
        QTest::addColumn<bool>("staysOnTop");
        QTest::newRow("normal") << false;
        QTest::newRow("stays on top") << true;
    }

    void bringingToFrontLeavesTheWindowInItsOwnBand()
    {
        QFETCH(bool, staysOnTop);
        VeskMainWindow window;
        window.setWindowFlag(Qt::WindowStaysOnTopHint, staysOnTop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.bringToFront();
        QVERIFY(window.isVisible());
        // Read from the native window, where a hint set for a moment to raise it and never taken
        // back would show.
        QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), staysOnTop);
    }

    void leavesFullScreenForTheStateItCameFrom_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }

    void leavesFullScreenForTheStateItCameFrom()
    {
        QFETCH(Qt::WindowState, state);
        VeskMainWindow window;
        window.setWindowState(state);
        window.show();

        window.toggleFullScreen();
        // Bringing the window to the front must not end full screen.
        window.bringToFront();
        QVERIFY(window.isFullScreen());
        window.toggleFullScreen();
        // Whether the window is active depends on the platform, so that bit is masked out before
        // comparing.
        QCOMPARE(window.windowState() & ~Qt::WindowActive, state);

        window.showMinimized();
        // A minimised window returns to the state it had before, so a maximised one does not
        // shrink to normal size.
        window.bringToFront();
        QCOMPARE(window.windowState() & ~Qt::WindowActive, state);
        QVERIFY(!window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void isMaximizingFromTheTitleBarClickToTheChangeOfState()
    {
        VeskMainWindow window;
        // The title bar belongs to the window system, so its double click is sent by hand.
        QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, {}, {}, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &click);
        QVERIFY(window.isMaximizingWindow());
        window.showMaximized();
        QVERIFY(!window.isMaximizingWindow());
        // On a window already maximised the same double click means restoring, so it must not
        // count as maximising.
        QCoreApplication::sendEvent(&window, &click);
        QVERIFY(!window.isMaximizingWindow());
    }

    void menuBarMarksAMenuWhileItIsOpen()
    {
        Window window;
        QMenu* file = window.addMenu("File");
        window.addCommand(file, "open", "O");
        // The title grows after the menu was added, so the width must be measured when the menu
        // opens and not remembered from before.
        file->setTitle("A much longer title");
        QVERIFY(Test::showAndActivate(window));

        file->popup({});
        QVERIFY(file->property("menuBarPopup").toBool());
        QCOMPARE(file->property("menuBarPopupAnchorWidth").toInt(),
                 window.menuBar()->actionGeometry(file->menuAction()).width());
        file->hide();
        // The marks are reset to false and 0 rather than removed: a missing property would be an
        // invalid QVariant and not compare equal.
        QCOMPARE(file->property("menuBarPopup"), QVariant(false));
        QCOMPARE(file->property("menuBarPopupAnchorWidth"), QVariant(0));
    }
};

} // namespace

VX_TEST_SUITE(VeskMainWindowTest)
#include "VeskMainWindowTest.moc"
