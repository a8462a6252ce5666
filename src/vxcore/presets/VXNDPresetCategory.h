#pragma once

#include <vxcore/presets/VXNDRecord.h>

/// A named group of presets. Categories form a tree, and a preset may be a member of several.
class VXCORE_EXPORT VXNDPresetCategory : public VXNDRecord
{
public:
    /// Empty at the top level.
    const std::string& parentUUID() const { return mParentUuid; }
    void setParentUUID(std::string inUuid) { mParentUuid = std::move(inUuid); }
    /// A free text by which categories are looked up; "User" for those that the user made.
    const QString& type() const { return mType; }
    void setType(const QString& inType) { mType = inType; }

    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject& inObject) override;

private:
    std::string mParentUuid;
    QString mType;
};
