/*
 * Checks the base layer through its public calls: shared references, scoped blockers for signals
 * and repaints, progress with cancellation, and shortcuts that follow a command's key. Each slot
 * builds its own objects and can run alone. The shortcut test is the one that changes lasting
 * state, since it works on the manager behind instance(), so it has to put the key sequence back.
 */
#include <support/Suite.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/platform/VXQtUpdatesBlocker.h>
#include <vxcore/progress/VXProgress.h>
#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QScopeGuard>
#include <QSemaphore>
#include <QShortcut>

#include <thread>

namespace {

// Is both a QObject and a counted object, so one instance can have a Qt parent, be watched through
// a QPointer and be held by references at once.
struct CountedChild : QObject, CBaseCore
{
    using QObject::QObject;
};

class FoundationTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void lastReferenceDestroysAndCopiesCountAfresh()
    {
        auto first = makeRef<CountedChild>();
        const QPointer<QObject> watched = first.get();
        VXRef<CBaseCore> second = first;
        QCOMPARE(second->RefCount(), 2);
        // This copies the object, not the reference: the temporary starts at 1 although its source
        // stands at 2.
        QCOMPARE(CBaseCore(*second).RefCount(), 1);

        // The QPointer turns null when the object dies, so it shows which of the two resets
        // destroyed it.
        first.reset();
        QVERIFY(watched);
        second.reset();
        QVERIFY(!watched);
    }

    void referencesSurviveDeletionByAParent()
    {
        auto parent = std::make_unique<QObject>();
        const auto child = makeRef<CountedChild>(parent.get());
        const VXRef<CBaseCore> asBase = child;
        parent.reset();
        // The parent deleted the child while both references still held it, so both must read as
        // null, whichever type they were made with.
        QVERIFY(!child && !asBase);
    }

    void blockersRestoreWhatTheyFound()
    {
        QWidget window;
        QWidget child(&window);
        {
            const VXQtSignalBlocker signalsOuter(&child);
            const VXQtUpdatesBlocker updatesOuter(&window);
            {
                const VXQtSignalBlocker signalsInner(&child);
                const VXQtUpdatesBlocker sameWidget(&window);
                const VXQtUpdatesBlocker childWidget(&child);
            }
            // The inner blockers are gone here. They found signals and updates already off, so
            // they must leave them off for the outer pair.
            QVERIFY(child.signalsBlocked() && !child.updatesEnabled());
        }
        QVERIFY(!child.signalsBlocked() && child.updatesEnabled());
    }

    void progressPassesCancellationBack()
    {
        const auto progress = VXRef<__VXProgress>::adopt(VXProgressCreate());
        const VXProgressObserverCB stopAtFive = [](__VXProgress* inProgress, VXProgressCmdType,
                                                   void*) -> VXErrorStatus {
            return VXProgressGetStageValue(inProgress) < 5 ? kVXSuccess : kVXErrorCancelled;
        };
        VXProgressAddCB(progress.get(), stopAtFive, nullptr);
        QCOMPARE(VXProgressDoProgressBeginStage(progress.get(), 0, nullptr, 10), kVXSuccess);
        // The callback reads 5, which is not below 5, so its cancellation becomes the result of
        // the update.
        QCOMPARE(VXProgressDoProgressUpdateStage(progress.get(), 5), kVXErrorCancelled);

        VXProgressRemoveCB(progress.get(), stopAtFive, nullptr);
        QCOMPARE(VXProgressDoProgressUpdateStage(progress.get(), 6), kVXSuccess);
        // No callback is left at this point, so the cancelled result of the next update can come
        // only from this flag.
        VXProgressSetCancel(progress.get(), true);
        QCOMPARE(VXProgressDoProgressUpdateStage(progress.get(), 7), kVXErrorCancelled);
        QCOMPARE(VXProgressDoProgressUpdateStage(nullptr, 7), kVXSuccess);
    }

    void removingACallbackWaitsForItsCall()
    {
        struct Call
        {
            QSemaphore entered;
            std::atomic<bool> finished = false;
        } call;
        const VXProgressObserverCB dawdle = [](__VXProgress*, VXProgressCmdType, void* inCall) -> VXErrorStatus {
            static_cast<Call*>(inCall)->entered.release();
            // Keeps the callback running while the other thread asks for its removal. A removal
            // that returned early would find finished still false.
            QThread::msleep(50);
            static_cast<Call*>(inCall)->finished = true;
            return kVXSuccess;
        };

        const auto progress = VXRef<__VXProgress>::adopt(VXProgressCreate());
        VXProgressAddCB(progress.get(), dawdle, &call);
        const std::jthread worker([&] { VXProgressDoProgressEnd(progress.get()); });
        // Without this wait the removal could come before the call had begun, and finished would
        // stay false.
        call.entered.acquire();
        VXProgressRemoveCB(progress.get(), dawdle, &call);
        QVERIFY(call.finished);
    }

    void shortcutsFollowTheirCommand()
    {
        constexpr auto kCrop = VX9::ShortcutKey::ToolCrop;
        VXShortcutManager* manager = VXShortcutManager::instance();
        QWidget window;
        QShortcut live(VXKeySequence::kToolCrop, &window);
        auto doomed = std::make_unique<QShortcut>(VXKeySequence::kToolCrop, &window);
        manager->registerShortcut(&live);
        manager->registerShortcut(doomed.get());
        // The manager still has this shortcut registered when it dies, so the later key change
        // must cope with that.
        doomed.reset();

        const auto restore = qScopeGuard([=] { manager->setKeySequence(kCrop, VXKeySequence::kToolCrop); });
        const QKeySequence custom(Qt::CTRL | Qt::Key_F9);
        manager->setKeySequence(kCrop, custom);
        QCOMPARE(live.key(), custom);
        QVERIFY(manager->shortcutKey(custom) == kCrop);
        QVERIFY(!manager->inUse(VXKeySequence::kToolCrop));
    }
};

} // namespace

VX_TEST_SUITE(FoundationTest)
#include "FoundationTest.moc"
