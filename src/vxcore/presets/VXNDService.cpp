/*
 * Keeps presets and categories in tables in memory, backed by JSON files in a folder, and hands
 * out copies, so that a caller can't change a stored record except by saving it. open() fills the
 * tables and derives from them the index of members by category and the list of known previews. A
 * change goes to disk first, then into the tables under mLock, and then out as messages once that
 * lock is released. The message bus has a lock of its own, mBusLock. With an empty folder name the
 * store works in memory alone.
 */
#include <vxcore/presets/VXNDService.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/catalogue/VXNaturalOrder.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace {

constexpr QLatin1StringView kPresetsFolder("presets");
constexpr QLatin1StringView kCategoriesFolder("categories");
constexpr QLatin1StringView kPreviewsFolder("previews");

/// A uuid may come from an imported file, so not even that is trusted as a file name.
QString fileNameFor(const std::string& inUuid, QLatin1StringView inSuffix = QLatin1StringView(".json"))
{
    // The first 16 bytes of the digest become 32 hex digits, so that the name has a fixed length
    // and no path separators, whatever the uuid holds. The same uuid gives the same name in every
    // session.
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(inUuid), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex()) + inSuffix;
}

/// Hands out the copies it was made with, in their order.
template <typename Interface, typename Record>
class RecordIterator final : public Interface
{
public:
    explicit RecordIterator(std::vector<VXRef<Record>> inRecords)
        : mRecords(std::move(inRecords))
    {
    }

    bool next(Record*& outRecord) override
    {
        // At the end mNext stands still, so that further calls go on giving null.
        outRecord = mNext < mRecords.size() ? mRecords[mNext++].get() : nullptr;
        return outRecord != nullptr;
    }

private:
    std::vector<VXRef<Record>> mRecords;
    std::size_t mNext = 0;
};

template <typename Interface, typename Record>
Interface* iteratorOver(std::vector<VXRef<Record>> inRecords)
{
    return new RecordIterator<Interface, Record>(std::move(inRecords));
}

/// Sorting by collation keys compares each name's key many times but builds it once.
template <typename Record>
void sortByName(std::vector<VXRef<Record>>& ioRecords)
{
    thread_local const QCollator collator = VXNaturalCollator();
    std::vector<std::pair<QCollatorSortKey, VXRef<Record>>> keyed;
    keyed.reserve(ioRecords.size());
    for (VXRef<Record>& record : ioRecords)
        keyed.emplace_back(collator.sortKey(record->name()), std::move(record));
    // Names with equal keys keep the order in which the records came in.
    std::ranges::stable_sort(
        keyed, [](const auto& inLeft, const auto& inRight) { return inLeft.first.compare(inRight.first) < 0; });
    for (std::size_t index = 0; index < keyed.size(); ++index)
        ioRecords[index] = std::move(keyed[index].second);
}

QString callerText(const QString& inCaller)
{
    return inCaller.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(inCaller);
}

VXErrorStatus writeRecord(const VXNDRecord& inRecord, const QString& inPath, const QString& inCaller)
{
    // A failure here isn't checked, as opening the file below then fails and is reported.
    QDir().mkpath(QFileInfo(inPath).path());
    // QSaveFile writes to a temporary file and puts it in place of the old one only in commit(),
    // so that a failure before that leaves the old file as it was.
    QSaveFile file(inPath);
    const QByteArray json = QJsonDocument(inRecord.toJson()).toJson();
    // commit() overlooks a failure of its own flush, and on a full disk would put half a file in the old one's place.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.flush() && file.commit())
        return kVXSuccess;
    return logFileError(kVXErrorWriteFailed, inPath, file.errorString() + callerText(inCaller));
}

