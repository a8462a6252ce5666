/*
 * Turns a manifest entry into a list of frames and writes them as a GIF. The spinner is drawn
 * here, while any other name is looked up as a gesture and played through a Shot, one moment for
 * each frame. All frames last 70 ms, so a gesture takes 40 * 70 = 2800 ms and the spinner 840 ms.
 */
#include "Animations.h"

#include "Gestures.h"
#include "Gif.h"
#include "Scenery.h"
#include "Shot.h"

#include <QFontDatabase>

namespace {

constexpr int kFrameMilliseconds = 70;
constexpr int kGestureFrames = 40;
constexpr int kSpinnerSpokes = 12;

/// A GIF has no soft edges, so the spokes are greys that show on both themes, drawn without antialiasing.
QList<QImage> spinnerFrames(QSize inSize)
{
    QList<QImage> frames;
    for (int frame = 0; frame < kSpinnerSpokes; ++frame) {
        QImage& image = frames.emplace_back(inSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The origin is in the middle and the drawing is 48 units wide and high, whatever the size
        // in pixels.
        painter.setWindow(-24, -24, 48, 48);
        for (int spoke = 0; spoke < kSpinnerSpokes; ++spoke) {
            // The spoke with the frame's number is brightest at 200, the one before it has 189,
            // and so on down to 79 for the one after it. Adding the number of spokes keeps the
            // remainder from going negative.
            const int grey = 200 - 11 * ((frame - spoke + kSpinnerSpokes) % kSpinnerSpokes);
            painter.setPen(QPen(QColor(grey, grey, grey), 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QLineF(0, -12, 0, -20));
            painter.rotate(360.0 / kSpinnerSpokes);
        }
    }
    return frames;
}

QList<QImage> gestureFrames(const ManifestEntry& inEntry)
{
    // Registered once for the process, from a path relative to the working directory. The text
    // gesture asks for this font by name.
    [[maybe_unused]] static const int kFont =
        QFontDatabase::addApplicationFont("node_modules/@expo-google-fonts/public-sans/700Bold/PublicSans_700Bold.ttf");

    const Gesture gesture = findGesture(inEntry.source);
    if (!gesture)
        throw ArtworkError("there is no animation " + inEntry.source);

    QList<QImage> frames;
    for (int frame = 0; frame < kGestureFrames; ++frame) {
        const QImage image = Scenery::paint([&](QPainter& ioPainter) {
            // The time runs from 0 to 39/40 and stops short of 1, since the next frame shown is
            // the first again.
            Shot shot(ioPainter, qreal(frame) / kGestureFrames);
            gesture(shot);
        });
        // The picture is stretched to the exact size of the entry, even if the proportions differ.
        frames.append(image.scaled(inEntry.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return frames;
}

} // namespace

void saveAnimation(const ManifestEntry& inEntry, const QString& inPath)
{
    const bool isSpinner = inEntry.source == "spinner";
    writeGif(inPath, isSpinner ? spinnerFrames(inEntry.size) : gestureFrames(inEntry), kFrameMilliseconds);
}
