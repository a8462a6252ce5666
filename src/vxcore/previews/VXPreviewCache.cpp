/*
 * Remembers decoded previews and hands out one shared entry for each key, within a limit of bytes.
 * A list orders the slots by last use and a map finds them by key; use() keeps the two in step.
 * preview() answers from a slot whose recipe still matches, or decodes with the lock released and
 * stores the outcome. trim() then frees memory by the priority of the entries.
 */
#include <vxcore/previews/VXPreviewCache_p.h>

#include <vxcore/imaging/VXPhotoDecoder.h>

#include <QDateTime>
#include <QFileInfo>

namespace {

/// Roughly what a slot costs without its image. Counting it keeps the number of slots bounded as well.
constexpr qint64 kSlotBytes = 512;

} // namespace

VXRef<VXPreviewSvcEntry> VXPreviewCache::entry(const VXExploreKey& inKey)
{
    const std::scoped_lock lock(mLock);
    // This reference is taken before trim(), which therefore sees the entry as held and cannot
    // erase its slot.
    VXRef<VXPreviewSvcEntry> entry = use(inKey).entry;
    trim();
    return entry;
}

VXRef<VXPreviewSvcEntry> VXPreviewCache::existingEntry(const VXExploreKey& inKey) const
{
    const std::scoped_lock lock(mLock);
    const auto found = mSlotByKey.find(inKey);
    return found != mSlotByKey.end() ? found->second->entry : nullptr;
}

VXPreviewResult VXPreviewCache::preview(const VXPreviewSvcParams& inRequest)
{
    const QFileInfo file(inRequest.path.text());
    // The file's state is read before decoding. If the file changes meanwhile, the stored recipe
    // is out of date and the next request decodes again.
    const Recipe recipe{file.filePath(),
                        file.size(),
                        file.lastModified().toMSecsSinceEpoch(),
                        file.metadataChangeTime().toMSecsSinceEpoch(),
                        inRequest.targetSize,
                        VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(inRequest.displayProfile))};
    std::unique_lock lock(mLock);
    if (const Slot& slot = use(inRequest.key); slot.recipe == recipe)
        return {inRequest, slot.status, slot.image};

    // Other threads can use the cache during the decoding, and may evict the slot. So no reference
    // to it is kept, and use() looks it up afresh below.
    lock.unlock();
    QImage image;
    const VXErrorStatus status = VXDecodePhoto(recipe.path, recipe.size, inRequest.displayProfile, image);
    lock.lock();

    // A file that could not be opened may open next time without having changed.
    if (status != kVXErrorReadFailed) {
        Slot& slot = use(inRequest.key);
        slot.recipe = recipe;
        slot.status = status;
        setImage(slot, image);
        trim();
    }
    return {inRequest, status, image};
}

void VXPreviewCache::setLimit(qint64 inBytes)
{
    const std::scoped_lock lock(mLock);
    mLimit = inBytes;
    trim();
}

qint64 VXPreviewCache::footprint() const
{
    const std::scoped_lock lock(mLock);
    return mBytes;
}

VXPreviewCache::Slot& VXPreviewCache::use(const VXExploreKey& inKey)
{
    const auto [found, isNew] = mSlotByKey.try_emplace(inKey);
    if (isNew) {
        found->second = mSlots.insert(mSlots.end(), {inKey, makeRef<VXPreviewSvcEntry>()});
        mBytes += kSlotBytes;
    } else {
        // Splicing moves the node without invalidating the iterator in the map.
        mSlots.splice(mSlots.end(), mSlots, found->second);
    }
    return *found->second;
}

void VXPreviewCache::setImage(Slot& ioSlot, const QImage& inImage)
{
    // Counted before the old image is replaced: 300,000 bytes in place of 400,000 lower mBytes by
    // 100,000.
    mBytes += inImage.sizeInBytes() - ioSlot.image.sizeInBytes();
    ioSlot.image = inImage;
    ioSlot.entry->setThumbnailCount(inImage.isNull() ? 0 : 1);
}

void VXPreviewCache::trim()
{
    // Each pass stops once the limit is met, so images in visible views go last.
    evict(VXPreviewSvcEntry::kUnused);
    evict(VXPreviewSvcEntry::kInHiddenView);
    evict(VXPreviewSvcEntry::kInVisibleView);
}

// Goes from the least recently used slot onwards. Held slots lose only their image, so mBytes can
// stay above the limit.
void VXPreviewCache::evict(VXPreviewSvcEntry::CachePriority inHighest)
{
    for (auto slot = mSlots.begin(); mBytes > mLimit && slot != mSlots.end();) {
        // Read first: whoever holds the entry may still raise its priority.
        const bool isHeld = slot->entry->RefCount() > 1;
        const VXPreviewSvcEntry::CachePriority priority = slot->entry->cachePriority();
        if (priority <= inHighest) {
            setImage(*slot, {});
            // Without this, the same request would match and be answered with the null image.
            slot->recipe = {};
        }
        if (isHeld || priority != VXPreviewSvcEntry::kUnused) {
            ++slot;
        } else {
            // setImage() has already taken off the image's bytes.
            mBytes -= kSlotBytes;
            // The key lives in the slot, so the map entry goes first.
            mSlotByKey.erase(slot->key);
            slot = mSlots.erase(slot);
        }
    }
}