/// Whether each of the files can go, so that removing several either removes all or, mostly, none.
VXErrorStatus checkRemovable(const QStringList& inFiles, const QString& inCaller)
{
    for (const QString& file : inFiles) {
        const QFileInfo info(file);
        // On Unix, deleting a file takes write access to its folder and not to the file, so the
        // folder is asked. A file that is already gone holds nothing up.
        if (info.exists() && !QFileInfo(info.path()).isWritable())
            return logFileError(kVXErrorWriteFailed, file,
                                QStringLiteral("the folder cannot be written") + callerText(inCaller));
    }
    return kVXSuccess;
}

VXErrorStatus removeFiles(const QStringList& inFiles, const QString& inCaller)
{
    for (const QString& path : inFiles) {
        // An empty path belongs to a record saved without a folder, and a missing file counts as
        // removed. The first failure ends the loop, with the files before it already gone.
        if (QFile file(path); !path.isEmpty() && file.exists() && !file.remove())
            return logFileError(kVXErrorWriteFailed, path, file.errorString() + callerText(inCaller));
    }
    return kVXSuccess;
}

/// A folder that doesn't exist yet is fine: the first save makes it.
VXErrorStatus checkFolder(const QString& inPath)
{
    const QFileInfo folder(inPath);
    if (folder.exists() && !(folder.isDir() && canListFolder(inPath)))
        return logFileError(kVXErrorNoAccess, inPath, QStringLiteral("the folder cannot be read"));
    return kVXSuccess;
}

template <typename Table>
auto* copyOf(const Table& inTable, typename Table::const_iterator inFound)
{
    // The copy is a new object that belongs to the caller; a record that wasn't found gives null.
    return inFound == inTable.end() ? nullptr : new auto(inFound->second.record);
}

template <typename Record>
std::vector<VXRef<Record>> sortedCopies(const auto& inTable, const auto& inIsWanted)
{
    // The table is read throughout this loop, so the caller must hold mLock.
    std::vector<VXRef<Record>> copies;
    for (const auto& [uuid, stored] : inTable) {
        if (inIsWanted(stored.record))
            copies.push_back(makeRef<Record>(stored.record));
    }
    sortByName(copies);
    return copies;
}

/// A category message for each category that the preset joined or left.
void addMembershipChanges(const VXNDPresetWrapper* inOld, const VXNDPresetWrapper& inNew,
                          std::vector<VXNDServiceMsg>& ioMessages)
{
    const auto add = [&](const std::string& inCategory) {
        ioMessages.push_back({VXNDServiceMsg::kCategoryMembersChanged, inCategory});
    };
    // A new name or visibility changes every listing that the preset appears in.
    const bool listedAnew =
        !inOld || inOld->name() != inNew.name() || inOld->isVisibleToUser() != inNew.isVisibleToUser();
    // A preset that moves from categories A and B to B and C under the same name gives a message
    // for C here and one for A below. B hears of it only if the name or the visibility changed
    // too.
    for (const std::string& category : inNew.categoryMemberships()) {
        if (listedAnew || !inOld->isInCategory(category))
            add(category);
    }
    if (inOld) {
        for (const std::string& category : inOld->categoryMemberships()) {
            if (!inNew.isInCategory(category))
                add(category);
        }
    }
}

} // namespace

const std::string VXNDService::kVXRUXPluginIDTamberly = "vx.plugin.tamberly";
const std::string VXNDService::kVXRUXPluginIDCorvane = "vx.plugin.corvane";

VXNDService* VXNDService::sharedInstanceAddRef()
{
    // The creation reference is never given up: a listener held in a static made before the service can still remove
    // itself at exit.
    static VXNDService* const sService = new VXNDService;
    // Each call hands out a reference of its own, which the caller has to give back.
    return VXRef(sService).detach();
}

