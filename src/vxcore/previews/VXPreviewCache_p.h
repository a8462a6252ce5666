#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/previews/VXPreviewJob.h>
#include <vxcore/previews/VXPreviewSvcEntry.h>

#include <list>
#include <mutex>
#include <unordered_map>

/// The entries and the latest previews of photos, within a limit of memory. It may be used from any thread.
class VXPreviewCache
{
public:
    /// Made when it is missing.
    VXRef<VXPreviewSvcEntry> entry(const VXExploreKey& inKey);
    /// Null when the key has no slot.
    VXRef<VXPreviewSvcEntry> existingEntry(const VXExploreKey& inKey) const;

    /// Answers from memory if that holds the same request for the same state of the file, and decodes otherwise.
    /// Failures are remembered too, so that a broken file is read and logged once.
    VXPreviewResult preview(const VXPreviewSvcParams& inRequest);

    void setLimit(qint64 inBytes);
    qint64 footprint() const;

private:
    /// Everything that a preview depends on.
    struct Recipe
    {
        bool operator==(const Recipe&) const = default;

        QString path;
        qint64 fileSize = 0;
        qint64 fileTime = 0;
        /// Tells apart files of one size and date that have swapped their names.
        qint64 statusTime = 0;
        QSize size;
        /// Not its name, which may pass to another profile.
        VXRef<__VXColorProfile> profile;
    };

    struct Slot
    {
        VXExploreKey key;
        VXRef<VXPreviewSvcEntry> entry;
        Recipe recipe = {};
        VXErrorStatus status = kVXSuccess;
        QImage image = {};
    };

    // These expect mLock to be held.
    Slot& use(const VXExploreKey& inKey);
    void setImage(Slot& ioSlot, const QImage& inImage);
    void trim();
    void evict(VXPreviewSvcEntry::CachePriority inHighest);

    mutable std::mutex mLock;
    /// The least recently used first.
    std::list<Slot> mSlots;
    std::unordered_map<VXExploreKey, std::list<Slot>::iterator> mSlotByKey;
    qint64 mBytes = 0;
    qint64 mLimit = 256 * 1024 * 1024;
};
