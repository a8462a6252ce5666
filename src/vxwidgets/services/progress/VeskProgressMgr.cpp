/*
 * Runs one progress at a time and connects the work, a core progress object and the dialog. A
 * report from the work enters through progressCB(), is thinned out and copied into a message, and
 * reaches progressSlot() on the GUI thread, directly or through the event queue. A cancellation
 * goes from the dialog to the core object at once, and into mCanceled when the next message is
 * handled, which makes later reports return an error. The outermost end moves dialog and core
 * object into mPrevious and closes them from there. The mutex covers only what reporting threads
 * also touch.
 */
#include <vxwidgets/services/progress/VeskProgressMgr.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/services/progress/VeskProgress.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QThread>

namespace {

constexpr int kDefaultUpdateInterval = 500;
constexpr int kResponsiveUpdateInterval = 10;
/// Processing events for a worker's report delivers its next one, and a long queue of them would overflow the stack.
/// A few levels stay open for work on the GUI thread that one of the events starts.
constexpr int kMostEventLevels = 8;

// Does not own the manager. Its parent deletes it, and the destructor clears this pointer.
std::atomic<VeskProgressMgr*> sInstance = nullptr;

bool isOtherThanMainWindow(const QWidget* inWidget)
{
    return inWidget && inWidget != VXWidgetsActiveMainWindow();
}

bool processesEvents(VeskProgressType inType, VXProgressCmdType inCommand)
{
    if (inCommand == kVXProgressCmdBeginStage)
        return inType == kVeskProgressTypeResponsive;
    return inCommand == kVXProgressCmdUpdateStage
           && (inType == kVeskProgressTypeResponsive || inType == kVeskProgressTypeEveryUpdate);
}

/// A release is let through, so that a button that is down already does not stick.
bool isBlockedByFakeModal(QEvent::Type inType)
{
    switch (inType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return true;
    // Paints, timers and queued calls pass, so windows keep drawing and reports from other threads
    // still arrive.
    default:
        return false;
    }
}

} // namespace

VeskProgressMgr* VeskProgressMgr::sharedInstance()
{
    if (!sInstance)
        sInstance = new VeskProgressMgr(VXWidgetsActiveMainWindow());
    return sInstance;
}

VeskProgressMgr::VeskProgressMgr(QObject* inParent)
    : QObject(inParent)
{
    mShowTimer.setSingleShot(true);
    connect(&mShowTimer, &QTimer::timeout, this, &VeskProgressMgr::showProgressIfNotShown);
    // An automatic connection: a report on the GUI thread is handled before the emit returns, one
    // from a worker is queued.
    connect(this, &VeskProgressMgr::progressUpdate, this, &VeskProgressMgr::progressSlot);
    // Queued behind the reports that the same worker has already sent, so these are still shown
    // before the dialog closes.
    connect(this, &VeskProgressMgr::endProgressSignal, this, &VeskProgressMgr::endProgressSlot, Qt::QueuedConnection);
    connect(this, &VeskProgressMgr::cleanupPreviousProgressDialogSignal, this,
            &VeskProgressMgr::cleanupPreviousProgressDialogSlot, Qt::QueuedConnection);
}

VeskProgressMgr::~VeskProgressMgr()
{
    if (sInstance == this)
        sInstance = nullptr;
    // Levels that are still open are ended here, so that the dialog closes and the core object,
    // which others may hold, loses its pointer to this manager.
    while (mNesting > 0)
        endProgressNow();
}

VXErrorStatus VeskProgressMgr::beginProgress(QWidget* inParent, VeskProgressToken& outToken, VeskProgressType inType)
{
    // Reports and spare ends that are still queued from the last progress come to nothing now, but would hit this one.
    if (mNesting == 0)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    outToken = 0;
    // A nested begin only counts, and its parent and type are ignored. After two begins the first
    // end takes the count from 2 to 1 and changes nothing; the second reaches 0 and closes the
    // dialog.
    if (++mNesting > 1)
        return kVXSuccess;

    auto object = VXSharedPtrC<__VXProgress*>::adopt(VXProgressCreate());
    // Set before the object is published under the lock, so that a thread that picks it up already
    // has somewhere to report to.
    VXProgressSetCB(object.get(), &VeskProgressMgr::progressCB, this);
    {
        const QMutexLocker lock(&mMutex);
        mProgress = std::move(object);
        mType = inType;
        mUpdateClock.start();
    }
    mStartClock.start();
    mCanceled = false;
    mKeyUsedToCancel = mFilterCancelKey = 0;
    outToken = ++mTokenCounter;
    openDialog(inParent);
    return kVXSuccess;
}

