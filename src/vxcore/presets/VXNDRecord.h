#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/presets/VXNDUsage.h>

#include <QString>

#include <string>
#include <vector>

class QJsonArray;
class QJsonObject;

/// What presets and their categories have in common. A record is a value: changing one changes nothing in the preset
/// service until it is saved. A new record has a fresh uuid.
class VXCORE_EXPORT VXNDRecord : public CBaseCore
{
public:
    const std::string& uuid() const { return mUuid; }
    void setUUID(std::string inUuid) { mUuid = std::move(inUuid); }
    const QString& name() const { return mName; }
    void setName(const QString& inName) { mName = inName; }
    VXNDUsage usage() const { return mUsage; }
    void setUsage(VXNDUsage inUsage) { mUsage = inUsage; }
    /// The plug-ins that the record belongs to.
    const std::vector<std::string>& pluginID() const { return mPluginIDs; }
    void setPluginID(std::vector<std::string> inPluginIDs) { mPluginIDs = std::move(inPluginIDs); }
    bool isVisibleToUser() const { return mVisibleToUser; }
    void setVisibleToUser(bool inVisible) { mVisibleToUser = inVisible; }

    virtual QJsonObject toJson() const;
    /// False when the object is not a whole record.
    virtual bool fromJson(const QJsonObject& inObject);

protected:
    VXNDRecord();

    static QJsonArray toJsonArray(const std::vector<std::string>& inStrings);
    static std::vector<std::string> toStrings(const QJsonArray& inArray);

private:
    std::string mUuid;
    QString mName;
    VXNDUsage mUsage = kVXNDUsageNone;
    std::vector<std::string> mPluginIDs;
    bool mVisibleToUser = true;
};
