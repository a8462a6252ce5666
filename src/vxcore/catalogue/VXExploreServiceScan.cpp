/*
 * Reads folders from disk into the catalogue's records. scan() turns its path into a folder and
 * gives it to a Scan, whose readFolder() lists that folder, hands the result to
 * setFolderContents() under the service's lock and then descends into the subfolders. The merge
 * keeps the custom order of what is already known, while forget() drops what is gone, with its
 * descendants and its place in a stack. Folders are merged one at a time, so a cancelled scan
 * leaves those already read in the catalogue.
 */
#include <vxcore/catalogue/VXExploreService.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxcore/progress/VXProgress.h>

#include <QDirIterator>
#include <QSet>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int kEntriesPerReport = 256;

// Whatever is neither a folder nor a video counts as a photo, which holds for entries of a listing
// because list() has put the files through the filter first.
ExploreItemType typeOf(const VXQtPath& inPath)
{
    if (inPath.isFolder())
        return kExploreItemFolder;
    return inPath.isVideo() ? kExploreItemVideo : kExploreItemPhoto;
}

// The kind has to match too: a folder whose name now belongs to a file counts as gone.
bool isStillOnDisk(const VXQtPath& inPath)
{
    const QFileInfo info(inPath.text());
    return inPath.isFolder() ? info.isDir() : info.isFile();
}

} // namespace

/// One call of scan(). It reads the disk without the service's lock, which it takes once for each folder.
class VXExploreService::Scan
{
public:
    Scan(VXExploreService& ioService, const VXQtPathFilter& inFilter, __VXProgress* inProgress)
        : mService(ioService)
        , mFilter(inFilter)
        , mProgress(inProgress)
    {
    }

    VXErrorStatus readFolder(const QString& inPath, int inDepth)
    {
        const QFileInfo folder(inPath);
        if (!folder.isDir())
            return logFileError(kVXErrorNotFound, inPath, QStringLiteral("no such folder"));
        // Listing a folder that cannot be opened would find it empty, and the catalogue would forget what it holds.
        if (!canListFolder(inPath))
            return logFileError(kVXErrorNoAccess, inPath, QStringLiteral("the folder cannot be read"));
        const QString realPath = folder.canonicalFilePath();
        // Only links are tested, since a loop needs one. If a link to "b" is read before "b"
        // itself, the real folder must still be read, although its path is already in the set.
        if (folder.isSymLink() && mVisited.contains(realPath))
            return logFileError(kVXErrorBadPath, inPath,
                                QStringLiteral("the link leads back to a folder already read"));
        mVisited.insert(realPath);

        std::vector<Record> contents;
        QStringList subfolders;
        if (const VXErrorStatus status = list(inPath, contents, subfolders))
            return status;
        {
            // The block ends the lock before the descent: each subfolder takes it again, and a
            // thread must not lock a shared_mutex that it already holds.
            const std::scoped_lock lock(mService.mLock);
            mService.setFolderContents(makeRecord({inPath, true}), std::move(contents));
        }
        // Cancelling is the one result that ends the loop; a subfolder that fails otherwise is
        // skipped and its siblings are still read. At depth 0 the subfolders are recorded as items
        // but not entered.
        const auto isCancelled = [&](const QString& inSubfolder) {
            return readFolder(inSubfolder, inDepth - 1) == kVXErrorCancelled;
        };
        return inDepth > 0 && std::ranges::any_of(subfolders, isCancelled) ? kVXErrorCancelled : kVXSuccess;
    }

private:
    VXErrorStatus list(const QString& inFolder, std::vector<Record>& outContents, QStringList& outSubfolders)
    {
        for (QDirIterator entries(inFolder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot); entries.hasNext();) {
            // The count runs on through all folders, so progress is reported at the 1st, 257th and
            // 513th entry of the whole scan, and a cancel is noticed at those points.
            if (mEntryCount++ % kEntriesPerReport == 0 && VXProgressDoProgressUpdateStage(mProgress, mEntryCount))
                return kVXErrorCancelled;
            const QFileInfo entry = entries.nextFileInfo();
            const VXQtPath path(entry.filePath(), entry.isDir());
            if (path.isFolder())
                outSubfolders.append(path.text());
            if (path.isFolder() || mFilter.accepts(path))
                outContents.push_back(makeRecord(path));
        }
        // Names that differ only in case compare equal, so the id breaks the tie and keeps the
        // order the same from scan to scan. New items join the custom order in this order.
        std::ranges::sort(outContents, [](const Record& inLeft, const Record& inRight) {
            const int order = inLeft.nameOrder.compare(inRight.nameOrder);
            return order != 0 ? order < 0 : inLeft.item->id() < inRight.item->id();
        });
        return kVXSuccess;
    }

