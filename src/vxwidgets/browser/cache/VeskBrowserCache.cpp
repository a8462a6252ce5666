/*
 * Keeps scaled pictures in one list ordered by age, with a table that finds a key's pictures
 * through iterators into that list. A queued request becomes a record shared by its job and the
 * table of jobs, so cancelling, rekeying or marking it stale under the lock reaches a job that
 * already runs. Job results and pictures handed in directly both end in store(), which replaces
 * the older picture, trims the list, adds the new one and calls back once the lock is released.
 * Readers take the one mutex shared, writers take it alone.
 */
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxwidgets/browser/cache/VeskBrowserCacheJob.h>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kIdleThreadExpiryMs = 10'000;

// One close side is enough: with a tolerance of 10, a stored 160 x 120 matches a wanted 165 x 300,
// since the widths differ by 5. The comparison is strict, so a tolerance of 0 matches nothing.
bool sizesMatch(const QSize& inStored, const QSize& inWanted, int inTolerance)
{
    return std::abs(inStored.width() - inWanted.width()) < inTolerance
           || std::abs(inStored.height() - inWanted.height()) < inTolerance;
}

// Sizes must be equal here, without the tolerance of sizesMatch(). A cancelled record may still be
// listed but doesn't count, so its request can be queued again.
bool isUnderWay(const VeskBrowserCacheJobRecord& inRecord, const QSize& inSize, int inLevel)
{
    return !inRecord.cancelled && inRecord.level == inLevel && inRecord.sizes.contains(inSize);
}

std::shared_ptr<VeskBrowserCacheJobRecord> makeRecord(const VXExploreKey& inKey, const QSize& inSize, int inLevel,
                                                      void* inClient, int inExtra)
{
    auto record = std::make_shared<VeskBrowserCacheJobRecord>();
    record->key = inKey;
    record->sizes = {inSize};
    record->level = inLevel;
    record->client = inClient;
    record->extra = inExtra;
    return record;
}

void cancel(const QList<std::shared_ptr<VeskBrowserCacheJobRecord>>& inRecords)
{
    for (const auto& record : inRecords)
        record->cancelled = true;
}

/// Takes a value out of a key's list, and the list out of the table once it is empty.
template <typename Value>
void unlist(QHash<VXExploreKey, QList<Value>>& ioTable, const VXExploreKey& inKey, const Value& inValue)
{
    const auto list = ioTable.find(inKey);
    if (list != ioTable.end() && list->removeOne(inValue) && list->isEmpty())
        ioTable.erase(list);
}

} // namespace

VeskBrowserCache::VeskBrowserCache()
{
    mPool.setExpiryTimeout(kIdleThreadExpiryMs);
    mPool.setMaxThreadCount(VXProcessGetNumProcessors());
}

VeskBrowserCache::~VeskBrowserCache()
{
    // Jobs hold a plain pointer to the cache, so those that wait are dropped and those that run
    // are awaited before the members go.
    mPool.clear();
    mPool.waitForDone();
}

void VeskBrowserCache::setCallback(const Callback& inCallback)
{
    const WriteLock lock(mLock);
    mCallback = inCallback;
}

void VeskBrowserCache::setCacheSize(int inSize)
{
    const WriteLock lock(mLock);
    mCacheSize = inSize;
}

QImage VeskBrowserCache::get(const VXExploreKey& inKey, const QSize& inSize, void* inClient, int& outLevel,
                             bool& outStale, int& outExtra, int inTolerance) const
{
    return findBySize(inKey, inSize, nullptr, inClient, outLevel, outStale, outExtra, inTolerance);
}

QImage VeskBrowserCache::getByRef(const VXExploreKey& inKey, const QSize& inSize, const QString& inReference,
                                  void* inClient, int& outLevel, bool& outStale, int& outExtra, int inTolerance) const
{
    return findBySize(inKey, inSize, &inReference, inClient, outLevel, outStale, outExtra, inTolerance);
}

QImage VeskBrowserCache::get(const VXExploreKey& inKey, int& outLevel, int& outExtra) const
{
    return findLargest(inKey, nullptr, outLevel, outExtra);
}

QImage VeskBrowserCache::getByRef(const VXExploreKey& inKey, const QString& inReference, int& outLevel,
                                  int& outExtra) const
{
    return findLargest(inKey, &inReference, outLevel, outExtra);
}

