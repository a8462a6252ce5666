/*
 * Collects the reports of the watched jobs into spaced-out calls of the refresh function. A report
 * enters through progressCB() on the thread that the core calls it from, raises mRefreshPending
 * and queues scheduleRefresh() on the timer's thread, which refreshes at once or starts the timer
 * for the rest of the interval. Both ways end in refreshNow(), which lowers the flag so that the
 * next report can queue again. push() and pop() change the list but leave refreshing to their
 * caller.
 */
#include <vxwidgets/services/progress/VeskProgressStack_p.h>

#include <vxcore/base/VXQtStringUtils.h>

#include <QAbstractButton>
#include <QProgressBar>

#include <algorithm>

namespace {

constexpr qint64 kRefreshInterval = 125;

} // namespace

QString VeskProgressStack::ProgressEntry::title() const
{
    return VXQtStringUtils::createQStringFromCFStringRef(VXProgressGetTitle(progress.get()));
}

QString VeskProgressStack::ProgressEntry::stageName() const
{
    return VXQtStringUtils::createQStringFromCFStringRef(VXProgressGetStageName(progress.get()));
}

void VeskProgressStack::ProgressEntry::showIn(QProgressBar& ioBar, QAbstractButton& ioCancelButton) const
{
    // A negative count becomes 0, which keeps the bounds of the clamp below in order. With 0 steps
    // the range is 0 to 0, which QProgressBar shows as a busy indicator.
    const int steps = std::max(0, VXProgressGetStageCount(progress.get()));
    ioBar.setRange(0, steps);
    ioBar.setValue(std::clamp(VXProgressGetStageValue(progress.get()), 0, steps));
    ioCancelButton.setVisible(canCancel);
    ioCancelButton.setEnabled(canCancel && !VXProgressGetCancel(progress.get()));
}

VeskProgressStack::VeskProgressStack(std::function<void()> inRefresh)
    : mRefresh(std::move(inRefresh))
{
    mRefreshTimer.setSingleShot(true);
    mRefreshTimer.setTimerType(Qt::PreciseTimer);
    mRefreshTimer.callOnTimeout(&mRefreshTimer, [this] { refreshNow(); });
    mRefreshClock.start();
}

VeskProgressStack::~VeskProgressStack()
{
    for (const ProgressEntry& entry : std::as_const(mEntries))
        VXProgressRemoveCB(entry.progress.get(), &progressCB, this);
}

void VeskProgressStack::push(const VXSharedPtrC<__VXProgress*>& inProgress, bool inCanCancel)
{
    // Only a job new to the stack registers the callback, so one pushed again moves to the top
    // without reporting twice.
    if (!removeEntry(inProgress))
        VXProgressAddCB(inProgress.get(), &progressCB, this);
    mEntries.append({inProgress, inCanCancel});
}

bool VeskProgressStack::pop(const VXSharedPtrC<__VXProgress*>& inProgress)
{
    VXProgressRemoveCB(inProgress.get(), &progressCB, this);
    return removeEntry(inProgress);
}

bool VeskProgressStack::removeEntry(const VXSharedPtrC<__VXProgress*>& inProgress)
{
    return mEntries.removeIf([&](const ProgressEntry& inEntry) { return inEntry.progress == inProgress; }) > 0;
}

void VeskProgressStack::refreshNow()
{
    // Lowered before the jobs are read, so that a report that comes in meanwhile is not lost.
    mRefreshPending = false;
    mRefreshTimer.stop();
    mRefreshClock.start();
    mRefresh();
}

VXErrorStatus VeskProgressStack::progressCB(__VXProgress* inProgress, VXProgressCmdType, void* inContext)
{
    auto* stack = static_cast<VeskProgressStack*>(inContext);
    if (!stack)
        return kVXSuccess;
    if (!stack->mRefreshPending.exchange(true)) {
        const auto schedule = [stack] { stack->scheduleRefresh(); };
        // A QTimer may only be started on its own thread. As the context object, it also discards
        // calls still queued when it is destroyed.
        QMetaObject::invokeMethod(&stack->mRefreshTimer, schedule, Qt::QueuedConnection);
    }
    return VXProgressGetCancel(inProgress) ? kVXErrorCancelled : kVXSuccess;
}

void VeskProgressStack::scheduleRefresh()
{
    // A push or a pop may have refreshed since the report.
    if (!mRefreshPending)
        return;
    // If the last refresh was 40 ms ago, the timer runs for the remaining 85 ms; after 125 ms or
    // more there is no wait.
    if (const qint64 remaining = kRefreshInterval - mRefreshClock.elapsed(); remaining > 0)
        mRefreshTimer.start(int(remaining));
    else
        refreshNow();
}
