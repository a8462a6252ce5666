#pragma once

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/catalogue/VXExploreKey.h>

#include <QSemaphore>

#include <memory>
#include <string>

namespace Test {

/// Holds every thread of a pool on jobs of its own, so that the jobs queued next wait until it is let go. The test
/// queues one job a thread for the keys that `key()` names, and calls `hold()` from wherever such a job runs; the
/// threads go on when the jam goes out of scope.
class ThreadJam
{
public:
    ThreadJam() = default;
    ~ThreadJam() { mGates->open.release(mThreads); }
    Q_DISABLE_COPY_MOVE(ThreadJam)

    int threads() const { return mThreads; }
    static VXExploreKey key(int inThread) { return VXExploreKey("jam" + std::to_string(inThread)); }

    /// What a job calls: one of the jam's own waits there, any other goes on at once. It may outlive the jam.
    auto hold() const
    {
        return [gates = mGates](const VXExploreKey& inKey) {
            if (inKey.value().starts_with("jam")) {
                gates->entered.release();
                gates->open.acquire();
            }
        };
    }

    /// Whether every thread has come to a stop in one of the jam's jobs within the time.
    bool holdsAll(int inTimeoutMs = 10000) const { return mGates->entered.tryAcquire(mThreads, inTimeoutMs); }

private:
    struct Gates
    {
        QSemaphore entered;
        QSemaphore open;
    };
    const std::shared_ptr<Gates> mGates = std::make_shared<Gates>();
    const int mThreads = VXProcessGetNumProcessors();
};

} // namespace Test
