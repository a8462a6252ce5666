/*
 * Turns a category into JSON and back, adding its parent, type and exclusion to the fields that
 * VXNDRecord handles. Reading takes the record's fields first and then these three, and the first
 * one that doesn't fit ends it.
 */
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
    // Everything is read into a copy, so that a file refused halfway leaves this category whole.
    VXNDPresetCategory read(*this);
    QString parent;
    // A file without "excluded" gives false, while a number there refuses the file.
    if (!read.readRecordFields(inObject) || !readField(inObject, QLatin1StringView("parent"), parent)
        || !readField(inObject, QLatin1StringView("type"), read.mType)
        || !readField(inObject, QLatin1StringView("excluded"), read.mExcluded, false))
        return false;
    read.mParentUuid = parent.toStdString();
    *this = std::move(read);
    return true;
}
