#include <vxcore/presets/VXNDRecord.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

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
    mUuid = inObject[u"uuid"].toString().toStdString();
    mName = inObject[u"name"].toString();
    mUsage = VXNDUsage(inObject[u"usage"].toInt());
    mPluginIDs = toStrings(inObject[u"plugins"].toArray());
    mVisibleToUser = inObject[u"visible"].toBool(true);
    return !mUuid.empty();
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
