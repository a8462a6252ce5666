#include <vxwidgets/services/progress/VXThreadedProgressCmd.h>

#include <vxwidgets/services/progress/VeskProgressMgr.h>

int VXThreadedProgressCmd::execute(const QString& inTitle, bool inIndeterminate, const Work& inWork, QWidget* inParent)
{
    mWork = inWork;
    if (VeskProgressMgr::sharedInstance()->progress())
        executeNested();
    else
        executeOutermost(inTitle, inIndeterminate, inParent);
    mProgress.reset();
    return mResult;
}

void VXThreadedProgressCmd::executeOutermost(const QString& inTitle, bool inIndeterminate, QWidget* inParent)
{
    const QPointer manager = VeskProgressMgr::sharedInstance();
    manager->setTitle(inTitle);
    if (mDelayBeforeShowDialog >= 0)
        manager->setDelayBeforeShowDialog(mDelayBeforeShowDialog);
    VeskProgressToken token = 0;
    manager->beginProgress(inParent, token, kVeskProgressTypeDefault);
    manager->setCancelEnabled(mAllowCancel);
    mProgress.reset(manager->progress());

    // Normally the thread's finishing ends the progress, and with it the dialog's loop. Should the loop be left first,
    // as when the application quits, the queued end dies with its context and cannot hit a later progress.
    const auto endIfStillOurs = [&] {
        if (manager && mProgress == manager->progress())
            manager->endProgress(token);
    };
    QObject context;
    bool hasEnded = false;
    connect(this, &QThread::finished, &context, [&] {
        hasEnded = true;
        endIfStillOurs();
    });

    start();
    if (inIndeterminate)
        manager->runProgressIndeterminate(inTitle, token);
    else
        manager->runProgress(token);
    wait();
    if (!hasEnded)
        endIfStillOurs();
}

void VXThreadedProgressCmd::executeNested()
{
    VeskProgressMgr* manager = VeskProgressMgr::sharedInstance();
    manager->beginProgress(nullptr);
    mProgress.reset(manager->progress());
    start();
    wait();
    manager->endProgress();
}

void VXThreadedProgressCmd::run()
{
    if (mWork)
        mResult = mWork(mProgress.get());
}
