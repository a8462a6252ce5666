/*
 * Queues pixel jobs on a small thread pool, or on the application's event loop if a job wants the
 * main thread. The queued lambda holds a reference, so the caller may release the job after
 * addJob().
 */
#include <vxcore/render/VXCorePixelCreator.h>

#include <QCoreApplication>

VXCorePixelCreator* VXCorePixelCreator::sharedInstance()
{
    static VXCorePixelCreator sCreator;
    return &sCreator;
}

VXCorePixelCreator::VXCorePixelCreator()
{
    // Jobs split their own work over their context's threads, so two at a time keep the cores busy.
    mPool.setMaxThreadCount(2);
    mPool.setObjectName(QStringLiteral("VXCorePixelCreator"));
}

VXCorePixelCreator::~VXCorePixelCreator()
{
    mPool.waitForDone();
}

VXErrorStatus VXCorePixelCreator::addJob(VXCorePixelJobBase* inJob)
{
    if (!inJob)
        return kVXErrorBadArgument;
    VXRef<VXCorePixelJobBase> job(inJob);
    // Queued even when the caller is on the main thread, so the job does not run inside this call.
    // Without an application the pool takes it.
    if (job->runMainThread() && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [job] { job->execute(); }, Qt::QueuedConnection);
        return kVXSuccess;
    }
    mPool.start([job] { job->execute(); });
    return kVXSuccess;
}

void VXCorePixelCreator::waitForDone()
{
    mPool.waitForDone();
}
