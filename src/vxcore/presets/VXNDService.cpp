#include <vxcore/presets/VXNDService.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/catalogue/VXNaturalOrder.h>

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr QLatin1StringView kPresetsFolder("presets");
constexpr QLatin1StringView kCategoriesFolder("categories");

/// A uuid may come from an imported file, so not even that is trusted as a file name.
QString fileNameFor(const std::string& inUuid)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(inUuid), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex() + ".json");
}

VXErrorStatus writeRecord(const VXNDRecord& inRecord, const QString& inPath, const QString& inCaller)
{
    QDir().mkpath(QFileInfo(inPath).path());
    QSaveFile file(inPath);
    const QByteArray json = QJsonDocument(inRecord.toJson()).toJson();
    // commit() overlooks a failure of its own flush, and on a full disk would put half a file in the old one's place.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.flush() && file.commit())
        return kVXSuccess;
    const QString caller = inCaller.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(inCaller);
    return logFileError(kVXErrorWriteFailed, inPath, file.errorString() + caller);
}

/// A folder that doesn't exist yet is fine: the first save makes it.
VXErrorStatus checkFolder(const QString& inPath)
{
    const QFileInfo folder(inPath);
    if (folder.exists() && !(folder.isDir() && folder.isReadable()))
        return logFileError(kVXErrorNoAccess, inPath, QStringLiteral("the folder cannot be read"));
    return kVXSuccess;
}

template <typename Table>
auto* copyOf(const Table& inTable, typename Table::const_iterator inFound)
{
    return inFound == inTable.end() ? nullptr : new auto(inFound->second.record);
}

template <typename Record>
std::vector<VXRef<Record>> sortedCopies(const auto& inTable, const auto& inIsWanted)
{
    std::vector<VXRef<Record>> copies;
    for (const auto& [uuid, stored] : inTable) {
        if (inIsWanted(stored.record))
            copies.push_back(makeRef<Record>(stored.record));
    }
    std::ranges::stable_sort(copies, NaturalStringCaseInsensitiveCompareLessThan,
                             [](const VXRef<Record>& inRecord) { return inRecord->name(); });
    return copies;
}

} // namespace

VXNDService* VXNDService::sharedInstanceAddRef()
{
    static const auto service = VXRef<VXNDService>::adopt(new VXNDService);
    return VXRef(service).detach();
}

VXErrorStatus VXNDService::open(const QString& inFolder)
{
    const std::scoped_lock lock(mLock);
    mFolder = inFolder.isEmpty() ? QString() : QDir(inFolder).absolutePath();
    mCategories.clear();
    mPresets.clear();
    if (mFolder.isEmpty())
        return kVXSuccess;
    if (const VXErrorStatus status = checkFolder(mFolder))
        return status;

    const VXErrorStatus categoriesStatus = load(mCategories, kCategoriesFolder);
    const VXErrorStatus presetsStatus = load(mPresets, kPresetsFolder);
    return categoriesStatus != kVXSuccess ? categoriesStatus : presetsStatus;
}

VXErrorStatus VXNDService::getPresetCopy(const std::string& inUuid, VXNDPresetWrapper*& outPreset) const
{
    const std::scoped_lock lock(mLock);
    outPreset = copyOf(mPresets, mPresets.find(inUuid));
    return kVXSuccess;
}

VXErrorStatus VXNDService::getCategoryByUUIDCopy(const std::string& inUuid, VXNDPresetCategory*& outCategory) const
{
    const std::scoped_lock lock(mLock);
    outCategory = copyOf(mCategories, mCategories.find(inUuid));
    return kVXSuccess;
}

