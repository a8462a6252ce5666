#include <vxwidgets/services/progress/VXThreadedProgressCmd.h>

#include <vxwidgets/services/progress/ThreadUnderProgress_p.h>

int VXThreadedProgressCmd::execute(const QString& inTitle, bool inIndeterminate, const Work& inWork, QWidget* inParent)
{
    mWork = inWork;
    const ThreadUnderProgress dialog{.title = inTitle,
                                     .parent = inParent,
                                     .allowsCancel = mAllowCancel,
                                     .isIndeterminate = inIndeterminate,
                                     .delayBeforeShowDialog = mDelayBeforeShowDialog};
    dialog.run(*this, mProgress);
    return mResult;
}

void VXThreadedProgressCmd::run()
{
    if (mWork)
        mResult = mWork(mProgress.get());
}
