#pragma once

#include <vxcore/progress/VXProgress.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <atomic>
#include <functional>

class QAbstractButton;
class QProgressBar;

/// The jobs that a progress widget watches, oldest first. However fast they report, and from whatever threads, it asks
/// the widget to refresh at most eight times a second, and always after the last report.
class VeskProgressStack
{
public:
    struct ProgressEntry
    {
        QString title() const;
        QString stageName() const;
        void showIn(QProgressBar& ioBar, QAbstractButton& ioCancelButton) const;

        VXSharedPtrC<__VXProgress*> progress;
        bool canCancel = false;
    };

    explicit VeskProgressStack(std::function<void()> inRefresh);
    ~VeskProgressStack();

    const QList<ProgressEntry>& entries() const { return mEntries; }

    /// Puts the job on top, whether or not it is on the stack already.
    void push(const VXSharedPtrC<__VXProgress*>& inProgress, bool inCanCancel);
    /// False if the job is not on the stack.
    bool pop(const VXSharedPtrC<__VXProgress*>& inProgress);

    void refreshNow();

    /// What push() asks the core to call on every report, with the stack as context. It answers kVXErrorCancelled for
    /// a job that the user cancelled, and with no stack to tell it does nothing and lets the work go on.
    VXWIDGETS_EXPORT static VXErrorStatus progressCB(__VXProgress* inProgress, VXProgressCmdType inCommand,
                                                     void* inContext);

private:
    void scheduleRefresh();
    bool removeEntry(const VXSharedPtrC<__VXProgress*>& inProgress);

    std::function<void()> mRefresh;
    QList<ProgressEntry> mEntries;
    QTimer mRefreshTimer;
    QElapsedTimer mRefreshClock;
    std::atomic<bool> mRefreshPending = false;
};
