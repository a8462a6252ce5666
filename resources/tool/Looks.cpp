/*
 * Renders a before-and-after picture of an image effect: the left half shows a landscape as it is,
 * the right half the same landscape with the effect applied. An effect is a function that changes
 * an image in place. Small factories build such functions from a few numbers, and a table maps
 * names to single effects or to chains of them. The render function looks the name up, crops and
 * scales the scene to the wanted size, runs the effect on a copy and joins the two halves. The
 * pixel code works on 32-bit QRgb rows, so the scene is converted before an effect sees it.
 */
#include "Looks.h"

#include "Scenery.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using PixelOp = std::function<QRgb(QRgb, double, double)>;
using Look = std::function<void(QImage&)>;

// Rounds to the nearest whole number before limiting, so 254.6 gives 255 and -3.2 gives 0. The
// effects lean on this and let their sums run out of range.
int clamp255(double inValue)
{
    return std::clamp(int(std::lround(inValue)), 0, 255);
}

/// Changes every pixel; the op also gets the pixel's place, 0 to 1 in both directions.
void eachPixel(QImage& ioImage, const PixelOp& inOp)
{
    // Goes row by row from the top, which fixes the order in which an op with state, such as the
    // one in noise, sees the pixels. The place stays just below 1: a width of 4 gives 0, 0.25, 0.5
    // and 0.75.
    for (int y = 0; y < ioImage.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ioImage.scanLine(y));
        for (int x = 0; x < ioImage.width(); ++x)
            line[x] = inOp(line[x], double(x) / ioImage.width(), double(y) / ioImage.height());
    }
}

// The weights add up to 1, so a grey pixel gets its own value back and white gives 255.
double luma(QRgb inPixel)
{
    return 0.299 * qRed(inPixel) + 0.587 * qGreen(inPixel) + 0.114 * qBlue(inPixel);
}

Look saturate(double inFactor)
{
    return [inFactor](QImage& ioImage) {
        eachPixel(ioImage, [inFactor](QRgb inPixel, double, double) {
            const double grey = luma(inPixel);
            return qRgb(clamp255(grey + (qRed(inPixel) - grey) * inFactor),
                        clamp255(grey + (qGreen(inPixel) - grey) * inFactor),
                        clamp255(grey + (qBlue(inPixel) - grey) * inFactor));
        });
    };
}

Look contrast(double inFactor, double inLift = 0)
{
    return [inFactor, inLift](QImage& ioImage) {
        eachPixel(ioImage, [=](QRgb inPixel, double, double) {
            // Middle grey, 128, is the fixed point, and the lift then shifts everything. With
            // factor 1.35 and lift 6, 200 becomes 231 and 50 becomes 29.
            const auto apply = [&](int inValue) { return clamp255((inValue - 128) * inFactor + 128 + inLift); };
            return qRgb(apply(qRed(inPixel)), apply(qGreen(inPixel)), apply(qBlue(inPixel)));
        });
    };
}

/// Blends each pixel towards the colour, weighted by its brightness when inByLight is set.
Look tint(QColor inColor, double inAmount, bool inByLight = false)
{
    return [=](QImage& ioImage) {
        eachPixel(ioImage, [=](QRgb inPixel, double, double) {
            // By light, black keeps its colour and white gets the full amount, so the shadows stay
            // neutral.
            const double amount = inByLight ? inAmount * luma(inPixel) / 255 : inAmount;
            const auto mix = [&](int inValue, int inTarget) {
                return clamp255(inValue + (inTarget - inValue) * amount);
            };
            return qRgb(mix(qRed(inPixel), inColor.red()), mix(qGreen(inPixel), inColor.green()),
                        mix(qBlue(inPixel), inColor.blue()));
        });
    };
}

