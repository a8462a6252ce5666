/*
 * Writes and reads the fields that presets and categories share, and offers the typed readField()
 * helpers with which the derived classes read their own. Each helper tells a missing field, which
 * gets its usual value, from one of the wrong kind, which fails the read.
 */
#include <vxcore/presets/VXNDRecord.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

VXNDRecord::VXNDRecord()
    : mUuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString())
{
}

QJsonObject VXNDRecord::toJson() const
{
    QJsonObject object;
    object[u"uuid"] = QString::fromStdString(mUuid);
    object[u"name"] = mName;
    object[u"usage"] = mUsage;
    object[u"plugins"] = toJsonArray(mPluginIDs);
    object[u"visible"] = mVisibleToUser;
    return object;
}

bool VXNDRecord::fromJson(const QJsonObject& inObject)
{
    VXNDRecord read(*this);
    if (!read.readRecordFields(inObject))
        return false;
    *this = std::move(read);
    return true;
}

bool VXNDRecord::readRecordFields(const QJsonObject& inObject)
{
    QString uuid;
    const QJsonValue usage = inObject[u"usage"];
    // toInt(-1) gives -1 for a number that is no whole int, so 2.5 is compared with -1 and
    // refused, as is 1e12, while 3 equals 3 and a true -1 still passes.
    const bool usageIsWhole =
        usage.isUndefined() || usage.isNull() || (usage.isDouble() && usage.toDouble() == double(usage.toInt(-1)));
    if (!readField(inObject, QLatin1StringView("uuid"), uuid) || uuid.isEmpty() || !usageIsWhole
        || !readField(inObject, QLatin1StringView("name"), mName)
        || !readField(inObject, QLatin1StringView("plugins"), mPluginIDs)
        || !readField(inObject, QLatin1StringView("visible"), mVisibleToUser, true))
        return false;
    mUuid = uuid.toStdString();
    // A usage that is missing or null becomes 0 here.
    mUsage = VXNDUsage(usage.toInt());
    return true;
}

bool VXNDRecord::readField(const QJsonObject& inObject, QLatin1StringView inKey, QString& outValue)
{
    const QJsonValue value = inObject[inKey];
    if (!value.isString() && !value.isUndefined() && !value.isNull())
        return false;
    outValue = value.toString();
    return true;
}

bool VXNDRecord::readField(const QJsonObject& inObject, QLatin1StringView inKey, bool& outValue, bool inDefault)
{
    const QJsonValue value = inObject[inKey];
    if (!value.isBool() && !value.isUndefined() && !value.isNull())
        return false;
    outValue = value.toBool(inDefault);
    return true;
}

bool VXNDRecord::readField(const QJsonObject& inObject, QLatin1StringView inKey, std::vector<std::string>& outValue)
{
    const QJsonValue value = inObject[inKey];
    if (!value.isArray() && !value.isUndefined() && !value.isNull())
        return false;
    // A missing field gives an empty array, so that the old strings are cleared and not kept.
    const QJsonArray array = value.toArray();
    // One element of another kind refuses the whole list: in ["a", 3], toStrings() would turn the
    // 3 into an empty string.
    if (!std::ranges::all_of(array, [](const QJsonValue& inElement) { return inElement.isString(); }))
        return false;
    outValue = toStrings(array);
    return true;
}

QJsonArray VXNDRecord::toJsonArray(const std::vector<std::string>& inStrings)
{
    QJsonArray array;
    for (const std::string& string : inStrings)
        array.append(QString::fromStdString(string));
    return array;
}

std::vector<std::string> VXNDRecord::toStrings(const QJsonArray& inArray)
{
    std::vector<std::string> strings;
    for (const QJsonValue& value : inArray)
        strings.push_back(value.toString().toStdString());
    return strings;
}