VXErrorStatus VXNDService::open(const QString& inFolder)
{
    VXErrorStatus status = kVXSuccess;
    {
        const std::scoped_lock lock(mLock);
        mFolder = inFolder.isEmpty() ? QString() : QDir(inFolder).absolutePath();
        // Everything from the folder before goes first, so that a failure below leaves an empty or
        // partly filled store, never a mixture of two folders.
        mCategories.clear();
        mPresets.clear();
        mMembers.clear();
        mPreviews.clear();
        if (!mFolder.isEmpty())
            status = checkFolder(mFolder);
        if (!mFolder.isEmpty() && status == kVXSuccess) {
            // Both tables are loaded even if the first reports an error, so that one corrupt
            // category doesn't cost the user the presets. If both fail, the categories' error is
            // the one returned.
            const VXErrorStatus categoriesStatus = load(mCategories, kCategoriesFolder);
            const VXErrorStatus presetsStatus = load(mPresets, kPresetsFolder);
            status = categoriesStatus != kVXSuccess ? categoriesStatus : presetsStatus;
            // The index is built after loading, not during it: of several files of one preset only
            // the last one read counts, and the memberships in the others must not be filed.
            indexMemberships();
        }
    }
    // Sent after a failure too, because the old contents are gone in any case. The empty uuid
    // stands for no category in particular.
    post({{VXNDServiceMsg::kCategoriesChanged, {}}});
    return status;
}

VXErrorStatus VXNDService::getPresetCopy(const std::string& inUuid, VXNDPresetWrapper*& outPreset) const
{
    const std::scoped_lock lock(mLock);
    // An unknown uuid isn't an error: the caller gets success and null, and must test the pointer.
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
    // Nothing is sorted here, so where several categories match, the first in the table's order is
    // taken.
    outCategory = copyOf(mCategories, std::ranges::find_if(mCategories, matches));
    return kVXSuccess;
}

VXErrorStatus VXNDService::getCategoryByNameCopy(const QString& inType, const QString& inName,
                                                 VXNDPresetCategory*& outCategory, VXNDUsage inUsage) const
{
    const auto matches = [&](const VXNDPresetCategory& inCategory) {
        return inCategory.usage() == inUsage && inCategory.type() == inType && inCategory.name() == inName;
    };
    const std::scoped_lock lock(mLock);
    // The matches all bear the same name, so sorting leaves them in the table's order and the
    // first of them is taken.
    std::vector<VXRef<VXNDPresetCategory>> found = sortedCopies<VXNDPresetCategory>(mCategories, matches);
    // detach() passes the reference on to the caller; the other copies go with the vector.
    outCategory = found.empty() ? nullptr : found.front().detach();
    return kVXSuccess;
}

VXErrorStatus VXNDService::categoriesByTypeCopy(const QString& inType, IVXNDServiceCategoryIterator*& outIterator) const
{
    const std::scoped_lock lock(mLock);
    // The type alone decides here, so that nested categories are listed along with those at the
    // top.
    outIterator = iteratorOver<IVXNDServiceCategoryIterator>(sortedCopies<VXNDPresetCategory>(
        mCategories, [&](const VXNDPresetCategory& inCategory) { return inCategory.type() == inType; }));
    return kVXSuccess;
}

VXErrorStatus VXNDService::categoriesByUsageCopy(VXNDUsage inUsage, const std::string& inPluginID,
                                                 IVXNDServiceCategoryIterator*& outIterator) const
{
    const std::scoped_lock lock(mLock);
    outIterator = iteratorOver<IVXNDServiceCategoryIterator>(
        sortedCopies<VXNDPresetCategory>(mCategories, [&](const VXNDPresetCategory& inCategory) {
            // Children are left out, as they are reached through categoriesIn(). An empty plug-in
            // ID matches categories of every plug-in.
            return inCategory.usage() == inUsage && isListedAtTop(inCategory)
                   && (inPluginID.empty() || std::ranges::count(inCategory.pluginID(), inPluginID) > 0);
        }));
    return kVXSuccess;
}