QImage VeskBrowserCache::findBySize(const VXExploreKey& inKey, const QSize& inSize, const QString* inReference,
                                    void* inClient, int& outLevel, bool& outStale, int& outExtra, int inTolerance) const
{
    const std::shared_lock lock(mLock);
    // The list is a copy, but its iterators point at the live entries, so the lock is still
    // needed. The returned QImage shares its pixels with the entry and stays valid when the entry
    // is evicted later.
    for (const auto entry : mEntriesByKey.value(inKey)) {
        if (sizesMatch(entry->size, inSize, inTolerance) && (!inClient || entry->client == inClient)
            && (!inReference || entry->reference == *inReference)) {
            outLevel = entry->level;
            outStale = entry->isStale;
            outExtra = entry->extra;
            return entry->image;
        }
    }
    outLevel = outExtra = 0;
    outStale = false;
    return {};
}

QImage VeskBrowserCache::findLargest(const VXExploreKey& inKey, const QString* inReference, int& outLevel,
                                     int& outExtra) const
{
    QImage largest;
    outLevel = outExtra = 0;

    const std::shared_lock lock(mLock);
    for (const auto entry : mEntriesByKey.value(inKey)) {
        // A picture is passed over if the best so far is at least as wide and as high. With 200 x
        // 100 in hand, 150 x 100 is passed over but 150 x 150 takes its place. The null image at
        // the start measures 0 x 0, so it covers no real picture.
        const bool isCovered = largest.width() >= entry->image.width() && largest.height() >= entry->image.height();
        if (!isCovered && (!inReference || entry->reference == *inReference)) {
            largest = entry->image;
            outLevel = entry->level;
            outExtra = entry->extra;
        }
    }
    return largest;
}

bool VeskBrowserCache::exists(const VXExploreKey& inKey, const QSize& inSize) const
{
    const std::shared_lock lock(mLock);
    return std::ranges::any_of(mEntriesByKey.value(inKey),
                               [&](auto inEntry) { return sizesMatch(inEntry->size, inSize, kSizeTolerance); });
}

bool VeskBrowserCache::sizeInList(const QList<QSize>& inSizes, const QSize& inSize) const
{
    return std::ranges::any_of(inSizes, [&](QSize inListed) { return sizesMatch(inListed, inSize, kSizeTolerance); });
}

QList<QSize> VeskBrowserCache::findAllSizesForKey(const VXExploreKey& inKey) const
{
    QList<QSize> sizes;
    for (const auto entry : mEntriesByKey.value(inKey)) {
        if (!sizeInList(sizes, entry->size))
            sizes.append(entry->size);
    }
    return sizes;
}

quint64 VeskBrowserCache::memoryFootprint() const
{
    const std::shared_lock lock(mLock);
    quint64 bytes = 0;
    // Summed over the list, not the table, so a picture listed under two keys counts once.
    for (const Entry& entry : mEntries)
        bytes += entry.image.sizeInBytes();
    return bytes;
}

bool VeskBrowserCache::queuePreviewForResize(const VXExploreKey& inKey, const QImage& inImage, const QSize& inSize,
                                             int inLevel, void* inClient, int inExtra)
{
    Record record = makeRecord(inKey, inSize, inLevel, inClient, inExtra);
    record->image = inImage;

    const WriteLock lock(mLock);
    startJob(std::move(record));
    return true;
}

bool VeskBrowserCache::queuePreviewForResize(const VXExploreKey& inKey, __VXImage* inImage, const QSize& inSize,
                                             int inLevel, const QString& inReference, void* inClient, int inExtra)
{
    // One lock spans the check and the start, or two threads could both find nothing and queue the
    // same image.
    const WriteLock lock(mLock);
    if (alreadyQueuedNoLock(inKey, inImage, inSize, inLevel))
        return false;

    Record record = makeRecord(inKey, inSize, inLevel, inClient, inExtra);
    record->coreImage.reset(inImage);
    record->reference = inReference;
    startJob(std::move(record));
    return true;
}

void VeskBrowserCache::startJob(Record inRecord)
{
    // Listed as well as queued, for the list is how waiting(), rekey() and the cancelling
    // functions find the record. Job numbers start at 1, which leaves 0 for pictures that come
    // from no job.
    mJobsByKey[inRecord->key].append(inRecord);
    mPool.start(new VeskBrowserCacheJob(this, std::move(inRecord), ++mLastJobSequence));
}

bool VeskBrowserCache::alreadyQueuedNoLock(const VXExploreKey& inKey, __VXImage* inImage, const QSize& inSize,
                                           int inLevel) const
{
    return std::ranges::any_of(mJobsByKey.value(inKey), [&](const Record& inRecord) {
        return isUnderWay(*inRecord, inSize, inLevel) && inRecord->coreImage.get() == inImage;
    });
}

