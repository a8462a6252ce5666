/*
 * Checks a splash screen in two ways: by recording what it paints, and by sending it events while
 * another window has the keyboard. For the first, a small subclass lays the splash out at its
 * fixed size and hands texts and picture rectangles to a recorder, so positions and wording are
 * compared rather than pixels. For the second, keys go to a line edit, which shows whether the
 * splash took them or let them pass. The application icon, the shuffle clock and the platform and
 * build overrides are shared by the whole process, so tests set them before building a splash and
 * undo them afterwards.
 */
#include <support/Input.h>
#include <support/PaintRecorder.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXProduct.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/dialogs/splash/VXSplashScreen.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTime>

#include <algorithm>

namespace {

/// Gives a test the splash's painting.
struct Splash : VXSplashScreen
{
    using VXSplashScreen::setShuffleClock;
    using VXSplashScreen::VXSplashScreen;

    void paint(Test::PaintRecorder& ioRecorder)
    {
        // The size matches the recorder's, so recorded positions are the splash's own logical
        // coordinates. Nothing has to be shown, as the painting is called directly.
        resize(909, 545);
        QPainter painter(&ioRecorder);
        drawContents(&painter);
    }

    /// The painted lines, top to bottom, with a wrapped block joined up again.
    QStringList paintedLines()
    {
        Test::PaintRecorder recorder({909, 545});
        paint(recorder);
        // The sort is stable so that texts on the same height keep the order in which they were
        // painted.
        std::stable_sort(recorder.texts.begin(), recorder.texts.end(), [](const auto& inLeft, const auto& inRight) {
            return inLeft.position.y() < inRight.position.y();
        });
        QStringList lines;
        for (const auto& text : recorder.texts)
            lines << text.text;
        return lines;
    }

    // Joining with spaces lets a test find a phrase that was painted as several lines, which a
    // search through the single lines would miss.
    QString paintedText() { return paintedLines().join(u' '); }
};

class VXSplashScreenTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override { QGuiApplication::setWindowIcon(QPixmap::fromImage(Test::filled({64, 64}, Qt::green))); }
    // The icon belongs to the application and would outlive the test.
    void tearDown() override { QGuiApplication::setWindowIcon({}); }

private Q_SLOTS:
    // First, for it counts the splashes of the process.
    void shufflesTheCreditsFromTheThirdSplashOn()
    {
        // The order, by surname, that an unshuffled splash has to show.
        const QStringList stored{
            "Ines Abara",      "Tomasz Bielecki", "Marguerite Caron", "Daniel Dahlberg", "Priya Eswaran",
            "Lucas Ferreira",  "Hanna Grünwald",  "Samir Haddad",     "Katya Ivanova",   "Pieter Jansen",
            "Agata Kowalczyk", "Elin Lindqvist",  "Camille Moreau",   "Yui Nakamura",    "Chidi Okafor",
            "Boris Petrov",    "Luz Quintero",    "Mads Rasmussen",   "Haruto Sato",     "Aiko Tanaka",
            "Matías Ulloa",    "Zsófia Varga",
        };
        // The seed is the clock's milliseconds; the test chooses them, so that no time of day can fail it.
        static int sMilliseconds = 0;
        // The lambda reads a static, so it needs no capture and sees each new value the loop below
        // assigns.
        Splash::setShuffleClock([] { return QTime(10, 0, 0, sMilliseconds); });
        // A failing check returns from the test at once; the guard puts the clock back on that
        // path too.
        const auto restore = qScopeGuard([] { Splash::setShuffleClock(nullptr); });
        // Reads the order of the names back from the painted text: names that are not found are
        // dropped, the rest are sorted by where they occur. A missing credit therefore shortens
        // the list instead of going unnoticed.
        const auto creditsOf = [&](Splash& inSplash) {
            const QString text = inSplash.paintedText();
            QStringList order = stored;
            order.removeIf([&](const QString& inName) { return !text.contains(inName); });
            std::ranges::sort(order, {}, [&](const QString& inName) { return text.indexOf(inName); });
            return order;
        };

        Splash first(kVXProductHalvenor);
        Splash second(kVXProductHalvenor);
        QCOMPARE(creditsOf(first), stored);
        QCOMPARE(creditsOf(second), stored);
        QList<QStringList> shuffles;
        // The repeated 249 shows that equal seeds give equal orders; 0 and 999 are the ends of
        // what a clock's milliseconds can be.
        for (const int milliseconds : {249, 249, 0, 500, 999}) {
            sMilliseconds = milliseconds;
            Splash later(kVXProductHalvenor);
            shuffles << creditsOf(later);
            // With the full number of names present, a difference from the stored list can only be
            // one of order.
            QCOMPARE(shuffles.last().size(), stored.size());
            QVERIFY(shuffles.last() != stored);
        }
        QCOMPARE(shuffles.at(0), shuffles.at(1));
        // Starts at 2 because entries 0 and 1 share a seed. The later orders are compared with the
        // first one, not with each other.
        for (qsizetype other = 2; other < shuffles.size(); ++other)
            QVERIFY(shuffles.at(other) != shuffles.at(0));
    }

