#pragma once

#include <QCoreApplication>
#include <QRectF>
#include <QThread>

#include <atomic>
#include <cstdint>

/// Both return the new value.
inline std::int32_t VXUtilsAtomicIncrement32(std::int32_t* ioValue)
{
    return ++std::atomic_ref(*ioValue);
}

inline std::int32_t VXUtilsAtomicDecrement32(std::int32_t* ioValue)
{
    return --std::atomic_ref(*ioValue);
}

/// Whether the caller runs on the application's GUI thread. False before there is an application object.
inline bool VXProcessGetIsMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

inline int VXProcessGetNumProcessors()
{
    return QThread::idealThreadCount();
}

using VXRect = QRectF;

constexpr VXRect VXRectMake(qreal inX, qreal inY, qreal inWidth, qreal inHeight)
{
    return {inX, inY, inWidth, inHeight};
}

/// The largest rectangle with the source's proportions, centred in the target. An empty source gives an empty result.
inline VXRect VXRectFitInRectProportional(const VXRect& inSource, const VXRect& inTarget)
{
    VXRect fitted;
    if (!inSource.isEmpty())
        fitted.setSize(inSource.size().scaled(inTarget.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(inTarget.center());
    return fitted;
}