VXErrorStatus VXNDService::presetsByCategoryCopy(const VXNDPresetCategory* inCategory, bool inVisibleOnly,
                                                 IVXNDServicePresetIterator*& outIterator) const
{
    // Cleared before the check, so that a refused call doesn't leave an old pointer with the
    // caller.
    outIterator = nullptr;
    if (!inCategory)
        return kVXErrorBadArgument;
    // Only the uuid of the given object is used, so an outdated copy of a category still lists its
    // present members.
    return presetsByCategoryCopy(inCategory->uuid(), inVisibleOnly, outIterator);
}

VXErrorStatus VXNDService::presetsByCategoryCopy(const std::string& inCategoryUuid, bool inVisibleOnly,
                                                 IVXNDServicePresetIterator*& outIterator) const
{
    const std::scoped_lock lock(mLock);
    // A category without members, or one that the store doesn't know, gives an iterator that is at
    // its end from the start.
    outIterator = iteratorOver<IVXNDServicePresetIterator>(sortedMembers(inCategoryUuid, inVisibleOnly));
    return kVXSuccess;
}

std::vector<VXRef<VXNDPresetCategory>> VXNDService::categoriesIn(const std::string& inParentUuid) const
{
    const std::scoped_lock lock(mLock);
    return sortedCopies<VXNDPresetCategory>(mCategories, [&](const VXNDPresetCategory& inCategory) {
        // An empty uuid asks for the top level, which also takes in categories whose parent is
        // unknown.
        if (inParentUuid.empty())
            return isListedAtTop(inCategory);
        // Categories in a loop are shown at the top instead. If A and B are each other's parent,
        // neither is listed under the other, so that a caller who descends the tree comes to an
        // end.
        return inCategory.parentUUID() == inParentUuid && !isInParentLoop(inCategory);
    });
}

std::vector<VXRef<VXNDPresetWrapper>> VXNDService::presetsIn(const std::string& inCategoryUuid) const
{
    const std::scoped_lock lock(mLock);
    return sortedMembers(inCategoryUuid, false);
}

VXErrorStatus VXNDService::categoriesInCopy(const std::string& inParentUuid,
                                            IVXNDServiceCategoryIterator*& outIterator) const
{
    // The lock is taken inside categoriesIn(), and the iterator needs none, since it owns its
    // copies.
    outIterator = iteratorOver<IVXNDServiceCategoryIterator>(categoriesIn(inParentUuid));
    return kVXSuccess;
}

bool VXNDService::hasCategories(const std::string& inParentUuid) const
{
    const std::scoped_lock lock(mLock);
    // Uses the same test as categoriesIn(), so that a category said to have children does list
    // some. An empty uuid gives false, although categoriesIn() takes it for the top level.
    return !inParentUuid.empty() && std::ranges::any_of(mCategories, [&](const auto& inEntry) {
        return inEntry.second.record.parentUUID() == inParentUuid && !isInParentLoop(inEntry.second.record);
    });
}

VXErrorStatus VXNDService::isNameUnique(const QString& inName, VXNDUsage inUsage, bool& outUnique) const
{
    // outUnique isn't written in this case, so the caller must look at the status first.
    if (inName.isEmpty())
        return kVXErrorBadArgument;
    const std::scoped_lock lock(mLock);
    // Names are compared exactly, upper and lower case included, and only within one usage. A
    // stored preset counts against its own name, so asking about an unchanged name gives false.
    outUnique = std::ranges::none_of(mPresets, [&](const auto& inEntry) {
        return inEntry.second.record.usage() == inUsage && inEntry.second.record.name() == inName;
    });
    return kVXSuccess;
}