VXErrorStatus VeskProgressMgr::beginProgress(QWidget* inParent, VeskProgressType inType)
{
    VeskProgressToken token = 0;
    return beginProgress(inParent, token, inType);
}

void VeskProgressMgr::openDialog(QWidget* inParent)
{
    mDialog = new VeskProgress(inParent);
    if (isOtherThanMainWindow(inParent)) {
        mReactivateWidget = inParent;
        if (VXQtSysInfo::isMacPlatform())
            VXWidgetUtils::objcAddChildWindowToWindow(inParent->window()->winId(), mDialog->winId());
    }
    if (const QString text = title(); !text.isEmpty())
        mDialog->setOperationText(text);
    mDialog->setCancelKeys(mCancelKeys);
    // Transparent rather than hidden, because exec() has to show the dialog, and block input,
    // before the delay is over.
    mDialog->setWindowOpacity(0.0);
    // Tells the core object without waiting for a report. The slot uses the current mProgress, so
    // the cleanup cuts this connection once the progress is over.
    connect(mDialog, &VeskProgress::progressCanceled, this, [this] { VXProgressSetCancel(mProgress.get(), true); });
}

int VeskProgressMgr::runProgress(VeskProgressToken)
{
    // A nested level relies on the outer one's dialog. With no dialog the progress has ended
    // already, and there would be nothing to close exec() again.
    if (mNesting > 1 || !mDialog)
        return 0;

    mCanceled = false;
    const bool isDelayed = mDelayBeforeShowDialog > 0;
    mDialog->setWindowOpacity(isDelayed ? 0.0 : 1.0);
    // With a delay of 2000 the dialog turns opaque two seconds from here; with 0 it is opaque from
    // the start and no timer runs.
    if (isDelayed)
        mShowTimer.start(mDelayBeforeShowDialog);

    // By the time exec() returns the dialog may have been deleted, and with its main window even the manager.
    const QPointer self(this);
    // Taken from the signal. A regular end calls accept(), which gives 1, while a dialog that is
    // destroyed with its parent never emits finished() and leaves 0.
    int result = QDialog::Rejected;
    const auto resultConnection = connect(mDialog, &QDialog::finished, this, [&](int inResult) { result = inResult; });
    ++mRunDepth;
    mDialog->exec();
    // The lambda refers to a local variable, so it must not outlive this function.
    disconnect(resultConnection);
    // Another progress may be started and run from inside this event loop. Only the outermost run
    // clears the flag, so that an inner one does not wipe a cancellation.
    if (self && --mRunDepth == 0)
        mCanceled = false;
    return result;
}

int VeskProgressMgr::runProgressIndeterminate(const QString& inText, VeskProgressToken inToken)
{
    if (!mDialog)
        return 0;
    mDialog->setOperationText(inText);
    mDialog->setRange(0, 0);
    mDialog->setStageText({});
    return runProgress(inToken);
}

void VeskProgressMgr::endProgress(VeskProgressToken inToken)
{
    if (QThread::currentThread() == thread())
        endProgressNow();
    else
        Q_EMIT endProgressSignal(inToken);
}

void VeskProgressMgr::endProgressSlot(VeskProgressToken)
{
    endProgressNow();
}

void VeskProgressMgr::endProgressNow()
{
    // Testing for 0 first keeps spare ends from making the count negative.
    if (mNesting == 0 || --mNesting > 0)
        return;

    // Has to come before the exchange below, since it reads the key from mDialog.
    checkForCancelData();
    mShowTimer.stop();
    mDelayBeforeShowDialog = kDefaultDelay;
    mCanceled = false;
    {
        const QMutexLocker lock(&mMutex);
        // Swapped under the lock, so that a reporting thread gets either the whole object or null.
        // Closing waits until the lock is released, because it runs dialog code that may call back
        // into this class.
        mPrevious = {std::exchange(mDialog, {}), std::exchange(mProgress, {}), std::exchange(mReactivateWidget, {})};
        mTitle.clear();
    }
    cleanupPreviousProgressDialog();
}

void VeskProgressMgr::cleanupPreviousProgressDialogSlot()
{
    cleanupPreviousProgressDialog();
}

void VeskProgressMgr::cleanupPreviousProgressDialog()
{
    // Emptied before anything is closed, so that a call that comes in during the closing finds
    // nothing left to do. The local copy keeps the core object alive until the end of this
    // function.
    const Ended ended = std::exchange(mPrevious, {});
    if (!ended.progress)
        return;

    // Work that is still running must reach neither the next progress's dialog nor a manager that has gone.
    VXProgressSetCB(ended.progress.get(), nullptr, nullptr);

    if (VeskProgress* dialog = ended.dialog) {
        if (ended.reactivateWidget && VXQtSysInfo::isMacPlatform())
            VXWidgetUtils::objcRemoveChildWindow(ended.reactivateWidget->window()->winId(), dialog->winId());
        disconnect(dialog, &VeskProgress::progressCanceled, this, nullptr);
        // Deferred, because exec() of this dialog may still be on the call stack.
        dialog->deleteLater();
        // accept() alone closes by way of a close event, which the fake-modal filter would swallow.
        dialog->hide();
        dialog->accept();
    }
    QWidget* widget = ended.reactivateWidget;
    reactivateMainWindow(widget);
}

