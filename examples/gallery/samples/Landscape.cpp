/*
 * Paints an invented landscape whose look depends on a number: it picks the colours, seeds the
 * random generator and decides whether there is a lake or a row of firs. landscape() creates the
 * image and calls the Scenery steps from back to front, each painting over the last. All steps
 * draw from one generator, so adding, removing or reordering a draw changes everything painted
 * after it. Coordinates are in units of the picture's height, which keeps shapes the same at
 * different sizes.
 */
#include "Landscape.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace Gallery {
namespace {

// The four colours of one scene, as 0xRRGGBB without alpha.
struct Light
{
    QRgb zenith;
    QRgb horizon;
    QRgb sun;
    QRgb land;
};

// The fifth row is the only night: its horizon has a grey value of 98, below the limit of 128 in
// paintSky().
constexpr Light kLights[] = {
    {0x2b3a67, 0xf6a76b, 0xfff1c9, 0x241d36}, {0x3f83c4, 0xd5e9f2, 0xffffff, 0x1f4a3a},
    {0x5b4a86, 0xf4b6b0, 0xfff4e6, 0x2d2545}, {0x2f8fa6, 0xfbdc9c, 0xfffbe8, 0x6e2f18},
    {0x0d1733, 0x42689b, 0xe9f0ff, 0x080d1c}, {0x8fb2b5, 0xeaf0e2, 0xfffff4, 0x23402f},
    {0xb5523f, 0xfbd37c, 0xfff8dc, 0x3b1c22}, {0x1d6a86, 0xbfe8dc, 0xffffff, 0x0d2f3d},
    {0x3a2a5e, 0xf0806e, 0xffe9c4, 0x1d1430}, {0x6f9fd0, 0xfbe3d0, 0xfffaf0, 0x2b3c5e},
    {0xd98c4a, 0xfdeab8, 0xffffff, 0x5e2c1c},
};

// A share of 0 gives inFrom and 1 gives inTo; the result is opaque.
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

// The table's colours carry no alpha, so it is given here.
QColor faded(QRgb inColor, int inAlpha)
{
    return {qRed(inColor), qGreen(inColor), qBlue(inColor), inAlpha};
}

/// Paints the parts of one landscape, from the back to the front, in a picture that is one unit high.
class Scenery
{
public:
    // The number picks the colours by remainder and also seeds the generator: 2 and 13 share the
    // third of the eleven rows but get different shapes. The image must have a height above zero
    // and must outlive this object, which keeps a reference and an open painter.
    Scenery(int inNumber, QImage& ioImage)
        : mLight(kLights[inNumber % std::size(kLights)])
        , mWidth(double(ioImage.width()) / ioImage.height())
        , mRandom(inNumber)
        , mImage(ioImage)
        , mPainter(&ioImage)
    {
        mPainter.setRenderHint(QPainter::Antialiasing);
        mPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        mPainter.setPen(Qt::NoPen);
        // The same factor on both axes, so x runs from 0 to mWidth and y from 0 to 1.
        mPainter.scale(ioImage.height(), ioImage.height());
    }

    void paintSky()
    {
        QLinearGradient sky(0, 0, 0, 0.55);
        sky.setStops({{0, mLight.zenith}, {1, mLight.horizon}});
        mPainter.fillRect(QRectF(0, 0, mWidth, 1), sky);

        const bool isNight = qGray(mLight.horizon) < 128;
        for (int star = 0; isNight && star < 140; ++star) {
            const double radius = between(0.001, 0.003);
            mPainter.setBrush(faded(mLight.sun, mRandom.bounded(60, 230)));
            // Braces evaluate from left to right, which fixes the order of the two draws and so
            // the picture; the same goes for the other points below.
            mPainter.drawEllipse(QPointF{between(0, mWidth), between(0, 0.5)}, radius, radius);
        }

        const QPointF centre{mWidth * between(0.27, 0.73), between(0.16, 0.42)};
        QRadialGradient sun(centre, between(0.26, 0.6));
        const auto glow = [this](int inAlpha) { return faded(mLight.sun, inAlpha); };
        // Up to 0.1 of the radius the light is solid, then it drops quickly, which makes the
        // disc's edge; the rest is a halo. A radius of 0.4 gives a disc of 0.04.
        sun.setStops({{0.1, glow(255)}, {0.115, glow(110)}, {0.4, glow(36)}, {1, glow(0)}});
        mPainter.fillRect(QRectF(0, 0, mWidth, 1), sun);

        // By day there are 0 to 8 clouds, by night none.
        for (int cloud = isNight ? 0 : mRandom.bounded(9); cloud > 0; --cloud)
            paintStreak({between(0, mWidth), between(0.06, 0.36)}, {between(0.2, 0.5), between(0.012, 0.035)}, 95);
    }

