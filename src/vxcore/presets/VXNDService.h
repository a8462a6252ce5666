#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/presets/VXNDPresetCategory.h>
#include <vxcore/presets/VXNDPresetWrapper.h>

#include <map>
#include <mutex>

/// The store of presets and their categories: one JSON file each, in a folder that the host names. Until it names one
/// they are kept in memory only. It may be used from any thread.
///
/// The functions named Copy hand over a copy with one reference. When there is no such record they succeed with null.
class VXCORE_EXPORT VXNDService : public CBaseCore
{
public:
    /// Never null.
    [[nodiscard]] static VXNDService* sharedInstanceAddRef();

    /// Forgets all records and loads those in the folder; with an empty path, later ones stay in memory. A corrupt
    /// file is logged, left alone and reported as kVXErrorBadData, and the others still load.
    VXErrorStatus open(const QString& inFolder);

    VXErrorStatus getPresetCopy(const std::string& inUuid, VXNDPresetWrapper*& outPreset) const;
    VXErrorStatus getCategoryByUUIDCopy(const std::string& inUuid, VXNDPresetCategory*& outCategory) const;
    VXErrorStatus getCategoryCopy(VXNDUsage inUsage, const QString& inType, const std::string& inPluginID,
                                  VXNDPresetCategory*& outCategory) const;

    /// Copies, in natural order of their names. An empty parent lists the top level, where a category also
    /// appears when its parent's file is lost or corrupt.
    std::vector<VXRef<VXNDPresetCategory>> categoriesIn(const std::string& inParentUuid) const;
    std::vector<VXRef<VXNDPresetWrapper>> presetsIn(const std::string& inCategoryUuid) const;

    /// Both replace the record with the same uuid; a preset only if inReplace allows it. A failure changes nothing, on
    /// disk or in memory; a failed write is logged with inCaller. A category's parent must exist and must not lie below
    /// it.
    VXErrorStatus savePreset(const VXNDPresetWrapper* inPreset, bool inReplace, const QString& inCaller);
    VXErrorStatus saveCategory(const VXNDPresetCategory* inCategory, const QString& inCaller);

private:
    template <typename Record>
    struct Stored
    {
        Record record;
        QString file;
    };
    template <typename Record>
    using Table = std::map<std::string, Stored<Record>>;

    VXNDService() = default;

    // These expect mLock to be held.
    template <typename Record>
    VXErrorStatus load(Table<Record>& outTable, const QString& inSubfolder);
    template <typename Record>
    VXErrorStatus save(Table<Record>& ioTable, const QString& inSubfolder, const Record& inRecord,
                       const QString& inCaller);
    bool hasSoundAncestry(const VXNDPresetCategory& inCategory) const;

    mutable std::mutex mLock;
    QString mFolder;
    Table<VXNDPresetWrapper> mPresets;
    Table<VXNDPresetCategory> mCategories;
};
