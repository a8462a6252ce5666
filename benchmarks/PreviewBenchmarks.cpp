// A browser over image files: how soon it shows them, and how much memory it takes.

#include "BrowserWindow.h"
#include "Targets.h"

#include <support/PhotoFolder.h>

#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

#include <QImageReader>
#include <QRandomGenerator>

#include <chrono>
#include <condition_variable>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kScreenful = 40;

/// A JPEG with enough detail to weigh as much as a camera's.
VXQtPath writePhoto(const QString& inName, const QSize& inSize)
{
    static const Test::PhotoFolder sFolder;
    QImage noise(inSize / 8, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    return sFolder.addImage(inName, noise.scaled(inSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

const VXQtPath& cameraPhoto()
{
    static const VXQtPath sPath = writePhoto("camera.jpg", {6000, 4000});
    return sPath;
}

/// Gets its thumbnails as a host's model does: from the preview service, by way of a thumbnail cache. Every key stands
/// for the same file, which the service decodes afresh for each.
class DecodingModel : public Test::SyntheticBrowserModel
{
public:
    explicit DecodingModel(int inPhotoCount)
        : SyntheticBrowserModel(inPhotoCount)
        , mSubscription(VXPreviewSvc::instance()->subscribeInline(std::bind_front(&DecodingModel::store, this)))
    {
    }

    void setFile(const VXQtPath& inFile) { mFile = inFile; }
    /// Whether a cell was last painted without its thumbnail.
    bool isAwaited() const { return !mAwaited.isEmpty(); }

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override
    {
        int level = 0;
        int extra = 0;
        bool isStale = false;
        QImage thumbnail = mCache->get(inKey, inSize, nullptr, level, isStale, extra);
        if (!thumbnail.isNull()) {
            mAwaited.remove(inKey);
        } else if (!mAwaited.contains(inKey)) {
            mAwaited.insert(inKey);
            VXPreviewSvcParams request{mSubscription.clientID(), inKey, mFile, inSize};
            VXPreviewSvc::instance()->queueJob(&request);
        }
        return thumbnail;
    }

private:
    void store(const VXPreviewResult& inResult)
    {
        if (!inResult.success())
            qFatal("The photo could not be decoded");
        const VXPreviewSvcParams& request = inResult.request;
        mCache->setResizedPreview(request.key, request.targetSize, new QImage(inResult.image), 0, 0, {}, nullptr, 0);
        Q_EMIT itemImageReadySignal(request.key);
    }

    const VXRef<VeskBrowserCache> mCache = makeRef<VeskBrowserCache>();
    VXQtPath mFile;
    QSet<VXExploreKey> mAwaited;
    VXPreviewSubscription mSubscription;
};

/// Starts the services too, so their caches are empty.
struct PhotoWindow : Test::PhotoServices, Bench::BrowserWindow<DecodingModel>
{
    PhotoWindow(qint64 inPhotos, const VXQtPath& inFile)
        : BrowserWindow(inPhotos)
    {
        model.setFile(inFile);
    }
};

/// Until the last thumbnail has been painted.
void firstScreen(benchmark::State& ioState)
{
    PhotoWindow browser(kScreenful, cameraPhoto());
    for (auto _ : ioState) {
        browser.open();
        while (browser.model.isAwaited())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void bareDecode(benchmark::State& ioState)
{
    const QString path = cameraPhoto().text();
    const QSize size = QImageReader(path).size().scaled(Bench::kThumbnailBounds, Qt::KeepAspectRatio);
    QThreadPool pool;
    for (auto _ : ioState) {
        for (int photo = 0; photo < kScreenful; ++photo) {
            pool.start([&] {
                QImageReader reader(path);
                reader.setScaledSize(size);
                reader.read();
            });
        }
        pool.waitForDone();
    }
}

BENCHMARK(firstScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareDecode)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

const Bench::Target kFirstScreen{"The first screen of 40 large JPEGs against bare decoding on all cores", "firstScreen",
                                 "bareDecode", 1.5};

#ifdef __GLIBC__
double heapInUse()
{
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

/// All that a browser and its model hold for a folder once every photo has been looked up and selected.
void memoryPerPhoto(benchmark::State& ioState)
{
    const auto heapWith = [](int inPhotos) {
        Bench::BrowserWindow browser(inPhotos);
        browser.open();
        browser.controller.selectAllBrowseItems();
        browser.controller.selectionKeys();
        const VXExploreKey last = browser.model.photoKey(inPhotos - 1);
        browser.controller.gridKeysContains(last, true);
        browser.controller.indexOfGridKey(last);
        return heapInUse();
    };
    constexpr int kFew = 1'000;
    constexpr int kMany = 100'000;
    for (auto _ : ioState) {
        const double few = heapWith(kFew);
        ioState.counters["bytes"] = (heapWith(kMany) - few) / (kMany - kFew);
    }
}

/// How far the heap grows while every thumbnail of a folder is shown, page by page.
void memoryWhileScrolling(benchmark::State& ioState)
{
    static const VXQtPath sSmallPhoto = writePhoto("small.jpg", {240, 160});
    PhotoWindow browser(ioState.range(0), sSmallPhoto);
    browser.open();

    const double start = heapInUse();
    double peak = start;
    for (auto _ : ioState) {
        for (int value = 0; value <= browser.bar()->maximum(); value += Bench::kViewSize.height()) {
            browser.bar()->setValue(value);
            // Sooner than the controller, which gathers arrivals for a tenth of a second.
            do {
                browser.view.viewport()->repaint();
                QCoreApplication::processEvents();
            } while (browser.model.isAwaited());
            peak = std::max(peak, heapInUse());
        }
    }
    ioState.counters["megabytes"] = (peak - start) / 1e6;
}

BENCHMARK(memoryPerPhoto)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryWhileScrolling)->Arg(4'000)->Arg(16'000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const Bench::Target kMemory[] = {
    {"Bytes for each photo, beyond thumbnails", "memoryPerPhoto:bytes", "", 1000},
    {"Memory taken by scrolling through 16,000 photos against 4,000", "memoryWhileScrolling/16000:megabytes",
     "memoryWhileScrolling/4000:megabytes", 1.05},
};
#endif

} // namespace

namespace {

constexpr int kWaitingClients = 8;
constexpr int kWaitingPhotos = 400;
constexpr int kJobsInAChain = 100;

/// Jobs that wait behind the ones taken: the renders of several clients over many photos, each client's at priorities
/// of its own, all below those of the chain that is timed. The service is paused while they are queued.
class WaitingJobs
{
public:
    WaitingJobs(VXPreviewSvc& ioService, const VXRef<__VXImage>& inPixels)
        : mService(ioService)
        , mPixels(inPixels)
    {
        for (int client = 0; client < kWaitingClients; ++client)
            mClients.push_back(mService.subscribeInline([](const VXPreviewResult&) {}));
    }
    ~WaitingJobs() { cancel(std::ssize(mJobs)); }
    Q_DISABLE_COPY_MOVE(WaitingJobs)

    void queue(int inCount)
    {
        for (int index = 0; index < inCount; ++index) {
            const auto number = qsizetype(mJobs.size());
            VXPreviewSvcParams params{mClients[number % kWaitingClients].clientID(),
                                      VXExploreKey("/photos/IMG_" + std::to_string(number % kWaitingPhotos) + ".jpg")};
            params.setBaseImage(mPixels.get());
            params.targetSize = QSize(8, 8);
            params.priority = int(number % 5);
            mService.queueJob(&params);
            mJobs.push_back(params.jobID);
        }
    }
    /// The last jobs queued.
    void cancel(qsizetype inCount)
    {
        for (; inCount > 0; --inCount) {
            mService.cancelJob(mJobs.back());
            mJobs.pop_back();
        }
    }

private:
    VXPreviewSvc& mService;
    VXRef<__VXImage> mPixels;
    std::vector<VXPreviewSubscription> mClients;
    std::vector<VXPreviewJobID> mJobs;
};

/// A client whose every result queues its next job, above every waiting one, for as long as a chain lasts. One worker
/// takes them, so each link is one job taken from among those that wait.
class Chain
{
public:
    Chain(VXPreviewSvc& ioService, const VXRef<__VXImage>& inPixels)
        : mService(ioService)
        , mPixels(inPixels)
        , mSubscription(mService.subscribeInline([this](const VXPreviewResult&) { next(); }))
    {
    }

    /// The seconds from the first job queued to the last one's result.
    double run()
    {
        std::unique_lock lock(mLock);
        mLeft = kJobsInAChain;
        const auto start = std::chrono::steady_clock::now();
        queueOne();
        mService.resume();
        mDone.wait(lock, [&] { return mLeft == 0; });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    void next()
    {
        const std::scoped_lock lock(mLock);
        if (--mLeft > 0) {
            queueOne();
            return;
        }
        // The waiting jobs stay where they are until the next chain.
        mService.pause();
        mDone.notify_all();
    }

    void queueOne()
    {
        VXPreviewSvcParams params{mSubscription.clientID(), VXExploreKey("/photos/chain.jpg")};
        params.setBaseImage(mPixels.get());
        params.targetSize = QSize(8, 8);
        params.priority = 100;
        mService.queueJob(&params);
    }

    VXPreviewSvc& mService;
    VXRef<__VXImage> mPixels;
    VXPreviewSubscription mSubscription;
    std::mutex mLock;
    std::condition_variable mDone;
    int mLeft = 0;
};

/// Chains among 1,000 and among 10,000 waiting jobs, in turns, so that both meet the machine in the same mood; the
/// counters are the seconds of a link among each. The first chain after the waiting jobs changed is slower, whatever
/// their number, and doesn't count.
void takeNextPreviewJob(benchmark::State& ioState)
{
    const Test::PhotoServices services;
    const std::shared_ptr<VXPreviewSvc> service = VXPreviewSvc::instance();
    service->setThreadCount(1);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const auto pixels = makeRef<__VXImage>(image);

    service->pause();
    WaitingJobs waiting(*service, pixels);
    Chain chain(*service, pixels);
    waiting.queue(1'000);
    chain.run();

    double few = 0;
    double many = 0;
    for (auto _ : ioState) {
        const double amongFew = chain.run();
        waiting.queue(9'000);
        chain.run();
        const double amongMany = chain.run();
        waiting.cancel(9'000);
        chain.run();
        few += amongFew;
        many += amongMany;
        ioState.SetIterationTime(amongMany);
    }
    const auto links = double(ioState.iterations()) * kJobsInAChain;
    ioState.counters["among10000"] = many / links;
    ioState.counters["among1000"] = few / links;
}
BENCHMARK(takeNextPreviewJob)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

const Bench::Target kTakingJobs{"Taking the next preview job among 10,000 waiting, against 1,000",
                                "takeNextPreviewJob:among10000", "takeNextPreviewJob:among1000", 1.5};

} // namespace
