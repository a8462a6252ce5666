/*
 * Makes image files for tests and runs the services that read them. The functions that add a photo
 * or an image build on each other: a colour becomes an image, encodeImage() turns that into bytes,
 * and addFile() writes them. Anything that cannot be encoded or written ends the run with
 * qFatal(), so callers need not check. A PhotoServices object has to exist before scan() is used,
 * since its constructor starts the services.
 */
#include <support/PhotoFolder.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/catalogue/VXQtPathFilter.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/previews/VXPreviewSvc.h>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

namespace Test {

namespace {

/// An EXIF segment with nothing but the orientation. Qt would turn the pixels of a JPEG instead of tagging it.
QByteArray exifSegment(QImageIOHandler::Transformations inOrientation)
{
    // The index is Qt's own flag value, from 0 for no transformation to 7 for Rotate270, so the
    // order must stay: Rotate90 is 4 and picks 6.
    constexpr char kExifValues[] = {1, 2, 4, 3, 6, 7, 5, 8};
    return QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00")
           + kExifValues[inOrientation.toInt()] + QByteArray(6, '\0');
}

} // namespace

QByteArray encodeImage(const QImage& inImage, const QByteArray& inFormat,
                       QImageIOHandler::Transformations inOrientation)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, inFormat);
    writer.setQuality(92);
    if (!writer.write(inImage))
        qFatal("Cannot encode a %s: %s", inFormat.constData(), qPrintable(writer.errorString()));

    QByteArray bytes = buffer.data();
    // The segment belongs right after the two-byte marker that opens a JPEG, hence the offset 2.
    // The made-up file name only lets VXQtPath judge the format.
    if (inOrientation && VXQtPath("image." + QString::fromLatin1(inFormat), false).isJPG())
        bytes.insert(2, exifSegment(inOrientation));
    return bytes;
}

VXQtPath PhotoFolder::path(const QString& inName) const
{
    const QString text = mFolder.filePath(inName);
    return {text, VXQtPathUtils::isFolder(text)};
}

VXQtPath PhotoFolder::addPhoto(const QString& inName, const QColor& inColor, const QSize& inSize) const
{
    QImage image(inSize, QImage::Format_RGB32);
    image.fill(inColor);
    return addImage(inName, image);
}

VXQtPath PhotoFolder::addImage(const QString& inName, const QImage& inImage,
                               QImageIOHandler::Transformations inOrientation) const
{
    return addFile(inName, encodeImage(inImage, path(inName).extension().toLatin1(), inOrientation));
}

VXQtPath PhotoFolder::addFile(const QString& inName, const QByteArray& inBytes) const
{
    const VXQtPath target = path(inName);
    QDir().mkpath(target.pathOnly().text());
    QFile file(target.text());
    // WriteOnly truncates, so adding a name again replaces the file. It is closed on return, and
    // the path can be read at once.
    if (!file.open(QIODevice::WriteOnly) || file.write(inBytes) != inBytes.size())
        qFatal("Cannot write %s: %s", qPrintable(target.text()), qPrintable(file.errorString()));
    return target;
}

QByteArray PhotoFolder::read(const QString& inName) const
{
    QFile file(mFolder.filePath(inName));
    // A file that cannot be opened gives the same empty array as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PhotoServices::PhotoServices()
{
    VXExploreService::startup();
    VXPreviewSvc::startup();
}

PhotoServices::~PhotoServices()
{
    // Stops the services in the reverse of the order in which they were started.
    VXPreviewSvc::shutdown();
    VXExploreService::shutdown();
}

VXExploreKey PhotoServices::scan(const VXQtPath& inPath) const
{
    VXExploreKey key;
    VXExploreService::sharedInstance()->scan(inPath, {}, 0, nullptr, key);
    return key;
}

} // namespace Test
