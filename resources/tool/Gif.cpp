/*
 * Encodes a list of frames as a looping GIF through giflib. One palette is built from all the
 * frames first, because the screen descriptor that carries it precedes the frames. Each frame is
 * then turned into palette indexes and compared with what was shown before, and unchanged pixels
 * are written as transparent. Write results are gathered in one flag, so the file is closed before
 * a failed write is reported.
 */
#include "Gif.h"

#include "Manifest.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr int kColorCount = 255;
// The index after the 255 colours, so no chosen colour can collide with it.
constexpr GifByteType kTransparent = 255;

std::span<const QRgb> pixelsOf(const QImage& inImage)
{
    // Reads the picture as one run of QRgb, so it needs a 32-bit format, whose rows have no
    // padding between them.
    return {reinterpret_cast<const QRgb*>(inImage.constBits()), size_t(inImage.width() * inImage.height())};
}

int distance(QRgb inA, QRgb inB)
{
    const int red = qRed(inA) - qRed(inB);
    const int green = qGreen(inA) - qGreen(inB);
    const int blue = qBlue(inA) - qBlue(inB);
    return 2 * red * red + 4 * green * green + blue * blue;
}

/// One colour table for all frames. Colours are chosen one by one, each time the one that is most missed.
class Palette
{
public:
    explicit Palette(const QList<QImage>& inFrames)
    {
        for (const QImage& frame : inFrames) {
            for (const QRgb pixel : pixelsOf(frame)) {
                Bucket& bucket = mBuckets[bucketOf(pixel)];
                if (bucket.count++ == 0)
                    bucket.color = pixel;
            }
        }
        chooseColors();
    }

    GifByteType indexOf(QRgb inPixel) const
    {
        return qAlpha(inPixel) < 128 ? kTransparent : mBuckets[bucketOf(inPixel)].index;
    }

    ColorMapObject colorMap() { return {int(mColors.size()), 8, false, mColors.data()}; }

private:
    struct Bucket
    {
        QRgb color = 0;
        int count = 0;
        int error = INT_MAX;
        GifByteType index = 0;
    };

    static size_t bucketOf(QRgb inPixel)
    {
        // Six bits per channel give 2^18 buckets; red 200, green 100, blue 50 lands in 50 << 12 |
        // 25 << 6 | 12.
        return size_t(qRed(inPixel) >> 2 << 12 | qGreen(inPixel) >> 2 << 6 | qBlue(inPixel) >> 2);
    }

    void chooseColors()
    {
        std::vector<Bucket*> used;
        for (Bucket& bucket : mBuckets) {
            if (bucket.count > 0)
                used.push_back(&bucket);
        }
        const auto need = [](const Bucket* inBucket) { return inBucket->error * std::sqrt(inBucket->count); };
        // Errors start at INT_MAX, so the first pick is the fullest bucket. A picked bucket's
        // error drops to 0; with fewer than 255 buckets in use, the later rounds repeat a colour
        // and change no index.
        for (size_t index = 0; index < kColorCount; ++index) {
            const QRgb color = std::ranges::max(used, {}, need)->color;
            mColors[index] = {GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
            for (Bucket* bucket : used) {
                if (const int error = distance(bucket->color, color); error < bucket->error) {
                    bucket->error = error;
                    bucket->index = GifByteType(index);
                }
            }
        }
    }

    std::vector<Bucket> mBuckets = std::vector<Bucket>(1 << 18);
    // giflib wants a power of two here, so the transparent index gets an entry too.
    std::array<GifColorType, kColorCount + 1> mColors{};
};

bool writeEndlessLoop(GifFileType* ioGif)
{
    // Sub-block 1 with a 16-bit loop count, where 0 means forever.
    const GifByteType loopCount[] = {1, 0, 0};
    return EGifPutExtensionLeader(ioGif, APPLICATION_EXT_FUNC_CODE) && EGifPutExtensionBlock(ioGif, 11, "NETSCAPE2.0")
           && EGifPutExtensionBlock(ioGif, sizeof loopCount, loopCount) && EGifPutExtensionTrailer(ioGif);
}

bool writeFrame(GifFileType* ioGif, std::vector<GifByteType>& inIndexes, int inMilliseconds)
{
    // Not disposing keeps the last frame on screen for transparent pixels to reveal. Delays count
    // in hundredths of a second, so 45 ms becomes 4.
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, inMilliseconds / 10, kTransparent};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    return EGifPutExtension(ioGif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension)
           && EGifPutImageDesc(ioGif, 0, 0, ioGif->SWidth, ioGif->SHeight, false, nullptr)
           && EGifPutLine(ioGif, inIndexes.data(), int(inIndexes.size()));
}

} // namespace

void writeGif(const QString& inPath, const QList<QImage>& inFrames, int inFrameMilliseconds)
{
    GifFileType* gif = EGifOpenFileName(qPrintable(inPath), false, nullptr);
    if (!gif)
        throw ArtworkError("cannot write " + inPath);

    Palette palette(inFrames);
    const ColorMapObject colorMap = palette.colorMap();
    const QSize size = inFrames.first().size();
    // Must precede the screen descriptor, which writes the header with the version.
    EGifSetGifVersion(gif, true);
    bool written =
        EGifPutScreenDesc(gif, size.width(), size.height(), 8, kTransparent, &colorMap) && writeEndlessLoop(gif);

    std::vector<GifByteType> shown(size_t(size.width() * size.height()), kTransparent);
    std::vector<GifByteType> changes(shown.size());
    for (const QImage& frame : inFrames) {
        for (size_t at = 0; const QRgb pixel : pixelsOf(frame)) {
            const GifByteType index = palette.indexOf(pixel);
            // With 12 on screen, a new 12 is stored as 255 and a new 40 as 40.
            changes[at] = index == shown[at] ? kTransparent : index;
            shown[at++] = index;
        }
        written = written && writeFrame(gif, changes, inFrameMilliseconds);
    }
    // Closing stands first in the condition so that it also happens after a failed write.
    if (!EGifCloseFile(gif, nullptr) || !written)
        throw ArtworkError("cannot write " + inPath);
}
