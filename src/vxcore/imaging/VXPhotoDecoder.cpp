#include <vxcore/imaging/VXPhotoDecoder.h>

#include <vxcore/base/VXFileLog_p.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

constexpr qint64 kMebibyte = 1024 * 1024;
constexpr qint64 kMaxJpegBytes = 256 * kMebibyte;
constexpr qint64 kMaxJpegPixels = 250'000'000;

constexpr QByteArrayView kJpegStart("\xFF\xD8");
constexpr QByteArrayView kJpegEnd("\xFF\xD9");
constexpr char kMarkerPrefix = '\xFF';
constexpr char kStartOfScan = '\xDA';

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

/// The size to decode to, which Qt applies before it turns the photo upright.
QSize reducedSize(const QImageReader& inReader, QSize inBounds)
{
    const QSize stored = inReader.size();
    if (inReader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        inBounds.transpose();
    if (inBounds.isEmpty() || stored.boundedTo(inBounds) == stored)
        return stored;
    return stored.scaled(inBounds, Qt::KeepAspectRatio).expandedTo({1, 1});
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

VXErrorStatus readPixels(QIODevice& ioDevice, const QString& inPath, const QSize& inBounds, QImage& outImage)
{
    QImageReader reader(&ioDevice);
    reader.setAutoTransform(true);
    if (reader.size().isEmpty())
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("not an image in a known format"));

    const QSize size = reducedSize(reader, inBounds);
    if (isTooLarge(reader, size))
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("the image is too large"));

    // The other readers scale crudely, or drop the colour profile when they do.
    const bool isJpeg = reader.format() == "jpeg";
    if (isJpeg && size != reader.size())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return logFileError(kVXErrorBadData, inPath, reader.errorString());

    if (!isJpeg && !inBounds.isEmpty() && image.size().boundedTo(inBounds) != image.size()) {
        const QSize fitted = image.size().scaled(inBounds, Qt::KeepAspectRatio).expandedTo({1, 1});
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    outImage = std::move(image);
    return kVXSuccess;
}

VXErrorStatus readFile(const QString& inPath, const QSize& inBounds, QImage& outImage)
{
    // Opening a pipe or a device could block for ever.
    if (!QFileInfo(inPath).isFile())
        return logFileError(kVXErrorReadFailed, inPath, QStringLiteral("no such file"));
    QFile file(inPath);
    if (!file.open(QIODevice::ReadOnly))
        return logFileError(kVXErrorReadFailed, inPath, file.errorString());
    if (file.peek(kJpegStart.size()) != kJpegStart)
        return readPixels(file, inPath, inBounds, outImage);

    if (file.size() > kMaxJpegBytes)
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("the file is too large"));
    QBuffer buffer;
    buffer.setData(file.readAll());
    if (!isCompleteJpeg(buffer.data()))
        return logFileError(kVXErrorBadData, inPath, QStringLiteral("the file is cut short"));
    buffer.open(QIODevice::ReadOnly);
    return readPixels(buffer, inPath, inBounds, outImage);
}

ProfileRef orSRgb(__VXColorProfile* inCreated)
{
    return ProfileRef::adopt(
        inCreated ? inCreated : VXColorProfileCreateDeviceNamed(QLatin1StringView(kVXColorProfileDisplayNameSRGB)));
}

/// A photo without a usable RGB profile counts as sRGB.
ProfileRef profileOf(const QImage& inImage)
{
    const QColorSpace space = inImage.colorSpace();
    const QByteArray iccData = space == QColorSpace(QColorSpace::SRgb) ? QByteArray() : space.iccProfile();
    return orSRgb(iccData.isEmpty() ? nullptr : VXColorProfileCreateFromData(iccData));
}

} // namespace

VXErrorStatus VXDecodePhoto(const QString& inPath, const QSize& inBounds, const QString& inProfileName,
                            QImage& outImage)
{
    outImage = {};
    QImage decoded;
    if (const VXErrorStatus status = readFile(inPath, inBounds, decoded))
        return status;

    const ProfileRef source = profileOf(decoded);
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
    return kVXSuccess;
}