    void paintsTheProductAndItsBuild_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::newRow("minor release") << "9.3.1207"
                                       << ""
                                       << ""
                                       << "Halvenor"
                                       << "9.3 (9.3.1207)";
        // A minor number of zero is left out of the short version, so 9.0.88 reads as 9, while the
        // brackets keep the build whole.
        QTest::newRow("first release") << "9.0.88"
                                       << ""
                                       << ""
                                       << "Halvenor"
                                       << "9 (9.0.88)";
        // With only two parts the 3 does not count as a minor number: the short version is 9, not
        // 9.3.
        QTest::newRow("two parts") << "9.3"
                                   << ""
                                   << ""
                                   << "Halvenor"
                                   << "9 (9.3)";
        // The edition follows the name in the title, and the branch follows the brackets in the
        // version line.
        QTest::newRow("branch and edition") << "9.1.4"
                                            << "curves"
                                            << "Pro"
                                            << "Halvenor Pro"
                                            << "9.1 (9.1.4) curves";
    }

    void paintsTheProductAndItsBuild()
    {
        QFETCH(QString, build);
        QFETCH(QString, branch);
        QFETCH(QString, edition);
        QFETCH(QString, title);
        QFETCH(QString, version);
        // Declared before the splash, the override is in force when the splash is built and is
        // lifted only after it is gone.
        const VXProcessBuildOverride override(build, branch);
        Splash splash(kVXProductHalvenor, nullptr, edition);
        const QStringList lines = splash.paintedLines();
        // value() gives an empty string when a line is missing, so too few lines fail the
        // comparison instead of reading out of range.
        QCOMPARE(lines.value(0), title);
        QCOMPARE(lines.value(1), version);
        QVERIFY(lines.contains("Photo: Mira Ostrander"));
        // last() needs a list that is not empty, which the check before it has ensured.
        QVERIFY(lines.last().startsWith("©"));
        QVERIFY(splash.paintedText().contains("Custom Brushes provided by"));
    }

    void anUnknownProductHasNoNameAndNoPhoto()
    {
        const VXProcessBuildOverride override("9.3.1", "");
        const CFStringRef other = __CFStringMakeConstantString("vx.product.unknown");
        Splash splash(other, nullptr, "Trial");
        const QStringList lines = splash.paintedLines();
        // Without a product name the edition stands alone, with no space before it.
        QCOMPARE(lines.value(0), "Trial");
        // The short version is missing as well, though 9.3.1 would give one for a known product.
        // The space before the brackets stays.
        QCOMPARE(lines.value(1), " (9.3.1)");
        QVERIFY(!splash.paintedText().contains("Photo:"));

        splash.setEditionName({});
        splash.show();
        QVERIFY(!splash.pixmap().isNull());
        QCOMPARE(splash.size(), QSize(909, 545));
    }

    void eachProductHasItsArtwork()
    {
        for (const CFStringRef product : {kVXProductHalvenor, kVXProductTamberly, kVXProductLorvick, kVXProductTollen,
                                          kVXProductOmbrel, kVXProductQuorvel, kVXProductVantor, kVXProductYarrel}) {
            Splash splash(product);
            splash.show();
            // Compares logical size: at pixel ratio 2 the pixmap itself is 1818 by 1090 pixels.
            QCOMPARE(splash.pixmap().deviceIndependentSize(), QSizeF(909, 545));
            QVERIFY(splash.paintedText().contains("Photo: "));
        }
    }

    // Run at pixel ratios 1 and 2: both pictures keep their logical size at either.
    void theIconAndTheLogoKeepTheirPlaceAndSize()
    {
        Splash splash(kVXProductHalvenor);
        Test::PaintRecorder recorder({909, 545});
        splash.paint(recorder);
        QCOMPARE(recorder.pixmaps.size(), 2);
        QCOMPARE(recorder.pixmaps.first(), QRectF(16, 16, 48, 48));
        // The logo keeps 16 from the left and bottom edges: 545 - 16 - 14 puts its top at 515.
        QCOMPARE(recorder.pixmaps.last(), QRectF(16, 545 - 16 - 14, 27, 14));
    }

    void withoutAnApplicationIconOnlyTheLogoIsDrawn()
    {
        // Cleared before the splash is built, so it makes no difference when the splash reads the
        // icon.
        QGuiApplication::setWindowIcon({});
        Splash splash(kVXProductHalvenor);
        splash.show();
        Test::PaintRecorder recorder({909, 545});
        splash.paint(recorder);
        QCOMPARE(recorder.pixmaps, QList<QRectF>{QRectF(16, 545 - 16 - 14, 27, 14)});
    }

    void theUserDismissesItOnlyWhileItIsUp()
    {
        QLineEdit edit;
        QVERIFY(Test::showAndActivate(edit));
        // On the heap, because the splash deletes itself once hidden. The guarded pointer turns
        // null then, and the plain one must not be used after the last key.
        auto* splash = new Splash(kVXProductTollen);
        QPointer guard = splash;
        splash->destroyWhenHidden();
        QSignalSpy destroyed(splash, &VXSplashScreen::destroy);

        // Hidden, as after finish(), it leaves every key to its window.
        QTest::keyClick(&edit, Qt::Key_Escape);
        QTest::keyClick(&edit, Qt::Key_A);
        // Escape types nothing into a line edit, so the text proves only that the A arrived; the
        // spy covers Escape.
        QCOMPARE(edit.text(), "a");
        QVERIFY(destroyed.isEmpty());

        splash->show();
        QTest::keyClick(&edit, Qt::Key_Escape);
        // Retries while events are processed, since the deletion need not happen within the key
        // press.
        QTRY_VERIFY(!guard);
    }

    void quitsOnlyByThePlatformsQuitShortcut_data()
    {
        QTest::addColumn<VXQtSysInfo::Platform>("platform");
        QTest::addColumn<bool>("asShortcut");
        QTest::addColumn<bool>("quits");
        using enum VXQtSysInfo::Platform;
        // Under the Windows conventions a key press quits when the platform binds it to quitting. Windows binds none,
        // nor does the offscreen platform of these tests, and there the exit key of the other conventions must reach
        // the window.
        const bool exitKeyIsBound = QKeySequence::keyBindings(QKeySequence::Quit).contains(VXKeySequence::kExit);
        QTest::newRow("windows, exit key pressed") << Windows << false << exitKeyIsBound;
        QTest::newRow("windows, exit shortcut") << Windows << true << false;
        QTest::newRow("mac, exit shortcut") << Mac << true << true;
        QTest::newRow("mac, exit key pressed") << Mac << false << false;
    }

    void quitsOnlyByThePlatformsQuitShortcut()
    {
        QFETCH(VXQtSysInfo::Platform, platform);
        QFETCH(bool, asShortcut);
        QFETCH(bool, quits);
        const VXQtSysInfo::PlatformOverride override(platform);
        QLineEdit edit;
        QVERIFY(Test::showAndActivate(edit));
        Splash splash(kVXProductTollen);
        splash.show();

        /// Takes the quit event before it could end the test's own loop.
        struct QuitCatcher : QObject
        {
            int caught = 0;
            bool eventFilter(QObject* inWatched, QEvent* inEvent) override
            {
                // A filter on the application sees the events of its other objects too, hence the
                // test for the receiver.
                if (inWatched != qApp || inEvent->type() != QEvent::Quit)
                    return false;
                ++caught;
                return true;
            }
        } catcher;
        /// Notes whether the splash left the key to the window.
        struct KeyWatcher : QObject
        {
            bool reached = false;
            bool eventFilter(QObject*, QEvent* inEvent) override
            {
                reached = reached || inEvent->type() == QEvent::KeyPress || inEvent->type() == QEvent::Shortcut;
                return false;
            }
        } watcher;
        qApp->installEventFilter(&catcher);
        const auto removeCatcher = qScopeGuard([&] { qApp->removeEventFilter(&catcher); });
        // Application filters run before an object's own, so a key swallowed there never gets as
        // far as this watcher.
        edit.installEventFilter(&watcher);

        const QKeyCombination exit = VXKeySequence::kExit[0];
        if (asShortcut) {
            // Sent by hand, the event needs no shortcut to be registered.
            QShortcutEvent shortcut(VXKeySequence::kExit, 0);
            QCoreApplication::sendEvent(&edit, &shortcut);
        } else {
            QTest::keyClick(&edit, exit.key(), exit.keyboardModifiers());
        }
        // Delivers a quit event that was posted rather than sent, so that it is counted before the
        // checks.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(catcher.caught, quits ? 1 : 0);
        // The key does exactly one of two things: on the Mac row that quits, one quit event is
        // caught and the edit sees nothing; in a row that does not quit, the edit gets it.
        QCOMPARE(watcher.reached, !quits);
        QVERIFY(splash.isVisible());
    }

    void aHostThatForbidsItKeepsTheSplash()
    {
        QLineEdit edit;
        QVERIFY(Test::showAndActivate(edit));
        Splash splash(kVXProductTollen);
        splash.setUserCloseable(false);
        QVERIFY(!splash.userCloseable());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QSignalSpy destroyed(&splash, &VXSplashScreen::destroy);
        QTest::mouseClick(&splash, Qt::LeftButton);
        QTest::keyClick(&edit, Qt::Key_Escape);
        QTest::keyClick(&edit, Qt::Key_A);
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
        // Flushes what the splash may have posted to itself, so that a delayed hide would show up
        // in the next check.
        QCoreApplication::sendPostedEvents(&splash);
        QVERIFY(splash.isVisible());
        QVERIFY(destroyed.isEmpty());
        QCOMPARE(edit.text(), "a");

        splash.setUserCloseable(true);
        // The same event that had no effect before now hides the splash at once, and a count of
        // one shows that the signal came only from this.
        QCoreApplication::sendEvent(qApp, &inactive);
        QVERIFY(!splash.isVisible());
        QCOMPARE(destroyed.count(), 1);
    }

    void aBlockingWindowHidesItAnyway()
    {
        Splash splash(kVXProductTollen);
        splash.setUserCloseable(false);
        splash.show();
        // Qt sends this event to a window that a modal one blocks; sending it directly spares the
        // test a dialog.
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(&splash, &blocked);
        QVERIFY(!splash.isVisible());
    }
};

} // namespace

VX_TEST_SUITE(VXSplashScreenTest)
#include "VXSplashScreenTest.moc"
