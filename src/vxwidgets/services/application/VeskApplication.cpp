#include <vxwidgets/services/application/VeskApplication.h>

#include <vxwidgets/services/events/VXEventFilter.h>

#include <QAbstractButton>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <atomic>

namespace {

constexpr int kCollectInterval = 2500;
constexpr int kRetryInterval = 500;

std::atomic<bool> sBrowsePreviewerIsThreaded = false;
std::atomic<bool> sDocPreviewerIsThreaded = false;

/// A click in a floating palette leaves the focus on its button, where the space bar, meant for panning the photo in
/// the main window, would click it again. So the other windows are offered the key first.
class SpaceFocusIgnoreFilter : public VXEventFilter
{
public:
    using VXEventFilter::VXEventFilter;

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        if (inEvent->type() != QEvent::KeyPress || mOffering)
            return false;
        const auto* press = static_cast<QKeyEvent*>(inEvent);
        const auto* button = qobject_cast<QAbstractButton*>(inWatched);
        if (press->key() != Qt::Key_Space || !button || !button->hasFocus() || !anotherWindowTakes(*press))
            return false;
        inEvent->ignore();
        return true;
    }

private:
    bool anotherWindowTakes(const QKeyEvent& inPress)
    {
        // A blocked window drops the key yet leaves it accepted, and under a pop-up it hands the key straight back.
        if (QGuiApplication::modalWindow() || QApplication::activePopupWidget())
            return false;

        const QScopedValueRollback offering(mOffering, true);
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::ranges::any_of(QList<QPointer<QWindow>>(windows.begin(), windows.end()), [&](QWindow* inWindow) {
            if (!inWindow || !inWindow->isVisible() || inWindow == QGuiApplication::focusWindow())
                return false;
            // A button there would go down and stay so, since the release comes here.
            if (qobject_cast<QAbstractButton*>(inWindow->focusObject()))
                return false;
            QKeyEvent copy(inPress.type(), inPress.key(), inPress.modifiers(), inPress.text(), inPress.isAutoRepeat(),
                           quint16(inPress.count()));
            return QCoreApplication::sendEvent(inWindow, &copy) && copy.isAccepted();
        });
    }

    bool mOffering = false;
};

} // namespace

VeskApplication::VeskApplication(int& ioArgumentCount, char** ioArguments)
    : QApplication(ioArgumentCount, ioArguments)
{
    mFileOpenTimer.setObjectName("mFileOpenTimer");
    connect(&mFileOpenTimer, &QTimer::timeout, this, &VeskApplication::fileOpenTimerExpired);
    new SpaceFocusIgnoreFilter(this);
}

void VeskApplication::setFileOpenReceiverReady(bool inReady)
{
    mFileOpenReceiverReady = inReady;
    const bool isCollecting = mFileOpenTimer.isActive() && mFileOpenTimer.interval() == kCollectInterval;
    if (inReady && !mFileOpenList.isEmpty() && !isCollecting)
        mFileOpenTimer.start(0);
}

bool VeskApplication::browsePreviewerIsThreaded()
{
    return sBrowsePreviewerIsThreaded;
}

void VeskApplication::setBrowsePreviewerThreaded(bool inThreaded)
{
    sBrowsePreviewerIsThreaded = inThreaded;
}

bool VeskApplication::docPreviewerIsThreaded()
{
    return sDocPreviewerIsThreaded;
}

void VeskApplication::setDocPreviewerThreaded(bool inThreaded)
{
    sDocPreviewerIsThreaded = inThreaded;
}

void VeskApplication::fileOpenTimerExpired()
{
    if (!mFileOpenReceiverReady || mModalDialogUp || activeModalWidget()) {
        mFileOpenTimer.start(kRetryInterval);
        return;
    }
    // The receiver may run an event loop, in which further requests arrive.
    const QStringList files = mFileOpenList;
    fileOpenClear();
    if (!files.isEmpty())
        Q_EMIT fileOpen(files);
}

bool VeskApplication::event(QEvent* inEvent)
{
    if (inEvent->type() != QEvent::FileOpen)
        return QApplication::event(inEvent);

    if (const QString file = static_cast<QFileOpenEvent*>(inEvent)->file(); !mFileOpenList.contains(file))
        mFileOpenList.append(file);
    mFileOpenTimer.start(kCollectInterval);
    return true;
}

void VeskApplication::fileOpenClear()
{
    mFileOpenTimer.stop();
    mFileOpenList.clear();
}