void VeskProgressMgr::checkForCancelData()
{
    // A key caught by the event filter wins. Otherwise the dialog's key counts, and without a
    // dialog the result is 0.
    mKeyUsedToCancel = mFilterCancelKey == 0 && mDialog ? mDialog->keyUsedToCancel() : mFilterCancelKey;
}

void VeskProgressMgr::reactivateMainWindow(QWidget*& ioWidget)
{
    VXWidgetsActivateWindow(ioWidget ? ioWidget : VXWidgetsActiveMainWindow());
    ioWidget = nullptr;
}

VXErrorStatus VeskProgressMgr::beginStage(int inStage, const QString& inName, int inStepCount)
{
    const auto name = VXQtStringUtils::createCFStringSharedFromQString(inName);
    // The temporary reference lasts until the call returns, so the object survives even if the GUI
    // thread ends the progress meanwhile.
    return VXProgressDoProgressBeginStage(heldProgress().get(), inStage, name.get(), inStepCount);
}

VXErrorStatus VeskProgressMgr::updateStage(int inValue)
{
    return VXProgressDoProgressUpdateStage(heldProgress().get(), inValue);
}

VXErrorStatus VeskProgressMgr::updateStageAndName(int inValue, const QString& inName)
{
    // Held once for both calls, so that name and value go to the same object.
    const auto object = heldProgress();
    // Set first, because the update's report reads the name from the object.
    VXProgressSetStageName(object.get(), VXQtStringUtils::createCFStringSharedFromQString(inName).get());
    return VXProgressDoProgressUpdateStage(object.get(), inValue);
}

VXErrorStatus VeskProgressMgr::endStage()
{
    return VXProgressDoProgressEndStage(heldProgress().get());
}

__VXProgress* VeskProgressMgr::progress() const
{
    return heldProgress().get();
}

VXSharedPtrC<__VXProgress*> VeskProgressMgr::heldProgress() const
{
    const QMutexLocker lock(&mMutex);
    return mProgress;
}

QString VeskProgressMgr::title() const
{
    const QMutexLocker lock(&mMutex);
    return mTitle;
}

void VeskProgressMgr::setTitle(const QString& inTitle)
{
    const QMutexLocker lock(&mMutex);
    mTitle = inTitle;
}

void VeskProgressMgr::setCancelEnabled(bool inEnabled)
{
    if (mDialog)
        mDialog->setCancelEnabled(inEnabled);
}

void VeskProgressMgr::setCancelVisible(bool inVisible)
{
    if (mDialog)
        mDialog->setCancelVisible(inVisible);
}

VXErrorStatus VeskProgressMgr::progressCB(__VXProgress* inProgress, VXProgressCmdType inCommand)
{
    // A core object that no manager owns has nobody to report to, and nothing of its own to cancel the work with.
    auto* manager = static_cast<VeskProgressMgr*>(VXProgressGetContext(inProgress));
    return manager ? manager->progress(inProgress, inCommand) : kVXSuccess;
}

VXErrorStatus VeskProgressMgr::progress(__VXProgress* inProgress, VXProgressCmdType inCommand)
{
    VeskProgressMsg message;
    message.setCmd(inCommand);
    // A new stage is always reported and does not use up an update's turn. An update that comes
    // too early is dropped, but its caller still learns of a cancellation below.
    if (inCommand == kVXProgressCmdBeginStage || (inCommand == kVXProgressCmdUpdateStage && takeUpdateTurn())) {
        updateProgressMessage(inProgress, message);
        Q_EMIT progressUpdate(message);
    } else if (inCommand == kVXProgressCmdEndStage) {
        Q_EMIT progressUpdate(message);
    }
    // On the GUI thread the message has been handled by now, so a cancellation shows in this very
    // report. A worker sees it in a later one.
    return mCanceled ? kVXErrorCancelled : kVXSuccess;
}

