/*
 * Names the folder of photos to browse and, if none was set, paints made-up JPEG files into a
 * temporary one, with a pool task for each photo. A folder set before the first photoFolder() call
 * saves that work. The temporary folder is a static, so it lasts until the process ends and is
 * then removed.
 */
#include "SamplePhotos.h"

#include "Landscape.h"

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>

namespace Gallery {
namespace {

constexpr QSize kPhotoSize(1080, 720);

struct Shoot
{
    const char* folder;
    int firstNumber;
    int count;
};

// The "." is the root folder itself, which gets IMG_2041.jpg to IMG_2074.jpg.
constexpr Shoot kShoots[] = {{".", 2041, 34}, {"Fjords", 1403, 9}, {"High passes", 1750, 7}};

QString sPhotoFolder;

/// A portrait is stored on its side with a tag that says so, as a camera does it.
void writePhoto(const QDir& inFolder, int inNumber)
{
    QImageWriter writer(inFolder.filePath(QStringLiteral("IMG_%1.jpg").arg(inNumber)));
    writer.setQuality(92);
    // One number in six is a portrait, such as 2041 = 6 * 340 + 1. It is painted upright at
    // 720x1080 and turned back to 1080x720, and a reader that applies the tag sets it upright
    // again.
    if (inNumber % 6 == 1) {
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        writer.write(landscape(inNumber, kPhotoSize.transposed()).transformed(QTransform().rotate(-90)));
    } else {
        writer.write(landscape(inNumber, kPhotoSize));
    }
}

QString writeSamplePhotos()
{
    static const QTemporaryDir sTemporary;
    if (!sTemporary.isValid())
        return {};

    const QDir root(sTemporary.filePath("Mountains"));
    QThreadPool pool;
    for (const Shoot& shoot : kShoots) {
        const QString folder = QDir::cleanPath(root.filePath(shoot.folder));
        root.mkpath(folder);
        for (int number = shoot.firstNumber; number < shoot.firstNumber + shoot.count; ++number)
            pool.start([folder, number] { writePhoto(folder, number); });
    }
    // The path must not be handed out while files are still being written.
    pool.waitForDone();
    return root.path();
}

} // namespace

QString photoFolder()
{
    if (sPhotoFolder.isEmpty())
        sPhotoFolder = writeSamplePhotos();
    return sPhotoFolder;
}

void setPhotoFolder(const QString& inFolder)
{
    sPhotoFolder = inFolder;
}

} // namespace Gallery
