#pragma once

#include <vxcore/progress/VXProgress.h>

#include <QString>

class QThread;
class QWidget;

/// How a command shows its thread in VeskProgressMgr's dialog. Inside another progress none of it applies: the thread
/// reports to that one, which keeps its own title and settings.
struct ThreadUnderProgress
{
    /// Starts the thread and returns when it has finished, having begun and ended exactly one level of progress. For
    /// that time outProgress is the object to report to. Returns whether an enclosing progress has been cancelled.
    bool run(QThread& ioThread, VXSharedPtrC<__VXProgress*>& outProgress) const;

    QString title;
    QWidget* parent = nullptr;
    bool allowsCancel = false;
    bool isIndeterminate = false;
    /// Negative keeps the manager's own.
    int delayBeforeShowDialog = -1;
};
