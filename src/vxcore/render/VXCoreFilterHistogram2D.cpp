#include <vxcore/render/VXCoreFilterHistogram2D.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/render/VXCoreContext.h>
#include <vxcore/render/VXCoreFilterSpotColor.h>

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

using Histogram = VXExplorePhotoHistogram;
using Tops = std::array<std::vector<float>, Histogram::kChannelCount>;

bool isCountable(const QImage& inImage)
{
    return inImage.format() == QImage::Format_RGB32 || inImage.format() == QImage::Format_ARGB32;
}

/// The input rendered, and its levels counted. Rows that come out countable are counted band by band as they are
/// made, on the thread that made them; the rest once they are all made.
Histogram renderAndCount(const VXCoreImage& inInput, VXCoreContext* inContext, VXGPUDeviceType inEngine,
                         QImage& outPixels)
{
    Histogram total;
    std::mutex totalMutex;
    bool counted = false;
    outPixels = inInput.renderInBands(inContext, inEngine, [&](const QImage& inPixels, int inFirstRow, int inEndRow) {
        if (!isCountable(inPixels))
            return;
        Histogram band;
        band.addRows(inPixels, inFirstRow, inEndRow);
        const std::scoped_lock lock(totalMutex);
        total += band;
        counted = true;
    });
    if (counted || outPixels.isNull() || outPixels.height() == 0)
        return total;

    const QImage image = outPixels.convertToFormat(QImage::Format_ARGB32);
    if (!inContext)
        return Histogram(image);
    inContext->forEachBand(image.height(), inEngine, [&](int inFirstRow, int inEndRow, int) {
        Histogram band;
        band.addRows(image, inFirstRow, inEndRow);
        const std::scoped_lock lock(totalMutex);
        total += band;
    });
    return total;
}

/// For each column, the height from the top at which each channel's column ends. A column narrower than a level
/// shows the highest of the levels it covers, so that no spike is lost.
Tops columnTops(const Histogram& inCounts, int inWidth, int inHeight)
{
    const double peak = double(inCounts.peak());
    Tops tops;
    for (int channel = 0; channel < Histogram::kChannelCount; ++channel) {
        tops[channel].resize(inWidth);
        for (int x = 0; x < inWidth; ++x) {
            const int first = x * Histogram::kLevelCount / inWidth;
            const int end = std::max(first + 1, (x + 1) * Histogram::kLevelCount / inWidth);
            int highest = 0;
            for (int level = first; level < end; ++level)
                highest = std::max(highest, inCounts.count(Histogram::Channel(channel), level));
            tops[channel][x] = float(inHeight * (1.0 - std::min(1.0, highest / peak)));
        }
    }
    return tops;
}

/// Writes every pixel of the rows [inFirstRow, inEndRow): the mix of the channels whose column covers it, or
/// transparency.
template <typename Pixel>
void fillColumns(uchar* ioBits, qsizetype inStride, int inWidth, int inFirstRow, int inEndRow, const Tops& inTops,
                 const std::array<Pixel, 8>& inColors)
{
    for (int y = inFirstRow; y < inEndRow; ++y) {
        auto* line = reinterpret_cast<Pixel*>(ioBits + y * inStride);
        const float middle = float(y) + 0.5f;
        for (int x = 0; x < inWidth; ++x) {
            const int covered =
                (middle >= inTops[0][x] ? 1 : 0) | (middle >= inTops[1][x] ? 2 : 0) | (middle >= inTops[2][x] ? 4 : 0);
            line[x] = inColors[covered];
        }
    }
}

/// A premultiplied colour laid over a pixel at a fraction of its opacity.
void blendOver(QRgb& ioPixel, QRgb inColor, float inCoverage)
{
    const auto channel = [&](int inShift) {
        const float over = float((inColor >> inShift) & 0xff) * inCoverage;
        const float under = float((ioPixel >> inShift) & 0xff) * (1.0f - float(qAlpha(inColor)) / 255 * inCoverage);
        return quint32(std::min(255.0f, over + under + 0.5f)) << inShift;
    };
    ioPixel = channel(24) | channel(16) | channel(8) | channel(0);
}

void blendOver(QRgba64& ioPixel, QRgba64 inColor, float inCoverage)
{
    const float keep = 1.0f - float(inColor.alpha()) / 65535 * inCoverage;
    const auto channel = [&](quint16 inOver, quint16 inUnder) {
        return quint16(std::min(65535.0f, float(inOver) * inCoverage + float(inUnder) * keep + 0.5f));
    };
    ioPixel = QRgba64::fromRgba64(channel(inColor.red(), ioPixel.red()), channel(inColor.green(), ioPixel.green()),
                                  channel(inColor.blue(), ioPixel.blue()), channel(inColor.alpha(), ioPixel.alpha()));
}

