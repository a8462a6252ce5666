#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <utility>

class QWidget;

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

/// What a window shows on screen, in device pixels: what its widgets have painted into its backing store, which is
/// what Qt puts on the screen. Set against the window's grab(), which paints it whole, it shows where painting only
/// the parts that changed, or moving pixels, went wrong. The screen's own grab of a window is cut to its size in
/// logical pixels at ratios above 1.
QImage shownOnScreen(const QWidget& inWindow);

/// Whether the image shows the pure red with which the theme paints a colour that it lacks.
bool showsMissingColor(const QImage& inImage);

/// What the eye reads of an icon: where its ink lies and how heavy its lines are, both in the image's own pixels.
struct InkMeasure
{
    QRect bounds;
    double strokeWeight = 0;
};

/// Measures the ink of a picture from its alpha alone. The weight of a line is read across it, in the one of the
/// four directions (rows, columns and both diagonals) where it is narrowest, with the coverage of its edge pixels
/// counted in part; it is the median over the pixels that are at least half inked, so that joins, caps and a dot
/// here and there do not sway it.
InkMeasure measureInk(const QImage& inImage);

/// Empty when the icons, each named and shown at one ratio, read as one family: the heaviest lines at most half as
/// heavy again as the lightest, and each one's ink at least three quarters of the largest and within a square of
/// inLive pixels at ratio 1. Otherwise the figures of every icon, for the message of a failed test, or the names of
/// those that show no ink at all, such as a picture that did not load.
QString unevenInk(const QList<std::pair<QString, QImage>>& inShown, qreal inRatio, int inLive);

} // namespace Test
