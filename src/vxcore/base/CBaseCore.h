#pragma once

#include <vxcore/VXCoreExport.h>

#include <atomic>

/// Base of every reference-counted object. A new object holds one reference, which belongs to its creator, and the
/// last Release() destroys it. Hold references in a VXRef rather than pairing the calls by hand.
///
/// Interfaces derive from it virtually, so that a class that implements several of them has one count.
class VXCORE_EXPORT CBaseCore
{
public:
    CBaseCore() = default;
    /// A copy is a new object with a count of its own.
    CBaseCore(const CBaseCore&) noexcept {}
    CBaseCore& operator=(const CBaseCore&) noexcept { return *this; }

    /// Public, because a counted object may also be a Qt child or live on the stack.
    virtual ~CBaseCore();

    /// Both return the new count.
    virtual int AddRef() const;
    virtual int Release() const;

    int RefCount() const;

private:
    mutable std::atomic<int> mRefCount = 1;
};
