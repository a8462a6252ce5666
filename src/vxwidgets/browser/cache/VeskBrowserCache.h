#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QHash>
#include <QImage>
#include <QThreadPool>

#include <functional>
#include <list>
#include <memory>
#include <shared_mutex>
#include <vector>

struct __VXImage;
struct VeskBrowserCacheJobRecord;

/// The thumbnails of a browser model. On a miss the model queues a larger picture; the cache scales it on its own
/// threads, stores the result and calls back. Every public member is thread-safe, unless it says otherwise.
///
/// A key keeps one picture for each client and reference; the level and the extra value are just handed back with it.
/// When the cache is full the oldest pictures go, except those of pinned keys.
class VXWIDGETS_EXPORT VeskBrowserCache : public CBaseCore
{
public:
    /// Called for every stored picture, on the thread that stored it and with no lock held.
    using Callback =
        std::function<void(const VXExploreKey& inKey, int inLevel, const QString& inReference, void* inClient)>;

    /// Two sizes match when their widths, or their heights, differ by less than this.
    static constexpr int kSizeTolerance = 10;

    VeskBrowserCache();
    /// Waits for running jobs, which still call back: see detachAndDrain().
    ~VeskBrowserCache() override;

    void setCallback(const Callback& inCallback);
    /// The number of pictures to which each store trims the cache before it adds its own; 1000 at first.
    void setCacheSize(int inSize);

    /// The oldest picture that was requested at about this size, or a null one. A null client stands for any.
    QImage get(const VXExploreKey& inKey, const QSize& inSize, void* inClient, int& outLevel, bool& outStale,
               int& outExtra, int inTolerance = kSizeTolerance) const;
    QImage getByRef(const VXExploreKey& inKey, const QSize& inSize, const QString& inReference, void* inClient,
                    int& outLevel, bool& outStale, int& outExtra, int inTolerance = kSizeTolerance) const;
    /// The key's largest picture, or a null one.
    QImage get(const VXExploreKey& inKey, int& outLevel, int& outExtra) const;
    QImage getByRef(const VXExploreKey& inKey, const QString& inReference, int& outLevel, int& outExtra) const;

    bool exists(const VXExploreKey& inKey, const QSize& inSize) const;
    bool sizeInList(const QList<QSize>& inSizes, const QSize& inSize) const;
    /// The bytes of all stored pixels.
    quint64 memoryFootprint() const;

    /// Has the image scaled to fit the size. Always returns true.
    bool queuePreviewForResize(const VXExploreKey& inKey, const QImage& inImage, const QSize& inSize, int inLevel,
                               void* inClient, int inExtra);
    /// Returns false, and queues nothing, when this image is already queued for the key, size and level.
    bool queuePreviewForResize(const VXExploreKey& inKey, __VXImage* inImage, const QSize& inSize, int inLevel,
                               const QString& inReference, void* inClient, int inExtra);
    /// Whether a job for exactly this request is under way. A null client stands for any.
    bool waiting(const VXExploreKey& inKey, const QSize& inSize, int inLevel, void* inClient,
                 const QString& inReference) const;

    /// Stores a picture, and takes ownership of it. It is dropped if a job with a higher sequence number has stored
    /// its own; 0 always wins. A null picture removes the key's pictures of that size.
    void setResizedPreview(const VXExploreKey& inKey, const QSize& inSize, QImage* inImage, int inJobSequence,
                           int inLevel, const QString& inReference, void* inClient, int inExtra);
    /// Takes a request off the list of those under way.
    void jobDone(std::shared_ptr<VeskBrowserCacheJobRecord> inRecord);

    /// Drops the keys' pictures and cancels their jobs.
    void remove(const std::vector<VXExploreKey>& inKeys);
    /// Moves the jobs to the new key and gives it the old key's pictures, which are still found under both.
    VXErrorStatus rekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey);
    /// Stale pictures are still served, with a flag that tells the model to order fresh ones. A picture still being
    /// made for the key when it is marked is stored stale as well, for it is made from what the mark replaces.
    void setStale(const VXExploreKey& inKey);
    void setStale();

    /// False pins each key, true releases it. Pins are counted.
    void setPurgeable(const std::vector<VXExploreKey>& inKeys, bool inPurgeable);
    /// Cancels all jobs, or only those of keys that have been released and are pinned no more.
    void clearQueue(bool inAll);
    /// Drops every picture and job. The pins stay.
    void clear();
    /// After this no callback runs any more. Call it before the callback's target goes away.
    void detachAndDrain();

    // These take no lock: they are for when it is held, or no other thread uses the cache.
    bool alreadyQueuedNoLock(const VXExploreKey& inKey, __VXImage* inImage, const QSize& inSize, int inLevel) const;
    void removeNoLock(const VXExploreKey& inKey, int inEntryID);
    void removeNoLock(const VXExploreKey& inKey, const QSize& inSize, int inTolerance);
    void freeSomeMemory();
    /// The sizes requested for the key, oldest first, without those that match an earlier one.
    QList<QSize> findAllSizesForKey(const VXExploreKey& inKey) const;

private:
    friend class VeskBrowserCacheJob;

    struct Entry
    {
        /// Every key under which the entry is listed; more than one after rekey().
        QList<VXExploreKey> keys;
        QImage image;
        /// As requested; the image fits inside it.
        QSize size;
        QString reference;
        void* client = nullptr;
        int level = 0;
        int extra = 0;
        int jobSequence = 0;
        int id = 0;
        bool isStale = false;
    };
    using Entries = std::list<Entry>;
    using Record = std::shared_ptr<VeskBrowserCacheJobRecord>;
    using WriteLock = std::unique_lock<std::shared_mutex>;

    /// A null reference stands for any.
    QImage findBySize(const VXExploreKey& inKey, const QSize& inSize, const QString* inReference, void* inClient,
                      int& outLevel, bool& outStale, int& outExtra, int inTolerance) const;
    QImage findLargest(const VXExploreKey& inKey, const QString* inReference, int& outLevel, int& outExtra) const;

    void storeJobResult(const VeskBrowserCacheJobRecord& inRecord, const QSize& inSize, QImage inImage, int inSequence);
    /// Releases the lock before it calls back.
    void store(WriteLock inLock, Entry inEntry);

    // These need the lock.
    void startJob(Record inRecord);
    void cancelAllJobs();
    bool isPinned(const Entry& inEntry) const;
    Entries::iterator erase(Entries::iterator inEntry);

    mutable std::shared_mutex mLock;
    Callback mCallback;
    /// Oldest first, and so is each key's list.
    Entries mEntries;
    QHash<VXExploreKey, QList<Entries::iterator>> mEntriesByKey;
    QHash<VXExploreKey, QList<Record>> mJobsByKey;
    /// A key that was released keeps its count of 0, which tells it from one that was never pinned.
    QHash<VXExploreKey, int> mPinCounts;
    int mCacheSize = 1000;
    int mLastJobSequence = 0;
    int mLastEntryID = 0;
    QThreadPool mPool;
};
