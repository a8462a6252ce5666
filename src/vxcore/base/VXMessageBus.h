#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXRef.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

/// Receives the messages of a VXMessageBus, which holds a reference to it for as long as it listens.
template <typename T>
class IVXMessageBusListener : public virtual CBaseCore
{
public:
    /// Receives one or more messages, in the order in which they were posted.
    virtual void message(const std::vector<T>& inMessages) = 0;
};

/// Typed publish and subscribe. A message reaches every listener either at once on the poster's thread, or later, in
/// batches, on the bus's own thread, which sleeps for as long as nothing is queued.
///
/// Synchronous deliveries are serialised. A listener may call back into the bus from either kind of delivery, but on
/// the bus's own thread it must neither release the bus for good nor post synchronously while others remove it.
template <typename T>
class VXMessageBus : public QThread, public virtual CBaseCore
{
public:
    template <typename Message = T>
    using IVXMessageBusListener = ::IVXMessageBusListener<Message>;
    using Listener = IVXMessageBusListener<>;

    VXMessageBus()
    {
        setObjectName(QStringLiteral("VXMessageBus"));
        start();
    }

    /// Releases the listeners. Messages still queued are dropped.
    ~VXMessageBus() override
    {
        {
            const std::scoped_lock lock(mQueueLock);
            mStopRequested = true;
        }
        mWakeCondition.notify_one();
        wait();
    }

    /// Keeps a reference to the listener. Queued messages reach it at most once in every inIntervalMs.
    void addListener(Listener* inListener, int inIntervalMs)
    {
        if (!inListener)
            return;
        auto record = std::make_shared<Record>();
        record->listener.reset(inListener);
        record->interval = std::chrono::milliseconds(std::max(0, inIntervalMs));
        record->lastDelivery = Clock::now();

        const std::scoped_lock lock(mQueueLock);
        mListeners.push_back(std::move(record));
    }

    /// Drops the listener's first registration with its queued messages. On return no other thread is delivering to
    /// that registration, and none will.
    void removeListener(Listener* inListener)
    {
        const RecordPointer record = takeRecord(inListener);
        if (!record)
            return;

        // Declared first, so that a last release runs after the lock is gone.
        VXRef<Listener> listener;
        std::unique_lock lock(mQueueLock);
        listener.swap(record->listener);
        mDeliveryDone.wait(lock, [&] {
            return std::ranges::all_of(record->deliveringThreads,
                                       [](Qt::HANDLE inThread) { return inThread == currentThreadId(); });
        });
    }

    /// Returns whether a listener was called, which only a synchronous post does.
    bool post(const T& inMessage, bool inSynchronous)
    {
        if (inSynchronous)
            return deliverNow(inMessage);

        const std::scoped_lock lock(mQueueLock);
        const Clock::time_point now = Clock::now();
        for (const RecordPointer& record : mListeners)
            record->enqueue(inMessage, now);
        mWakeCondition.notify_one();
        return false;
    }

protected:
    void run() override
    {
        std::unique_lock lock(mQueueLock);
        while (!mStopRequested) {
            const RecordPointer record = nextDue();
            if (!record) {
                mWakeCondition.wait(lock);
            } else if (const Clock::time_point due = record->due; due > Clock::now()) {
                mWakeCondition.wait_until(lock, due);
            } else {
                record->lastDelivery = Clock::now();
                deliver(*record, std::exchange(record->queue, {}), lock);
            }
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Record
    {
        /// A listener's turns come at whole intervals after its last delivery, whether or not anything was queued at
        /// the turns in between. So a burst of posts arrives as one batch, without the thread having to tick.
        void enqueue(const T& inMessage, Clock::time_point inNow)
        {
            if (queue.empty())
                due = interval.count() > 0 ? inNow + interval - (inNow - lastDelivery) % interval : inNow;
            queue.push_back(inMessage);
        }

        VXRef<Listener> listener;
        Clock::duration interval{};
        Clock::time_point lastDelivery;
        Clock::time_point due;
        std::vector<T> queue;
        std::vector<Qt::HANDLE> deliveringThreads;
    };
    using RecordPointer = std::shared_ptr<Record>;

    RecordPointer takeRecord(const Listener* inListener)
    {
        const std::scoped_lock lock(mQueueLock);
        const auto found = std::ranges::find_if(
            mListeners, [&](const RecordPointer& inRecord) { return inRecord->listener == inListener; });
        if (found == mListeners.end())
            return nullptr;
        RecordPointer record = std::move(*found);
        mListeners.erase(found);
        return record;
    }

    RecordPointer nextDue() const
    {
        RecordPointer next;
        for (const RecordPointer& record : mListeners) {
            if (!record->queue.empty() && (!next || record->due < next->due))
                next = record;
        }
        return next;
    }

    bool deliverNow(const T& inMessage)
    {
        const std::vector<T> messages{inMessage};
        const std::scoped_lock serialised(mSynchronousLock);
        std::unique_lock lock(mQueueLock);
        const std::vector<RecordPointer> records = mListeners;
        for (const RecordPointer& record : records)
            deliver(*record, messages, lock);
        return !records.empty();
    }

    /// Calls the listener with the lock released.
    void deliver(Record& ioRecord, const std::vector<T>& inMessages, std::unique_lock<std::mutex>& ioLock)
    {
        VXRef<Listener> listener = ioRecord.listener;
        if (!listener)
            return;
        ioRecord.deliveringThreads.push_back(currentThreadId());
        ioLock.unlock();

        listener->message(inMessages);
        listener.reset();

        ioLock.lock();
        ioRecord.deliveringThreads.erase(std::ranges::find(ioRecord.deliveringThreads, currentThreadId()));
        mDeliveryDone.notify_all();
    }

    std::recursive_mutex mSynchronousLock;
    /// Guards the records and mStopRequested, and is never held while a listener runs.
    std::mutex mQueueLock;
    std::condition_variable mWakeCondition;
    std::condition_variable mDeliveryDone;
    std::vector<RecordPointer> mListeners;
    bool mStopRequested = false;
};