VXErrorStatus VXNDService::getCategoryCopy(VXNDUsage inUsage, const QString& inType, const std::string& inPluginID,
                                           VXNDPresetCategory*& outCategory) const
{
    const auto matches = [&](const auto& inEntry) {
        const VXNDPresetCategory& category = inEntry.second.record;
        return category.usage() == inUsage && category.type() == inType
               && std::ranges::count(category.pluginID(), inPluginID) > 0;
    };
    const std::scoped_lock lock(mLock);
    outCategory = copyOf(mCategories, std::ranges::find_if(mCategories, matches));
    return kVXSuccess;
}

std::vector<VXRef<VXNDPresetCategory>> VXNDService::categoriesIn(const std::string& inParentUuid) const
{
    const std::scoped_lock lock(mLock);
    return sortedCopies<VXNDPresetCategory>(mCategories, [&](const VXNDPresetCategory& inCategory) {
        const bool hasParent = mCategories.contains(inCategory.parentUUID());
        return inParentUuid.empty() ? !hasParent : inCategory.parentUUID() == inParentUuid;
    });
}

std::vector<VXRef<VXNDPresetWrapper>> VXNDService::presetsIn(const std::string& inCategoryUuid) const
{
    const std::scoped_lock lock(mLock);
    return sortedCopies<VXNDPresetWrapper>(
        mPresets, [&](const VXNDPresetWrapper& inPreset) { return inPreset.isInCategory(inCategoryUuid); });
}

VXErrorStatus VXNDService::savePreset(const VXNDPresetWrapper* inPreset, bool inReplace, const QString& inCaller)
{
    const std::scoped_lock lock(mLock);
    if (!inPreset || (!inReplace && mPresets.contains(inPreset->uuid())))
        return kVXErrorBadArgument;
    return save(mPresets, kPresetsFolder, *inPreset, inCaller);
}

VXErrorStatus VXNDService::saveCategory(const VXNDPresetCategory* inCategory, const QString& inCaller)
{
    const std::scoped_lock lock(mLock);
    if (!inCategory || !hasSoundAncestry(*inCategory))
        return kVXErrorBadArgument;
    return save(mCategories, kCategoriesFolder, *inCategory, inCaller);
}

template <typename Record>
VXErrorStatus VXNDService::load(Table<Record>& outTable, const QString& inSubfolder)
{
    const QDir folder(QDir(mFolder).filePath(inSubfolder));
    if (const VXErrorStatus status = checkFolder(folder.path()))
        return status;

    VXErrorStatus status = kVXSuccess;
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        Record record;
        if (const VXErrorStatus openStatus = openForReading(file))
            status = openStatus;
        else if (!record.fromJson(QJsonDocument::fromJson(file.readAll()).object()))
            status = logFileError(kVXErrorBadData, file.fileName(), QStringLiteral("the file is corrupt"));
        else
            outTable[record.uuid()] = {record, file.fileName()};
    }
    return status;
}

template <typename Record>
VXErrorStatus VXNDService::save(Table<Record>& ioTable, const QString& inSubfolder, const Record& inRecord,
                                const QString& inCaller)
{
    if (inRecord.uuid().empty())
        return kVXErrorBadArgument;

    QString file;
    if (!mFolder.isEmpty()) {
        const auto known = ioTable.find(inRecord.uuid());
        file = known != ioTable.end() ? known->second.file
                                      : QDir(mFolder).filePath(inSubfolder + u'/' + fileNameFor(inRecord.uuid()));
        if (const VXErrorStatus status = writeRecord(inRecord, file, inCaller))
            return status;
    }
    ioTable[inRecord.uuid()] = {inRecord, file};
    return kVXSuccess;
}

bool VXNDService::hasSoundAncestry(const VXNDPresetCategory& inCategory) const
{
    // Counting the steps ends the walk even if files edited by hand form a loop.
    std::string ancestor = inCategory.parentUUID();
    for (std::size_t steps = 0; !ancestor.empty(); ++steps) {
        const auto found = mCategories.find(ancestor);
        if (found == mCategories.end() || ancestor == inCategory.uuid() || steps > mCategories.size())
            return false;
        ancestor = found->second.record.parentUUID();
    }
    return true;
}