bool VeskProgressMgr::takeUpdateTurn()
{
    // Testing and restarting the clock under one lock keeps two threads from taking the same turn.
    const QMutexLocker lock(&mMutex);
    if (mType != kVeskProgressTypeDefault && mType != kVeskProgressTypeResponsive)
        return true;
    const int interval = mType == kVeskProgressTypeResponsive ? kResponsiveUpdateInterval : kDefaultUpdateInterval;
    // For the default type, updates at 100, 480 and 620 ms after the begin let only the last one
    // through, and the next has to come more than 500 ms after that.
    if (!mUpdateClock.hasExpired(interval))
        return false;
    mUpdateClock.start();
    return true;
}

void VeskProgressMgr::updateProgressMessage(__VXProgress* inProgress, VeskProgressMsg& outMessage)
{
    const auto ownTitle = VXProgressGetTitle(inProgress);
    // The object's own title comes first. This runs on the reporting thread, so the fallback goes
    // through title(), which locks.
    outMessage.setTitle(ownTitle ? VXQtStringUtils::createQStringFromCFStringRef(ownTitle) : title());
    outMessage.setStage(VXProgressGetStage(inProgress));
    outMessage.setStages(VXProgressGetStages(inProgress));
    outMessage.setStageName(VXProgressGetStageName(inProgress).get());
    outMessage.setStageCount(VXProgressGetStageCount(inProgress));
    outMessage.setStageValue(VXProgressGetStageValue(inProgress));
}

void VeskProgressMgr::progressSlot(VeskProgressMsg inMsg)
{
    // A worker's queued report can arrive after the progress was ended on the GUI thread.
    if (!mDialog)
        return;
    if (inMsg.cmd() == kVXProgressCmdBeginStage || inMsg.cmd() == kVXProgressCmdUpdateStage)
        showMessage(inMsg);

    if (processesEvents(mType, inMsg.cmd()) && mEventLevels < kMostEventLevels) {
        // One of the events may end the progress, or delete the manager.
        const QPointer self(this);
        ++mEventLevels;
        QCoreApplication::processEvents();
        if (!self)
            return;
        --mEventLevels;
    }
    // Looked at after the events, so that a click they delivered counts at once. The dialog is
    // tested again because they may also have closed it.
    if (mDialog && mDialog->canceled())
        mCanceled = true;
}

void VeskProgressMgr::showMessage(const VeskProgressMsg& inMessage)
{
    QString operation = inMessage.title();
    if (inMessage.stages() > 0) {
        // Title "Export" with stage 2 of 5 becomes "Export (2 of 5)". Passing all three texts to
        // one arg() keeps a "%2" inside the title from being replaced.
        operation =
            tr("%1 (%2 of %3)").arg(operation, QString::number(inMessage.stage()), QString::number(inMessage.stages()));
    }
    mDialog->setOperationText(operation);
    mDialog->setStageText(inMessage.stageName());

    if (inMessage.cmd() == kVXProgressCmdBeginStage) {
        // Ten steps give a range of 0 to 9, so the value 9 fills the bar. One step gives 0 to 0,
        // which Qt draws as a busy bar.
        mDialog->setRange(0, inMessage.stageCount() - 1);
        mDialog->setValue(0);
        return;
    }
    mDialog->setValue(inMessage.stageValue());

    // Work on the GUI thread never runs the dialog, so there is no timer to show it.
    if (mDialog->windowOpacity() == 0.0 && mStartClock.elapsed() > mDelayBeforeShowDialog) {
        mDialog->show();
        mDialog->setWindowOpacity(1.0);
    }
}

void VeskProgressMgr::showProgressIfNotShown()
{
    // exec() has already shown the window, so making it opaque is enough.
    if (mDialog)
        mDialog->setWindowOpacity(1.0);
}

void VeskProgressMgr::setFakeModal(bool inOn)
{
    // A filter on the application object sees the events of all objects on the GUI thread. It does
    // not count: a single call with false undoes several with true.
    if (inOn)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);

    const auto* mainWindow = qobject_cast<QMainWindow*>(VXWidgetsActiveMainWindow());
    if (VXQtSysInfo::isWinPlatform() && mainWindow && mainWindow->menuWidget())
        mainWindow->menuWidget()->setEnabled(!inOn);
}

bool VeskProgressMgr::eventFilter(QObject*, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::KeyPress) {
        if (const int key = static_cast<QKeyEvent*>(inEvent)->key(); mCancelKeys.contains(key)) {
            mShowTimer.stop();
            // Kept for checkForCancelData(), which hands it on when the progress ends.
            mFilterCancelKey = key;
            // Set here directly, since progressSlot() only picks up a cancellation made in the
            // dialog.
            mCanceled = true;
            VXProgressSetCancel(mProgress.get(), true);
        }
    } else if (inEvent->type() == QEvent::Close) {
        // A close event starts out accepted, and would close the window even though nobody saw it.
        inEvent->ignore();
    }
    return isBlockedByFakeModal(inEvent->type());
}
