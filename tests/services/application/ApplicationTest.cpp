/*
 * Checks how the application object gathers file-open requests until they can be delivered, which
 * window gets the space key, and how a notification popup places and removes itself. The file-open
 * tests send real QFileOpenEvents, then call the timer's handler directly instead of waiting for
 * it, and read the planned wait from the timer. All tests share the one application instance, so
 * the receiver flag, the modal flag and queued files outlive a test; the file-open tests therefore
 * run the queue down before they end.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/services/application/VXNotifyPopupWidget.h>
#include <vxwidgets/services/application/VeskApplication.h>

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

namespace {

VeskApplication& application()
{
    return *qobject_cast<VeskApplication*>(QCoreApplication::instance());
}

// sendEvent() handles the event before it returns, so the request has been taken in by the next
// line of the test.
void request(const QString& inFile)
{
    QFileOpenEvent event(inFile);
    QCoreApplication::sendEvent(&application(), &event);
}

/// How long until the next attempt at delivery, or -1 if none is planned.
int plannedWait()
{
    // Found by object name: if the timer were renamed, this would be null and the next line would
    // dereference it.
    const auto* timer = application().findChild<QTimer*>("mFileOpenTimer");
    return timer->isActive() ? timer->interval() : -1;
}

// Accepting the key event claims the space key for this window; ignoring it leaves the key to the
// focused button.
struct PanningWindow : QWidget
{
    void keyPressEvent(QKeyEvent* inEvent) override { inEvent->setAccepted(wantsSpace); }

    bool wantsSpace = true;
};

class ApplicationTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void collectsFilesUntilTheHostCanTakeThem()
    {
        QSignalSpy deliveries(&application(), &VeskApplication::fileOpen);
        application().setFileOpenReceiverReady(false);
        // The second "a.jpg" is dropped, while "A.jpg" counts as another file, so four requests
        // deliver three names in order of arrival.
        for (const char* file : {"a.jpg", "b.jpg", "a.jpg", "A.jpg"})
            request(file);
        // A request plans an attempt in 2500 ms, an attempt without a ready receiver plans the
        // next in 500 ms, and readiness brings it forward to 0.
        QCOMPARE(plannedWait(), 2500);
        application().fileOpenTimerExpired();
        QCOMPARE(plannedWait(), 500);
        application().setFileOpenReceiverReady(true);
        QCOMPARE(plannedWait(), 0);

        // Delivery is held back both by the flag and by a dialog that is really open, so each is
        // tried alone.
        application().setModalDialogUp(true);
        application().fileOpenTimerExpired();
        application().setModalDialogUp(false);
        QDialog dialog;
        dialog.open();
        application().fileOpenTimerExpired();
        QVERIFY(deliveries.isEmpty());

        dialog.accept();
        QTRY_COMPARE(deliveries.size(), 1);
        QCOMPARE(deliveries[0][0].toStringList(), QStringList({"a.jpg", "b.jpg", "A.jpg"}));
        QCOMPARE(plannedWait(), -1);
    }

    void keepsRequestsThatArriveDuringADelivery()
    {
        application().setFileOpenReceiverReady(true);
        // Single-shot, or the delivery of "late.jpg" at the end would request it again and leave
        // the shared queue filled.
        connect(
            &application(), &VeskApplication::fileOpen, this, [] { request("late.jpg"); }, Qt::SingleShotConnection);
        request("early.jpg");
        application().fileOpenTimerExpired();
        QCOMPARE(application().fileOpenList(), {"late.jpg"});
        QCOMPARE(plannedWait(), 2500);
        application().fileOpenTimerExpired();
    }

    void spaceClicksAButtonUnlessAnotherWindowTakesIt()
    {
        PanningWindow photo;
        photo.show();
        QDialog palette;
        auto* button = new QPushButton(&palette);
        QVERIFY(Test::showAndActivate(palette));
        QVERIFY(button->hasFocus());
        QSignalSpy clicks(button, &QPushButton::clicked);
        const auto spaceClicks = [&] {
            clicks.clear();
            QTest::keyClick(button, Qt::Key_Space);
            return clicks.size() == 1;
        };

        QVERIFY(!spaceClicks());
        photo.wantsSpace = false;
        QVERIFY(spaceClicks());
        photo.wantsSpace = true;
        auto* other = new QPushButton(&photo);
        other->show();
        // Once a widget inside the photo window has that window's focus, the window no longer gets
        // the key, although it would still accept it.
        other->setFocus();
        QVERIFY(spaceClicks() && !other->isDown());
        delete other;
        photo.hide();
        QVERIFY(spaceClicks());

        palette.hide();
        photo.show();
        // Set while the palette is hidden, because Qt applies a change of modality when the window
        // is next shown.
        palette.setModal(true);
        QVERIFY(Test::showAndActivate(palette));
        QVERIFY(spaceClicks());
    }

    void notificationFollowsItsParentAndDeletesItself()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        const QPointer popup = new VXNotifyPopupWidget(&window);
        // The middle of the popup's bottom edge, which stays centred 100 pixels above the parent's
        // bottom: 400 by 300 gives (200, 200), 600 by 500 gives (300, 400).
        const auto anchor = [&] { return popup->pos() + QPoint(popup->width() / 2, popup->height()); };
        popup->setMessage("3 Stars");
        QCOMPARE(anchor(), QPoint(200, 200));

        const int width = popup->width();
        popup->setMessage("Removed from the album");
        QCOMPARE_GT(popup->width(), width);
        QCOMPARE(anchor(), QPoint(200, 200));
        window.resize(600, 500);
        QCOMPARE(anchor(), QPoint(300, 400));

        const QPointer orphan = new VXNotifyPopupWidget;
        orphan->setMessage("No parent");
        QTRY_VERIFY(!popup && !orphan);
    }

    void notificationGoesWhenTheFocusMoves()
    {
        QWidget window;
        auto* focused = new QPushButton(&window);
        QVERIFY(Test::showAndActivate(window));
        auto* popup = new VXNotifyPopupWidget(&window);
        // This query stands for a move of the focus; the popup reacts to it as long as clearing on
        // focus change is on.
        QInputMethodQueryEvent query(Qt::ImEnabled);

        popup->setClearOnFocusChange(false);
        popup->setMessage("Copied");
        QCoreApplication::sendEvent(focused, &query);
        QVERIFY(popup->isVisible());
        popup->setClearOnFocusChange(true);
        QCoreApplication::sendEvent(focused, &query);
        QVERIFY(!popup->isVisible());
    }
};

} // namespace

VX_TEST_SUITE(ApplicationTest)
#include "ApplicationTest.moc"