VXErrorStatus VXNDService::readCategoryPreview(const std::string& inUuid, QImage& outImage) const
{
    outImage = {};
    QString path;
    {
        const std::scoped_lock lock(mLock);
        // No entry means that the category has no picture, which is a success with a null image.
        // An entry that isn't loaded stands for a file that was seen but not yet decoded.
        const auto found = mPreviews.find(inUuid);
        if (found == mPreviews.end())
            return kVXSuccess;
        if (found->second.loaded) {
            outImage = found->second.image;
            return kVXSuccess;
        }
        // The path depends on mFolder, so it is worked out while the lock is still held.
        path = previewFile(inUuid);
    }

    // Decoding runs without the lock, so that a large picture holds up nobody else.
    QImageReader reader(path, "png");
    QImage image = reader.read();
    if (image.isNull())
        logFileError(kVXErrorBadData, path, reader.errorString());

    // A file that can't be read is tried again at the next request, so that every read says so until it is mended
    // or replaced, and none of them mistakes it for a category without a picture.
    const std::scoped_lock lock(mLock);
    // The entry is looked up again because the table may have changed while the lock was free; the
    // iterator from before can't be used any more.
    const auto found = mPreviews.find(inUuid);
    if (found == mPreviews.end())
        return kVXSuccess;
    // If another thread stored a picture meanwhile, that one stays and the one decoded here is
    // dropped. This keeps a picture just written from being replaced by the older file's.
    if (!found->second.loaded && !image.isNull())
        found->second = {image, true};
    outImage = found->second.image;
    return found->second.loaded ? kVXSuccess : kVXErrorBadData;
}

VXErrorStatus VXNDService::writeCategoryPreview(const std::string& inUuid, const QImage& inImage,
                                                const QString& inCaller)
{
    {
        const std::scoped_lock lock(mLock);
        // A picture can be stored only for a category that has been saved, so a new category must
        // go through saveCategory() first.
        if (!mCategories.contains(inUuid))
            return kVXErrorNotFound;
        if (!mFolder.isEmpty()) {
            const QString path = previewFile(inUuid);
            // A null image takes the picture away. If there was none, that is a success too.
            if (inImage.isNull()) {
                if (QFile file(path); file.exists() && !file.remove())
                    return logFileError(kVXErrorWriteFailed, path, file.errorString());
            } else {
                QDir().mkpath(QFileInfo(path).path());
                QSaveFile file(path);
                QImageWriter writer(&file, "png");
                // As in writeRecord(), flush() comes before commit() so that a full disk is
                // noticed while the old picture is still there.
                if (!file.open(QIODevice::WriteOnly) || !writer.write(inImage) || !file.flush() || !file.commit())
                    return logFileError(kVXErrorWriteFailed, path, file.errorString() + callerText(inCaller));
            }
        }
        // Memory follows only after the disk has taken the change, so that a failure above leaves
        // the picture that callers see as it was.
        if (inImage.isNull())
            mPreviews.erase(inUuid);
        else
            mPreviews[inUuid] = {inImage, true};
    }
    post({{VXNDServiceMsg::kCategoryChanged, inUuid}});
    return kVXSuccess;
}

VXErrorStatus VXNDService::savePreset(const VXNDPresetWrapper* inPreset, bool inWithData, const QString& inCaller)
{
    Messages messages;
    {
        const std::scoped_lock lock(mLock);
        if (!inPreset)
            return kVXErrorBadArgument;
        const auto known = mPresets.find(inPreset->uuid());
        std::optional<VXNDPresetWrapper> old;
        // Work goes on in a copy, as the settings may have to be put in and the caller's preset is
        // const.
        VXNDPresetWrapper preset = *inPreset;
        if (known != mPresets.end()) {
            // Has to be a copy, since save() overwrites the table's entry and the old memberships
            // are needed afterwards.
            old = known->second.record;
            // Without data, a known preset keeps the settings already stored, so that a caller can
            // rename or refile it without having them at hand. For a preset new to the store the
            // flag changes nothing.
            if (!inWithData)
                preset.setData(old->data());
        }
        if (const VXErrorStatus status = save(mPresets, kPresetsFolder, preset, inCaller))
            return status;
        // The old memberships must go before the new ones are entered. The other way round, a
        // category in both lists would lose the preset that was just filed there.
        if (old)
            indexPreset(*old, false);
        indexPreset(preset, true);
        messages.push_back({VXNDServiceMsg::kPresetChanged, preset.uuid()});
        addMembershipChanges(old ? &*old : nullptr, preset, messages);
    }
    post(messages);
    return kVXSuccess;
}

