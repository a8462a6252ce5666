#include "Targets.h"

#include <support/PhotoFolder.h>

#include <vxcore/previews/VXPreviewSvc.h>

#include <QImageReader>
#include <QRandomGenerator>
#include <QSemaphore>

namespace {

constexpr int kScreenful = 40;
constexpr QSize kPhotoSize(6000, 4000);
constexpr QSize kThumbnailSize(300, 200);

/// A 24-megapixel JPEG with enough detail to weigh as much as a camera's.
const VXQtPath& photo()
{
    static const Test::PhotoFolder folder;
    static const VXQtPath path = [] {
        QImage noise(kPhotoSize / 8, QImage::Format_RGB32);
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
        return folder.addImage("photo.jpg", noise.scaled(kPhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }();
    return path;
}

void bareDecode(benchmark::State& ioState)
{
    const QString path = photo().text();
    QThreadPool pool;
    for (auto _ : ioState) {
        for (int i = 0; i < kScreenful; ++i) {
            pool.start([&] {
                QImageReader reader(path);
                reader.setScaledSize(kThumbnailSize);
                reader.read();
            });
        }
        pool.waitForDone();
    }
}

void previewService(benchmark::State& ioState)
{
    const VXQtPath& path = photo();
    for (auto _ : ioState) {
        const Test::PhotoServices services;
        QSemaphore done;
        const auto service = VXPreviewSvc::instance();
        const auto subscription = service->subscribeInline([&](const VXPreviewResult&) { done.release(); });
        for (int i = 0; i < kScreenful; ++i) {
            VXPreviewSvcParams params{subscription.clientID(), VXExploreKey(std::to_string(i)), path, kThumbnailSize};
            service->queueJob(&params);
        }
        done.acquire(kScreenful);
    }
}

BENCHMARK(bareDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(previewService)->Unit(benchmark::kMillisecond);

const Bench::Target kOverhead{"A screenful of previews against bare decoding on all cores", "previewService",
                              "bareDecode", 1.25};

} // namespace
