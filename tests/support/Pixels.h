#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace Test {

/// An image of one colour.
QImage filled(const QSize& inSize, const QColor& inColor, QImage::Format inFormat = QImage::Format_RGB32);

/// How many pixels have the given colour, give or take inTolerance in each channel.
int countPixels(const QImage& inImage, const QColor& inColor, int inTolerance = 0);

/// The contrast ratio of two colours, from their relative luminance: 1 for the same colour, 21 for black on white.
double contrast(const QColor& inFirst, const QColor& inSecond);

/// The strongest contrast of any pixel of the area, the whole image by default, with the background.
double strongestContrast(const QImage& inImage, const QColor& inBackground, const QRect& inArea = {});

/// The smallest rectangle that holds every pixel in which two images of one size differ; empty where none does. With a
/// picture of a widget and one of the same widget without its text, it is where the text's ink lies.
QRect differingArea(const QImage& inFirst, const QImage& inSecond);

/// Whether the image shows the pure red with which the theme paints a colour that it lacks.
bool showsMissingColor(const QImage& inImage);

} // namespace Test
