// The navigator's histogram: how soon a change of the photo shows as a new chart.

#include "Targets.h"

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>

#include <QCoreApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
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

/// The chart that a plain widget would draw from the counts: each pixel takes the mix of the channels whose column
/// covers it, written straight into the image, and QPainter draws a smooth line along the top of each channel.
QImage drawChart(const VXExplorePhotoHistogram& inCounts)
{
    using Histogram = VXExplorePhotoHistogram;
    const int width = kChartSize.width();
    const int height = kChartSize.height();
    const double peak = double(inCounts.peak());
    std::array<std::vector<float>, Histogram::kChannelCount> tops;
    for (int channel = 0; channel < Histogram::kChannelCount; ++channel) {
        tops[channel].resize(width);
        for (int x = 0; x < width; ++x) {
            // A column narrower than a level shows the highest of the levels it covers.
            const int first = x * Histogram::kLevelCount / width;
            const int end = std::max(first + 1, (x + 1) * Histogram::kLevelCount / width);
            int highest = 0;
            for (int level = first; level < end; ++level)
                highest = std::max(highest, inCounts.count(Histogram::Channel(channel), level));
            tops[channel][x] = float(height * (1.0 - std::min(1.0, highest / peak)));
        }
    }

    // By which channels cover a pixel: bit 0 red, bit 1 green, bit 2 blue.
    const QRgb mixes[] = {qRgb(40, 40, 40),  qRgb(160, 40, 40),  qRgb(40, 160, 40),  qRgb(160, 160, 40),
                          qRgb(40, 40, 160), qRgb(160, 40, 160), qRgb(40, 160, 160), qRgb(160, 160, 160)};
    QImage chart(kChartSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(chart.scanLine(y));
        const float middle = float(y) + 0.5f;
        for (int x = 0; x < width; ++x)
            line[x] =
                mixes[(middle >= tops[0][x] ? 1 : 0) | (middle >= tops[1][x] ? 2 : 0) | (middle >= tops[2][x] ? 4 : 0)];
    }

    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor lines[] = {QColor(255, 80, 80), QColor(80, 255, 80), QColor(80, 80, 255)};
    std::vector<QLineF> top;
    for (int channel = 0; channel < Histogram::kChannelCount; ++channel) {
        top.clear();
        for (int x = 1; x < width; ++x)
            top.emplace_back(x - 0.5, tops[channel][x - 1], x + 0.5, tops[channel][x]);
        painter.setPen(QPen(lines[channel], 1.0));
        painter.drawLines(top.data(), int(top.size()));
    }
    return chart;
}

/// The same job done by a careful plain widget: the photo sampled into the same box by the nearest pixel and its levels
/// counted, both in bands of rows on every core; the last band to finish adds the bands up and hands the counts to
/// the GUI thread, which draws the chart of the same size into an image and keeps it.
void scaleAndCountOnEveryCore(benchmark::State& ioState)
{
    const QImage& photo = cameraPhoto();
    const QSize size = photo.size().scaled(kBox, Qt::KeepAspectRatio);
    std::vector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = int((2 * qint64(x) + 1) * photo.width() / (2 * qint64(size.width())));
    QThreadPool pool;
    const int threads = pool.maxThreadCount();
    QObject gui;
    QImage stored;
    bool isStored = false;
    for (auto _ : ioState) {
        isStored = false;
        QImage small(size, photo.format());
        uchar* const rows = small.bits();
        const qsizetype stride = small.bytesPerLine();
        std::vector<VXExplorePhotoHistogram> bands(threads);
        std::atomic<int> left = threads;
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
                if (left.fetch_sub(1) != 1)
                    return;
                VXExplorePhotoHistogram total;
                for (const auto& counts : bands)
                    total += counts;
                QMetaObject::invokeMethod(
                    &gui,
                    [&, total] {
                        stored = drawChart(total);
                        isStored = true;
                    },
                    Qt::QueuedConnection);
            });
        }
        while (!isStored)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    pool.waitForDone();
    if (stored.size() != kChartSize)
        ioState.SkipWithError("The chart has another size");
}

BENCHMARK(histogramAfterInvalidate)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scaleAndCountOnEveryCore)->UseRealTime()->Unit(benchmark::kMillisecond);

const Bench::Target kHistogram{"A new histogram of a 6000 x 4000 photo against a plain widget counting and drawing it",
                               "histogramAfterInvalidate", "scaleAndCountOnEveryCore", 1.5};

} // namespace
