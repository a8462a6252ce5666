#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/render/VXCorePixelJob.h>

#include <QThreadPool>

/// Runs pixel jobs in the background, in the order they come. Any thread may queue a job.
class VXCORE_EXPORT VXCorePixelCreator
{
public:
    /// Lives until the process ends, and finishes the jobs it holds before that.
    static VXCorePixelCreator* sharedInstance();

    VXCorePixelCreator();
    ~VXCorePixelCreator();

    /// Keeps a reference to the job until it is done. Its callback runs later, on the creator's thread or, for a job
    /// that asks for it, on the GUI thread; never inside this call. kVXErrorBadArgument for null.
    VXErrorStatus addJob(VXCorePixelJobBase* inJob);

    /// Blocks until every queued job is done. For tests and shutdown.
    void waitForDone();

private:
    QThreadPool mPool;
};
