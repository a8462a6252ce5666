#include <vxcore/imaging/VXPhotoDecoder.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/imaging/VXColorProfile.h>

#include <QBuffer>
#include <QColorSpace>
#include <QDateTime>
#include <QImageReader>
#include <QMutex>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kMaxBufferedBytes = 256 * kMebibyte;
constexpr qint64 kMaxJpegPixels = 250'000'000;
/// Every block of 8 x 8 pixels takes a bit at the least. A header that claims more would cost seconds and gigabytes.
constexpr qint64 kMaxJpegPixelsPerByte = 8 * 8 * 8;

constexpr char kUnknownFormat[] = "not a photo in a known format";
constexpr char kCutShort[] = "the file is cut short";

constexpr QByteArrayView kJpegStart("\xFF\xD8");
constexpr QByteArrayView kJpegEnd("\xFF\xD9");
constexpr char kMarkerPrefix = '\xFF';
constexpr char kStartOfScan = '\xDA';

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n");
constexpr qsizetype kPngChunkOverhead = 12; // length, type and checksum
/// Up to the bit depth and colour type of the header chunk, which comes first.
constexpr qsizetype kPngHeaderLength = 26;
constexpr char kPngDeep = 16;
constexpr char kPngRgb = 2;

using ProfileRef = VXRef<__VXColorProfile>;

/// Qt fills the missing rows of a short JPEG with grey and reports success. The segments are walked because an
/// embedded thumbnail has an end marker of its own.
bool isCompleteJpeg(const QByteArray& inData)
{
    qsizetype position = kJpegStart.size();
    while ((position = inData.indexOf(kMarkerPrefix, position)) >= 0 && position + 4 <= inData.size()) {
        const char marker = inData[position + 1];
        if (marker == kStartOfScan)
            return inData.lastIndexOf(kJpegEnd) > position;
        position += marker == kMarkerPrefix ? 1 : 2 + qFromBigEndian<quint16>(inData.constData() + position + 2);
    }
    return false;
}

