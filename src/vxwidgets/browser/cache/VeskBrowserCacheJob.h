#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QImage>
#include <QRunnable>

#include <atomic>
#include <memory>

class VeskBrowserCache;

/// One request to a VeskBrowserCache, shared between the cache and the job that serves it.
struct VeskBrowserCacheJobRecord
{
    /// The cache may change it while the job runs: read it only under the cache's lock.
    VXExploreKey key;
    QList<QSize> sizes;
    /// The source is the core image if there is one, else the QImage.
    VXRef<__VXImage> coreImage;
    QImage image;
    QString reference;
    void* client = nullptr;
    int level = 0;
    int extra = 0;
    std::atomic<bool> cancelled = false;
    /// Set when the key is marked stale while the request is under way: its picture is then made from a source that
    /// has been replaced, and must not pass for fresh. Read and written only under the cache's lock.
    bool stale = false;
};

/// Scales the picture of one request on a pool thread, and hands it to the cache.
class VXWIDGETS_EXPORT VeskBrowserCacheJob : public QRunnable
{
public:
    VeskBrowserCacheJob(VeskBrowserCache* inCache, std::shared_ptr<VeskBrowserCacheJobRecord> inRecord, int inSequence);

    void run() override;

private:
    void scaleAndStore();

    VeskBrowserCache* mCache;
    std::shared_ptr<VeskBrowserCacheJobRecord> mRecord;
    int mSequence;
};
