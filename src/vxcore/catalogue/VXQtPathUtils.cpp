#include <vxcore/catalogue/VXQtPathUtils.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

bool isInLocation(const QString& inPath, QStandardPaths::StandardLocation inLocation)
{
    const QString location = QStandardPaths::writableLocation(inLocation);
    const VXQtPath path(inPath, true);
    return path.startsWith({location, true}) || path.startsWith({QFileInfo(location).canonicalFilePath(), true});
}

} // namespace

namespace VXQtPathUtils {

bool isFolder(const QString& inPath)
{
    return QFileInfo(inPath).isDir();
}

bool isDesktopPath(const QString& inPath)
{
    return isInLocation(inPath, QStandardPaths::DesktopLocation);
}

bool isPicturesPath(const QString& inPath)
{
    return isInLocation(inPath, QStandardPaths::PicturesLocation);
}

VXQtPath getVolumeGivenPath(const VXQtPath& inPath)
{
    return {QStorageInfo(inPath.text()).rootPath(), true};
}

QString getVolumeDisplayName(const VXQtPath& inVolume)
{
    return QStorageInfo(inVolume.text()).name();
}

QString getPrettyVolumeName(const VXQtPath& inPath)
{
    return getVolumeGivenPath(inPath) == inPath ? getVolumeDisplayName(inPath) : QString();
}

} // namespace VXQtPathUtils
