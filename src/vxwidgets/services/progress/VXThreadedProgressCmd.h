#pragma once

#include <vxcore/progress/VXProgress.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QThread>

#include <functional>

class QWidget;

/// Runs one long piece of work on a thread of its own under VeskProgressMgr's dialog. To its caller it is a plain
/// blocking call.
///
///     VXThreadedProgressCmd command;
///     command.setAllowCancel(true);
///     const int status = command.execute(tr("Exporting"), false, exportPhotos, this);
class VXWIDGETS_EXPORT VXThreadedProgressCmd : public QThread
{
public:
    /// Reports to the progress object, stops when a report answers kVXErrorCancelled, and touches no widget.
    using Work = std::function<int(__VXProgress*)>;

    void setAllowCancel(bool inAllow) { mAllowCancel = inAllow; }
    /// A negative delay, the default, keeps the manager's own.
    void setDelayBeforeShowDialog(int inMilliseconds) { mDelayBeforeShowDialog = inMilliseconds; }

    /// Call on the GUI thread. Returns the work's result once it has finished. Inside another progress the work reports
    /// to that one, whose title and settings stay, and no events are handled meanwhile.
    int execute(const QString& inTitle, bool inIndeterminate, const Work& inWork, QWidget* inParent);

private:
    void run() override;

    Work mWork;
    VXSharedPtrC<__VXProgress*> mProgress;
    int mResult = 0;
    bool mAllowCancel = false;
    int mDelayBeforeShowDialog = -1;
};
