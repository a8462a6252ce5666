#pragma once

#include <QColor>
#include <QConicalGradient>
#include <QPointF>
#include <QRadialGradient>

/// The geometry and the gradients that the edit-colour wheel, its wedge and the colour wheels share. Hues are degrees
/// counter-clockwise from three o'clock, with y growing downwards.
namespace ColorWheel {

/// Brings any hue into [0, 360).
double wrapHue(double inDegrees);

/// The hue under a point, seen from the centre, in [0, 360).
double hueOfPoint(const QPointF& inCentre, const QPointF& inPoint);

/// The point at a hue and a distance from the centre.
QPointF pointAtHue(const QPointF& inCentre, double inRadius, double inDegrees);

/// A colour of a hue in degrees and of a saturation and a value from 0 to 1. Painting takes whatever the host stored,
/// so the hue is wrapped and the others are clamped rather than handed to QColor out of range.
QColor hsvColor(double inDegrees, double inSaturation = 1.0, double inValue = 1.0);

/// All hues at full saturation and value, round the centre: 360 stops, red at three o'clock.
QConicalGradient hueGradient(const QPointF& inCentre);

/// White at the centre, clear at the radius, in 100 stops: over the hues, saturation grows with the distance.
QRadialGradient whiteFade(const QPointF& inCentre, double inRadius);

} // namespace ColorWheel
