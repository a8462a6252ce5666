#pragma once

#include <QPointer>

#include <concepts>
#include <utility>

/// Owns one reference to a CBaseCore object.
///
///     VXRef<Thing> kept(borrowed);                      // takes a reference of its own
///     auto copy = VXRef<Thing>::adopt(thingCopy());     // takes over the one that the caller was handed
///     auto made = makeRef<Thing>(arguments);
///
/// When T is also a QObject, its Qt parent may delete it while references are outstanding; the pointer then turns null.
template <typename T>
class VXRef
{
public:
    VXRef() = default;
    VXRef(std::nullptr_t) {}

    explicit VXRef(T* inObject)
    {
        if (inObject)
            inObject->AddRef();
        hold(inObject);
    }

    VXRef(const VXRef& inOther)
        : VXRef(inOther.get())
    {
    }
    VXRef(VXRef&& inOther) noexcept { swap(inOther); }

    template <typename U>
    requires std::convertible_to<U*, T*> VXRef(VXRef<U> inOther)
        : mObject(inOther.get())
        , mWatch(std::move(inOther.mWatch))
        , mWatched(std::exchange(inOther.mWatched, false))
    {
        inOther.mObject = nullptr;
    }

    ~VXRef()
    {
        if (T* object = get())
            object->Release();
    }

    VXRef& operator=(VXRef inOther) noexcept
    {
        swap(inOther);
        return *this;
    }

    [[nodiscard]] static VXRef adopt(T* inObject)
    {
        VXRef ref;
        ref.hold(inObject);
        return ref;
    }

    T* get() const { return mWatched && mWatch.isNull() ? nullptr : mObject; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Drops the reference and, given an object, takes one to that.
    void reset(T* inObject = nullptr) { *this = VXRef(inObject); }

    /// Drops the reference and returns the place for a function to store one that it hands over.
    /// An object that arrives this way is not watched for deletion by a Qt parent.
    [[nodiscard]] T** out()
    {
        reset();
        return &mObject;
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T* detach()
    {
        T* object = get();
        mObject = nullptr;
        mWatch.clear();
        mWatched = false;
        return object;
    }

    void swap(VXRef& ioOther) noexcept
    {
        std::swap(mObject, ioOther.mObject);
        mWatch.swap(ioOther.mWatch);
        std::swap(mWatched, ioOther.mWatched);
    }

    friend bool operator==(const VXRef& inLeft, const VXRef& inRight) { return inLeft.get() == inRight.get(); }
    friend bool operator==(const VXRef& inLeft, const T* inRight) { return inLeft.get() == inRight; }
    friend bool operator==(const VXRef& inLeft, std::nullptr_t) { return !inLeft; }

private:
    template <typename>
    friend class VXRef;

    void hold(T* inObject)
    {
        mObject = inObject;
        if constexpr (std::derived_from<T, QObject>) {
            mWatch = inObject;
            mWatched = inObject != nullptr;
        }
    }

    T* mObject = nullptr;
    // A plain pointer and a flag rather than an optional, which GCC 12 reports as uninitialised once inlined.
    QPointer<const QObject> mWatch;
    bool mWatched = false;
};

template <typename T, typename... Arguments>
[[nodiscard]] VXRef<T> makeRef(Arguments&&... inArguments)
{
    return VXRef<T>::adopt(new T(std::forward<Arguments>(inArguments)...));
}

/// A VXRef named by its handle type, as in VXSharedPtrC<CFStringRef>.
template <typename Handle>
using VXSharedPtrC = VXRef<std::remove_pointer_t<Handle>>;

/// A VXRef named by its class, as in VXSharedPtrCpp<VeskBrowserPreviewParams>.
template <typename T>
using VXSharedPtrCpp = VXRef<T>;