Look sepia(double inAmount)
{
    return [inAmount](QImage& ioImage) {
        eachPixel(ioImage, [inAmount](QRgb inPixel, double, double) {
            const double r = qRed(inPixel), g = qGreen(inPixel), b = qBlue(inPixel);
            // The red and green weights add up to more than 1, so bright pixels overshoot and are
            // clamped. White at amount 0.8 keeps red at 255 while blue falls to 242, which gives
            // the yellow cast.
            const double sr = 0.393 * r + 0.769 * g + 0.189 * b;
            const double sg = 0.349 * r + 0.686 * g + 0.168 * b;
            const double sb = 0.272 * r + 0.534 * g + 0.131 * b;
            return qRgb(clamp255(r + (sr - r) * inAmount), clamp255(g + (sg - g) * inAmount),
                        clamp255(b + (sb - b) * inAmount));
        });
    };
}

/// Turns the hues, keeping brightness roughly.
Look hue(int inDegrees)
{
    return [inDegrees](QImage& ioImage) {
        eachPixel(ioImage, [inDegrees](QRgb inPixel, double, double) {
            QColor color(inPixel);
            // Greys have no hue, which Qt reports as -1, and that must be passed on unturned.
            // Adding 360 keeps the remainder from going negative: hue 10 turned by -25 gives 345.
            const int turned = color.hsvHue() < 0 ? -1 : (color.hsvHue() + inDegrees + 360) % 360;
            color.setHsv(turned, color.hsvSaturation(), color.value());
            return color.rgb();
        });
    };
}

Look vignette(double inStrength)
{
    return [inStrength](QImage& ioImage) {
        eachPixel(ioImage, [inStrength](QRgb inPixel, double inX, double inY) {
            // 0.7071 is the distance from the centre to a corner, so the result runs from 0 to 1.
            // At strength 0.8 a corner keeps 0.2 of its light and the middle of an edge 0.6.
            const double distance = std::hypot(inX - 0.5, inY - 0.5) / 0.7071;
            const double keep = 1 - inStrength * distance * distance;
            return qRgb(clamp255(qRed(inPixel) * keep), clamp255(qGreen(inPixel) * keep),
                        clamp255(qBlue(inPixel) * keep));
        });
    };
}

/// A light that spreads from a point, as a flare or the sun does.
Look light(QPointF inCentre, double inRadius, QColor inColor, double inStrength)
{
    return [=](QImage& ioImage) {
        eachPixel(ioImage, [=](QRgb inPixel, double inX, double inY) {
            // Damping the vertical distance stretches the spot along y. The radius is a fraction
            // of the picture, and at that distance the light has fallen to about 0.37 of its
            // strength.
            const double distance = std::hypot(inX - inCentre.x(), (inY - inCentre.y()) * 0.6) / inRadius;
            const double amount = inStrength * std::exp(-distance * distance);
            // Screen blending can only brighten while the strength is at most 1, and it nears
            // white without passing it. A value of 55 under light 255 at amount 0.5 becomes 155.
            const auto screen = [&](int inValue, int inLight) {
                return clamp255(255 - (255 - inValue) * (255 - inLight * amount) / 255);
            };
            return qRgb(screen(qRed(inPixel), inColor.red()), screen(qGreen(inPixel), inColor.green()),
                        screen(qBlue(inPixel), inColor.blue()));
        });
    };
}

Look noise(int inAmount, bool inGrey = true)
{
    return [=](QImage& ioImage) {
        // The fixed seed gives the same grain on every run. The generator is made anew for each
        // image, and the op holds it by reference so that its state moves on from pixel to pixel.
        QRandomGenerator random(7);
        eachPixel(ioImage, [&](QRgb inPixel, double, double) {
            // The upper bound is exclusive, hence the + 1: an amount of 28 gives -28 to 28.
            // Without inGrey a second draw sets red apart, while green and blue still share the
            // first.
            const int grain = random.bounded(-inAmount, inAmount + 1);
            const int red = inGrey ? grain : random.bounded(-inAmount, inAmount + 1);
            return qRgb(clamp255(qRed(inPixel) + red), clamp255(qGreen(inPixel) + grain),
                        clamp255(qBlue(inPixel) + grain));
        });
    };
}

Look posterize(int inLevels)
{
    return [inLevels](QImage& ioImage) {
        eachPixel(ioImage, [inLevels](QRgb inPixel, double, double) {
            // Needs at least two levels, as the range is split into one step fewer. Five levels
            // give steps of 63.75 and the values 0, 64, 128, 191 and 255, so 100 becomes 128.
            const double step = 255.0 / (inLevels - 1);
            const auto level = [&](int inValue) { return clamp255(std::round(inValue / step) * step); };
            return qRgb(level(qRed(inPixel)), level(qGreen(inPixel)), level(qBlue(inPixel)));
        });
    };
}