    Record makeRecord(const VXQtPath& inPath) const
    {
        VXExploreKey key;
        key.set(inPath.text().toStdString(), true, false, VXExploreKey::kOriginFileSystem);
        key.setItemType(typeOf(inPath));
        VXRef<VXExploreBaseItem> item;
        if (isKeyPhotoType(key))
            item = makeRef<VXExplorePhoto>(key, inPath);
        else
            item = makeRef<VXExploreBaseItem>(key, inPath);
        return {std::move(item), mCollator.sortKey(inPath.filename())};
    }

    VXExploreService& mService;
    const VXQtPathFilter& mFilter;
    __VXProgress* const mProgress;
    const QCollator mCollator = VXNaturalCollator();
    /// Real paths.
    QSet<QString> mVisited;
    int mEntryCount = 0;
};

VXErrorStatus VXExploreService::scan(const VXQtPath& inPath, const VXQtPathFilter& inFilter, int inDepth,
                                     __VXProgress* inProgress, VXExploreKey& outKey)
{
    outKey.clear();
    if (inPath.isEmpty())
        return logIfError(kVXErrorBadArgument);

    const QFileInfo target(inPath.text());
    const QString folder = QDir::cleanPath(target.isFile() ? target.absolutePath() : target.absoluteFilePath());
    if (const VXErrorStatus status = Scan(*this, inFilter, inProgress).readFolder(folder, inDepth))
        return status;
    return keyFromPath(inPath, outKey);
}

void VXExploreService::setFolderContents(Record inFolder, std::vector<Record> inContents)
{
    const VXExploreKey folderKey = inFolder.item->id();
    if (const Record* known = find(folderKey); known && known->item->type() != kExploreItemFolder)
        forget(folderKey);
    // A known folder keeps its record, and with it its children. The reference stays valid below,
    // because adding or removing other elements of an unordered_map does not move this one.
    Record& folder = mRecords.try_emplace(folderKey, std::move(inFolder)).first->second;
    std::vector<VXExploreKey>& order = folder.children;
    // Unlisted children queue behind the listed ones. With children b, a and unlisted c, a scan
    // that finds a, c and a new d gives a, c, d; b becomes unlisted if it is still on disk and is
    // forgotten if not.
    std::ranges::move(std::exchange(folder.unlisted, {}), std::back_inserter(order));

    std::unordered_set<VXExploreKey> unplaced;
    unplaced.reserve(inContents.size());
    for (const Record& record : inContents)
        unplaced.insert(record.item->id());

    // Items that are still there keep their place in the custom order.
    for (const VXExploreKey& key : std::exchange(order, {})) {
        const auto listed = unplaced.find(key);
        if (listed != unplaced.end() && listed->itemType() == key.itemType()) {
            order.push_back(key);
            unplaced.erase(listed);
        } else if (const Record* record = find(key); record && isStillOnDisk(record->item->path())) {
            folder.unlisted.push_back(key);
        } else {
            // An entry whose type has changed also ends here. Its key stays in unplaced, and the
            // old record has to go now, or try_emplace below would keep it instead of the new one.
            forget(key);
        }
    }
    for (Record& record : inContents) {
        // The key is copied before the record is moved from. A subfolder that was scanned on its
        // own earlier keeps its existing record and contents.
        if (const VXExploreKey key = record.item->id(); unplaced.contains(key)) {
            order.push_back(key);
            mRecords.try_emplace(key, std::move(record));
        }
    }
}

void VXExploreService::forget(const VXExploreKey& inKey)
{
    // The node is taken out of the map first but stays alive to the end of the call, so its child
    // lists can be walked and its stack reference held while other records are erased.
    const auto node = mRecords.extract(inKey);
    if (!node)
        return;
    for (const VXExploreKey& child : node.mapped().children)
        forget(child);
    for (const VXExploreKey& child : node.mapped().unlisted)
        forget(child);
    if (node.mapped().stack)
        removeFromStack(*node.mapped().stack, inKey);
}

void VXExploreService::removeFromStack(VXExploreStack& ioStack, const VXExploreKey& inMember)
{
    const VXExploreItemLocker locker(&ioStack);
    std::erase(ioStack.mMembers, inMember);
    // A stack needs two members: when a leaves the stack of a and b, b is released and the stack's
    // record erased. The remaining member must still have a record, which holds because forget()
    // takes each photo out of its stack.
    if (ioStack.mMembers.size() == 1) {
        find(ioStack.mMembers.front())->stack.reset();
        mRecords.erase(ioStack.id());
    }
}