bool VeskBrowserCache::waiting(const VXExploreKey& inKey, const QSize& inSize, int inLevel, void* inClient,
                               const QString& inReference) const
{
    const std::shared_lock lock(mLock);
    return std::ranges::any_of(mJobsByKey.value(inKey), [&](const Record& inRecord) {
        return isUnderWay(*inRecord, inSize, inLevel) && inRecord->reference == inReference
               && (!inClient || inRecord->client == inClient);
    });
}

void VeskBrowserCache::jobDone(std::shared_ptr<VeskBrowserCacheJobRecord> inRecord)
{
    const WriteLock lock(mLock);
    // The key is read under the lock because rekey() may have changed it. A record that has
    // already been taken off the list is simply not found.
    unlist(mJobsByKey, inRecord->key, inRecord);
}

void VeskBrowserCache::setResizedPreview(const VXExploreKey& inKey, const QSize& inSize, QImage* inImage,
                                         int inJobSequence, int inLevel, const QString& inReference, void* inClient,
                                         int inExtra)
{
    const std::unique_ptr<QImage> image(inImage);
    WriteLock lock(mLock);
    if (!image || image->isNull()) {
        removeNoLock(inKey, inSize, kSizeTolerance);
        return;
    }
    store(std::move(lock), {.keys = {inKey},
                            .image = std::move(*image),
                            .size = inSize,
                            .reference = inReference,
                            .client = inClient,
                            .level = inLevel,
                            .extra = inExtra,
                            .jobSequence = inJobSequence});
}

void VeskBrowserCache::storeJobResult(const VeskBrowserCacheJobRecord& inRecord, const QSize& inSize, QImage inImage,
                                      int inSequence)
{
    // Only under the lock is it certain that the key has been neither removed nor changed.
    WriteLock lock(mLock);
    if (inRecord.cancelled)
        return;
    // Key and stale flag are read now, not when the job began, so after a rekey() the result goes
    // to the new key, and with the latest mark.
    store(std::move(lock), {.keys = {inRecord.key},
                            .image = std::move(inImage),
                            .size = inSize,
                            .reference = inRecord.reference,
                            .client = inRecord.client,
                            .level = inRecord.level,
                            .extra = inRecord.extra,
                            .jobSequence = inSequence,
                            .isStale = inRecord.stale});
}

void VeskBrowserCache::store(WriteLock inLock, Entry inEntry)
{
    const VXExploreKey key = inEntry.keys.first();
    for (const auto stored : mEntriesByKey.value(key)) {
        if (stored->client != inEntry.client || stored->reference != inEntry.reference)
            continue;
        // Jobs may finish out of order. If job 7 has stored its picture, that of job 5 is dropped
        // here without a callback; an equal or higher number, or a direct store with 0, replaces
        // it.
        if (inEntry.jobSequence != 0 && inEntry.jobSequence < stored->jobSequence)
            return;
        erase(stored);
    }

    // Trimming comes first, so that the new picture can't be its own victim. With a limit of 1000
    // and 1003 unpinned pictures, the three oldest go and the new one makes 1001.
    freeSomeMemory();
    inEntry.id = ++mLastEntryID;
    mEntriesByKey[key].append(mEntries.insert(mEntries.end(), inEntry));

    // Copied under the lock, for setCallback() may replace it meanwhile. The lock is released
    // before the call, because a callback that calls get() would otherwise wait on a mutex its own
    // thread holds.
    const Callback callback = mCallback;
    inLock.unlock();
    if (callback)
        callback(key, inEntry.level, inEntry.reference, inEntry.client);
}

void VeskBrowserCache::freeSomeMemory()
{
    for (auto entry = mEntries.begin(); entry != mEntries.end() && std::ssize(mEntries) > mCacheSize;)
        entry = isPinned(*entry) ? std::next(entry) : erase(entry);
}

bool VeskBrowserCache::isPinned(const Entry& inEntry) const
{
    // One pinned key is enough to keep a picture that is listed under several.
    return std::ranges::any_of(inEntry.keys, [this](const VXExploreKey& inKey) { return mPinCounts.value(inKey) > 0; });
}

VeskBrowserCache::Entries::iterator VeskBrowserCache::erase(Entries::iterator inEntry)
{
    // Every key has to let go of the iterator before the list node is freed, or the table would
    // point at a dead entry.
    for (const VXExploreKey& key : std::as_const(inEntry->keys))
        unlist(mEntriesByKey, key, inEntry);
    return mEntries.erase(inEntry);
}

