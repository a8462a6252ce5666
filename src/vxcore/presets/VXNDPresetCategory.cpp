#include <vxcore/presets/VXNDPresetCategory.h>

#include <QJsonObject>

QJsonObject VXNDPresetCategory::toJson() const
{
    QJsonObject object = VXNDRecord::toJson();
    object[u"parent"] = QString::fromStdString(mParentUuid);
    object[u"type"] = mType;
    return object;
}

bool VXNDPresetCategory::fromJson(const QJsonObject& inObject)
{
    mParentUuid = inObject[u"parent"].toString().toStdString();
    mType = inObject[u"type"].toString();
    return VXNDRecord::fromJson(inObject);
}