VXErrorStatus VXNDService::saveCategory(const VXNDPresetCategory* inCategory, const QString& inCaller)
{
    VXNDServiceMsg message;
    {
        const std::scoped_lock lock(mLock);
        // The parent has to be in the store already, so a new branch is saved from the top down.
        if (!inCategory || !hasSoundAncestry(*inCategory))
            return kVXErrorBadArgument;
        // Asked before save(), which enters the category and would make every one look known.
        const bool known = mCategories.contains(inCategory->uuid());
        if (const VXErrorStatus status = save(mCategories, kCategoriesFolder, *inCategory, inCaller))
            return status;
        // A new category changes the listing as a whole, while a known one concerns only those who
        // show that category.
        message = {known ? VXNDServiceMsg::kCategoryChanged : VXNDServiceMsg::kCategoriesChanged, inCategory->uuid()};
    }
    post({message});
    return kVXSuccess;
}

VXErrorStatus VXNDService::deletePreset(const std::string& inUuid, const QString& inCaller)
{
    Messages messages;
    {
        const std::scoped_lock lock(mLock);
        const auto found = mPresets.find(inUuid);
        if (found == mPresets.end())
            return kVXErrorNotFound;
        // The store's own file goes last: should a copy stay after all, the preset is still there to delete again.
        const QStringList files = found->second.copies + QStringList{found->second.file};
        // Looking at every file first keeps a folder without write access from ending the removal
        // halfway.
        if (const VXErrorStatus status = checkRemovable(files, inCaller))
            return status;
        if (const VXErrorStatus status = removeFiles(files, inCaller)) {
            // Some copies may have gone before the failure. Only those still on disk are kept, and
            // the preset itself stays in the table for another try.
            found->second.copies.removeIf([](const QString& inFile) { return !QFileInfo::exists(inFile); });
            return status;
        }
        // This is a reference into the entry, so the entry may be erased only after the index and
        // the messages have been dealt with.
        const VXNDPresetWrapper& preset = found->second.record;
        indexPreset(preset, false);
        messages.push_back({VXNDServiceMsg::kPresetRemoved, inUuid});
        for (const std::string& category : preset.categoryMemberships())
            messages.push_back({VXNDServiceMsg::kCategoryMembersChanged, category});
        mPresets.erase(found);
    }
    post(messages);
    return kVXSuccess;
}

void VXNDService::addListener(VXNDServiceListener* inListener, int inIntervalMs)
{
    if (!inListener)
        return;
    const std::scoped_lock lock(mBusLock);
    // The bus is made for the first listener. Until then post() finds none and its messages are
    // dropped, so a listener hears only of changes after it was added.
    if (!mBus)
        mBus = makeRef<VXMessageBus<VXNDServiceMsg>>();
    mBus->addListener(inListener, inIntervalMs);
}

void VXNDService::removeListener(VXNDServiceListener* inListener)
{
    VXRef<VXMessageBus<VXNDServiceMsg>> bus;
    {
        const std::scoped_lock lock(mBusLock);
        // The local reference keeps the bus alive after the lock is released.
        bus = mBus;
    }
    // Waiting for a delivery with the lock held would stall every change that posts meanwhile.
    if (bus)
        bus->removeListener(inListener);
}

void VXNDService::post(const Messages& inMessages)
{
    VXRef<VXMessageBus<VXNDServiceMsg>> bus;
    {
        const std::scoped_lock lock(mBusLock);
        bus = mBus;
    }
    // Never synchronous: a listener is called on the bus's thread, never inside the change that it hears of.
    if (bus) {
        // The messages go out in the order in which the change listed them, the preset's own
        // before those of its categories.
        for (const VXNDServiceMsg& message : inMessages)
            bus->post(message, false);
    }
}

