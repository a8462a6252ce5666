#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/catalogue/ExploreItemType.h>

#include <QMetaType>
#include <QString>

#include <memory>
#include <string>

class QDataStream;
class QJsonObject;
class QVariant;

/// The identity of a catalogue item, a preset or a preset category.
///
/// Keys are equal, ordered and hashed by their value alone; origin, item type and flags travel with a key but do not
/// tell two apart. Copies share the value and its hash, so keys are cheap to pass around and to index.
///
/// A default key is empty: neither set nor valid. A key that was given an empty value is set, but not valid.
class VXCORE_EXPORT VXExploreKey
{
public:
    /// Who issued a key. Sub-models of a host may use further numbers.
    enum KeyOrigin : std::int32_t {
        kOriginUnknown = 0,
        kOriginFileSystem = 1,
        kOriginCatalogue = 2,
        kOriginPresets = 3,
        kOriginRecommendedPresets = 4,
    };

    VXExploreKey() = default;
    explicit VXExploreKey(std::string inValue, ExploreItemType inType = kExploreItemNone,
                          KeyOrigin inOrigin = kOriginUnknown);

    /// Replaces the whole key; its item type becomes kExploreItemNone.
    void set(std::string inValue, bool inIsPath, bool inIsGuid, KeyOrigin inOrigin);
    void clear() { *this = {}; }

    bool isSet() const { return mIdentity != nullptr; }
    bool isValid() const { return mIdentity && !mIdentity->value.empty(); }

    /// UTF-8.
    const std::string& value() const;
    bool isPath() const { return mIsPath; }
    bool isGuid() const { return mIsGuid; }

    KeyOrigin origin() const { return mOrigin; }
    void setOrigin(KeyOrigin inOrigin) { mOrigin = inOrigin; }
    ExploreItemType itemType() const { return mItemType; }
    void setItemType(ExploreItemType inType) { mItemType = inType; }

    /// True when the keys are equal.
    bool compare(const VXExploreKey& inOther) const
    {
        if (mIdentity == inOther.mIdentity)
            return true;
        return mIdentity && inOther.mIdentity && mIdentity->hash == inOther.mIdentity->hash
               && mIdentity->value == inOther.mIdentity->value;
    }
    bool operator==(const VXExploreKey& inOther) const { return compare(inOther); }
    /// The empty key comes first, the others in the byte order of their values.
    bool operator<(const VXExploreKey& inOther) const
    {
        return inOther.mIdentity && (!mIdentity || mIdentity->value < inOther.mIdentity->value);
    }
    std::size_t hash() const { return mIdentity ? mIdentity->hash : 0; }

    /// Starts fetching the shared value into the processor's cache, for a loop that will soon copy or hash this key.
    /// Only a hint, which changes nothing.
    void prefetch() const
    {
#if defined(__GNUC__)
        if (!mIdentity)
            return;
        // The reference counts lie just before the value, in the same allocation.
        const auto* identity = reinterpret_cast<const char*>(mIdentity.get());
        __builtin_prefetch(identity - sizeof(void*));
        __builtin_prefetch(identity);
#endif
    }

    /// A text for logs.
    QString show() const;

    QJsonObject toJsonObject() const;
    /// An object that is not a key gives the empty key.
    static VXExploreKey fromJson(const QJsonObject& inObject);

    /// A string variant, which survives settings files and item models.
    QVariant toVariant() const;
    /// Accepts what toVariant() made, its string form, or a variant that holds a key.
    static VXExploreKey fromVariant(const QVariant& inVariant);

private:
    struct Identity
    {
        std::size_t hash;
        std::string value;
    };

    std::shared_ptr<const Identity> mIdentity;
    KeyOrigin mOrigin = kOriginUnknown;
    ExploreItemType mItemType = kExploreItemNone;
    bool mIsPath = false;
    bool mIsGuid = false;
};

VXCORE_EXPORT QDataStream& operator<<(QDataStream& ioStream, const VXExploreKey& inKey);
/// A stream that has run out leaves the key as it was.
VXCORE_EXPORT QDataStream& operator>>(QDataStream& ioStream, VXExploreKey& outKey);
VXCORE_EXPORT QDebug operator<<(QDebug inDebug, const VXExploreKey& inKey);

inline std::size_t qHash(const VXExploreKey& inKey, std::size_t inSeed = 0) noexcept
{
    return inKey.hash() ^ inSeed;
}

template <>
struct std::hash<VXExploreKey>
{
    std::size_t operator()(const VXExploreKey& inKey) const noexcept { return inKey.hash(); }
};

Q_DECLARE_TYPEINFO(VXExploreKey, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(VXExploreKey)
