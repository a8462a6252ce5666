#include <vxcore/presets/VXNDPresetCategory.h>

#include <QJsonObject>

const QString VXNDPresetCategory::kFavoritesCategoryName = QStringLiteral("Favorites");
const QString VXNDPresetCategory::kOffCategoryName = QStringLiteral("Off");

QJsonObject VXNDPresetCategory::toJson() const
{
    QJsonObject object = VXNDRecord::toJson();
    object[u"parent"] = QString::fromStdString(mParentUuid);
    object[u"type"] = mType;
    object[u"excluded"] = mExcluded;
    return object;
}

bool VXNDPresetCategory::fromJson(const QJsonObject& inObject)
{
    mParentUuid = inObject[u"parent"].toString().toStdString();
    mType = inObject[u"type"].toString();
    mExcluded = inObject[u"excluded"].toBool();
    return VXNDRecord::fromJson(inObject);
}
