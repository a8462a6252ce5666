#pragma once

#include <vxcore/base/VXQtLog.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/services/progress/VeskProgressMsg.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <atomic>

class QWidget;
class VeskProgress;

/// How eagerly the dialog follows the work.
enum VeskProgressType : int {
    /// Two updates a second, for work on another thread.
    kVeskProgressTypeDefault = 0,
    /// Up to a hundred updates a second, with events processed at each and at every new stage: for work on the GUI
    /// thread.
    kVeskProgressTypeResponsive = 1,
    /// Every update, with events processed at each.
    kVeskProgressTypeEveryUpdate = 2,
};

/// Counts the outermost progresses from 1; a nested one gets 0.
using VeskProgressToken = int;

/// Shows a long operation in a modal dialog that stays invisible for a delay, so that a short one never flashes a
/// window, and carries a cancellation back to it. VXThreadedProgressCmd does all of the following in one call.
///
///     manager->beginProgress(parent, token, kVeskProgressTypeDefault);
///     // Start a thread that reports to manager->progress() and finally calls manager->endProgress(token).
///     manager->runProgress(token);
///
/// Progresses nest: only the outermost begin and end open and close the dialog. The queries, the stage operations and
/// endProgress() may be called on any thread, the rest only on the GUI thread. The dialog hides by being transparent,
/// so on X11 without a compositor it shows at once.
class VXWIDGETS_EXPORT VeskProgressMgr : public QObject
{
    Q_OBJECT

public:
    /// The manager belongs to the main window that is active when it is first asked for, on the GUI thread. Once that
    /// window is gone, the next call makes a new one.
    static VeskProgressMgr* sharedInstance();
    ~VeskProgressMgr() override;

    VXErrorStatus beginProgress(QWidget* inParent, VeskProgressToken& outToken, VeskProgressType inType);
    VXErrorStatus beginProgress(QWidget* inParent, VeskProgressType inType = kVeskProgressTypeDefault);
    /// Runs the dialog until the progress ends, and returns its result code. Returns 0 at once when nested or idle.
    int runProgress(VeskProgressToken inToken = 0);
    /// The same with a busy bar.
    int runProgressIndeterminate(const QString& inText, VeskProgressToken inToken = 0);
    /// Ends the innermost level, whatever the token. From another thread the end is queued. Spare ends do nothing.
    void endProgress(VeskProgressToken inToken = 0);

    /// Reports to progress().
    VXErrorStatus beginStage(int inStage, const QString& inName, int inStepCount);
    VXErrorStatus updateStage(int inValue);
    VXErrorStatus updateStageAndName(int inValue, const QString& inName);
    VXErrorStatus endStage();

    /// The object that the work reports to; null when idle. Work that may outlast the progress takes a reference.
    __VXProgress* progress() const;
    bool progressRunning() const { return mNesting > 0 || mRunDepth > 0; }
    /// True from the first update after a cancellation until the progress ends.
    bool canceled() const { return mCanceled; }
    /// The key that cancelled the last progress, or 0.
    int keyUsedToCancel() const { return mKeyUsedToCancel; }

    /// Set these before the begin. The title and the delay hold for one progress, the keys until they are replaced.
    void setTitle(const QString& inTitle);
    int delayBeforeShowDialog() const { return mDelayBeforeShowDialog; }
    void setDelayBeforeShowDialog(int inMilliseconds) { mDelayBeforeShowDialog = inMilliseconds; }
    void setCancelKeys(const QList<int>& inKeys) { mCancelKeys = inKeys; }

    /// Set these after the begin.
    void setCancelEnabled(bool inEnabled);
    void setCancelVisible(bool inVisible);

public Q_SLOTS:
    void progressSlot(VeskProgressMsg inMsg);
    void endProgressSlot(VeskProgressToken inToken);
    void showProgressIfNotShown();
    void cleanupPreviousProgressDialogSlot();

Q_SIGNALS:
    /// Emitted on the reporting thread.
    void progressUpdate(VeskProgressMsg inMsg);
    void endProgressSignal(VeskProgressToken inToken);
    void cleanupPreviousProgressDialogSignal();

protected:
    explicit VeskProgressMgr(QObject* inParent);

    static VXErrorStatus progressCB(__VXProgress* inProgress, VXProgressCmdType inCommand);
    VXErrorStatus progress(__VXProgress* inProgress, VXProgressCmdType inCommand);
    void updateProgressMessage(__VXProgress* inProgress, VeskProgressMsg& outMessage);

    void endProgressNow();
    /// Closes what the last end has left, if anything.
    void cleanupPreviousProgressDialog();
    void checkForCancelData();
    /// Activates the widget, or without one the active main window, and clears the pointer.
    void reactivateMainWindow(QWidget*& ioWidget);

    /// Keeps input from the whole application without a dialog, while the cancel keys go on working.
    void setFakeModal(bool inOn);
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

    const VXQtLog::LogParams& logParams() const { return mLogParams; }

private:
    static constexpr int kDefaultDelay = 2000;

    /// What an outermost progress leaves to be closed.
    struct Ended
    {
        QPointer<VeskProgress> dialog;
        VXSharedPtrC<__VXProgress*> progress;
        QPointer<QWidget> reactivateWidget;
    };

    void openDialog(QWidget* inParent);
    void showMessage(const VeskProgressMsg& inMessage);
    bool takeUpdateTurn();
    VXSharedPtrC<__VXProgress*> heldProgress() const;
    QString title() const;

    /// Guards the four members below, and is never held while anything else is called. Only the GUI thread changes
    /// mProgress and mType, so it may read them without the lock.
    mutable QMutex mMutex;
    VXSharedPtrC<__VXProgress*> mProgress;
    VeskProgressType mType = kVeskProgressTypeDefault;
    QElapsedTimer mUpdateClock;
    QString mTitle;

    std::atomic<bool> mCanceled = false;
    std::atomic<int> mNesting = 0;
    std::atomic<int> mRunDepth = 0;
    std::atomic<int> mKeyUsedToCancel = 0;

    QPointer<VeskProgress> mDialog;
    QPointer<QWidget> mReactivateWidget;
    Ended mPrevious;
    QElapsedTimer mStartClock;
    QTimer mShowTimer;
    int mDelayBeforeShowDialog = kDefaultDelay;
    QList<int> mCancelKeys;
    int mFilterCancelKey = 0;
    int mEventLevels = 0;
    VeskProgressToken mTokenCounter = 0;
    VXQtLog::LogParams mLogParams;
};
