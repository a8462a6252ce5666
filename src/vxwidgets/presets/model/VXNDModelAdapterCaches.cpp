// The adapter's caches: the renders, their scaled copies and the cached presets, and how each is emptied.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxwidgets/browser/cache/VeskBrowserCache.h>

#include <algorithm>
#include <unordered_set>

// Reads and empties the adapter's stores: source pictures, scaled copies in the browser cache, and
// presets with their stack of saved caches. Each store has its own lock, and resetCache() holds
// the image lock while it takes the preset one. A null QImage from checkCache() means that nothing
// is stored for the key.
QImage VXNDModelAdapter::checkCache(const VXExploreKey& inKey)
{
    std::shared_lock lock(mResizedImageCacheLock);
    const auto image = mResizedImageCache.find(inKey);
    return image == mResizedImageCache.end() ? QImage() : image->second;
}

void VXNDModelAdapter::invalidateFullThumbnail(const VXExploreKey& inKey)
{
    std::unique_lock lock(mResizedImageCacheLock);
    mResizedImageCache.erase(inKey);
    // Forgetting this mark as well makes readCategoryPicture() ask for the category's picture
    // again.
    mCategoriesWithoutPicture.erase(inKey);
}

// Empties the scaled copies only; the overload below trims the source pictures instead.
void VXNDModelAdapter::clearLocalResizedImageCache()
{
    mBrowserCache->clear();
}

void VXNDModelAdapter::clearLocalResizedImageCache(const std::vector<VXExploreKey>& inKeysToKeep)
{
    const std::unordered_set<VXExploreKey> keep(inKeysToKeep.begin(), inKeysToKeep.end());
    std::unique_lock lock(mResizedImageCacheLock);
    std::erase_if(mResizedImageCache, [&](const auto& inEntry) { return !keep.contains(inEntry.first); });
    std::erase_if(mCategoriesWithoutPicture, [&](const VXExploreKey& inKey) { return !keep.contains(inKey); });
}

void VXNDModelAdapter::clearCache()
{
    {
        std::unique_lock lock(mResizedImageCacheLock);
        mResizedImageCache.clear();
        mCategoriesWithoutPicture.clear();
    }
    std::lock_guard lock(mJobsLock);
    // Only the record of the jobs goes; unlike clearThumbnailProcessing(), this cancels nothing in
    // the service.
    mJobs.clear();
}

// With A, B and C cached, A and B stale, and B and C to keep, A is erased, B stays on show and is
// returned for redrawing, and C is untouched. An empty test makes every cached picture stale.
std::vector<VXExploreKey> VXNDModelAdapter::resetCache(VXNDPresetWrapper* inSettings, const StaleTestFn& inStaleTest,
                                                       const std::vector<VXExploreKey>& inKeysToKeep)
{
    VXRef<VXNDPresetWrapper> settings;
    {
        std::unique_lock lock(mPhotoLock);
        if (mPhotoPreviewParams) {
            if (inSettings)
                mPhotoPreviewParams->setPhotoSettings(inSettings);
            settings.reset(mPhotoPreviewParams->photoSettings());
        } else {
            settings = mPhotoSettings;
        }
    }

    std::unique_lock imagesLock(mResizedImageCacheLock);
    std::shared_lock presetsLock(mPresetCacheLock);
    // Keys are gathered first because erasing inside the range loop would invalidate its iterator.
    std::unordered_set<VXExploreKey> stale;
    for (const auto& [key, image] : mResizedImageCache) {
        const auto preset = mPresetCache.find(key);
        VXNDPresetWrapper* wrapper = preset == mPresetCache.end() ? nullptr : preset->second.get();
        if (!inStaleTest || inStaleTest(settings.get(), wrapper))
            stale.insert(key);
    }
    const std::unordered_set<VXExploreKey> keep(inKeysToKeep.begin(), inKeysToKeep.end());
    for (const VXExploreKey& key : stale) {
        if (!keep.contains(key))
            mResizedImageCache.erase(key);
    }
    std::vector<VXExploreKey> redraw;
    std::copy_if(inKeysToKeep.begin(), inKeysToKeep.end(), std::back_inserter(redraw),
                 [&](const VXExploreKey& inKey) { return stale.contains(inKey); });
    return redraw;
}

void VXNDModelAdapter::pushCache()
{
    std::unique_lock lock(mPresetCacheLock);
    mSavedPresetCaches.push_back(std::exchange(mPresetCache, {}));
}

void VXNDModelAdapter::popCache()
{
    // Declared before the lock, so the old presets are released after the mutex is unlocked.
    PresetCache released;
    std::unique_lock lock(mPresetCacheLock);
    if (mSavedPresetCaches.empty())
        return;
    released = std::exchange(mPresetCache, std::move(mSavedPresetCaches.back()));
    mSavedPresetCaches.pop_back();
}

void VXNDModelAdapter::clearPresetCache()
{
    PresetCache released;
    std::unique_lock lock(mPresetCacheLock);
    released.swap(mPresetCache);
}
