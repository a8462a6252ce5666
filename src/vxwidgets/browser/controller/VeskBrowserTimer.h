#pragma once

#include <QPointer>
#include <QTimer>

/// Points at one of a browser controller's timers. The timers are deleted at shutdown, when queued calls may still be
/// on their way; from then on every function here does nothing.
class VeskBrowserTimer
{
public:
    VeskBrowserTimer() = default;
    explicit VeskBrowserTimer(QTimer* inTimer)
        : mTimer(inTimer)
    {
    }

    QTimer* get() const { return mTimer; }
    explicit operator bool() const { return !mTimer.isNull(); }
    bool isActive() const { return mTimer && mTimer->isActive(); }

    void start()
    {
        if (mTimer)
            mTimer->start();
    }
    /// The delay stays as the timer's interval.
    void start(int inMilliseconds)
    {
        if (mTimer)
            mTimer->start(inMilliseconds);
    }
    void startUnlessActive()
    {
        if (!isActive())
            start();
    }
    /// Begins a running timer's interval anew.
    void postpone()
    {
        if (isActive())
            start();
    }
    void stop()
    {
        if (mTimer)
            mTimer->stop();
    }

private:
    QPointer<QTimer> mTimer;
};
