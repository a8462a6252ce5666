/*
 * Builds keys and carries them through JSON, variants and data streams. The stored forms nest: a
 * stream holds the variant's string, which is the compact JSON text of the key's object, and
 * reading undoes these steps in reverse. A change to the JSON fields therefore reaches all three
 * forms.
 */
#include <vxcore/catalogue/VXExploreKey.h>

#include <QDataStream>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace {

constexpr QLatin1StringView kValueField("value");
constexpr QLatin1StringView kOriginField("origin");
constexpr QLatin1StringView kTypeField("type");
constexpr QLatin1StringView kPathField("path");
constexpr QLatin1StringView kGuidField("guid");

/// A stream names a variant's type, and may be read before any key has been put into one.
[[maybe_unused]] const int kMetaTypeID = qRegisterMetaType<VXExploreKey>();

} // namespace

// Braced initialisers run from left to right, so the hash is taken before the value is moved away.
// Identity must keep its hash ahead of its value.
VXExploreKey::VXExploreKey(std::string inValue, ExploreItemType inType, KeyOrigin inOrigin)
    : mIdentity(std::make_shared<Identity>(Identity{std::hash<std::string>()(inValue), std::move(inValue)}))
    , mOrigin(inOrigin)
    , mItemType(inType)
{
}

void VXExploreKey::set(std::string inValue, bool inIsPath, bool inIsGuid, KeyOrigin inOrigin)
{
    *this = VXExploreKey(std::move(inValue), kExploreItemNone, inOrigin);
    // Set after the assignment above, which resets both flags. That assignment also makes a new
    // shared block, so copies of the old key keep their value.
    mIsPath = inIsPath;
    mIsGuid = inIsGuid;
}

const std::string& VXExploreKey::value() const
{
    static const std::string empty;
    return mIdentity ? mIdentity->value : empty;
}

QString VXExploreKey::show() const
{
    if (!isSet())
        return QStringLiteral("(Empty)");
    return isValid() ? QString::fromStdString(value()) : QStringLiteral("(Invalid)");
}

QJsonObject VXExploreKey::toJsonObject() const
{
    // An object without a value field reads back as the empty key, while a key set to "" writes
    // the field and stays set.
    if (!isSet())
        return {};
    return {
        {kValueField, QString::fromStdString(value())},
        {kOriginField, mOrigin},
        {kTypeField, mItemType},
        {kPathField, mIsPath},
        {kGuidField, mIsGuid},
    };
}

VXExploreKey VXExploreKey::fromJson(const QJsonObject& inObject)
{
    VXExploreKey key;
    if (const QJsonValue value = inObject[kValueField]; value.isString()) {
        key.set(value.toString().toStdString(), inObject[kPathField].toBool(), inObject[kGuidField].toBool(),
                KeyOrigin(inObject[kOriginField].toInt()));
        // Must follow set(), which clears the item type.
        key.setItemType(ExploreItemType(inObject[kTypeField].toInt()));
    }
    return key;
}

QVariant VXExploreKey::toVariant() const
{
    return QString::fromUtf8(QJsonDocument(toJsonObject()).toJson(QJsonDocument::Compact));
}

VXExploreKey VXExploreKey::fromVariant(const QVariant& inVariant)
{
    if (inVariant.metaType() == QMetaType::fromType<VXExploreKey>())
        return inVariant.value<VXExploreKey>();
    // Text that is not a JSON object ends up as an empty object, and so as the empty key.
    return fromJson(QJsonDocument::fromJson(inVariant.toString().toUtf8()).object());
}

QDataStream& operator<<(QDataStream& ioStream, const VXExploreKey& inKey)
{
    return ioStream << inKey.toVariant().toString();
}

QDataStream& operator>>(QDataStream& ioStream, VXExploreKey& outKey)
{
    QString text;
    ioStream >> text;
    // Text that arrives whole but holds no key empties outKey.
    if (ioStream.status() == QDataStream::Ok)
        outKey = VXExploreKey::fromVariant(text);
    return ioStream;
}

QDebug operator<<(QDebug inDebug, const VXExploreKey& inKey)
{
    // Restores the caller's spacing and quoting, which the next line changes on the shared stream.
    const QDebugStateSaver saver(inDebug);
    return inDebug.nospace().noquote() << "VXExploreKey(" << inKey.show() << ')';
}
