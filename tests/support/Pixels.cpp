#include <support/Pixels.h>

#include <algorithm>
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

bool showsMissingColor(const QImage& inImage)
{
    return countPixels(inImage, Qt::red) > 0;
}

} // namespace Test
