#include <vxcore/render/VXCoreFilterHistogram2D.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/render/VXCoreContext.h>
#include <vxcore/render/VXCoreFilterSpotColor.h>

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace {

using Histogram = VXExplorePhotoHistogram;
using Tops = std::array<std::vector<float>, Histogram::kChannelCount>;

Histogram countLevels(const QImage& inImage, VXCoreContext* inContext, VXGPUDeviceType inEngine)
{
    const bool countable = inImage.format() == QImage::Format_RGB32 || inImage.format() == QImage::Format_ARGB32;
    const QImage image = countable ? inImage : inImage.convertToFormat(QImage::Format_ARGB32);
    if (!inContext)
        return Histogram(image);

    std::vector<Histogram> bands(std::max(1, inContext->bandCount(image.height(), inEngine)));
    inContext->forEachBand(image.height(), inEngine, [&](int inFirstRow, int inEndRow, int inBand) {
        bands[inBand].addRows(image, inFirstRow, inEndRow);
    });
    Histogram total;
    for (const Histogram& band : bands)
        total += band;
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

template <typename Pixel>
void fillColumns(QImage& ioPixels, const Tops& inTops, const std::array<Pixel, 8>& inColors)
{
    for (int y = 0; y < ioPixels.height(); ++y) {
        auto* line = reinterpret_cast<Pixel*>(ioPixels.scanLine(y));
        const float middle = float(y) + 0.5f;
        for (int x = 0; x < ioPixels.width(); ++x) {
            const int covered =
                (middle >= inTops[0][x] ? 1 : 0) | (middle >= inTops[1][x] ? 2 : 0) | (middle >= inTops[2][x] ? 4 : 0);
            if (covered)
                line[x] = inColors[covered];
        }
    }
}

} // namespace

QImage VXCoreFilterHistogram2D::producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const
{
    QImage pixels = makeOutputPixels();
    if (!mInput || pixels.isNull())
        return pixels;
    const QImage input = mInput->render(inContext, inEngine);
    if (input.isNull())
        return pixels;

    const Histogram counts = countLevels(input, inContext, inEngine);
    const Tops tops = columnTops(counts, pixels.width(), pixels.height());

    // Indexed by which channels cover a pixel: bit 0 red, bit 1 green, bit 2 blue.
    const std::array<QColor, 8> mixes{QColor(Qt::transparent),         VXVec4FToQColor(redColor),
                                      VXVec4FToQColor(greenColor),     VXVec4FToQColor(redGreenColor),
                                      VXVec4FToQColor(blueColor),      VXVec4FToQColor(redBlueColor),
                                      VXVec4FToQColor(greenBlueColor), VXVec4FToQColor(redGreenBlueColor)};
    if (pixels.format() == QImage::Format_RGBA64_Premultiplied) {
        std::array<QRgba64, 8> colors;
        std::ranges::transform(mixes, colors.begin(),
                               [](const QColor& inColor) { return inColor.rgba64().premultiplied(); });
        fillColumns(pixels, tops, colors);
    } else {
        std::array<QRgb, 8> colors;
        std::ranges::transform(mixes, colors.begin(),
                               [](const QColor& inColor) { return qPremultiply(inColor.rgba()); });
        fillColumns(pixels, tops, colors);
    }

    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    if (lineWidth > 0) {
        const std::array lines{redLineColor, greenLineColor, blueLineColor};
        for (int channel = 0; channel < Histogram::kChannelCount; ++channel) {
            QPainterPath curve;
            for (int x = 0; x < pixels.width(); ++x) {
                const QPointF point(x + 0.5, tops[channel][x]);
                x == 0 ? curve.moveTo(point) : curve.lineTo(point);
            }
            painter.strokePath(
                curve, QPen(VXVec4FToQColor(lines[channel]), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }

    const auto clips = [&](int inLevel) {
        return counts.count(Histogram::kRed, inLevel) > 0 || counts.count(Histogram::kGreen, inLevel) > 0
               || counts.count(Histogram::kBlue, inLevel) > 0;
    };
    const auto mark = [&](const _VXRectF& inRect, const _VXVec4F& inColor) {
        if (inRect.width > 0 && inRect.height > 0)
            painter.fillRect(inRect.toQRectF(), VXVec4FToQColor(inColor));
    };
    if (clips(0))
        mark(shadowClippingRect, blackClipColor);
    if (clips(Histogram::kLevelCount - 1))
        mark(highlightClippingRect, whiteClipColor);
    return pixels;
}
