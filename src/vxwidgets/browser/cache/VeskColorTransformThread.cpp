/*
 * Converts an image to a display's colour profile on a thread made for that one request.
 * transformAsync() fills in the members before start(), so run() can read them without a lock.
 * run() converts the image, queues the result in the cache and then calls the callback.
 */
#include <vxwidgets/browser/cache/VeskColorTransformThread.h>

#include <vxcore/base/VXLog.h>

void VeskColorTransformThread::transformAsync(const VXExploreKey& inKey, __VXImage* inImage, int inLevel,
                                              __VXColorProfile* inSourceProfile, const QString& inDisplayProfileName,
                                              VeskBrowserCache* inCache, const QSize& inSize, void* inClient,
                                              int inExtra, const Callback& inCallback)
{
    auto* thread = new VeskColorTransformThread;
    thread->setObjectName(QStringLiteral("VeskColorTransformThread"));
    thread->mKey = inKey;
    thread->mSize = inSize;
    thread->mImage.reset(inImage);
    thread->mSourceProfile.reset(inSourceProfile);
    thread->mDisplayProfileName = inDisplayProfileName;
    thread->mCache.reset(inCache);
    thread->mCallback = inCallback;
    thread->mClient = inClient;
    thread->mLevel = inLevel;
    thread->mExtra = inExtra;
    // The finishing thread calls deleteLater() directly, but that only posts the deletion to the
    // thread that called transformAsync(), where this object lives.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::DirectConnection);
    thread->start();
}

void VeskColorTransformThread::run()
{
    VXRef<__VXImage> converted;
    // A missing cache is logged like a failed conversion. The callback isn't called in either
    // case, so a client can't wait for it.
    if (logIfError(mCache ? convert(converted) : kVXErrorBadArgument) != kVXSuccess)
        return;
    mCache->queuePreviewForResize(mKey, converted.get(), mSize, mLevel, {}, mClient, mExtra);
    if (mCallback)
        mCallback(mKey, mLevel, mClient);
}

VXErrorStatus VeskColorTransformThread::convert(VXRef<__VXImage>& outImage) const
{
    // Same layout as the source, but with one byte per channel: 16-bit channels come out as 8-bit
    // ones.
    VXImageCreateParams params = VXImageGetCreateParams(mImage.get());
    params.bytesPerChannel = 1;
    if (const VXErrorStatus status = VXImageCreateWithParams3(params, *outImage.out()); status != kVXSuccess)
        return status;

    const auto displayProfile = VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(mDisplayProfileName));
    return VXColorProfileConvertProfile2(mSourceProfile.get(), displayProfile.get(), mImage.get(), outImage.get(),
                                         VXImageGetBounds(mImage.get()), kVXColorIntentRelativeColorimetric, false);
}

#include "moc_VeskColorTransformThread.cpp"
