#include "Landscape.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace Gallery {
namespace {

struct Light
{
    QRgb zenith;
    QRgb horizon;
    QRgb sun;
    QRgb land;
};

constexpr Light kLights[] = {
    {0x2b3a67, 0xf6a76b, 0xfff1c9, 0x241d36}, {0x3f83c4, 0xd5e9f2, 0xffffff, 0x1f4a3a},
    {0x5b4a86, 0xf4b6b0, 0xfff4e6, 0x2d2545}, {0x5c9aa8, 0xf3e3b4, 0xfffbe8, 0x7a3f24},
    {0x0d1733, 0x42689b, 0xe9f0ff, 0x080d1c}, {0x8fb2b5, 0xeaf0e2, 0xfffff4, 0x23402f},
    {0xb5523f, 0xfbd37c, 0xfff8dc, 0x3b1c22},
};

QColor blend(const QColor& inFrom, const QColor& inTo, float inShare)
{
    return QColor::fromRgbF(std::lerp(inFrom.redF(), inTo.redF(), inShare),
                            std::lerp(inFrom.greenF(), inTo.greenF(), inShare),
                            std::lerp(inFrom.blueF(), inTo.blueF(), inShare));
}

/// In a picture that is one unit high.
QPainterPath ridge(QRandomGenerator& ioRandom, double inWidth, double inTop, double inRelief)
{
    constexpr int kSteps = 160;
    double phases[5];
    for (double& phase : phases)
        phase = ioRandom.bounded(2 * M_PI);

    QPainterPath path({0, 1});
    for (int step = 0; step <= kSteps; ++step) {
        const double x = inWidth * step / kSteps;
        double y = inTop;
        double frequency = 1;
        for (const double phase : phases) {
            y += inRelief * (std::abs(std::sin(1.7 * frequency * x + phase)) - 0.6) / frequency;
            frequency *= 2.1;
        }
        path.lineTo(x, y);
    }
    path.lineTo(inWidth, 1);
    return path;
}

} // namespace

QImage landscape(int inNumber, const QSize& inSize)
{
    if (inSize.isEmpty())
        return {};

    const Light& light = kLights[inNumber % std::size(kLights)];
    const double width = double(inSize.width()) / inSize.height();
    QRandomGenerator random(inNumber);

    QImage image(inSize, QImage::Format_RGB32);
    image.fill(light.land);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(inSize.height(), inSize.height());

    QLinearGradient sky(0, 0, 0, 0.6);
    sky.setStops({{0, light.zenith}, {1, light.horizon}});
    painter.fillRect(QRectF(0, 0, width, 1), sky);

    const double sunAcross = 0.25 + random.bounded(0.5);
    QRadialGradient sun({width * sunAcross, 0.24 + random.bounded(0.14)}, 0.4);
    const auto glow = [&](int inAlpha) {
        return QColor(qRed(light.sun), qGreen(light.sun), qBlue(light.sun), inAlpha);
    };
    sun.setStops({{0.11, glow(255)}, {0.13, glow(100)}, {0.45, glow(30)}, {1, glow(0)}});
    painter.fillRect(QRectF(0, 0, width, 1), sun);

    // Haze makes the far ridges pale, and gathers in the valleys.
    constexpr int kRidges = 4;
    const QColor haze = blend(light.horizon, light.zenith, 0.35f);
    for (int index = 0; index < kRidges; ++index) {
        const float nearness = float(index + 1) / kRidges;
        const double top = 0.5 + 0.115 * index;
        QLinearGradient slope(0, top - 0.1, 0, top + 0.25);
        slope.setStops({{0, blend(haze, light.land, nearness)}, {1, blend(haze, light.land, nearness * nearness)}});
        painter.fillPath(ridge(random, width, top, 0.17 - 0.025 * index), slope);
    }
    return image;
}

} // namespace Gallery
