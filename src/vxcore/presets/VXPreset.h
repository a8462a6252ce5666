#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXString.h>

#include <QJsonObject>

/// Makes presets of a tool's own kind. The file-based presets need none, so it stays opaque here.
class VXPresetFactory;

/// A preset that the user keeps as a file of its own, outside the preset service: a name, who made it, what it does,
/// and the settings of the tool that made it. VXPresetManager files it by category. A preset is a value: changing one
/// changes no file until it is saved.
class VXCORE_EXPORT VXPreset : public CBaseCore
{
public:
    VXString name() const { return VXString(mName); }
    void setName(const VXString& inName);
    VXString author() const { return VXString(mAuthor); }
    void setAuthor(const VXString& inAuthor);
    VXString description() const { return VXString(mDescription); }
    void setDescription(const VXString& inDescription);

    /// What the preset applies. Only the tool that made it knows what the settings mean.
    const QJsonObject& settings() const { return mSettings; }
    void setSettings(const QJsonObject& inSettings) { mSettings = inSettings; }

    /// Takes everything from a preset file. A file that is not a whole preset (cut short, not JSON, or without a name
    /// and settings) fails with kVXErrorBadData and leaves the preset as it was.
    VXErrorStatus readFile(const QString& inPath);
    /// Replaces the file only once it is written whole.
    VXErrorStatus writeFile(const QString& inPath) const;
    /// The name of the preset in the file, for looking through a folder: empty, and nothing logged, when the file
    /// holds no whole preset.
    static QString nameInFile(const QString& inPath);

private:
    QString mName;
    QString mAuthor;
    QString mDescription;
    QJsonObject mSettings;
};
