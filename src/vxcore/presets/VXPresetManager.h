#pragma once

#include <vxcore/presets/VXPreset.h>

#include <vector>

/// The extension of a preset's file, without its dot.
inline constexpr char kVXPresetFileExtension[] = "vxpreset";

/// The presets that the user keeps as files, one folder for each category, in the folder "Presets" of a product's
/// user folder (see VXProductGetSupportFileUrlCopy). A preset's file is its name with kVXPresetFileExtension; a file
/// renamed by hand, or imported under a name of its own, still holds the preset that its content names. Category
/// and preset names become parts of those paths, so a name that VXQtPathUtils::isPathComponent refuses is refused
/// with kVXErrorBadArgument and changes nothing. Preset services of the host run beside it; it knows nothing of them.
///
/// GUI thread only. The folders may change behind its back: every call looks at the disk afresh.
class VXCORE_EXPORT VXPresetManager : public CBaseCore
{
public:
    /// inProductID is the text of one of the product identifiers; with any other the manager finds nothing and saves
    /// nothing.
    explicit VXPresetManager(const QString& inProductID);
    /// A manager over folders of a module's own: inModuleDataName names a folder in the user data folder (see
    /// VXQtPathUtils::getUserAppDataPathForProduct), inPresetFolderName the folder in it that holds the categories, and
    /// inExtension, with or without its dot, the extension of the preset files. All three are names, never paths: with
    /// one that is no single path component the manager finds nothing and saves nothing.
    VXPresetManager(const VXString& inModuleDataName, const VXString& inPresetFolderName, const VXString& inExtension);

    /// The module's folder, made by nothing but saving; empty for a manager of a product, or with a refused name.
    VXString getModuleDataPath() const { return VXString(mModuleDataPath); }
    /// The name of the folder in the module's folder that holds the categories; empty for a manager of a product.
    VXString getPresetFolderName() const { return VXString(mPresetFolderName); }

    const QString& productID() const { return mProductID; }
    /// The folder that holds the categories' folders; empty for an unknown product.
    QString presetsFolder() const;

    /// The categories' names, in natural order.
    std::vector<VXString> getCategories() const;
    bool categoryExists(const VXString& inCategory) const;
    /// Makes the category's folder. A category that exists already keeps its presets, and the call succeeds.
    VXErrorStatus addCategory(const VXString& inCategory);

    bool presetExists(const VXString& inCategory, const VXString& inName) const;
    /// Writes the preset under its name into the category, which is made if it is missing, and replaces a preset of
    /// that name, in whichever file of the category it was.
    VXErrorStatus savePreset(const VXString& inCategory, const VXPreset& inPreset);
    /// Fills outPreset from the file of that name, or else from another file of the category that holds the preset; a
    /// file that holds no whole preset fails with kVXErrorBadData.
    VXErrorStatus loadPreset(const VXString& inCategory, const VXString& inName, VXPreset& outPreset) const;
    /// True when the preset was there and is gone: the file of its name, and every other file that holds it.
    bool deletePreset(const VXString& inCategory, const VXString& inName);

    /// Shows the presets folder in the system's file browser, making it first if need be.
    void launchFileBrowser() const;

private:
    // Native paths. Both refuse names that are no single components; with inCreate they make the folder.
    VXErrorStatus categoryFolder(const QString& inCategory, bool inCreate, QString& outPath) const;
    VXErrorStatus presetFile(const QString& inCategory, const QString& inName, bool inCreate, QString& outPath) const;
    /// The files that hold the preset, the file of its name first (whatever is in its place); empty for a refused
    /// name.
    QStringList presetFiles(const QString& inCategory, const QString& inName) const;

    QString mProductID;
    QString mModuleDataPath;
    QString mPresetFolderName;
    QString mExtension = QLatin1String(kVXPresetFileExtension);
};