/// A box blur, run twice; along x only for motion.
Look blur(int inRadius, bool inHorizontalOnly = false)
{
    return [=](QImage& ioImage) {
        const auto pass = [&](bool inAlongX) {
            // Reads from a copy, since pixels already blurred in this pass would otherwise feed
            // into their neighbours.
            const QImage source = ioImage.copy();
            const int length = inAlongX ? ioImage.width() : ioImage.height();
            const int lines = inAlongX ? ioImage.height() : ioImage.width();
            for (int line = 0; line < lines; ++line) {
                for (int at = 0; at < length; ++at) {
                    int r = 0, g = 0, b = 0, n = 0;
                    for (int offset = -inRadius; offset <= inRadius; ++offset) {
                        // Past the border the edge pixel is repeated, so n is the same everywhere
                        // and the edges do not darken. With radius 4, the first pixel counts
                        // itself five times out of nine.
                        const int place = std::clamp(at + offset, 0, length - 1);
                        const QRgb pixel = inAlongX ? source.pixel(place, line) : source.pixel(line, place);
                        r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel), ++n;
                    }
                    const QRgb value = qRgb(r / n, g / n, b / n);
                    inAlongX ? ioImage.setPixel(at, line, value) : ioImage.setPixel(line, at, value);
                }
            }
        };
        // The second round turns the flat box weights into a smoother falloff. Blurring x and y in
        // separate passes costs two short windows per pixel instead of a whole square.
        for (int round = 0; round < 2; ++round) {
            pass(true);
            if (!inHorizontalOnly)
                pass(false);
        }
    };
}

Look sharpen(double inAmount)
{
    return [inAmount](QImage& ioImage) {
        // The difference from a slightly blurred copy marks the edges, and adding it back
        // exaggerates them. A value of 200 with a soft value of 180 becomes 232 at amount 1.6;
        // flat areas have no difference and stay as they are.
        QImage soft = ioImage.copy();
        blur(1)(soft);
        for (int y = 0; y < ioImage.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(ioImage.scanLine(y));
            const auto* softLine = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
            for (int x = 0; x < ioImage.width(); ++x) {
                const auto edge = [&](int inValue, int inSoft) {
                    return clamp255(inValue + (inValue - inSoft) * inAmount);
                };
                line[x] = qRgb(edge(qRed(line[x]), qRed(softLine[x])), edge(qGreen(line[x]), qGreen(softLine[x])),
                               edge(qBlue(line[x]), qBlue(softLine[x])));
            }
        }
    };
}

/// Lays a second, mirrored and faded copy over the picture.
Look doubleExposure()
{
    return [](QImage& ioImage) {
        // Taken before painting starts, so the copy shows the untouched picture. Screen mode lets
        // its bright parts show through and its black parts leave no trace.
        const QImage mirrored = ioImage.mirrored(true, false);
        QPainter painter(&ioImage);
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
        painter.setOpacity(0.55);
        painter.drawImage(0, 0, mirrored);
    };
}