template <typename Record>
VXErrorStatus VXNDService::load(Table<Record>& outTable, const QString& inSubfolder)
{
    const QDir folder(QDir(mFolder).filePath(inSubfolder));
    // A subfolder that doesn't exist passes the check and then lists no files, so that a new store
    // opens as an empty one.
    if (const VXErrorStatus status = checkFolder(folder.path()))
        return status;

    VXErrorStatus status = kVXSuccess;
    // A file that can't be read or understood is skipped and the rest are still loaded. The status
    // is then that of the last failure. QDir lists by name unless told otherwise, which settles
    // which file is read last.
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        Record record;
        // Text that isn't JSON gives an empty object, which fromJson() refuses for want of a uuid,
        // so that it needs no check of its own.
        if (const VXErrorStatus openStatus = openForReading(file))
            status = openStatus;
        else if (!record.fromJson(QJsonDocument::fromJson(file.readAll()).object()))
            status = logFileError(kVXErrorBadData, file.fileName(), QStringLiteral("the file is corrupt"));
        else if (const auto known = outTable.find(record.uuid()); known != outTable.end()) {
            // Of several files of one record the last one read is taken, and the others are kept in mind as copies.
            known->second.copies.append(std::exchange(known->second.file, file.fileName()));
            // With files a, b and c of one uuid, read in that order, the entry ends up with the
            // record and path of c and with a and b as its copies.
            known->second.record = record;
        } else {
            outTable[record.uuid()] = {record, file.fileName(), {}};
        }
    }
    return status;
}

template <typename Record>
VXErrorStatus VXNDService::save(Table<Record>& ioTable, const QString& inSubfolder, const Record& inRecord,
                                const QString& inCaller)
{
    // fromJson() refuses a record without a uuid, so a file written for one could never be loaded
    // again.
    if (inRecord.uuid().empty())
        return kVXErrorBadArgument;

    QString file;
    QStringList copies;
    if (!mFolder.isEmpty()) {
        const auto known = ioTable.find(inRecord.uuid());
        // A known record goes back to the file it was read from, whatever its name. A name made
        // from the uuid could differ from it and leave two files for one record.
        file = known != ioTable.end() ? known->second.file
                                      : QDir(mFolder).filePath(inSubfolder + u'/' + fileNameFor(inRecord.uuid()));
        if (known != ioTable.end())
            copies = known->second.copies;
        // Checked before anything is written, so that a copy that can't go stops the save while
        // disk and table are still unchanged.
        if (const VXErrorStatus status = checkRemovable(copies, inCaller))
            return status;
        if (const VXErrorStatus status = writeRecord(inRecord, file, inCaller))
            return status;
        // The record is saved, and the copies that would bring back its old state go. Should one stay, the failure
        // is reported, and the next save tries again.
        const VXErrorStatus status = removeFiles(copies, inCaller);
        copies.removeIf([](const QString& inCopy) { return !QFileInfo::exists(inCopy); });
        // The table takes the record even if a copy stayed behind, because the file already holds
        // the new state. The copies still on disk are kept for the next attempt.
        ioTable[inRecord.uuid()] = {inRecord, file, copies};
        return status;
    }
    // The empty path marks a record that has no file, and removeFiles() passes over it.
    ioTable[inRecord.uuid()] = {inRecord, file, {}};
    return kVXSuccess;
}

bool VXNDService::hasSoundAncestry(const VXNDPresetCategory& inCategory) const
{
    // Counting the steps ends the walk even if files edited by hand form a loop.
    std::string ancestor = inCategory.parentUUID();
    // The walk goes up from parent to parent until it reaches the top. If B is under A, saving A
    // with B as its parent goes from B to A, meets the category itself and is refused.
    for (std::size_t steps = 0; !ancestor.empty(); ++steps) {
        const auto found = mCategories.find(ancestor);
        // An ancestor that isn't in the store is refused as well, and so is a walk with more steps
        // than there are categories, which must be going round in a loop.
        if (found == mCategories.end() || ancestor == inCategory.uuid() || steps > mCategories.size())
            return false;
        ancestor = found->second.record.parentUUID();
    }
    return true;
}

