/*
 * Checks how a message bus delivers: at once in the caller's call, or later in batches from the
 * bus's own thread. Semaphores hold a listener inside its callback, so that messages can pile up
 * or a removal can be started at a known moment. The reference counts at the end show that the bus
 * has let go of its listeners.
 */
#include "SelectionSupport.h"

#include <support/Suite.h>

#include <QElapsedTimer>
#include <QSemaphore>

#include <future>

namespace {

using namespace std::chrono_literals;
using Bus = VXMessageBus<int>;
using Listener = Test::Listener<int>;
using Batch = std::vector<int>;

// In milliseconds. It bounds the waits on semaphores, so a delivery that does not come fails the
// test and does not hang it.
constexpr int kPatience = 30'000;

class MessageBusTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void deliversAtOnceInOrderOfRegistration()
    {
        Bus bus;
        // Without a listener nobody is reached, and post says so.
        QVERIFY(!bus.post(1, true));

        Batch log;
        // Declared ahead of its lambda, which needs it to remove the listener from inside its own
        // callback.
        VXRef<Listener> leaver;
        leaver = makeRef<Listener>([&](const Batch& inBatch) {
            log.push_back(-inBatch[0]);
            bus.removeListener(leaver.get());
        });
        const auto stayer = makeRef<Listener>([&](const Batch& inBatch) { log.push_back(inBatch[0]); });
        bus.addListener(leaver.get(), 10);
        bus.addListener(stayer.get(), 10);
        QVERIFY(bus.post(2, true));
        QVERIFY(bus.post(3, true));
        // Message 2 reaches both listeners, -2 first; message 3 finds only the stayer.
        QCOMPARE(log, Batch({-2, 2, 3}));
    }

    void batchesWhatIsQueuedAndKeepsTheInterval()
    {
        QSemaphore entered;
        QSemaphore mayLeave;
        std::vector<Batch> batches;
        QThread* deliverer = nullptr;
        const auto listener = makeRef<Listener>([&](const Batch& inBatch) {
            batches.push_back(inBatch);
            deliverer = QThread::currentThread();
            entered.release();
            mayLeave.tryAcquire(1, kPatience);
        });
        Bus bus;
        QElapsedTimer clock;
        clock.start();
        bus.addListener(listener.get(), 50);

        QVERIFY(!bus.post(1, false));
        QVERIFY(entered.tryAcquire(1, kPatience));
        // The listener is still held in its first callback, so these three wait and come as one
        // batch.
        for (const int message : {2, 3, 4})
            bus.post(message, false);
        // One permit ends the first delivery, the other lets the second pass without waiting.
        mayLeave.release(2);
        QVERIFY(entered.tryAcquire(1, kPatience));

        QCOMPARE(batches, std::vector<Batch>({{1}, {2, 3, 4}}));
        // The bus is itself the thread that delivers.
        QCOMPARE(deliverer, &bus);
        // Two deliveries at an interval of 50 ms take 100 ms at least.
        QCOMPARE_GE(clock.elapsed(), 100);
    }

    void removalWaitsForARunningDelivery()
    {
        QSemaphore entered;
        QSemaphore mayLeave;
        const auto listener = makeRef<Listener>([&](const Batch&) {
            entered.release();
            mayLeave.tryAcquire(1, kPatience);
        });
        Bus bus;
        bus.addListener(listener.get(), 0);
        bus.post(1, false);
        QVERIFY(entered.tryAcquire(1, kPatience));

        auto removal = std::async(std::launch::async, [&] { bus.removeListener(listener.get()); });
        // The callback is still running, so the removal may not have returned yet.
        QCOMPARE(removal.wait_for(30ms), std::future_status::timeout);
        mayLeave.release();
        removal.get();
        QCOMPARE(listener->RefCount(), 1);
    }

    void dropsItsQueueAndListenersWhenDestroyed()
    {
        bool wasCalled = false;
        const auto listener = makeRef<Listener>([&](const Batch&) { wasCalled = true; });
        {
            Bus bus;
            // An interval of an hour keeps the message queued until the bus is destroyed.
            bus.addListener(listener.get(), 3'600'000);
            bus.post(1, false);
        }
        QVERIFY(!wasCalled);
        QCOMPARE(listener->RefCount(), 1);
    }
};

} // namespace

VX_TEST_SUITE(MessageBusTest)
#include "MessageBusTest.moc"
