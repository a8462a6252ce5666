#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/presets/IVXNDServiceIterators.h>
#include <vxcore/presets/VXNDPresetCategory.h>
#include <vxcore/presets/VXNDPresetWrapper.h>
#include <vxcore/presets/VXNDServiceMsg.h>

#include <QImage>

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

/// The store of presets and their categories: one JSON file each, in a folder that the host names. Until it names one
/// they are kept in memory only. It may be used from any thread.
///
/// The functions named Copy hand over a copy with one reference. When there is no such record they succeed with null.
/// Every change that reaches the store is announced to its listeners, later and on a thread of the store's own.
class VXCORE_EXPORT VXNDService : public CBaseCore
{
public:
    /// The plug-ins whose presets every preset browser shows, whatever else the host asks for.
    static const std::string kVXRUXPluginIDTamberly;
    static const std::string kVXRUXPluginIDCorvane;
    /// How often a listener hears of changes at most, in milliseconds: a burst of changes arrives as one batch.
    static constexpr int kMessagingInterval = 10;

    /// Never null.
    [[nodiscard]] static VXNDService* sharedInstanceAddRef();

    /// Forgets all records and loads those in the folder; with an empty path, later ones stay in memory. A corrupt
    /// file is logged, left alone and reported as kVXErrorBadData, and the others still load.
    VXErrorStatus open(const QString& inFolder);

    VXErrorStatus getPresetCopy(const std::string& inUuid, VXNDPresetWrapper*& outPreset) const;
    VXErrorStatus getCategoryByUUIDCopy(const std::string& inUuid, VXNDPresetCategory*& outCategory) const;
    VXErrorStatus getCategoryCopy(VXNDUsage inUsage, const QString& inType, const std::string& inPluginID,
                                  VXNDPresetCategory*& outCategory) const;
    /// The first category, in natural order, with that type, name and usage. Names compare exactly.
    VXErrorStatus getCategoryByNameCopy(const QString& inType, const QString& inName, VXNDPresetCategory*& outCategory,
                                        VXNDUsage inUsage) const;

    /// Categories at every level, in natural order of their names.
    VXErrorStatus categoriesByTypeCopy(const QString& inType, IVXNDServiceCategoryIterator*& outIterator) const;
    /// The top-level categories of that usage that name the plug-in; with an empty plug-in id, all of that usage.
    VXErrorStatus categoriesByUsageCopy(VXNDUsage inUsage, const std::string& inPluginID,
                                        IVXNDServiceCategoryIterator*& outIterator) const;
    /// The presets filed in the category, in natural order of their names; inVisibleOnly leaves out hidden ones.
    VXErrorStatus presetsByCategoryCopy(const VXNDPresetCategory* inCategory, bool inVisibleOnly,
                                        IVXNDServicePresetIterator*& outIterator) const;
    VXErrorStatus presetsByCategoryCopy(const std::string& inCategoryUuid, bool inVisibleOnly,
                                        IVXNDServicePresetIterator*& outIterator) const;

    /// Copies, in natural order of their names. An empty parent lists the top level, where a category also
    /// appears when its parent's file is lost or corrupt, or when its parent chain comes back to it; such a category
    /// is listed nowhere else, so that each category is listed once.
    std::vector<VXRef<VXNDPresetCategory>> categoriesIn(const std::string& inParentUuid) const;
    std::vector<VXRef<VXNDPresetWrapper>> presetsIn(const std::string& inCategoryUuid) const;
    /// The same as categoriesIn(), as an iterator.
    VXErrorStatus categoriesInCopy(const std::string& inParentUuid, IVXNDServiceCategoryIterator*& outIterator) const;
    bool hasCategories(const std::string& inParentUuid) const;

    /// Whether no preset of that usage bears the name, compared exactly. An empty name is refused.
    VXErrorStatus isNameUnique(const QString& inName, VXNDUsage inUsage, bool& outUnique) const;

    /// A category's picture; success with a null image when it has none.
    VXErrorStatus readCategoryPreview(const std::string& inUuid, QImage& outImage) const;
    /// Stored as PNG beside the category. A null image removes the picture.
    VXErrorStatus writeCategoryPreview(const std::string& inUuid, const QImage& inImage, const QString& inCaller);

    /// Both replace the record with the same uuid. A failure changes nothing, on disk or in memory; a failed write is
    /// logged with inCaller. A category's parent must exist and must not lie below it.
    ///
    /// Without inWithData a known preset keeps its stored settings, and only what describes and files it is saved:
    /// marking a favourite with a copy listed a while ago then cannot undo a change of settings made meanwhile.
    VXErrorStatus savePreset(const VXNDPresetWrapper* inPreset, bool inWithData, const QString& inCaller);
    VXErrorStatus saveCategory(const VXNDPresetCategory* inCategory, const QString& inCaller);
    /// Removes every file of the preset. kVXErrorNotFound when there is no such preset.
    VXErrorStatus deletePreset(const std::string& inUuid, const QString& inCaller);

    /// Keeps a reference to the listener until it is removed.
    void addListener(VXNDServiceListener* inListener, int inIntervalMs = kMessagingInterval);
    /// On return no other thread is delivering to the listener, and none will.
    void removeListener(VXNDServiceListener* inListener);

private:
    template <typename Record>
    struct Stored
    {
        Record record;
        QString file;
        /// Other files of the same uuid, such as copies that a sync tool leaves. They go at the record's next save or
        /// deletion, so that none of them can bring an old state back at the next open().
        QStringList copies;
    };
    template <typename Record>
    using Table = std::map<std::string, Stored<Record>>;
    struct Preview
    {
        QImage image;
        /// Read from the file at the first request.
        bool loaded = false;
    };
    using Messages = std::vector<VXNDServiceMsg>;

    VXNDService() = default;

    // These expect mLock to be held.
    template <typename Record>
    VXErrorStatus load(Table<Record>& outTable, const QString& inSubfolder);
    template <typename Record>
    VXErrorStatus save(Table<Record>& ioTable, const QString& inSubfolder, const Record& inRecord,
                       const QString& inCaller);
    bool hasSoundAncestry(const VXNDPresetCategory& inCategory) const;
    /// Whether the category's parent chain comes back to it, so that it never reaches the top.
    bool isInParentLoop(const VXNDPresetCategory& inCategory) const;
    /// The top-level categories, those whose parent is missing, and those in a parent loop.
    bool isListedAtTop(const VXNDPresetCategory& inCategory) const;
    void indexMemberships();
    void indexPreset(const VXNDPresetWrapper& inPreset, bool inFiled);
    QString previewFile(const std::string& inUuid) const;
    std::vector<VXRef<VXNDPresetWrapper>> sortedMembers(const std::string& inCategoryUuid, bool inVisibleOnly) const;

    void post(const Messages& inMessages);

    mutable std::mutex mLock;
    QString mFolder;
    Table<VXNDPresetWrapper> mPresets;
    Table<VXNDPresetCategory> mCategories;
    /// The uuids of the presets filed in each category, so that a listing costs what it lists.
    std::unordered_map<std::string, std::set<std::string>> mMembers;
    mutable std::map<std::string, Preview> mPreviews;

    std::mutex mBusLock;
    /// Made for the first listener.
    VXRef<VXMessageBus<VXNDServiceMsg>> mBus;
};
