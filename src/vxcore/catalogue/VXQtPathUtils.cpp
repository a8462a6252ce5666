/*
 * Relates paths to the system's standard folders and volumes, checks and repairs names for use as
 * a single path component, and builds the data folder of a product. That folder lies below a root
 * shared by the whole process, which setUserAppDataRoot() replaces for later calls; paths handed
 * out before do not change.
 */
#include <vxcore/catalogue/VXQtPathUtils.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/platform/VXProduct.h>

#include <QDir>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace {

bool isInLocation(const QString& inPath, QStandardPaths::StandardLocation inLocation)
{
    const QString location = QStandardPaths::writableLocation(inLocation);
    const VXQtPath path(inPath, true);
    // The location may itself be a link, so its resolved form is tried as well. If it does not
    // exist, canonicalFilePath() is empty, and startsWith() is false for that.
    return path.startsWith({location, true}) || path.startsWith({QFileInfo(location).canonicalFilePath(), true});
}

QString& appDataRoot()
{
    static QString sRoot;
    return sRoot;
}

bool isControl(QChar inCharacter)
{
    return inCharacter.category() == QChar::Other_Control;
}

/// A product's name, which stays the same from version to version.
QString productFolderName(const QString& inProductID)
{
    const VXProductRef product = VXProductGetProduct(__CFStringMakeConstantString(inProductID.toUtf8().constData()), 0);
    const QString name = VXQtStringUtils::createQStringFromCFStringRef(VXProductGetName(product));
    // Without a name the product's ID serves as the folder name.
    return name.isEmpty() ? inProductID : name;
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
    // Only the root of a volume has a pretty name; a folder inside one gives an empty string.
    return getVolumeGivenPath(inPath) == inPath ? getVolumeDisplayName(inPath) : QString();
}

bool isPathComponent(const QString& inName)
{
    // The system cuts a name at a NUL, and would file under another name than the one that was checked.
    return !inName.isEmpty() && inName != u"." && inName != u".." && !inName.contains(u'/') && !inName.contains(u'\\')
           && std::ranges::none_of(inName, isControl);
}

// Replaces characters one for one, so "a/b" becomes "a_b" and ".." becomes "_.". An empty name
// stays empty, which isPathComponent() still refuses.
QString toPathComponent(const QString& inName)
{
    QString name = inName;
    name.replace(u'/', u'_').replace(u'\\', u'_');
    std::ranges::replace_if(name, isControl, QChar(u'_'));
    if (name.startsWith(u'.'))
        name[0] = u'_';
    return name;
}

bool pathExists(const QString& inPath)
{
    return !inPath.isEmpty() && QFileInfo::exists(inPath);
}

QString desktopPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString getUserAppDataPathForProduct(const QString& inProductID, const QString& inSubfolder, bool inCreate)
{
    // An empty root means the system's data location, so setting an empty one brings that back.
    const QString root =
        appDataRoot().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : appDataRoot();
    QString folder = QDir(root).filePath(productFolderName(inProductID));
    if (!inSubfolder.isEmpty())
        folder = QDir(folder).filePath(inSubfolder);
    // mkpath() creates missing parents too and accepts a folder that exists. The path is returned
    // whether or not the folder is there.
    if (inCreate)
        QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

void setUserAppDataRoot(const QString& inFolder)
{
    appDataRoot() = inFolder;
}

} // namespace VXQtPathUtils
