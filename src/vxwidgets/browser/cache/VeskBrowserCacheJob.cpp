/*
 * Serves one cache request on a pool thread. run() scales the source picture to the requested
 * sizes, hands each result to the cache with the job's sequence number, and ends by reporting the
 * record as done.
 */
#include <vxwidgets/browser/cache/VeskBrowserCacheJob.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

namespace {

QImage scaledToFit(const QImage& inSource, const QSize& inSize)
{
    if (inSource.isNull() || inSize.isEmpty())
        return {};
    // A 5000x20 source in a 100x100 box fits as 100x0.4, which toSize() rounds to 100x0 and
    // expandedTo() raises to 100x1.
    const VXRect fitted =
        VXRectFitInRectProportional(inSource.rect(), VXRectMake(0, 0, inSize.width(), inSize.height()));
    // A long panorama must not round down to nothing.
    const QSize size = fitted.size().toSize().expandedTo({1, 1});
    return inSource.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

VeskBrowserCacheJob::VeskBrowserCacheJob(VeskBrowserCache* inCache, std::shared_ptr<VeskBrowserCacheJobRecord> inRecord,
                                         int inSequence)
    : mCache(inCache)
    , mRecord(std::move(inRecord))
    , mSequence(inSequence)
{
}

void VeskBrowserCacheJob::run()
{
    if (!mRecord->cancelled)
        scaleAndStore();
    // Reached for a cancelled request too, so the cache hears of each job that has run.
    mCache->jobDone(mRecord);
}

void VeskBrowserCacheJob::scaleAndStore()
{
    const QImage source =
        mRecord->coreImage ? VXQtImageUtils::createQImageFromVXImage(mRecord->coreImage.get()) : mRecord->image;
    for (const QSize& size : std::as_const(mRecord->sizes)) {
        // An empty size or an unusable source gives a null image, and that size is then skipped.
        if (QImage scaled = scaledToFit(source, size); !scaled.isNull())
            mCache->storeJobResult(*mRecord, size, std::move(scaled), mSequence);
    }
}