    /// Haze makes the far ridges pale, and gathers in the valleys.
    void paintRidges(int inCount, double inFirstTop, double inLastTop)
    {
        const QColor haze = blend(mLight.horizon, mLight.zenith, 0.35f);
        const double relief = between(0.12, 0.26);
        for (int index = 0; index < inCount; ++index) {
            // The half keeps it below 1, so even the nearest ridge has some haze: three ridges
            // give 0.29, 0.57 and 0.86.
            const float nearness = float(index + 1) / float(inCount + 0.5);
            // Needs inCount to be at least 2, because it divides by inCount - 1.
            const double top = std::lerp(inFirstTop, inLastTop, double(index) / (inCount - 1));
            QLinearGradient slope(0, top - 0.12, 0, top + 0.18);
            // The square is the smaller share, so the foot of a slope is hazier than its top: 0.57
            // at the top becomes 0.33 below.
            slope.setStops(
                {{0, blend(haze, mLight.land, nearness)}, {1, blend(haze, mLight.land, nearness * nearness)}});
            mPainter.fillPath(ridge(mRandom, mWidth, top, relief * (1.15 - nearness)), slope);
        }
    }

    // Mirrors what has been painted so far, so it must come after the sky and the ridges. The copy
    // is separate from the image, which lets the painter draw it back onto the same picture.
    void paintLake(double inShore)
    {
        const QRectF water(0, inShore, mWidth, 1 - inShore);
        const QImage above = mImage.copy(0, 0, mImage.width(), qRound(inShore * mImage.height()));
        // Drawn 0.16 taller than the water; the excess falls below the picture's edge. For a shore
        // at 0.62, the upper 0.62 is squeezed into 0.54.
        mPainter.drawImage(water.adjusted(0, 0, 0, 0.16), above.mirrored());

        QLinearGradient depth(water.topLeft(), water.bottomLeft());
        depth.setStops({{0, faded(mLight.horizon, 50)}, {1, faded(mLight.land, 130)}});
        mPainter.fillRect(water, depth);
        for (int ripple = 0; ripple < 26; ++ripple)
            paintStreak({between(0, mWidth), between(inShore, 1)}, {between(0.06, 0.25), 0.004}, 70);
    }

    /// They stand tallest at the sides, so that they frame the view.
    void paintFirs()
    {
        mPainter.setBrush(QColor(mLight.land).darker(135));
        for (double x = 0; x < mWidth; x += between(0.015, 0.06)) {
            // The second factor runs from 0.575 at the edges down to 0.2 in the middle.
            const double height = between(0.5, 1) * (0.2 + 0.75 * std::abs(x / mWidth - 0.5));
            constexpr int kTiers = 8;
            for (int tier = 0; tier < kTiers; ++tier) {
                // Tiers start an eighth of the height apart but are 1.9 eighths tall, so they
                // overlap. The last one ends below the picture's edge, and no gap shows under the
                // tree.
                const double top = 1.02 - height + height * tier / kTiers;
                const double reach = height * 0.025 * (tier + 1.5);
                const double bottom = top + height * 1.9 / kTiers;
                mPainter.drawPolygon(QPolygonF{{x, top}, {x + reach, bottom}, {x - reach, bottom}});
            }
        }
    }

private:
    // Includes inLow but not inHigh, and takes the next number from the shared generator.
    double between(double inLow, double inHigh) { return inLow + mRandom.bounded(inHigh - inLow); }

    void paintStreak(QPointF inCentre, QSizeF inRadii, int inAlpha)
    {
        QRadialGradient streak({0.5, 0.5}, 0.5);
        // Fits the gradient to the ellipse's bounding box, so the light fades out exactly at its
        // rim whatever the radii.
        streak.setCoordinateMode(QGradient::ObjectMode);
        streak.setStops({{0, faded(mLight.sun, inAlpha)}, {1, faded(mLight.sun, 0)}});
        mPainter.setBrush(streak);
        mPainter.drawEllipse(inCentre, inRadii.width(), inRadii.height());
    }

    const Light& mLight;
    const double mWidth;
    QRandomGenerator mRandom;
    const QImage& mImage;
    QPainter mPainter;
};

} // namespace

QImage landscape(int inNumber, const QSize& inSize)
{
    // Also keeps Scenery from dividing by a height of zero.
    if (inSize.isEmpty())
        return {};

    QImage image(inSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    Scenery scenery(inNumber, image);
    scenery.paintSky();
    // Lakes come with every third number and firs with every fourth from 2 on. So 3 has a lake, 2
    // has firs, 6 has both and 1 has neither.
    if (inNumber % 3 == 0) {
        scenery.paintRidges(3, 0.44, 0.58);
        scenery.paintLake(0.62);
    } else {
        scenery.paintRidges(5, 0.48, 0.86);
    }
    if (inNumber % 4 == 2)
        scenery.paintFirs();
    return image;
}

} // namespace Gallery
