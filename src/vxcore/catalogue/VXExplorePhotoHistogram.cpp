/*
 * Counts pixel levels per colour channel and draws the counts as a bar chart. Rows go in through
 * addRows(), partial counts merge with +=, and makeImage() scales the bars by peak(). The counters
 * have no lock, so two threads must not fill one histogram at once.
 */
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
    addRows(image, 0, image.height());
}

void VXExplorePhotoHistogram::addRows(const QImage& inImage, int inFirstRow, int inEndRow)
{
    // The loop reads each pixel as a 32-bit QRgb, so a format with another layout would be
    // miscounted.
    Q_ASSERT(inImage.format() == QImage::Format_RGB32 || inImage.format() == QImage::Format_ARGB32);
    for (int y = std::max(0, inFirstRow); y < std::min(inEndRow, inImage.height()); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(inImage.constScanLine(y)), inImage.width())) {
            ++mCounts[kRed][qRed(pixel)];
            ++mCounts[kGreen][qGreen(pixel)];
            ++mCounts[kBlue][qBlue(pixel)];
        }
    }
}

VXExplorePhotoHistogram& VXExplorePhotoHistogram::operator+=(const VXExplorePhotoHistogram& inOther)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int level = 0; level < kLevelCount; ++level)
            mCounts[channel][level] += inOther.mCounts[channel][level];
    }
    return *this;
}

qint64 VXExplorePhotoHistogram::peak() const
{
    // Starting at 1 keeps the chart of an empty histogram blank: with 0, the test in makeImage()
    // would be 0 >= 0 and fill every bar.
    qint64 highest = 1;
    for (const auto& counts : mCounts)
        highest = std::max<qint64>(highest, *std::max_element(counts.begin() + 1, counts.end() - 1));
    return highest;
}

QImage VXExplorePhotoHistogram::makeImage() const
{
    const qint64 highest = peak();

    QImage chart(kLevelCount, kChartHeight, QImage::Format_RGB32);
    for (int y = 0; y < kChartHeight; ++y) {
        for (int level = 0; level < kLevelCount; ++level) {
            const auto shade = [&](Channel inChannel) {
                // Row 0 is the top. With a peak of 400, a count of 100 gives 10000 >= 400 * (100 -
                // y), true from y = 75 on, so the lowest 25 rows light up. An end level may exceed
                // the peak and then fills its column. The product is 64-bit because 30 million
                // pixels times 100 overflow an int.
                const bool reaches = qint64(count(inChannel, level)) * kChartHeight >= highest * (kChartHeight - y);
                return reaches ? kBarLevel : kGroundLevel;
            };
            chart.setPixel(level, y, qRgb(shade(kRed), shade(kGreen), shade(kBlue)));
        }
    }
    return chart;
}
