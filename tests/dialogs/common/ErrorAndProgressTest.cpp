#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/dialogs/common/VeskErrorDialog.h>
#include <vxwidgets/dialogs/common/VeskModelessProgress.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

class ErrorAndProgressTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void errorBoxNamesTheApplicationAndTheNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("informative");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("42") << 42 << "Error Number: 42";
        QTest::newRow("negative") << -3 << "Error Number: -3";
    }

    void errorBoxNamesTheApplicationAndTheNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, informative);
        const QString previous = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("Studio");
        VeskErrorDialog box("The catalogue cannot be opened.", number);
        QCoreApplication::setApplicationName(previous);
        QCOMPARE(box.windowTitle(), "Studio Error");
        QCOMPARE(box.text(), "The catalogue cannot be opened.");
        QCOMPARE(box.informativeText(), informative);
        QCOMPARE(box.buttons().size(), 1);
        QVERIFY(box.checkBox() == nullptr);
    }

    void errorBoxHoldsAWorkerUntilItIsClosed()
    {
        VeskErrorDialog box("Disk full", 28);
        std::atomic<bool> returned = false;
        bool returnedWhileShown = true;
        bool modal = false;
        // The box runs its own loop on this thread, so it is closed from a timer inside that loop.
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, &box, [&] {
            if (!box.isVisible())
                return;
            watch.stop();
            modal = QApplication::activeModalWidget() == &box;
            returnedWhileShown = returned;
            box.button(QMessageBox::Ok)->click();
        });
        watch.start();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            box.show();
            returned = true;
        }));
        worker->start();
        QTRY_VERIFY(returned);
        QVERIFY(worker->wait(5000));
        QVERIFY(modal);
        QVERIFY(!returnedWhileShown);
        QVERIFY(!box.isVisible());
    }

    void errorBoxOnTheGuiThreadReturnsOnceClosed()
    {
        VeskErrorDialog box("Disk full", 0);
        bool shown = false;
        QTimer::singleShot(0, &box, [&] {
            shown = box.isVisible();
            box.button(QMessageBox::Ok)->click();
        });
        box.show();
        QVERIFY(shown);
        QVERIFY(!box.isVisible());
    }

    void progressShowsWhatItIsFed()
    {
        VeskModelessProgress progress;
        QVERIFY(Test::showAndActivate(progress));
        QVERIFY(!progress.isModal());
        bool ranEvents = false;
        QTimer::singleShot(0, &progress, [&] { ranEvents = true; });
        progress.updateProgressSlot("Saving <b>1</b>", 55);
        QVERIFY(ranEvents);
        const auto* message = progress.findChild<QLabel*>("progressMessage");
        QCOMPARE(message->text(), "Saving <b>1</b>");
        QCOMPARE(message->textFormat(), Qt::PlainText);
        QCOMPARE(progress.findChild<QProgressBar*>("progressBar")->value(), 55);
    }

    void progressRefusesTheUserAndObeysTheHost()
    {
        VeskModelessProgress progress;
        QVERIFY(Test::showAndActivate(progress));
        QTest::keyClick(&progress, Qt::Key_Escape);
        QVERIFY(progress.isVisible());

        QVERIFY(progress.close());
        QVERIFY(!progress.isVisible());
        progress.show();
        progress.hide();
        QVERIFY(!progress.isVisible());
    }
};

} // namespace

VX_TEST_SUITE(ErrorAndProgressTest)
#include "ErrorAndProgressTest.moc"
