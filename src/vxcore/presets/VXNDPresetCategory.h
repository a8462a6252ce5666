#pragma once

#include <vxcore/presets/VXNDRecord.h>

/// A named group of presets. Categories form a tree, and a preset may be a member of several.
class VXCORE_EXPORT VXNDPresetCategory : public VXNDRecord
{
public:
    /// The user's favourite presets are members of the "User" category of this name.
    static const QString kFavoritesCategoryName;
    /// The category that stands for no preset at all, which lists lead with.
    static const QString kOffCategoryName;

    /// Empty at the top level.
    const std::string& parentUUID() const { return mParentUuid; }
    void setParentUUID(std::string inUuid) { mParentUuid = std::move(inUuid); }
    /// A free text by which categories are looked up; "User" for those that the user made.
    const QString& type() const { return mType; }
    void setType(const QString& inType) { mType = inType; }
    /// An excluded category is left out of the lists of all categories, though it may still be browsed.
    bool isExcluded() const { return mExcluded; }
    void setExcluded(bool inExcluded) { mExcluded = inExcluded; }

    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject& inObject) override;

private:
    std::string mParentUuid;
    QString mType;
    bool mExcluded = false;
};
