#pragma once

#include <QColor>
#include <QImage>

namespace Test {

/// An image of one colour.
QImage filled(const QSize& inSize, const QColor& inColor, QImage::Format inFormat = QImage::Format_RGB32);

/// How many pixels have the given colour, give or take inTolerance in each channel.
int countPixels(const QImage& inImage, const QColor& inColor, int inTolerance = 0);

/// Whether the image shows the pure red with which the theme paints a colour that it lacks.
bool showsMissingColor(const QImage& inImage);

} // namespace Test
