#include <vxcore/base/CBaseCore.h>

#include <algorithm>
#include <limits>

namespace {

// The count of an object under destruction. It is far from zero, so that a destructor may hand `this` to code that
// takes and drops a reference without the object being deleted a second time.
constexpr int kDying = std::numeric_limits<int>::min() / 2;

} // namespace

CBaseCore::~CBaseCore() = default;

int CBaseCore::AddRef() const
{
    return mRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

int CBaseCore::Release() const
{
    const int count = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count == 0) {
        mRefCount.store(kDying, std::memory_order_relaxed);
        delete this;
    }
    return count;
}

int CBaseCore::RefCount() const
{
    return std::max(0, mRefCount.load(std::memory_order_acquire));
}