/// A line along the tops of the columns, as thick as inWidth measured up and down. Each column draws the stretch
/// from halfway to its left neighbour to halfway to its right one, and the pixels at its ends in proportion to how
/// much of them it covers. Far cheaper than stroking a path, and as smooth at the sizes that a chart has.
template <typename Pixel>
void drawCurve(QImage& ioPixels, const std::vector<float>& inTops, float inWidth, Pixel inColor)
{
    const int width = ioPixels.width();
    const float bottom = float(ioPixels.height());
    // scanLine() would detach for each pixel of the line.
    uchar* const bits = ioPixels.bits();
    const qsizetype stride = ioPixels.bytesPerLine();
    for (int x = 0; x < width; ++x) {
        const float top = inTops[x];
        const float left = x > 0 ? (top + inTops[x - 1]) / 2 : top;
        const float right = x + 1 < width ? (top + inTops[x + 1]) / 2 : top;
        const float from = std::clamp(std::min({top, left, right}) - inWidth / 2, 0.0f, bottom);
        const float to = std::clamp(std::max({top, left, right}) + inWidth / 2, 0.0f, bottom);
        for (int y = int(from); y < int(std::ceil(to)); ++y) {
            const float coverage = std::min(to, float(y + 1)) - std::max(from, float(y));
            if (coverage > 0)
                blendOver(reinterpret_cast<Pixel*>(bits + y * stride)[x], inColor, std::min(1.0f, coverage));
        }
    }
}

template <typename Pixel>
void drawChart(QImage& ioPixels, VXCoreContext* inContext, VXGPUDeviceType inEngine, const Tops& inTops,
               const std::array<QColor, 8>& inMixes, const std::array<QColor, 3>& inLines, float inLineWidth)
{
    const auto premultiplied = [](const QColor& inColor) {
        if constexpr (std::is_same_v<Pixel, QRgba64>)
            return inColor.rgba64().premultiplied();
        else
            return qPremultiply(inColor.rgba());
    };
    std::array<Pixel, 8> colors;
    std::ranges::transform(inMixes, colors.begin(), premultiplied);
    // The fill is most of a chart's pixels and comes after the counting, while the caller waits: it is split into
    // bands of rows like the counting. The pixels are reached once, before the threads start, for the image must
    // not be detached from several threads at once.
    uchar* const bits = ioPixels.bits();
    const qsizetype stride = ioPixels.bytesPerLine();
    const int width = ioPixels.width();
    if (inContext) {
        inContext->forEachBand(ioPixels.height(), inEngine, [&](int inFirstRow, int inEndRow, int) {
            fillColumns(bits, stride, width, inFirstRow, inEndRow, inTops, colors);
        });
    } else {
        fillColumns(bits, stride, width, 0, ioPixels.height(), inTops, colors);
    }
    if (inLineWidth > 0) {
        for (int channel = 0; channel < Histogram::kChannelCount; ++channel)
            drawCurve(ioPixels, inTops[channel], inLineWidth, premultiplied(inLines[channel]));
    }
}

} // namespace

QImage VXCoreFilterHistogram2D::producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const
{
    QImage pixels = makeOutputPixels();
    if (!mInput || pixels.isNull())
        return pixels;
    QImage input;
    const Histogram counts = renderAndCount(*mInput, inContext, inEngine, input);
    if (input.isNull())
        return pixels;

    const Tops tops = columnTops(counts, pixels.width(), pixels.height());

    // Indexed by which channels cover a pixel: bit 0 red, bit 1 green, bit 2 blue.
    const std::array<QColor, 8> mixes{QColor(Qt::transparent),         VXVec4FToQColor(redColor),
                                      VXVec4FToQColor(greenColor),     VXVec4FToQColor(redGreenColor),
                                      VXVec4FToQColor(blueColor),      VXVec4FToQColor(redBlueColor),
                                      VXVec4FToQColor(greenBlueColor), VXVec4FToQColor(redGreenBlueColor)};
    const std::array lines{VXVec4FToQColor(redLineColor), VXVec4FToQColor(greenLineColor),
                           VXVec4FToQColor(blueLineColor)};
    if (pixels.format() == QImage::Format_RGBA64_Premultiplied)
        drawChart<QRgba64>(pixels, inContext, inEngine, tops, mixes, lines, lineWidth);
    else
        drawChart<QRgb>(pixels, inContext, inEngine, tops, mixes, lines, lineWidth);

    const auto clips = [&](int inLevel) {
        return counts.count(Histogram::kRed, inLevel) > 0 || counts.count(Histogram::kGreen, inLevel) > 0
               || counts.count(Histogram::kBlue, inLevel) > 0;
    };
    const auto mark = [&](const _VXRectF& inRect, const _VXVec4F& inColor) {
        if (inRect.width > 0 && inRect.height > 0)
            QPainter(&pixels).fillRect(inRect.toQRectF(), VXVec4FToQColor(inColor));
    };
    if (clips(0))
        mark(shadowClippingRect, blackClipColor);
    if (clips(Histogram::kLevelCount - 1))
        mark(highlightClippingRect, whiteClipColor);
    return pixels;
}
