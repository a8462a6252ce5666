#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXQtPath.h>

#include <QColor>
#include <QImage>
#include <QImageIOHandler>
#include <QTemporaryDir>

namespace Test {

/// The image's bytes in a file of the format ("jpg", "png", ...), with its colour space; a JPEG also gets the
/// orientation tag. Safe on any thread.
QByteArray encodeImage(const QImage& inImage, const QByteArray& inFormat,
                       QImageIOHandler::Transformations inOrientation = {});

/// A temporary folder that a test fills with image files. A name may include subfolders, and its extension picks the
/// format. The functions that add a file return its path.
class PhotoFolder
{
public:
    VXQtPath path() const { return {mFolder.path(), true}; }
    VXQtPath path(const QString& inName) const;

    /// A photo of one colour, by which a test can tell whose thumbnail a cell shows.
    VXQtPath addPhoto(const QString& inName, const QColor& inColor = Qt::gray, const QSize& inSize = {96, 64}) const;
    /// The image with its colour space, and in a JPEG with an orientation tag.
    VXQtPath addImage(const QString& inName, const QImage& inImage,
                      QImageIOHandler::Transformations inOrientation = {}) const;
    VXQtPath addFile(const QString& inName, const QByteArray& inBytes = {}) const;

    QByteArray read(const QString& inName) const;

private:
    QTemporaryDir mFolder;
};

/// Runs the catalogue and the preview service for its lifetime.
class PhotoServices
{
public:
    PhotoServices();
    ~PhotoServices();
    Q_DISABLE_COPY_MOVE(PhotoServices)

    /// Scans a folder, or the folder of a file, and returns the key of that path.
    VXExploreKey scan(const VXQtPath& inPath) const;
};

} // namespace Test
