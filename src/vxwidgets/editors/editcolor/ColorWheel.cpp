/*
 * Converts between points and hues round a centre and builds the two gradients that together paint
 * a disc of hue and saturation. The sign of y is flipped on the way in and on the way out, so the
 * two conversions undo each other. The gradients are copies of prototypes built on first use, so
 * each caller gets its own object, with only the position and radius set anew.
 */
#include <vxwidgets/editors/editcolor/ColorWheel_p.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ColorWheel {

namespace {

constexpr int kHueStops = 360;
constexpr int kFadeStops = 100;

// The stops are the same for every wheel, and building 360 of them at each repaint would cost more than the fill.
const QGradientStops& hueStops()
{
    static const QGradientStops stops = [] {
        QGradientStops list;
        list.reserve(kHueStops);
        for (int i = 0; i < kHueStops; ++i)
            list.append({double(i) / kHueStops, QColor::fromHsvF(float(i) / kHueStops, 1.0f, 1.0f, 1.0f)});
        return list;
    }();
    return stops;
}

const QGradientStops& fadeStops()
{
    static const QGradientStops stops = [] {
        QGradientStops list;
        list.reserve(kFadeStops);
        // Stop 25 lies a quarter of the way out and is 75% opaque.
        for (int i = 0; i < kFadeStops; ++i) {
            QColor white(Qt::white);
            white.setAlphaF(float(kFadeStops - i) / kFadeStops);
            list.append({double(i) / kFadeStops, white});
        }
        return list;
    }();
    return stops;
}

} // namespace

double wrapHue(double inDegrees)
{
    // fmod() keeps the sign of its input: 725 gives 5 at once, while -30 stays -30 and needs the
    // added turn to become 330.
    double hue = std::fmod(inDegrees, 360.0);
    if (hue < 0.0)
        hue += 360.0;
    // A tiny negative remainder rounds up to 360 itself.
    return hue >= 360.0 ? 0.0 : hue;
}

double hueOfPoint(const QPointF& inCentre, const QPointF& inPoint)
{
    // Taking the point's y from the centre's makes up positive: a point straight above gives
    // atan2(positive, 0), which is 90 degrees.
    const double degrees =
        std::atan2(inCentre.y() - inPoint.y(), inPoint.x() - inCentre.x()) * 180.0 / std::numbers::pi;
    return wrapHue(degrees);
}

QPointF pointAtHue(const QPointF& inCentre, double inRadius, double inDegrees)
{
    const double radians = inDegrees * std::numbers::pi / 180.0;
    return {inCentre.x() + inRadius * std::cos(radians), inCentre.y() - inRadius * std::sin(radians)};
}

QColor hsvColor(double inDegrees, double inSaturation, double inValue)
{
    return QColor::fromHsvF(float(wrapHue(inDegrees) / 360.0), float(std::clamp(inSaturation, 0.0, 1.0)),
                            float(std::clamp(inValue, 0.0, 1.0)), 1.0f);
}

// QGradient sorts stops one by one as they are set; a copy of a finished one shares them.
QConicalGradient hueGradient(const QPointF& inCentre)
{
    static const QConicalGradient prototype = [] {
        QConicalGradient gradient(QPointF(), 0.0);
        gradient.setStops(hueStops());
        return gradient;
    }();
    QConicalGradient gradient = prototype;
    gradient.setCenter(inCentre);
    return gradient;
}

QRadialGradient whiteFade(const QPointF& inCentre, double inRadius)
{
    static const QRadialGradient prototype = [] {
        QRadialGradient gradient(QPointF(), 1.0);
        gradient.setStops(fadeStops());
        return gradient;
    }();
    QRadialGradient gradient = prototype;
    gradient.setCenter(inCentre);
    // Moving the centre leaves the focal point where it was; at the prototype's origin it would
    // pull the white away from the centre.
    gradient.setFocalPoint(inCentre);
    gradient.setRadius(inRadius);
    return gradient;
}

} // namespace ColorWheel
