#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

#include <QThread>

/// Converts one image to a display's colour profile on a thread of its own, and queues the result in a thumbnail cache.
class VXWIDGETS_EXPORT VeskColorTransformThread : public QThread
{
    Q_OBJECT

public:
    using Callback = std::function<void(const VXExploreKey& inKey, int inLevel, void* inClient)>;

    /// Returns at once, and keeps the image, the profile and the cache alive for as long as it needs them. The callback
    /// runs on the new thread once the cache has the request; a failure is only logged. The calling thread's event loop
    /// cleans up.
    static void transformAsync(const VXExploreKey& inKey, __VXImage* inImage, int inLevel,
                               __VXColorProfile* inSourceProfile, const QString& inDisplayProfileName,
                               VeskBrowserCache* inCache, const QSize& inSize, void* inClient, int inExtra,
                               const Callback& inCallback);

private:
    VeskColorTransformThread() = default;

    void run() override;
    VXErrorStatus convert(VXRef<__VXImage>& outImage) const;

    VXExploreKey mKey;
    QSize mSize;
    VXRef<__VXImage> mImage;
    VXRef<__VXColorProfile> mSourceProfile;
    QString mDisplayProfileName;
    VXRef<VeskBrowserCache> mCache;
    Callback mCallback;
    void* mClient = nullptr;
    int mLevel = 0;
    int mExtra = 0;
};
