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
    /// Takes every field from the object; one that it leaves out takes its usual value. False when the object is not
    /// a whole record (no uuid, or a field of the wrong kind), and then the record stays as it was.
    virtual bool fromJson(const QJsonObject& inObject);

protected:
    VXNDRecord();

    static QJsonArray toJsonArray(const std::vector<std::string>& inStrings);
    static std::vector<std::string> toStrings(const QJsonArray& inArray);

    /// Each reads the field into outValue, or its usual value (inDefault, or empty) when the object lacks it, and is
    /// false when the field is of another kind. A field set to null counts as left out.
    static bool readField(const QJsonObject& inObject, QLatin1StringView inKey, QString& outValue);
    static bool readField(const QJsonObject& inObject, QLatin1StringView inKey, bool& outValue, bool inDefault);
    static bool readField(const QJsonObject& inObject, QLatin1StringView inKey, std::vector<std::string>& outValue);
    /// Reads the fields of this class alone, into a record that the caller throws away if this fails.
    bool readRecordFields(const QJsonObject& inObject);

private:
    std::string mUuid;
    QString mName;
    VXNDUsage mUsage = kVXNDUsageNone;
    std::vector<std::string> mPluginIDs;
    bool mVisibleToUser = true;
};
