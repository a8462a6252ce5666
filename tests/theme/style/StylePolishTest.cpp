/*
 * Opens menus and combo box lists in each way a program can, closes them, and checks that Qt's
 * record of open pop-ups agrees with what is on screen. PopupTraits reads what polishing gave a
 * window from both the widget and its native window, so a test can compare the whole state with
 * kThemed in one step. After closing, activePopupWidget() is checked before anotherWindowShows(),
 * because a stale entry there could hang the next show. Tests that switch the application style
 * restore the theme through a scope guard, which also runs when a check fails and leaves the
 * function early.
 */
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <QWindow>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Ends the run when a step does not come back in time. A window whose pop-up bookkeeping Qt has lost can spin in
/// its show for ever; a failure then beats a run that never ends.
class Watchdog
{
public:
    // The thread starts waiting at once, so the guarded step has to come after the construction.
    // The step name is kept as a bare pointer and must outlive the object; a string literal does.
    explicit Watchdog(const char* inStep)
        : mThread([this, inStep] {
            std::unique_lock lock(mMutex);
            // wait_for returns the value of the predicate, which is false here just when the time
            // runs out. The predicate also covers a spurious wake-up and a destructor that set the
            // flag before the thread began to wait.
            if (!mDone.wait_for(lock, 30s, [this] { return mFinished; })) {
                std::fprintf(stderr, "FAIL! %s did not return within 30 s\n", inStep);
                std::fflush(stderr);
                // The main thread may be stuck inside show(), so the process is ended from here
                // without running destructors or exit handlers. _Exit need not flush streams,
                // hence the explicit flush before it.
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }

    ~Watchdog()
    {
        {
            // The flag is written under the mutex so that the change cannot slip in between the
            // thread's test of it and its going to sleep, which would lose the notification. The
            // lock is released before notifying, and the join must follow, since destroying a
            // joinable std::thread terminates the program.
            const std::scoped_lock lock(mMutex);
            mFinished = true;
        }
        mDone.notify_one();
        mThread.join();
    }

private:
    std::mutex mMutex;
    std::condition_variable mDone;
    bool mFinished = false;
    // Declared last because members are built in order of declaration: the running thread uses the
    // mutex, the condition and the flag, which must exist before it starts.
    std::thread mThread;
};

// Gives the menu a shortcut, a plain entry, a separator and a sub-menu, so that rows of different
// kinds are laid out. The sub-menu belongs to the menu and needs no clean-up.
void fill(QMenu& ioMenu)
{
    ioMenu.addAction(QStringLiteral("Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    ioMenu.addAction(QStringLiteral("Export Now"));
    ioMenu.addSeparator();
    ioMenu.addMenu(QStringLiteral("Rotate"))->addAction(QStringLiteral("Clockwise"));
}

enum class Opening { Show, Popup };
enum class Closing { Hide, Close, Escape };

// The two ways differ in when the menu is polished: show() creates the native window first,
// popup() polishes before the window is there. Tests therefore run with both.
void open(QMenu& ioMenu, Opening inHow)
{
    if (inHow == Opening::Show) {
        ioMenu.move(200, 200);
        ioMenu.show();
    } else {
        ioMenu.popup(QPoint(200, 200));
    }
}

void close(QMenu& ioMenu, Closing inHow)
{
    switch (inHow) {
    case Closing::Hide:
        ioMenu.hide();
        break;
    case Closing::Close:
        ioMenu.close();
        break;
    case Closing::Escape:
        // The key goes through the menu's own event handling, as it would from a user, rather than
        // through a direct call.
        QTest::keyClick(&ioMenu, Qt::Key_Escape);
        break;
    }
}

/// Whether another window can be shown, which Qt cannot do while it takes a pop-up for open that is not.
bool anotherWindowShows()
{
    QWidget other;
    other.resize(120, 80);
    // Declared after the widget and thus destroyed before it, so the watch covers the show and the
    // wait for exposure but not the taking down of the window.
    const Watchdog watchdog("Showing a window");
    other.show();
    return QTest::qWaitForWindowExposed(&other);
}

/// The flags and attributes that make a window the style's pop-up, as its widget and its native window have them.
struct PopupTraits
{
    bool frameless = false;
    bool dropShadowOff = false;
    bool translucent = false;
    // Starts as true so that a widget without a native window counts as agreeing. That lets a menu
    // that was merely polished compare equal to kThemed.
    bool nativeAgrees = true;

    static PopupTraits of(const QWidget& inWindow)
    {
        PopupTraits traits{inWindow.windowFlags().testFlag(Qt::FramelessWindowHint),
                           inWindow.windowFlags().testFlag(Qt::NoDropShadowWindowHint),
                           inWindow.testAttribute(Qt::WA_TranslucentBackground)};
        if (const QWindow* native = inWindow.windowHandle())
            traits.nativeAgrees = native->flags() == inWindow.windowFlags();
        return traits;
    }

    bool operator==(const PopupTraits&) const = default;
};

constexpr PopupTraits kThemed{true, true, true, true};

// QCOMPARE finds this overload by the type of its argument and prints the text when two values
// differ. It also frees the returned array, so the text must be allocated by QTest::toString.
char* toString(const PopupTraits& inTraits)
{
    return QTest::toString(QStringLiteral("frameless %1, no drop shadow %2, translucent %3, native alike %4")
                               .arg(inTraits.frameless)
                               .arg(inTraits.dropShadowOff)
                               .arg(inTraits.translucent)
                               .arg(inTraits.nativeAgrees));
}

class StylePolishTest : public Test::ThemedSuite
{
    Q_OBJECT

private:
    // Shared by several data functions. It stays out of the slots because Qt Test would run a
    // private slot as a test of its own.
    static void openings()
    {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("show") << Opening::Show;
        QTest::newRow("popup") << Opening::Popup;
    }

private Q_SLOTS:
    void aMenuClosesHoweverItOpened_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<Closing>("closing");
        const std::pair<const char*, Opening> openings[] = {{"show", Opening::Show}, {"popup", Opening::Popup}};
        const std::pair<const char*, Closing> closings[] = {
            {"hide", Closing::Hide}, {"close", Closing::Close}, {"Escape", Closing::Escape}};
        // Two openings and three closings give six rows, with names such as "popup, Escape".
        for (const auto& [openName, opening] : openings) {
            for (const auto& [closeName, closing] : closings)
                QTest::addRow("%s, %s", openName, closeName) << opening << closing;
        }
    }

    void aMenuClosesHoweverItOpened()
    {
        QFETCH(Opening, opening);
        QFETCH(Closing, closing);
        QMenu menu;
        fill(menu);
        open(menu, opening);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        QCOMPARE(PopupTraits::of(menu), kThemed);

        close(menu, closing);
        QVERIFY(!menu.isVisible());
        // The widget and its native window are checked separately, since one can be hidden while
        // the other is still up.
        QVERIFY(!menu.windowHandle()->isVisible());
        // Checked before anything is shown: a pop-up that Qt still counts as open would hang the next show.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(anotherWindowShows());

        // And it opens again as the same pop-up.
        open(menu, opening);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        menu.hide();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void anotherWindowShowsWhileAMenuIsOpen_data() { openings(); }

    void anotherWindowShowsWhileAMenuIsOpen()
    {
        QFETCH(Opening, opening);
        QMenu menu;
        fill(menu);
        open(menu, opening);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        QVERIFY(anotherWindowShows());
        menu.hide();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void aMenuTakesItsParentsDirectionAtOnce_data() { openings(); }

    void aMenuTakesItsParentsDirectionAtOnce()
    {
        QFETCH(Opening, opening);
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        QMenu menu(&window);
        fill(menu);
        open(menu, opening);
        // The direction is read on the first opening, so a menu that took it over only by the
        // second would fail.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.layoutDirection(), Qt::RightToLeft);
        menu.hide();
    }

    void aMenuShowsItsShadowOnlyInATranslucentWindow_data() { openings(); }

    /// A native window is made translucent or opaque once. A menu shown with show() is polished after Qt has made it,
    /// so it is cut to its panel, as where no window can be translucent, rather than showing its shadow on black.
    void aMenuShowsItsShadowOnlyInATranslucentWindow()
    {
        QFETCH(Opening, opening);
        const VXQtSysInfo::WindowOpacityOverride translucency(true);
        const VXQtSysInfo::WindowMaskOverride masks(true);
        QMenu menu;
        fill(menu);
        open(menu, opening);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The requested format shows whether the window was made with an alpha channel. With
        // popup() it has one, the shadow margins are kept and the mask is empty. With show() it
        // has none, the margins are null and the mask spans the menu's rectangle.
        const bool translucent = menu.windowHandle()->requestedFormat().hasAlpha();
        QCOMPARE(translucent, opening == Opening::Popup);
        QCOMPARE(VeskPopupShadow::margins(&menu).isNull(), !translucent);
        QTRY_COMPARE(menu.mask().isEmpty(), translucent);
        if (!translucent)
            QCOMPARE(menu.mask().boundingRect(), menu.rect());
        menu.hide();
    }

    void switchingStylesTakesBackAndGivesAgainWhatPolishGave_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("before its window exists") << false;
        QTest::newRow("open") << true;
    }

    void switchingStylesTakesBackAndGivesAgainWhatPolishGave()
    {
        QFETCH(bool, shown);
        // Declared before the menu, so the theme comes back after the menu is gone.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        QMenu menu;
        fill(menu);
        if (shown) {
            open(menu, Opening::Show);
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
        } else {
            // Polishes without creating a native window, which the next check confirms. This is
            // the case in which unpolishing has just the widget's own flags to take back.
            menu.ensurePolished();
            QCOMPARE(menu.windowHandle(), nullptr);
        }
        QCOMPARE(PopupTraits::of(menu), kThemed);

        QApplication::setStyle(QStringLiteral("Fusion"));
        QCOMPARE(PopupTraits::of(menu), PopupTraits());
        // Qt hides a widget when its window flags are set anew, so an open menu could vanish
        // during the switch. It must stay visible and stay Qt's active pop-up.
        QCOMPARE(menu.isVisible(), shown);
        QCOMPARE(QApplication::activePopupWidget(), shown ? &menu : nullptr);

        QApplication::setStyle(new VeskStyle);
        QCOMPARE(PopupTraits::of(menu), kThemed);
        QCOMPARE(menu.isVisible(), shown);
        if (!shown) {
            open(menu, Opening::Show);
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(PopupTraits::of(menu), kThemed);
        }
        close(menu, Closing::Escape);
        QVERIFY(!menu.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(anotherWindowShows());
    }

    /// The list of a combo box is the other window to which polish gives the pop-up's translucency.
    void aComboBoxListClosesAndLetsOtherWindowsShow()
    {
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        const VXQtSysInfo::WindowOpacityOverride translucency(true);
        QComboBox combo;
        combo.addItems({QStringLiteral("Colour"), QStringLiteral("Sepia")});
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QWidget& list = *combo.view()->window();
        // The first pass uses the list as first polished. Fusion then takes the polish back and a
        // new style gives it again, and the second pass repeats every check on the same list
        // window.
        for (const bool repolished : {false, true}) {
            combo.showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QCOMPARE(QApplication::activePopupWidget(), &list);
            QVERIFY(list.testAttribute(Qt::WA_TranslucentBackground));
            QVERIFY(!VeskPopupShadow::margins(&list).isNull());
            QVERIFY(anotherWindowShows());
            QTest::keyClick(combo.view(), Qt::Key_Escape);
            QVERIFY(!list.isVisible());
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
            QVERIFY(anotherWindowShows());
            if (!repolished) {
                QApplication::setStyle(QStringLiteral("Fusion"));
                QVERIFY(VeskPopupShadow::margins(&list).isNull());
                QApplication::setStyle(new VeskStyle);
            }
        }
    }
};

} // namespace

VX_TEST_SUITE(StylePolishTest)
#include "StylePolishTest.moc"
