/*
 * Reads pictures pixel by pixel so that tests can judge colours, contrast, changed areas and the
 * look of icons. The colour functions work on plain RGB values, while the icon functions look at
 * alpha alone: measureInk() takes the bounds and line weight of one icon, and unevenInk() compares
 * those figures across a set. The functions keep no state, and all but shownOnScreen() depend only
 * on the images and values passed in.
 */
#include <support/Pixels.h>

#include <QBackingStore>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>
#include <vector>

namespace Test {

QImage filled(const QSize& inSize, const QColor& inColor, QImage::Format inFormat)
{
    QImage image(inSize, inFormat);
    image.fill(inColor);
    return image;
}

int countPixels(const QImage& inImage, const QColor& inColor, int inTolerance)
{
    // In this format a row is exactly four bytes a pixel, with no padding at its end, so the whole
    // image can be read as one span.
    const QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width() * image.height()));
    return int(std::ranges::count_if(pixels, [wanted = inColor.rgba(), inTolerance](QRgb inPixel) {
        // The channel that is furthest off decides, alpha included. With a tolerance of 2, a pixel
        // of 12, 10, 9 matches a wanted 10, 10, 10, but 13, 10, 10 does not.
        return std::max({qAbs(qRed(inPixel) - qRed(wanted)), qAbs(qGreen(inPixel) - qGreen(wanted)),
                         qAbs(qBlue(inPixel) - qBlue(wanted)), qAbs(qAlpha(inPixel) - qAlpha(wanted))})
               <= inTolerance;
    }));
}

namespace {

double luminance(const QColor& inColor)
{
    // Undoes the sRGB curve, since the weights below hold for linear light. They add up to 1, so
    // white has luminance 1 and black 0.
    const auto linear = [](double inChannel) {
        return inChannel <= 0.04045 ? inChannel / 12.92 : std::pow((inChannel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(inColor.redF()) + 0.7152 * linear(inColor.greenF()) + 0.0722 * linear(inColor.blueF());
}

} // namespace

double contrast(const QColor& inFirst, const QColor& inSecond)
{
    const double first = luminance(inFirst);
    const double second = luminance(inSecond);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double strongestContrast(const QImage& inImage, const QColor& inBackground, const QRect& inArea)
{
    const QImage image = inImage.convertToFormat(QImage::Format_RGB32);
    // An area wholly outside the image leaves nothing to loop over, and the result stays at 1, no
    // contrast.
    const QRect area = inArea.isNull() ? image.rect() : inArea & image.rect();
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrast(QColor(image.pixel(x, y)), inBackground));
    }
    return strongest;
}

QRect differingArea(const QImage& inFirst, const QImage& inSecond)
{
    QRect area;
    // Only the part that both images cover is compared; rows or columns that one has beyond the
    // other do not count.
    for (int y = 0; y < std::min(inFirst.height(), inSecond.height()); ++y) {
        for (int x = 0; x < std::min(inFirst.width(), inSecond.width()); ++x) {
            if (inFirst.pixel(x, y) != inSecond.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QImage shownOnScreen(const QWidget& inWindow)
{
    QBackingStore* store = inWindow.window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // The cast below is valid only for a device that is a QImage. A window without a backing
    // store, or with another kind of device, gives a null image.
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

bool showsMissingColor(const QImage& inImage)
{
    // With no tolerance, only opaque pure red counts, not red blended with its surroundings at an
    // edge.
    return countPixels(inImage, Qt::red) > 0;
}

namespace {

/// The coverage-weighted length of the run of ink through a pixel, along one direction.
double runThrough(const QImage& inImage, QPoint inPixel, QPoint inStep)
{
    // Outside the image the coverage is 0, which also ends the walk at the border.
    const auto coverage = [&](QPoint inAt) { return inImage.valid(inAt) ? qAlpha(inImage.pixel(inAt)) / 255.0 : 0.0; };
    double run = coverage(inPixel);
    // The starting pixel is counted once, before the walk goes both ways from it. Coverages of
    // 0.5, 1 and 0.5 in a row make a run of 2.
    for (const QPoint step : {inStep, -inStep}) {
        for (QPoint at = inPixel + step; coverage(at) > 0; at += step)
            run += coverage(at);
    }
    // A diagonal step is 1.41 pixels long, so three full pixels on a diagonal measure 4.24.
    return run * std::hypot(inStep.x(), inStep.y());
}

} // namespace

InkMeasure measureInk(const QImage& inImage)
{
    constexpr int kHalfInked = 128;
    // A pixel whose ink the eye hardly sees does not widen the icon: antialiasing leaves such a fringe.
    constexpr int kVisible = 64;
    const QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    InkMeasure measure;
    std::vector<double> weights;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha >= kVisible)
                measure.bounds |= QRect(x, y, 1, 1);
            if (alpha < kHalfInked)
                continue;
            double narrowest = std::numeric_limits<double>::max();
            for (const QPoint step : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, -1)})
                narrowest = std::min(narrowest, runThrough(image, {x, y}, step));
            weights.push_back(narrowest);
        }
    }
    if (!weights.empty()) {
        const auto middle = weights.begin() + std::ptrdiff_t(weights.size() / 2);
        // Puts the median in place without sorting the rest; of an even number of weights it is
        // the upper middle one. If no pixel was half inked, the weight stays 0.
        std::ranges::nth_element(weights, middle);
        measure.strokeWeight = *middle;
    }
    return measure;
}

QString unevenInk(const QList<std::pair<QString, QImage>>& inShown, qreal inRatio, int inLive)
{
    constexpr double kHeaviestShare = 1.5;
    constexpr double kSmallestShare = 0.75;
    if (inShown.isEmpty())
        return QStringLiteral("no icons to compare");
    QList<InkMeasure> measures;
    QStringList blank;
    for (const auto& [name, image] : inShown) {
        measures.append(measureInk(image));
        if (measures.last().bounds.isEmpty())
            blank << name;
    }
    // Pictures that did not load are all alike, and empty.
    if (!blank.isEmpty())
        return QStringLiteral("no ink in %1").arg(blank.join(u", "));
    // The longer side stands for the size, so a wide, flat icon is judged by its width.
    const auto sideOf = [](const InkMeasure& inMeasure) {
        return std::max(inMeasure.bounds.width(), inMeasure.bounds.height());
    };
    // minmax() needs at least one element, which the early return for an empty list ensures.
    const auto [lightest, heaviest] = std::ranges::minmax(measures | std::views::transform(&InkMeasure::strokeWeight));
    const auto [smallest, largest] = std::ranges::minmax(measures | std::views::transform(sideOf));
    // Lines of 2 and 3 pixels still pass, as do sides of 18 and 24. An inLive of 20 at ratio 1.5
    // allows sides up to 30.
    if (heaviest <= kHeaviestShare * lightest && smallest >= kSmallestShare * largest && largest <= inLive * inRatio)
        return {};

    QStringList figures;
    for (qsizetype index = 0; index < inShown.size(); ++index) {
        const QRect bounds = measures[index].bounds;
        figures << QStringLiteral("%1 %2 x %3 px, lines %4 px")
                       .arg(inShown[index].first)
                       .arg(bounds.width())
                       .arg(bounds.height())
                       .arg(measures[index].strokeWeight, 0, 'f', 2);
    }
    return figures.join(u"; ");
}

} // namespace Test
