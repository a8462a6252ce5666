#include <support/Pixels.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Test {

QImage filled(const QSize& inSize, const QColor& inColor, QImage::Format inFormat)
{
    QImage image(inSize, inFormat);
    image.fill(inColor);
    return image;
}

int countPixels(const QImage& inImage, const QColor& inColor, int inTolerance)
{
    const QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width() * image.height()));
    return int(std::ranges::count_if(pixels, [wanted = inColor.rgba(), inTolerance](QRgb inPixel) {
        return std::max({qAbs(qRed(inPixel) - qRed(wanted)), qAbs(qGreen(inPixel) - qGreen(wanted)),
                         qAbs(qBlue(inPixel) - qBlue(wanted)), qAbs(qAlpha(inPixel) - qAlpha(wanted))})
               <= inTolerance;
    }));
}

namespace {

double luminance(const QColor& inColor)
{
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
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double strongestContrast(const QImage& inImage, const QColor& inBackground, const QRect& inArea)
{
    const QImage image = inImage.convertToFormat(QImage::Format_RGB32);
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
    for (int y = 0; y < std::min(inFirst.height(), inSecond.height()); ++y) {
        for (int x = 0; x < std::min(inFirst.width(), inSecond.width()); ++x) {
            if (inFirst.pixel(x, y) != inSecond.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

bool showsMissingColor(const QImage& inImage)
{
    return countPixels(inImage, Qt::red) > 0;
}

} // namespace Test
