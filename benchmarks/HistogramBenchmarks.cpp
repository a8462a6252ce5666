// The navigator's histogram: how soon a change of the photo shows as a new chart.

#include "Targets.h"

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThreadPool>

#include <latch>
#include <vector>

namespace {

/// The chart in device pixels, as the navigator shows it on a dense screen.
constexpr QSize kChartSize(276, 150);
constexpr QSize kBox(VXCoreFilterHistogram2D::kScaleDownSize, VXCoreFilterHistogram2D::kScaleDownSize);

/// A camera's photo, with enough detail that every level is filled.
const QImage& cameraPhoto()
{
    static const QImage sPhoto = [] {
        QImage noise(750, 500, QImage::Format_RGB32);
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
        return noise.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }();
    return sPhoto;
}

/// From the view controller's invalidate() until the view has stored the new chart.
void histogramAfterInvalidate(benchmark::State& ioState)
{
    const auto source = makeRef<VXCorePhotoImageSource>(cameraPhoto());
    VeskHistogramView view;
    view.resize((QSizeF(kChartSize) / view.devicePixelRatioF()).toSize());
    view.setSource(source.get());
    view.show();
    const auto settle = [&] {
        while (view.isJobInFlight() || view.isDirty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    settle();
    if (view.shownImage()->pixels().size() != kChartSize)
        ioState.SkipWithError("The chart has another size");

    for (auto _ : ioState) {
        view.invalidate();
        settle();
    }
}

/// The least that the same work can cost, as a careful widget would do it: the photo sampled into the same box by the
/// nearest pixel and its levels counted, both in bands of rows on every core.
void scaleAndCountOnEveryCore(benchmark::State& ioState)
{
    const QImage& photo = cameraPhoto();
    const QSize size = photo.size().scaled(kBox, Qt::KeepAspectRatio);
    std::vector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = int((2 * qint64(x) + 1) * photo.width() / (2 * qint64(size.width())));
    QThreadPool pool;
    const int threads = pool.maxThreadCount();
    for (auto _ : ioState) {
        QImage small(size, photo.format());
        uchar* const rows = small.bits();
        const qsizetype stride = small.bytesPerLine();
        std::vector<VXExplorePhotoHistogram> bands(threads);
        std::latch done(threads);
        for (int band = 0; band < threads; ++band) {
            pool.start([&, band] {
                const int first = size.height() * band / threads;
                const int end = size.height() * (band + 1) / threads;
                for (int y = first; y < end; ++y) {
                    const int sourceRow = int((2 * qint64(y) + 1) * photo.height() / (2 * qint64(size.height())));
                    const auto* source = reinterpret_cast<const QRgb*>(photo.constScanLine(sourceRow));
                    auto* target = reinterpret_cast<QRgb*>(rows + y * stride);
                    for (int x = 0; x < size.width(); ++x)
                        target[x] = source[columns[x]];
                }
                bands[band].addRows(small, first, end);
                done.count_down();
            });
        }
        done.wait();
        VXExplorePhotoHistogram total;
        for (const auto& counts : bands)
            total += counts;
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(histogramAfterInvalidate)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scaleAndCountOnEveryCore)->UseRealTime()->Unit(benchmark::kMillisecond);

const Bench::Target kHistogram{"A new histogram of a 6000 x 4000 photo against scaling it and counting its levels",
                               "histogramAfterInvalidate", "scaleAndCountOnEveryCore", 1.5};

} // namespace
