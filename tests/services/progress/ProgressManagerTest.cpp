/*
 * Checks the progress manager, its dialog, the command that runs work on a thread behind that
 * dialog, and the spinner. Work reports stages and steps through the manager or its core progress
 * object, and the GUI thread turns the reports into labels, a bar and a cancelled state that later
 * updates return to the work. The shared manager lives as long as the main window that each test
 * creates, so tests fetch it anew through manager(). Whatever must happen while a dialog's loop
 * blocks the test is queued beforehand.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/services/progress/VXThreadedProgressCmd.h>
#include <vxwidgets/services/progress/VeskProgress.h>
#include <vxwidgets/services/progress/VeskProgressMgr.h>
#include <vxwidgets/services/progress/VeskProgressSpinner.h>

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>

#include <random>
#include <thread>

namespace {

// An hour in milliseconds, longer than a test runs, so the delay itself never brings up the
// dialog.
constexpr int kNever = 3'600'000;

// Do not keep the reference beyond the main window: the manager is deleted with it, and the next
// call supplies a new one.
VeskProgressMgr& manager()
{
    return *VeskProgressMgr::sharedInstance();
}

/// Runs the function from the next event loop, which in these tests is the dialog's.
void soon(const std::function<void()>& inFunction)
{
    QMetaObject::invokeMethod(qApp, inFunction, Qt::QueuedConnection);
}

// Ends only when an update returns something other than success, so a test that uses it has to
// cancel or it will hang.
int workUntilCancelled(__VXProgress* inProgress)
{
    int status = kVXSuccess;
    for (int step = 0; status == kVXSuccess; ++step) {
        status = VXProgressDoProgressUpdateStage(inProgress, step);
        QThread::usleep(100);
    }
    return status;
}

// Makes the protected setFakeModal() callable, on a manager separate from the shared one.
struct FakeModalManager : VeskProgressMgr
{
    FakeModalManager()
        : VeskProgressMgr(nullptr)
    {
    }
    using VeskProgressMgr::setFakeModal;
};

/// The callback that the manager gives its core objects.
struct ManagerCallback : VeskProgressMgr
{
    using VeskProgressMgr::progressCB;
};

class ProgressManagerTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        QVERIFY(Test::showAndActivate(*mWindow));
    }
    /// The manager goes with the window, so that each test starts with a new one.
    void tearDown() override { mWindow.reset(); }

    // Takes the last one, as a dialog from an earlier progress may still be waiting for its
    // deletion. At least one must exist.
    VeskProgress* dialog() const { return mWindow->findChildren<VeskProgress*>().last(); }
    QString label(const char* inName) const { return dialog()->findChild<QLabel*>(inName)->text(); }
    QProgressBar* bar() const { return dialog()->findChild<QProgressBar*>(); }
    QPushButton* cancelButton() const { return dialog()->findChild<QPushButton*>(); }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void onlyTheOutermostLevelOpensAndCloses()
    {
        QCOMPARE(manager().runProgress(), 0);
        // Neither -1 is a value that beginProgress() hands out here, so the checks below show that
        // both were written.
        int outer = -1;
        int inner = -1;
        manager().setDelayBeforeShowDialog(0);
        manager().beginProgress(mWindow.get(), outer, kVeskProgressTypeDefault);
        manager().beginProgress(mWindow.get(), inner, kVeskProgressTypeDefault);
        QCOMPARE(outer, 1);
        // A nested level gets 0, and running or ending it with that number leaves the outer
        // progress open.
        QCOMPARE(inner, 0);
        QCOMPARE(manager().runProgress(inner), 0);
        manager().endProgress(inner);
        QVERIFY(manager().progress());

        soon([&] {
            // The end comes from a worker, yet the dialog is still open after the join: closing it
            // is left to the GUI thread, which is busy here.
            std::jthread([] { manager().endProgress(); }).join();
            QVERIFY(dialog()->isVisible());
            QCOMPARE(dialog()->windowOpacity(), 1.0);
        });
        QCOMPARE(manager().runProgress(outer), QDialog::Accepted);
        manager().endProgress(outer);
        QVERIFY(!manager().progressRunning() && !manager().progress());
        // A delay holds for one progress and then falls back to 2000 ms.
        QCOMPARE(manager().delayBeforeShowDialog(), 2000);

        manager().beginProgress(mWindow.get(), outer, kVeskProgressTypeDefault);
        QCOMPARE(outer, 2);
    }

    void showsTheStagesOfWorkOnTheGuiThread()
    {
        // The "%2" in the title must stay as it is when the stage count is added, so the text
        // cannot be filled in by replacing place markers one after another.
        manager().setTitle("Export 100%2");
        manager().setDelayBeforeShowDialog(kNever);
        manager().beginProgress(mWindow.get(), kVeskProgressTypeEveryUpdate);
        manager().beginStage(2, "<b>.jpg", 10);
        manager().updateStage(4);
        QCOMPARE(label("labelOperation") + label("labelStage"), "Export 100%2<b>.jpg");
        // Steps count from 0, so ten of them give the bar a maximum of 9.
        QCOMPARE(std::pair(bar()->value(), bar()->maximum()), std::pair(4, 9));
        QVERIFY(!dialog()->isVisible());

        // Sets the number of stages to 3, which with stage 2 from above makes "(2 of 3)".
        VXProgressDoProgressBegin(manager().progress(), nullptr, 3);
        // With a negative delay the next update shows the dialog at once.
        manager().setDelayBeforeShowDialog(-1);
        manager().updateStageAndName(5, "c.jpg");
        QCOMPARE(label("labelOperation") + label("labelStage"), "Export 100%2 (2 of 3)c.jpg");
        QVERIFY(dialog()->isVisible() && dialog()->windowOpacity() == 1.0);

        cancelButton()->click();
        // Cancelling merely marks the progress. The dialog stays until the work has learnt of it
        // from its next update and has ended.
        QVERIFY(dialog()->isVisible());
        QCOMPARE(manager().updateStage(6), kVXErrorCancelled);
        QVERIFY(manager().canceled());

        // The end comes from among the events that an update processes.
        soon([] { manager().endProgress(); });
        // The queued end runs inside this call, so the update has to cope with its progress being
        // gone when event processing returns.
        manager().updateStage(7);
        QVERIFY(!manager().progressRunning() && !manager().canceled());
    }

    void throttlesUpdatesButNotStages()
    {
        QSignalSpy messages(&manager(), &VeskProgressMgr::progressUpdate);
        QElapsedTimer clock;
        clock.start();
        manager().beginProgress(mWindow.get());
        manager().beginStage(1, {}, 0);
        // A stage without steps gives a maximum of 0, which QProgressBar shows as a busy
        // indicator.
        QCOMPARE(bar()->maximum(), 0);
        for (int step = 0; step < 1000; ++step)
            manager().updateStage(step);
        manager().endStage();
        // Two messages for the start and end of the stage, plus one update per 500 ms: a loop of
        // 1200 ms may send 4.
        QCOMPARE_LE(messages.size(), 2 + clock.elapsed() / 500);
        QCOMPARE(messages.last()[0].value<VeskProgressMsg>().cmd(), kVXProgressCmdEndStage);

        messages.clear();
        // Sends another update on each try, as one sent too early is swallowed and not made up for
        // later.
        QTRY_VERIFY((manager().updateStage(1), !messages.isEmpty()));
    }

    void survivesAFloodOfUpdatesFromAWorker()
    {
        constexpr int kSteps = 30'000;
        manager().setDelayBeforeShowDialog(kNever);
        manager().beginProgress(mWindow.get(), kVeskProgressTypeEveryUpdate);
        // The worker is joined before the GUI thread handles anything, so all its reports are
        // waiting at once. They must be worked off without nesting one inside another.
        std::jthread([] {
            manager().beginStage(1, {}, kSteps);
            for (int step = 0; step < kSteps; ++step)
                manager().updateStage(step);
        }).join();
        // Wakes the event loop as a worker would that is still reporting.
        connect(bar(), &QProgressBar::valueChanged, this, [] { QAbstractEventDispatcher::instance()->wakeUp(); });
        QTRY_COMPARE(bar()->value(), kSteps - 1);
    }

    void whatAWorkerLeftQueuedSparesTheNextProgress()
    {
        manager().beginProgress(mWindow.get());
        // Both reports stay queued, since no event loop runs before the progress is ended and the
        // next one begun. processEvents() then delivers them, and they must neither name a stage
        // nor end the new progress.
        std::jthread([] {
            manager().beginStage(1, "Stale", 10);
            manager().endProgress();
        }).join();
        manager().endProgress();

        manager().beginProgress(mWindow.get());
        QCoreApplication::processEvents();
        QVERIFY(manager().progressRunning());
        QCOMPARE(label("labelStage"), QString());
    }

    void aCoreObjectThatNoManagerOwnsReportsToNobody()
    {
        // Adopting takes over the reference from the create call, so the object is released at the
        // end of the test.
        const auto progress = VXSharedPtrC<__VXProgress*>::adopt(VXProgressCreate());
        // The null pointer in place of a manager must be accepted by the callback, and the work
        // goes on with success.
        VXProgressSetCB(progress.get(), &ManagerCallback::progressCB, nullptr);
        QSignalSpy updates(&manager(), &VeskProgressMgr::progressUpdate);
        QCOMPARE(VXProgressDoProgressBeginStage(progress.get(), 1, nullptr, 10), kVXSuccess);
        QCOMPARE(VXProgressDoProgressUpdateStage(progress.get(), 5), kVXSuccess);
        QVERIFY(updates.isEmpty());
    }

    void cancelsOnlyInTheWaysOffered()
    {
        // Replaces the set of keys, so Escape no longer cancels.
        manager().setCancelKeys({Qt::Key_Q});
        manager().beginProgress(mWindow.get());
        dialog()->show();
        QTest::keyClick(dialog(), Qt::Key_Escape);
        // Closing the window counts as cancelling, so it is refused while cancelling is disabled
        // and also while its button is hidden.
        manager().setCancelEnabled(false);
        dialog()->close();
        manager().setCancelEnabled(true);
        manager().setCancelVisible(false);
        QVERIFY(!dialog()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        dialog()->close();
        QVERIFY(dialog()->isVisible() && !dialog()->canceled());

        QTest::keyClick(dialog(), Qt::Key_Q);
        // The key still works with the button hidden, and the cancellation reaches the core object
        // that the work asks.
        QVERIFY(VXProgressGetCancel(manager().progress()));
        manager().endProgress();
        // The key can be read after the end and is reset to 0 by the next beginning.
        QCOMPARE(manager().keyUsedToCancel(), Qt::Key_Q);
        manager().beginProgress(mWindow.get());
        QCOMPARE(manager().keyUsedToCancel(), 0);
    }

    void fakeModalBlocksInputButNotTheCancelKeys()
    {
        auto* button = new QPushButton(mWindow.get());
        QSignalSpy clicks(button, &QPushButton::clicked);
        const QMenuBar* menus = mWindow->menuBar();
        FakeModalManager fake;
        fake.setCancelKeys({Qt::Key_Escape});
        fake.beginProgress(mWindow.get());
        fake.setFakeModal(true);
        // QTest sends the click straight to the button, so it is the manager that has to stop it.
        QTest::mouseClick(button, Qt::LeftButton);
        mWindow->close();
        QVERIFY(clicks.isEmpty() && mWindow->isVisible() && !menus->isEnabled());

        // Goes to a widget in the blocked window, where the cancel key must still be noticed.
        QTest::keyClick(button, Qt::Key_Escape);
        fake.endStage();
        QVERIFY(fake.canceled() && VXProgressGetCancel(fake.progress()));
        // Queued, because runProgress() blocks until the progress ends.
        soon([&] { fake.endProgress(); });
        QCOMPARE(fake.runProgress(), QDialog::Accepted);
        QCOMPARE(fake.keyUsedToCancel(), Qt::Key_Escape);

        fake.setFakeModal(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(clicks.size() == 1 && menus->isEnabled());
    }

    void commandRunsUnseenUntilTheDelayIsOver()
    {
        // Starts at zero, so the work cannot finish before the queued function has run.
        QSemaphore mayFinish;
        const auto work = [&](__VXProgress*) {
            mayFinish.acquire();
            return 42;
        };
        soon([&] {
            // Released before the checks, because a failed check returns at once and the work
            // would then wait forever. The dialog cannot close in the meantime, as that needs the
            // GUI thread.
            mayFinish.release();
            // During the delay the dialog is already modal but fully transparent, so input is
            // blocked although nothing can be seen.
            QVERIFY(dialog()->isModal() && dialog()->windowOpacity() == 0.0 && !cancelButton()->isEnabled());
            QCOMPARE(label("labelOperation"), "Saving");
            QCOMPARE(bar()->maximum(), 0);
        });
        VXThreadedProgressCmd command;
        command.setDelayBeforeShowDialog(kNever);
        QCOMPARE(command.execute("Saving", true, work, mWindow.get()), 42);
        QCOMPARE(VXThreadedProgressCmd().execute("Nothing", false, {}, nullptr), 0);
        QVERIFY(!manager().progressRunning());
    }

    void commandIsCancelledFromItsDialog()
    {
        VXThreadedProgressCmd command;
        command.setAllowCancel(true);
        command.setDelayBeforeShowDialog(20);
        QTimer poll;
        poll.callOnTimeout(this, [&] {
            // Full opacity tells that the delay is over, and the click is made only then.
            if (dialog()->windowOpacity() == 1.0)
                QTest::mouseClick(cancelButton(), Qt::LeftButton);
        });
        poll.start(5);
        QCOMPARE(command.execute("Saving", false, workUntilCancelled, mWindow.get()), kVXErrorCancelled);
        QVERIFY(!manager().progressRunning());
    }

    void nestedCommandLeavesTheOuterProgressAlone()
    {
        manager().setTitle("Outer");
        manager().beginProgress(mWindow.get());
        // The work compares the progress it is given with the outer one, so the result 1 means
        // that the nested command shares it.
        const auto work = [outer = manager().progress()](__VXProgress* inProgress) { return inProgress == outer; };
        QCOMPARE(VXThreadedProgressCmd().execute("Inner", true, work, mWindow.get()), 1);
        // Lets anything the inner command left queued take effect before the outer progress is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(manager().progressRunning() && cancelButton()->isEnabled());
        QCOMPARE(label("labelOperation"), "Outer");
        manager().endProgress();
        QVERIFY(!manager().progressRunning());
    }

    void commandOutlivesTheMainWindow()
    {
        const QPointer first = &manager();
        soon([&] {
            // Cancels first, so that the worker can finish, and then deletes the window with its
            // manager while execute() is still waiting.
            VXProgressSetCancel(manager().progress(), true);
            mWindow.reset();
        });
        QCOMPARE(VXThreadedProgressCmd().execute({}, false, workUntilCancelled, mWindow.get()), kVXErrorCancelled);
        QVERIFY(!first);
        QVERIFY(!manager().progressRunning());
        // This manager was created without a window to own it, so it is deleted here and the next
        // test gets a new one.
        delete &manager();
    }

    void survivesNestingAndCancellingAtRandomMoments()
    {
        // The fixed seed repeats the same choices on every run, though the timing of the threads
        // still varies.
        std::minstd_rand random(6);
        for (int round = 0; round < 60; ++round) {
            const int steps = int(random() % 200);
            const auto work = [steps](__VXProgress*) {
                int status = manager().beginStage(1, "Stage", steps);
                for (int step = 0; step < steps && status == kVXSuccess; ++step) {
                    // Ends the stage at step 0 and every 16th step after it, so updates also
                    // arrive outside a stage.
                    status = step % 16 ? manager().updateStageAndName(step, "Step") : manager().endStage();
                    QThread::usleep(20);
                }
                return status;
            };
            bool wasCancelled = false;
            // Destroyed at the end of the round, which drops timers that have not fired before the
            // variables they refer to are gone.
            QObject context;
            QTimer::singleShot(int(random() % 10), &context, [&] {
                wasCancelled = true;
                cancelButton()->click();
            });
            QTimer::singleShot(int(random() % 10), &context,
                               [&] { VXThreadedProgressCmd().execute("Inner", false, work, mWindow.get()); });

            VXThreadedProgressCmd command;
            command.setAllowCancel(true);
            command.setDelayBeforeShowDialog(int(random() % 5));
            const int status = command.execute("Outer", random() % 2, work, mWindow.get());
            // A click may come too late to matter, so success is always allowed, but a cancelled
            // result needs a click.
            QVERIFY(status == kVXSuccess || (wasCancelled && status == kVXErrorCancelled));
            QVERIFY(!manager().progressRunning() && !manager().canceled() && !QApplication::activeModalWidget());
        }
        // Waits, because closed dialogs are deleted later from the event loop.
        QTRY_VERIFY(!mWindow->findChild<VeskProgress*>());
    }

    void spinnerFollowsItsParentAndCannotBeDismissed()
    {
        mWindow->setGeometry(100, 80, 400, 300);
        VeskProgressSpinner spinner(mWindow.get());
        spinner.startProgress();
        // Centred on its parent: 100 + (400 - 60) / 2 = 270 and 80 + (300 - 60) / 2 = 200. The
        // move by (50, 10) carries over to (320, 210).
        QCOMPARE(spinner.geometry(), QRect(270, 200, 60, 60));
        mWindow->setGeometry(150, 90, 400, 300);
        QTRY_COMPARE(spinner.pos(), QPoint(320, 210));

        QTest::keyClick(&spinner, Qt::Key_Escape);
        spinner.close();
        // Neither Escape nor closing may hide the spinner, since the work it stands for goes on
        // until endProgress().
        QVERIFY(spinner.isVisible() && !spinner.canceled());
        spinner.endProgress();
        QCOMPARE(spinner.findChild<QMovie*>()->state(), QMovie::NotRunning);
    }
};

} // namespace

VX_TEST_SUITE(ProgressManagerTest)
#include "ProgressManagerTest.moc"
