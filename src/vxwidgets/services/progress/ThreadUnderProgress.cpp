#include <vxwidgets/services/progress/ThreadUnderProgress_p.h>

#include <vxwidgets/services/progress/VeskProgressMgr.h>

#include <QScopeGuard>
#include <QThread>

namespace {

void begin(VeskProgressMgr& ioManager, const ThreadUnderProgress& inSettings)
{
    ioManager.setTitle(inSettings.title);
    if (inSettings.delayBeforeShowDialog >= 0)
        ioManager.setDelayBeforeShowDialog(inSettings.delayBeforeShowDialog);
    ioManager.beginProgress(inSettings.parent);
    ioManager.setCancelEnabled(inSettings.allowsCancel);
}

} // namespace

bool ThreadUnderProgress::run(QThread& ioThread, VXSharedPtrC<__VXProgress*>& outProgress) const
{
    // The manager goes with its main window, which may be deleted while the dialog's loop runs.
    const QPointer manager = VeskProgressMgr::sharedInstance();
    const bool isNested = manager->progress() != nullptr;
    if (isNested)
        manager->beginProgress(nullptr);
    else
        begin(*manager, *this);
    outProgress.reset(manager->progress());
    const auto release = qScopeGuard([&] { outProgress.reset(); });

    // Normally the thread's finishing ends the progress, and with it the dialog's loop. Where there is no loop, or it
    // is left first, the queued end dies with its context and cannot hit another progress.
    bool hasEnded = false;
    const auto endOnce = [&] {
        if (!std::exchange(hasEnded, true) && manager && outProgress == manager->progress())
            manager->endProgress();
    };
    const QObject context;
    QObject::connect(&ioThread, &QThread::finished, &context, endOnce, Qt::QueuedConnection);

    ioThread.start();
    if (isIndeterminate && !isNested)
        manager->runProgressIndeterminate(title);
    else
        manager->runProgress();
    ioThread.wait();
    endOnce();
    return isNested && manager->canceled();
}