void VeskBrowserCache::removeNoLock(const VXExploreKey& inKey, int inEntryID)
{
    for (const auto entry : mEntriesByKey.value(inKey)) {
        if (entry->id == inEntryID)
            erase(entry);
    }
}

void VeskBrowserCache::removeNoLock(const VXExploreKey& inKey, const QSize& inSize, int inTolerance)
{
    for (const auto entry : mEntriesByKey.value(inKey)) {
        if (sizesMatch(entry->size, inSize, inTolerance))
            erase(entry);
    }
}

void VeskBrowserCache::remove(const std::vector<VXExploreKey>& inKeys)
{
    const WriteLock lock(mLock);
    for (const VXExploreKey& key : inKeys) {
        // This doesn't stop a running job; storeJobResult() drops its picture when it sees the
        // flag.
        cancel(mJobsByKey.take(key));
        for (const auto entry : mEntriesByKey.take(key))
            erase(entry);
    }
}

VXErrorStatus VeskBrowserCache::rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey)
{
    // Not just a shortcut: with equal keys, the loop over the replaced pictures would erase the
    // very entries that are about to be listed again.
    if (inOldKey == inNewKey)
        return kVXSuccess;

    const WriteLock lock(mLock);
    for (const Record& record : mJobsByKey.take(inOldKey)) {
        // jobDone() and storeJobResult() go by the record's own key, so it has to change along
        // with the table.
        record->key = inNewKey;
        mJobsByKey[inNewKey].append(record);
    }

    const QList<Entries::iterator> entries = mEntriesByKey.value(inOldKey);
    if (entries.isEmpty())
        return kVXSuccess;
    // The new key's former pictures give way, but one that has another key lives on under it.
    // After a repeated call the entries are already listed under both keys: they lose the new key
    // here and regain it below.
    for (const auto replaced : mEntriesByKey.take(inNewKey)) {
        replaced->keys.removeOne(inNewKey);
        if (replaced->keys.isEmpty())
            erase(replaced);
    }
    for (const auto entry : entries)
        entry->keys.append(inNewKey);
    mEntriesByKey.insert(inNewKey, entries);
    return kVXSuccess;
}

void VeskBrowserCache::setStale(const VXExploreKey& inKey)
{
    const WriteLock lock(mLock);
    for (const auto entry : mEntriesByKey.value(inKey))
        entry->isStale = true;
    for (const Record& record : mJobsByKey.value(inKey))
        record->stale = true;
}

void VeskBrowserCache::setStale()
{
    const WriteLock lock(mLock);
    for (Entry& entry : mEntries)
        entry.isStale = true;
    for (const QList<Record>& records : std::as_const(mJobsByKey)) {
        for (const Record& record : records)
            record->stale = true;
    }
}

void VeskBrowserCache::setPurgeable(const std::vector<VXExploreKey>& inKeys, bool inPurgeable)
{
    const WriteLock lock(mLock);
    for (const VXExploreKey& key : inKeys) {
        int& pins = mPinCounts[key];
        // Two pins and two releases count 1, 2, 1, 0. Releasing a key that was never pinned gives
        // 0, not -1, and so creates the count that clearQueue() looks for.
        pins = inPurgeable ? std::max(pins - 1, 0) : pins + 1;
    }
}

void VeskBrowserCache::clearQueue(bool inAll)
{
    const WriteLock lock(mLock);
    if (inAll) {
        cancelAllJobs();
        return;
    }
    for (const auto& [key, records] : std::as_const(mJobsByKey).asKeyValueRange()) {
        // These records are only flagged, since the table is being walked; they stay listed until
        // jobDone() takes them off.
        if (const auto pins = mPinCounts.constFind(key); pins != mPinCounts.cend() && *pins == 0)
            cancel(records);
    }
}

void VeskBrowserCache::cancelAllJobs()
{
    // Flag first, then forget: a running job keeps its record alive and would still store its
    // result if the flag weren't set.
    for (const QList<Record>& records : std::as_const(mJobsByKey))
        cancel(records);
    mJobsByKey.clear();
}

void VeskBrowserCache::clear()
{
    const WriteLock lock(mLock);
    // Drops the jobs that haven't started. Running ones aren't awaited, as they may be waiting for
    // the lock held here; their flag makes them store nothing.
    mPool.clear();
    cancelAllJobs();
    mEntriesByKey.clear();
    mEntries.clear();
}

void VeskBrowserCache::detachAndDrain()
{
    // With the callback gone first, no later store can pick it up, and the wait at the end covers
    // a call already under way in a job. That wait holds no lock, since jobs need it to finish.
    setCallback({});
    clearQueue(true);
    mPool.clear();
    mPool.waitForDone();
}