bool VXNDService::isInParentLoop(const VXNDPresetCategory& inCategory) const
{
    // Counting the steps ends the walk in a loop that the category itself is not part of.
    std::string ancestor = inCategory.parentUUID();
    // If A and B are each other's parent and C is under A, the walk from A comes back to A and
    // gives true. From C it goes round A and B until the steps run out and gives false, so C stays
    // listed under A.
    for (std::size_t steps = 0; !ancestor.empty() && steps <= mCategories.size(); ++steps) {
        if (ancestor == inCategory.uuid())
            return true;
        const auto found = mCategories.find(ancestor);
        // A missing ancestor ends the chain, so it can't be a loop.
        if (found == mCategories.end())
            return false;
        ancestor = found->second.record.parentUUID();
    }
    return false;
}

bool VXNDService::isListedAtTop(const VXNDPresetCategory& inCategory) const
{
    // Neither load() nor save() lets an empty uuid into the table, so an empty parent is never
    // found and puts the category at the top. So does an unknown parent, which would otherwise
    // leave the category out of every listing.
    return !mCategories.contains(inCategory.parentUUID()) || isInParentLoop(inCategory);
}

void VXNDService::indexMemberships()
{
    for (const auto& [uuid, stored] : mPresets)
        indexPreset(stored.record, true);
    // Without a folder there are no preview files to look for.
    if (mFolder.isEmpty())
        return;
    // The previews are looked up from the categories, because a file name made from a digest can't
    // be turned back into a uuid.
    for (const auto& [uuid, stored] : mCategories) {
        // Only the presence of the file is noted. Decoding waits for the first
        // readCategoryPreview(), so that opening a store with many pictures stays quick.
        if (QFileInfo::exists(previewFile(uuid)))
            mPreviews[uuid] = {};
    }
}

void VXNDService::indexPreset(const VXNDPresetWrapper& inPreset, bool inFiled)
{
    // To take a preset out, the caller must pass it with the memberships it was filed under, not
    // its new ones. The categories need not be in the store themselves.
    for (const std::string& category : inPreset.categoryMemberships()) {
        if (inFiled) {
            mMembers[category].insert(inPreset.uuid());
        } else if (const auto found = mMembers.find(category); found != mMembers.end()) {
            found->second.erase(inPreset.uuid());
            // A category that has lost its last member loses its entry too, so that the index
            // doesn't gather empty sets.
            if (found->second.empty())
                mMembers.erase(found);
        }
    }
}

QString VXNDService::previewFile(const std::string& inUuid) const
{
    // Makes sense only while mFolder is set, and reads it, so the caller must hold mLock.
    return QDir(mFolder).filePath(kPreviewsFolder + u'/' + fileNameFor(inUuid, QLatin1StringView(".png")));
}

std::vector<VXRef<VXNDPresetWrapper>> VXNDService::sortedMembers(const std::string& inCategoryUuid,
                                                                 bool inVisibleOnly) const
{
    std::vector<VXRef<VXNDPresetWrapper>> copies;
    // Goes through the index and not through all presets, so the cost depends on the size of the
    // category. The caller holds mLock.
    if (const auto members = mMembers.find(inCategoryUuid); members != mMembers.end()) {
        copies.reserve(members->second.size());
        for (const std::string& uuid : members->second) {
            const VXNDPresetWrapper& preset = mPresets.at(uuid).record;
            if (!inVisibleOnly || preset.isVisibleToUser())
                copies.push_back(makeRef<VXNDPresetWrapper>(preset));
        }
    }
    // The index is keyed by uuid, so the order by name has to be made anew for each listing.
    sortByName(copies);
    return copies;
}