QSize fitted(const QSize& inSize, const QSize& inBounds)
{
    if (inBounds.isEmpty() || inSize.boundedTo(inBounds) == inSize)
        return inSize;
    return inSize.scaled(inBounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// The size to decode to, which Qt applies before it turns the photo upright.
QSize reducedSize(const QImageReader& inReader, QSize inBounds)
{
    if (inReader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        inBounds.transpose();
    return fitted(inReader.size(), inBounds);
}

qint64 pixelCount(const QSize& inSize)
{
    return qint64(inSize.width()) * inSize.height();
}

/// Only the JPEG reader gets by without holding all of the photo's pixels.
bool isTooLarge(const QImageReader& inReader, const QSize& inReducedSize)
{
    const bool isJpeg = inReader.format() == "jpeg";
    if (isJpeg && pixelCount(inReader.size()) > kMaxJpegPixels)
        return true;
    const qint64 maxPixels = QImageReader::allocationLimit() * kMebibyte / qint64(sizeof(QRgb));
    return maxPixels > 0 && pixelCount(isJpeg ? inReducedSize : inReader.size()) > maxPixels;
}

/// Shows whether a reader ran out of data. Those for BMP and GIF report success all the same, and the first leaves
/// in the missing rows whatever the memory held before.
class WatchedBuffer : public QBuffer
{
public:
    void forgetReads() { mWasShort = mWasEmpty = false; }

    /// The GIF reader asks for whole blocks, so that its last read is nearly always short.
    bool ranOut(const QByteArray& inFormat) const
    {
        return (inFormat == "bmp" && mWasShort) || (inFormat == "gif" && mWasEmpty);
    }

protected:
    qint64 readData(char* outData, qint64 inLength) override
    {
        const qint64 count = QBuffer::readData(outData, inLength);
        mWasShort |= count < inLength;
        mWasEmpty |= count == 0 && inLength > 0;
        return count;
    }

private:
    bool mWasShort = false;
    bool mWasEmpty = false;
};

/// Qt 6.4 reads a 16-bit RGB PNG with a transparent colour into rows made for three channels where the reader gives
/// four, so that its pixels come out shifted and its right quarter holds whatever the memory held before.
bool isDeepRgbPng(QIODevice& inDevice)
{
    const QByteArray head = inDevice.peek(kPngHeaderLength);
    return head.size() == kPngHeaderLength && head.startsWith(kPngSignature) && head.mid(12, 4) == "IHDR"
           && head[24] == kPngDeep && head[25] == kPngRgb;
}

/// Takes the transparent colour out of a PNG's data, if there is one, so that Qt reads the pixels right.
std::optional<QRgba64> takeTransparentColor(QByteArray& ioData)
{
    qsizetype position = kPngSignature.size();
    while (ioData.size() - position >= kPngChunkOverhead) {
        const quint32 length = qFromBigEndian<quint32>(ioData.constData() + position);
        if (length > quint64(ioData.size() - position - kPngChunkOverhead))
            return std::nullopt;
        const QByteArrayView type(ioData.constData() + position + 4, 4);
        if (type == "IDAT")
            return std::nullopt;
        if (type == "tRNS") {
            if (length != 3 * sizeof(quint16))
                return std::nullopt;
            const char* key = ioData.constData() + position + 8;
            const auto channel = [&](int inIndex) { return qFromBigEndian<quint16>(key + 2 * inIndex); };
            const QRgba64 color = QRgba64::fromRgba64(channel(0), channel(1), channel(2), quint16(0xFFFF));
            ioData.remove(position, kPngChunkOverhead + length);
            return color;
        }
        position += kPngChunkOverhead + length;
    }
    return std::nullopt;
}

void makeTransparent(QImage& ioImage, QRgba64 inColor)
{
    ioImage.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < ioImage.height(); ++y) {
        auto* row = reinterpret_cast<QRgba64*>(ioImage.scanLine(y));
        std::replace(row, row + ioImage.width(), inColor, QRgba64::fromRgba64(0));
    }
}

bool isFirstWarningOf(const QString& inPath)
{
    static QMutex sMutex;
    static QSet<QString> sWarned;
    const QFileInfo info(inPath);
    const QString identity = QStringLiteral("%1\n%2\n%3")
                                 .arg(info.absoluteFilePath(), QString::number(info.size()),
                                      QString::number(info.lastModified().toMSecsSinceEpoch()));
    const QMutexLocker lock(&sMutex);
    if (sWarned.contains(identity))
        return false;
    sWarned.insert(identity);
    return true;
}

/// Qt's readers warn of what they got past, such as stray bytes in a JPEG, and would say it again at every decode of
/// the file, which a browser does at every new cell size. While one is alive, what Qt warns of on its thread is kept
/// here in place of being logged.
class ReaderWarnings
{
public:
    ReaderWarnings()
    {
        static std::once_flag sInstalled;
        std::call_once(sInstalled, [] { sPassOn = qInstallMessageHandler(&ReaderWarnings::handle); });
        tCaught = &mCaught;
    }
    ~ReaderWarnings() { tCaught = nullptr; }
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;

    /// Stops keeping, and logs what was kept if this file, as it is now, has not had its say before.
    void logOnce(const QString& inPath)
    {
        tCaught = nullptr;
        if (mCaught.isEmpty() || !isFirstWarningOf(inPath))
            return;
        for (const QString& warning : std::as_const(mCaught))
            qCWarning(VXLogCategory).nospace() << "Warning in " << inPath << ": " << qUtf8Printable(warning);
    }

private:
    static void handle(QtMsgType inType, const QMessageLogContext& inContext, const QString& inMessage)
    {
        const bool isOurs = qstrcmp(inContext.category, VXLogCategory().categoryName()) == 0;
        if (tCaught && inType == QtWarningMsg && !isOurs)
            tCaught->append(inMessage);
        else
            sPassOn(inType, inContext, inMessage);
    }

    static inline QtMessageHandler sPassOn = nullptr;
    static inline thread_local QStringList* tCaught = nullptr;
    QStringList mCaught;
};

VXErrorStatus refuse(const QFile& inFile, const char* inReason)
{
    return logFileError(kVXErrorBadData, inFile.fileName(), QString::fromUtf8(inReason));
}

/// Qt also reads drawings, which can pull in other files.
bool isPhotoFormat(const QByteArray& inFormat)
{
    return VXQtPath(QStringLiteral("photo.") + QLatin1StringView(inFormat), false).isPhoto();
}

/// These are the formats whose readers say nothing when a file is cut short.
bool needsWatching(const QByteArray& inFormat)
{
    return inFormat == "jpeg" || inFormat == "bmp" || inFormat == "gif";
}

QImage readFitted(QImageReader& ioReader, const QSize& inBounds, std::optional<QRgba64> inTransparent)
{
    // The other readers scale crudely, or drop the colour profile when they do.
    if (ioReader.format() == "jpeg") {
        if (const QSize size = reducedSize(ioReader, inBounds); size != ioReader.size())
            ioReader.setScaledSize(size);
        return ioReader.read();
    }
    QImage image = ioReader.read();
    if (inTransparent && !image.isNull())
        makeTransparent(image, *inTransparent);
    const QSize size = fitted(image.size(), inBounds);
    return size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

VXErrorStatus readFile(const QString& inPath, const QSize& inBounds, QImage& outImage)
{
    QFile file(inPath);
    if (const VXErrorStatus status = openForReading(file))
        return status;
    const QByteArray format = QImageReader::imageFormat(&file);
    if (!isPhotoFormat(format))
        return refuse(file, kUnknownFormat);

    WatchedBuffer buffer;
    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    std::optional<QRgba64> transparent;
    if (const bool isDeepPng = format == "png" && isDeepRgbPng(file); isDeepPng || needsWatching(format)) {
        if (file.size() > kMaxBufferedBytes)
            return refuse(file, "the file is too large");
        buffer.setData(file.readAll());
        if (isDeepPng)
            transparent = takeTransparentColor(buffer.buffer());
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }

    const bool isJpeg = format == "jpeg";
    if (isJpeg && !isCompleteJpeg(buffer.data()))
        return refuse(file, kCutShort);
    if (reader.size().isEmpty())
        return refuse(file, kUnknownFormat);
    if (isTooLarge(reader, reducedSize(reader, inBounds)))
        return refuse(file, "the image is too large");
    if (isJpeg && pixelCount(reader.size()) > buffer.size() * kMaxJpegPixelsPerByte)
        return refuse(file, kCutShort);

    buffer.forgetReads();
    outImage = readFitted(reader, inBounds, transparent);
    if (outImage.isNull())
        return refuse(file, qUtf8Printable(reader.errorString()));
    return buffer.ranOut(format) ? refuse(file, kCutShort) : kVXSuccess;
}

ProfileRef orSRgb(__VXColorProfile* inCreated)
{
    return ProfileRef::adopt(
        inCreated ? inCreated : VXColorProfileCreateDeviceNamed(QLatin1StringView(kVXColorProfileDisplayNameSRGB)));
}

/// A photo without a usable RGB profile counts as sRGB. Qt has already warned of a profile that it could not read.
ProfileRef profileOf(const QImage& inImage, const QString& inPath)
{
    const QColorSpace space = inImage.colorSpace();
    const bool isOwn = space.isValid() && space != QColorSpace(QColorSpace::SRgb);
    const QByteArray iccData = isOwn ? space.iccProfile() : QByteArray();
    if (iccData.isEmpty())
        return orSRgb(nullptr);
    __VXColorProfile* embedded = VXColorProfileCreateFromData(iccData);
    if (!embedded)
        qCWarning(VXLogCategory).nospace() << "The colour profile of " << inPath << " is unusable, so sRGB is assumed";
    return orSRgb(embedded);
}

} // namespace

VXErrorStatus VXDecodePhoto(const QString& inPath, const QSize& inBounds, const QString& inProfileName,
                            QImage& outImage)
{
    outImage = {};
    QImage decoded;
    ReaderWarnings warnings;
    const VXErrorStatus status = readFile(inPath, inBounds, decoded);
    warnings.logOnce(inPath);
    if (status)
        return status;

    const ProfileRef source = profileOf(decoded, inPath);
    const ProfileRef target = orSRgb(VXColorProfileCreateDeviceNamed(inProfileName));
    __VXImage image(std::exchange(decoded, {}));
    if (source->iccData != target->iccData) {
        if (const VXErrorStatus status =
                VXColorProfileConvertProfile2(source.get(), target.get(), &image, &image, image.pixels.rect()))
            return logFileError(status, inPath, QStringLiteral("the colours cannot be converted"));
    }

    outImage = std::move(image.pixels);
    outImage.convertTo(outImage.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    outImage.setColorSpace({});
    // Qt takes a name that ends in "@2x" for artwork.
    outImage.setDevicePixelRatio(1);
    return kVXSuccess;
}
