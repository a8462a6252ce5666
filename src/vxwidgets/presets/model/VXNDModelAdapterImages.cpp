// The pictures of the cells: preset renders and category pictures, scaled to each cell's size in the background.

#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>
#include <vxwidgets/browser/model/VeskBrowserRenderContext.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

QImage VXNDModelAdapter::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext,
                                      const QSize& inSize, bool)
{
    const QString displayProfile = inContext ? inContext->displayProfile() : QString();
    const QSize size = inSize * VXWidgetsGetDevicePixelRatio();
    int level = 0;
    bool stale = false;
    int extra = 0;

    QImage source;
    if (!isContainer(inKey)) {
        if (!mPlaceholderImage.isNull()) {
            if (QImage placeholder = getPlaceholderImageSized(size); !placeholder.isNull())
                return placeholder;
        }
        // The scaled copy first, then the render: a render that lands in between has already been stored when it
        // marks the copy stale, so it is the one scaled. The other way round, the stale mark could be spent on
        // rescaling the render before it, and that copy would then pass for fresh.
        QImage scaled = mBrowserCache->get(inKey, size, nullptr, level, stale, extra, VeskBrowserCache::kSizeTolerance);
        source = checkCache(inKey);
        if (source.isNull()) {
            bool hasParams = false;
            {
                std::shared_lock lock(mPhotoLock);
                hasParams = bool(mPhotoPreviewParams);
            }
            if (hasParams)
                logIfError(queueJob(inKey, size, displayProfile, false));
            return {};
        }
        if (!scaled.isNull() && !stale)
            return scaled;
        queueScaling(inKey, source, size, extra);
        // A newer render that landed after the look-up marked the key stale before this scaling was listed, so the
        // mark missed it, and its copy of the older render would pass for fresh. Marked now, it is stored stale.
        if (checkCache(inKey).cacheKey() != source.cacheKey())
            mBrowserCache->setStale(inKey);
        return scaled;
    }

    QImage scaled = mBrowserCache->get(inKey, size, nullptr, level, stale, extra, VeskBrowserCache::kSizeTolerance);
    if (!scaled.isNull() && !stale)
        return scaled;
    source = checkCache(inKey);
    if (source.isNull())
        source = readCategoryPicture(inKey);
    queueScaling(inKey, source, size, extra);
    return scaled;
}

QImage VXNDModelAdapter::readCategoryPicture(const VXExploreKey& inKey)
{
    bool knownWithout = false;
    {
        std::shared_lock lock(mResizedImageCacheLock);
        knownWithout = mCategoriesWithoutPicture.contains(inKey);
    }
    QImage picture;
    if (!knownWithout) {
        // The stored copy is the one handed on, so that the next paint finds the same picture being scaled.
        picture = categoryPreview(inKey).copy();
        std::unique_lock lock(mResizedImageCacheLock);
        if (picture.isNull())
            mCategoriesWithoutPicture.insert(inKey);
        else
            mResizedImageCache[inKey] = picture;
    }
    if (!picture.isNull())
        return picture;
    return isFavoriteCategory(getCategoryName(inKey.value())) ? mGenericFavoritesFolderImage
                                                              : mGenericPresetFolderImage;
}

QImage VXNDModelAdapter::categoryPreview(const VXExploreKey& inKey)
{
    QImage picture;
    logIfError(mNDService->readCategoryPreview(inKey.value(), picture));
    if (picture.isNull())
        picture = subModelImage(inKey);
    return picture;
}

void VXNDModelAdapter::queueScaling(const VXExploreKey& inKey, const QImage& inSource, const QSize& inSize, int inExtra)
{
    // Every paint of a cell asks again until the copy is there; one job for each size is enough. A job still under way
    // for an older render of the key only makes a copy of that render, though: a newer one is queued behind it.
    if (inSource.isNull())
        return;
    qint64& lastSource = mScalingSources[inKey];
    if (lastSource == inSource.cacheKey() && mBrowserCache->waiting(inKey, inSize, 0, nullptr, QString()))
        return;
    lastSource = inSource.cacheKey();
    mBrowserCache->queuePreviewForResize(inKey, inSource, inSize, 0, nullptr, inExtra);
}

QImage VXNDModelAdapter::categoryImage(const VXExploreKey& inKey)
{
    if (!isContainer(inKey))
        return {};
    if (QImage picture = categoryPreview(inKey); !picture.isNull())
        return picture;
    return isFavoriteCategory(getCategoryName(inKey.value())) ? mGenericFavoritesFolderImage
                                                              : mGenericPresetFolderImage;
}

void VXNDModelAdapter::onResizeDone(VXExploreKey inKey)
{
    Q_EMIT itemImageReadySignal(inKey);
}

void VXNDModelAdapter::setPlaceholderImage(const QImage& inImage)
{
    mPlaceholderImage = inImage;
    mSizedPlaceholderImage = QImage();
}

void VXNDModelAdapter::getPlaceholderImage(QImage& outImage)
{
    outImage = mPlaceholderImage;
}

QImage VXNDModelAdapter::getPlaceholderImageSized(const QSize& inSize)
{
    if (mPlaceholderImage.isNull())
        return mPlaceholderImage;
    if (mSizedPlaceholderImage.isNull())
        mSizedPlaceholderImage = mPlaceholderImage.scaled(inSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return mSizedPlaceholderImage;
}

QImage VXNDModelAdapter::genericPresetFolder() const
{
    return mGenericPresetFolderImage;
}

QImage VXNDModelAdapter::genericFavoritesFolder() const
{
    return mGenericFavoritesFolderImage;
}
