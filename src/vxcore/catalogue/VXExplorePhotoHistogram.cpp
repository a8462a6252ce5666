#include <vxcore/catalogue/VXExplorePhotoHistogram.h>

#include <algorithm>
#include <span>

namespace {

constexpr int kChartHeight = 100;
constexpr int kGroundLevel = 36;
constexpr int kBarLevel = 200;

} // namespace

VXExplorePhotoHistogram::VXExplorePhotoHistogram(const QImage& inImage)
{
    const QImage image = inImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width())) {
            ++mCounts[kRed][qRed(pixel)];
            ++mCounts[kGreen][qGreen(pixel)];
            ++mCounts[kBlue][qBlue(pixel)];
        }
    }
}

QImage VXExplorePhotoHistogram::makeImage() const
{
    // Clipped shadows and highlights pile up in the end levels, and would flatten the rest if they set the scale.
    qint64 peak = 1;
    for (const auto& counts : mCounts)
        peak = std::max<qint64>(peak, *std::max_element(counts.begin() + 1, counts.end() - 1));

    QImage chart(kLevelCount, kChartHeight, QImage::Format_RGB32);
    for (int y = 0; y < kChartHeight; ++y) {
        for (int level = 0; level < kLevelCount; ++level) {
            const auto shade = [&](Channel inChannel) {
                const bool reaches = qint64(count(inChannel, level)) * kChartHeight >= peak * (kChartHeight - y);
                return reaches ? kBarLevel : kGroundLevel;
            };
            chart.setPixel(level, y, qRgb(shade(kRed), shade(kGreen), shade(kBlue)));
        }
    }
    return chart;
}