Look frame(int inWidth, QColor inColor)
{
    return [=](QImage& ioImage) {
        QPainter painter(&ioImage);
        // The width is given for a picture 225 pixels wide and grows with it: 8 becomes 16 at 450.
        // The pen is centred on the border, so half of it falls outside, which is why it is drawn
        // twice as wide.
        const int width = inWidth * ioImage.width() / 225;
        painter.setPen(QPen(inColor, width * 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ioImage.rect());
    };
}

Look stripes(double inOpacity)
{
    return [inOpacity](QImage& ioImage) {
        QPainter painter(&ioImage);
        painter.setOpacity(inOpacity);
        painter.setPen(QPen(QColor(60, 40, 20), std::max(1, ioImage.width() / 150)));
        // The lines rise to the right at 45 degrees. Starting one height left of the picture also
        // covers the upper left corner. The picture must be at least 20 pixels wide, or the step
        // would be 0 and the loop would not end.
        for (int x = -ioImage.height(); x < ioImage.width(); x += ioImage.width() / 20)
            painter.drawLine(x, ioImage.height(), x + ioImage.height(), 0);
    };
}

/// Fog that thickens towards the top.
Look fog(double inStrength)
{
    return [inStrength](QImage& ioImage) {
        eachPixel(ioImage, [inStrength](QRgb inPixel, double, double inY) {
            // The top row gets the full strength and the bottom about 0.3 of it. At strength 0.55,
            // a value of 100 in the top row moves towards the fog grey 225 and becomes 169.
            const double amount = inStrength * (1 - inY * 0.7);
            const auto mix = [&](int inValue) { return clamp255(inValue + (225 - inValue) * amount); };
            return qRgb(mix(qRed(inPixel)), mix(qGreen(inPixel)), mix(qBlue(inPixel)));
        });
    };
}

/// Cools the shadows and warms the highlights.
Look splitTone()
{
    return [](QImage& ioImage) {
        eachPixel(ioImage, [](QRgb inPixel, double, double) {
            // Black shifts by -10, -5 and +35 in red, green and blue, white by +30, +5 and -20;
            // the tones between slide from one to the other.
            const double light = luma(inPixel) / 255;
            return qRgb(clamp255(qRed(inPixel) + 40 * light - 10), clamp255(qGreen(inPixel) + 10 * light - 5),
                        clamp255(qBlue(inPixel) + 35 * (1 - light) - 20 * light));
        });
    };
}

/// The lower half sharp, the upper half blurred, as a split-field lens or a tilt of the plane of focus gives.
Look splitField()
{
    return [](QImage& ioImage) {
        QImage soft = ioImage.copy();
        blur(std::max(2, ioImage.width() / 90))(soft);
        for (int y = 0; y < ioImage.height(); ++y) {
            // The top fifth is fully soft, and from 0.7 of the height down the picture is fully
            // sharp. In between the two are mixed, half and half at 0.45, so no seam shows.
            const double weight = std::clamp(1.4 - 2.0 * y / ioImage.height(), 0.0, 1.0);
            auto* line = reinterpret_cast<QRgb*>(ioImage.scanLine(y));
            const auto* softLine = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
            for (int x = 0; x < ioImage.width(); ++x) {
                const auto mix = [&](int inSharp, int inSoft) {
                    return clamp255(inSharp + (inSoft - inSharp) * weight);
                };
                line[x] = qRgb(mix(qRed(line[x]), qRed(softLine[x])), mix(qGreen(line[x]), qGreen(softLine[x])),
                               mix(qBlue(line[x]), qBlue(softLine[x])));
            }
        }
    };
}

Look all(std::initializer_list<Look> inLooks)
{
    // The looks are copied into a vector because the array behind an initializer list does not
    // outlive the call. They run in the order given, each on the result of the one before, so
    // swapping two can change the picture.
    return [looks = std::vector<Look>(inLooks)](QImage& ioImage) {
        for (const Look& look : looks)
            look(ioImage);
    };
}

const std::map<QString, Look>& looks()
{
    // Built once, on first use. The stored functions keep nothing between calls, so one entry can
    // serve many images. Keys must match the manifest's source exactly.
    static const std::map<QString, Look> sLooks{
        {"antique", all({sepia(0.8), contrast(0.85, -8), vignette(0.35)})},
        {"bleach_bypass", all({saturate(0.35), contrast(1.4)})},
        {"blur", blur(4)},
        {"borders", frame(8, QColor(245, 242, 235))},
        {"channel_mixer",
         [](QImage& ioImage) {
             eachPixel(ioImage, [](QRgb inPixel, double, double) {
                 // Rotates the channels: (200, 100, 50) becomes (100, 50, 200).
                 return qRgb(qGreen(inPixel), qBlue(inPixel), qRed(inPixel));
             });
         }},
        {"color_adjustment", all({hue(-25), saturate(1.2)})},
        {"color_balance", tint(QColor(255, 170, 90), 0.2)},
        {"color_enhancer", saturate(1.7)},
        {"color_table", posterize(5)},
        {"cross_process",
         all({tint(QColor(120, 255, 170), 0.18), contrast(1.25), tint(QColor(255, 240, 120), 0.2, true)})},
        {"curves", contrast(1.35, 6)},
        {"depth_lighting", all({light({0.35, 0.7}, 0.45, QColor(255, 230, 190), 0.45), vignette(0.3)})},
        {"double_exposure", doubleExposure()},
        {"dynamic_contrast", all({contrast(1.3), saturate(1.15)})},
        {"edit_color", hue(60)},
        {"effects_black_and_white", saturate(0)},
        {"film_grain", noise(28)},
        {"glow", all({light({0.5, 0.45}, 0.8, QColor(255, 255, 255), 0.35), blur(1)})},
        {"grunge", all({saturate(0.5), contrast(1.3, -12), stripes(0.18), noise(20)})},
        {"hdr_look", all({sharpen(1.6), saturate(1.35), contrast(1.1)})},
        {"lens_blur", blur(6)},
        {"lens_flare", all({light({0.78, 0.18}, 0.22, QColor(255, 240, 200), 0.9),
                            light({0.45, 0.55}, 0.08, QColor(160, 220, 255), 0.6)})},
        {"match_color", tint(QColor(90, 140, 255), 0.22)},
        {"motion", blur(7, true)},
        {"noise_reduction", all({noise(26, false), blur(1)})},
        {"photo_filter", tint(QColor(255, 150, 40), 0.25)},
        {"replace_color", hue(150)},
        {"sharpening", sharpen(2.5)},
        {"skin_retouching", all({blur(2), light({0.5, 0.5}, 1.0, QColor(255, 220, 200), 0.15)})},
        {"split_field", splitField()},
        {"split_tone", splitTone()},
        {"sun_flare", light({0.2, 0.15}, 0.4, QColor(255, 210, 120), 0.9)},
        {"sunshine", all({tint(QColor(255, 200, 90), 0.18), contrast(1.05, 14)})},
        {"textures", stripes(0.3)},
        {"tone_enhancer", all({contrast(1.2, 4), saturate(1.1)})},
        {"vignette", vignette(0.8)},
        {"vintage", all({sepia(0.45), contrast(0.8, 14), tint(QColor(255, 230, 200), 0.15), noise(10)})},
        {"weather", all({fog(0.55), saturate(0.7)})},
    };
    return sLooks;
}

} // namespace

