/*
 * Tests a command that scans a folder on a worker thread and hands back a key, run against a model
 * whose scan result each test chooses. One call of process() passes the settings to explorePath()
 * on the model, and the tests then compare the returned status, the key and the state of the
 * shared progress manager. The services are scoped objects, so they must exist before process()
 * can succeed. The last two tests nest a scan in a running progress and answer the folder chooser
 * of a simulated sandbox.
 */
#include <support/PhotoFolder.h>
#include <support/SyntheticBrowserModel.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXBookmarkManager.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/browser/VeskProcessDirCmd.h>
#include <vxwidgets/services/progress/VeskProgress.h>
#include <vxwidgets/services/progress/VeskProgressMgr.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

/// Finds its root in any folder, after running a function of the test's on the worker.
struct ScanningModel : Test::SyntheticBrowserModel
{
    ScanningModel()
        : SyntheticBrowserModel(0)
    {
    }

    VXErrorStatus explorePath(const VXQtPath&, const VXQtPathFilter& inFilter, int, bool inRecursive, int inDepth, bool,
                              int, __VXProgress* inProgress, VXExploreKey& outKey) override
    {
        // The flags are stored as ints, so a recursive video scan of depth 3 is recorded as 1, 1,
        // 3.
        settings = {inFilter.mVideos, inRecursive, inDepth};
        // thread() is the thread that created the model, here the one running the test, so a
        // different current thread means a worker.
        ranOnWorker = QThread::currentThread() != thread();
        outKey = rootKey();
        return scan(inProgress);
    }

    std::function<VXErrorStatus(__VXProgress*)> scan = [](__VXProgress*) { return kVXSuccess; };
    QList<int> settings;
    bool ranOnWorker = false;
};

class ProcessDirCmdTest : public Test::ThemedSuite
{
    Q_OBJECT

    const VXQtPath mAnyFolder{"/photos", true};

private Q_SLOTS:
    void onlyASuccessfulScanGivesAKey()
    {
        ScanningModel model;
        VeskProcessDirCmd command({.mVideos = true, .mExtensions = {}});
        command.setRecursive(true);
        command.setRecursionDepth(3);
        VXExploreKey key;
        // The services don't exist yet at this point. They are created below, and the same call
        // then succeeds.
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXErrorServiceUnavailable);

        const Test::PhotoServices services;
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXSuccess);
        QCOMPARE(key, model.rootKey());
        QCOMPARE(model.settings, (QList<int>{true, true, 3}));
        QVERIFY(model.ranOnWorker);

        model.scan = [](__VXProgress*) { return kVXErrorReadFailed; };
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXErrorReadFailed);
        // The key still held the root from the successful scan above, so this shows that a failure
        // clears it.
        QVERIFY(!key.isSet());
        QVERIFY(!VeskProgressMgr::sharedInstance()->progressRunning());
    }

    void aCancelledScanIsWaitedFor()
    {
        const Test::PhotoServices services;
        ScanningModel model;
        model.scan = [](__VXProgress* inProgress) {
            // Nothing but a cancel ends this scan, so a cancel that never reached the worker would
            // hang the test.
            while (!VXProgressGetCancel(inProgress))
                QThread::yieldCurrentThread();
            return kVXErrorCancelled;
        };
        VeskProcessDirCmd command;
        command.setCancelEnabled(true);
        // Queued before process() because that call blocks. The timer fires from the event loop
        // that runs inside it, while the progress dialog is the active modal widget.
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });

        VXExploreKey key;
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXErrorCancelled);
        QVERIFY(command.isFinished());
        QVERIFY(!key.isSet());
    }

    void aNestedScanLeavesTheOuterProgressAloneAndHeedsItsCancel()
    {
        const Test::PhotoServices services;
        ScanningModel model;
        QWidget window;
        VeskProgressMgr* manager = VeskProgressMgr::sharedInstance();
        manager->setTitle("Importing");
        manager->beginProgress(&window);

        VXExploreKey key;
        VeskProcessDirCmd command;
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXSuccess);
        // Delivers updates that are still queued, so that a late change to the label or the button
        // would show in the checks below.
        QCoreApplication::sendPostedEvents();
        QVERIFY(manager->progressRunning());
        QCOMPARE(window.findChild<QLabel*>("labelOperation")->text(), "Importing");
        QVERIFY(window.findChild<QPushButton*>()->isEnabled());

        window.findChild<VeskProgress*>()->setCanceled(true);
        manager->endStage();
        // The model's default scan ignores its progress and reports success, so the cancelled
        // status can't come from the scan itself.
        QCOMPARE(command.process(mAnyFolder, &model, key), kVXErrorCancelled);
        QVERIFY(!key.isSet());
        manager->endProgress();
        QVERIFY(!manager->progressRunning());
    }

    void aSandboxAsksForTheFolderOnce()
    {
        const VXQtSysInfo::PlatformOverride mac(VXQtSysInfo::Platform::Mac);
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXQtPath wanted = folder.addPhoto("trip/a.png").pathOnly();
        const QString bookmarkFile = folder.path("bookmarks.ini").text();
        VXBookmarkManager::sharedInstance()->enterSandbox(bookmarkFile);
        // Declared after the folder, so it runs first on the way out, even after a failed check,
        // while the bookmark file's folder still exists.
        const auto leave = qScopeGuard([] { VXBookmarkManager::sharedInstance()->leaveSandbox(); });

        // Picks these folders in turn, and cancels after the last.
        QStringList picks;
        int warnings = 0;
        QTimer user;
        // With its interval of zero the timer fires whenever an event loop is idle, including the
        // loops of the modal dialogs that process() opens.
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
                if (picks.isEmpty())
                    return chooser->reject();
                chooser->setDirectory(picks.takeFirst());
                chooser->selectFile(chooser->directory().path());
                // The cast is needed because accept() is protected in QFileDialog but public in
                // QDialog. The call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(chooser)->accept();
            } else if (modal && modal->inherits("VeskMessageBox")) {
                ++warnings;
                modal->close();
            }
        });
        user.start();

        ScanningModel model;
        VeskProcessDirCmd command;
        VXExploreKey key;
        QCOMPARE(command.process(wanted, &model, key), kVXErrorNoAccess);
        // The first pick is the test folder instead of the wanted one inside it. That costs one
        // warning, and the second pick is then accepted.
        picks = QStringList{folder.path().text(), wanted.text()};
        QCOMPARE(command.process(wanted, &model, key), kVXSuccess);
        QCOMPARE(warnings, 1);

        // Both picks are used up, so a chooser would now be cancelled. Success therefore means
        // that the access was read back from the bookmark file, and the folder above it stays
        // refused.
        VXBookmarkManager::sharedInstance()->enterSandbox(bookmarkFile);
        QCOMPARE(command.process(wanted, &model, key), kVXSuccess);
        QCOMPARE(command.process(folder.path(), &model, key), kVXErrorNoAccess);
    }
};

} // namespace

VX_TEST_SUITE(ProcessDirCmdTest)
#include "ProcessDirCmdTest.moc"
