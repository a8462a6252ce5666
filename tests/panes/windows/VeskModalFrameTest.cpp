/*
 * Checks a modal frame and the background behind it against a real main window. The tests never
 * hand that window over: backgrounds are made without a parent and frames with just a flag, yet
 * both must find it and take their places from its geometry. setUp therefore puts the window on
 * screen with fixed numbers, and tests that need it gone reset it themselves.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/panes/windows/VeskModalFrame.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>

namespace {

// Makes positionOnScreen callable from a test and inherits the constructors, so that Frame(false)
// builds the same object as VeskModalFrame(false).
struct Frame : VeskModalFrame
{
    using VeskModalFrame::positionOnScreen;
    using VeskModalFrame::VeskModalFrame;
};

class VeskModalFrameTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(70, 50, 600, 400);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override { mWindow.reset(); }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void backgroundCoversAndFollowsTheMainWindow()
    {
        VeskModalBackground modal(nullptr, Qt::Widget, true);
        VeskModalBackground plain(nullptr, Qt::Widget, false);
        const QSignalSpy resized(&plain, &VeskModalBackground::windowResized);
        const QRect start = mWindow->geometry();
        QCOMPARE(modal.geometry(), start);
        if (VXQtSysInfo::windowOpacitySupported())
            QCOMPARE(modal.grab().toImage().pixelColor(5, 5), QColor(0, 0, 0, 128));

        // Moving and resizing are checked apart. The comparisons retry, because the backgrounds
        // may catch up only once the event loop has run.
        mWindow->move(20, 30);
        QTRY_COMPARE(modal.geometry(), mWindow->geometry());
        QTRY_COMPARE(plain.geometry(), mWindow->geometry());
        // Guards the comparisons above: had the window not moved, they would hold without the
        // background following anything.
        QVERIFY(plain.geometry() != start);
        mWindow->resize(500, 300);
        QTRY_COMPARE(plain.geometry(), mWindow->geometry());
        QVERIFY(!resized.isEmpty());
        // The window goes first while both backgrounds still live on the stack, so they must
        // outlive it and be destroyed without it.
        mWindow.reset();
    }

    void withoutTranslucencyTheBackgroundShowsTheWindowDimmed()
    {
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        QPalette palette = mWindow->palette();
        palette.setColor(QPalette::Window, QColor(200, 0, 0));
        mWindow->setPalette(palette);

        for (const bool modal : {true, false}) {
            VeskModalBackground background(nullptr, Qt::Widget, modal);
            const QColor shown = background.grab().toImage().pixelColor(5, 5);
            QCOMPARE(shown.alpha(), 255);
            // Half black over a red of 200 gives 100; the tolerance of 2 allows for rounding. The
            // alpha of 255 shows that the mix was painted, not left to the platform.
            QVERIFY2(qAbs(shown.red() - 100) <= 2 && shown.green() == 0, qPrintable(shown.name()));
        }
    }

    void onlyAModalBackgroundRefusesToClose()
    {
        const QPointer modal = new VeskModalBackground(mWindow.get(), Qt::Widget, true);
        modal->show();
        QVERIFY(!modal->close());
        modal->setSafeToClose(true);
        QVERIFY(modal->close());
        // Closing also deletes the background: the QPointer turns null, and the wait gives a
        // deferred deletion time to run.
        QTRY_VERIFY(!modal);

        VeskModalBackground plain(mWindow.get(), Qt::Widget, false);
        plain.show();
        QVERIFY(plain.close());
    }

    void frameCentresInTheWindowAndCloses_data()
    {
        QTest::addColumn<bool>("withBackground");
        QTest::newRow("with background") << true;
        QTest::newRow("alone") << false;
    }

    void frameCentresInTheWindowAndCloses()
    {
        QFETCH(bool, withBackground);
        const QPointer frame = new VeskModalFrame(withBackground);
        frame->resizeFrameTo(300, 220);
        frame->showAndFadeIn(true);
        // Centred in the window's own coordinates: (600 - 300) / 2 = 150 and (400 - 220) / 2 = 90.
        // The window's place on screen, 70 and 50, does not enter.
        QCOMPARE(frame->geometry(), QRect(150, 90, 300, 220));

        frame->closeModal();
        // The frame may be gone already or merely hidden. In the end it is deleted only when it
        // came with a background; alone, it stays alive.
        QVERIFY(!frame || !frame->isVisible());
        QTRY_COMPARE(frame.isNull(), withBackground);
    }

    void reportsEachRequestToCloseAndStaysOpen()
    {
        auto* frame = new VeskModalFrame(true);
        frame->showAndFadeIn(true);
        QWidget* background = frame->parentWidget();
        const QSignalSpy escape(frame, &VeskModalFrame::closeFromEscape);
        const QSignalSpy button(frame, &VeskModalFrame::closeFromCloseButton);
        const QSignalSpy beside(frame, &VeskModalFrame::closeFromBackgroundClick);

        // One pixel past the frame diagonally: at (150, 90) with 300 by 220 this is (450, 310),
        // while the last pixel inside is (449, 309). A click here does not yet count as beside the
        // frame, one pixel further right does.
        const QPoint corner = frame->pos() + QPoint(frame->width(), frame->height());
        QTest::mouseClick(frame->body(), Qt::LeftButton);
        QTest::mouseClick(background, Qt::LeftButton, {}, corner);
        // The same point as the click that counts below, so the button alone makes the difference.
        QTest::mouseClick(background, Qt::RightButton, {}, corner + QPoint(1, 0));
        QCOMPARE(beside.count(), 0);
        QTest::mouseClick(background, Qt::LeftButton, {}, corner + QPoint(1, 0));
        QTest::mouseClick(frame->findChild<QAbstractButton*>("closeButton"), Qt::LeftButton);
        // The key goes to the native window, not to a chosen widget, so that window has to be
        // active first.
        QVERIFY(QTest::qWaitForWindowActive(background));
        QTest::keyClick(background->windowHandle(), Qt::Key_Escape);

        QCOMPARE(beside.count(), 1);
        QCOMPARE(button.count(), 1);
        QCOMPARE(escape.count(), 1);
        QVERIFY(frame->isVisible());
    }

    void deletedFrameDoesNotLeaveTheApplicationBlocked()
    {
        auto* frame = new VeskModalFrame(true);
        frame->showAndFadeIn(true);
        QVERIFY(QApplication::activeModalWidget());
        delete frame;
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void asksToCloseWithoutAMainWindow()
    {
        mWindow.reset();
        Frame frame(false);
        const QSignalSpy request(&frame, &VeskModalFrame::closeFromCloseButton);
        // Called directly, without showing the frame: with no window to centre in, it asks to be
        // closed, exactly once.
        frame.positionOnScreen();
        QCOMPARE(request.count(), 1);
    }
};

} // namespace

VX_TEST_SUITE(VeskModalFrameTest)
#include "VeskModalFrameTest.moc"