QImage renderLook(const ManifestEntry& inEntry, int inRatio)
{
    const auto found = looks().find(inEntry.source);
    if (found == looks().end())
        throw ArtworkError(inEntry.path + " names an unknown look");

    const QSize size = inEntry.size * inRatio;
    const QImage& scene = Scenery::landscape(Scenery::Balloon | Scenery::Tree | Scenery::Sign);
    // The largest area with the target's proportions that fits into the scene. A target of 200 by
    // 100 in a scene of 800 by 600 takes 800 by 400, starting 100 down.
    const QSize cropped = size.scaled(scene.size(), Qt::KeepAspectRatio);
    const QRect middle((scene.width() - cropped.width()) / 2, (scene.height() - cropped.height()) / 2, cropped.width(),
                       cropped.height());
    // The crop already has the right proportions, so ignoring them in the scaling distorts nothing
    // beyond rounding and gives exactly the wanted size.
    QImage before = scene.copy(middle)
                        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    // The stage is drawn at its own density; here every coordinate is a pixel.
    before.setDevicePixelRatio(1);
    // The effect gets its own pixels, so the left half stays untouched.
    QImage after = before.copy();
    found->second(after);

    QImage image = before;
    QPainter painter(&image);
    const int half = size.width() / 2;
    // Source and target start at the same x, so the scene runs on across the seam. The right half
    // takes the odd pixel: a width of 225 splits into 112 and 113.
    painter.drawImage(QPoint(half, 0), after, QRect(half, 0, size.width() - half, size.height()));
    // The dividing line is centred on the seam and as wide as the ratio, so it looks equally thick
    // at each density. At ratio 2 it covers one pixel on either side.
    painter.fillRect(QRect(half - inRatio / 2, 0, std::max(1, inRatio), size.height()), QColor(255, 255, 255, 220));
    return image;
}
