/*
 * Removes one empty folder at a time, either the opened one or its direct child. The constructor
 * makes the path absolute, and an empty path marks the object as closed. rmdir goes through its
 * refusals before it touches the disk.
 */
#include <vxcore/platform/VXDir.h>

#include <QDir>
#include <QFileInfo>

namespace {

bool isSingleComponent(const QString& inName)
{
    return !inName.contains(QLatin1Char('/')) && !inName.contains(QLatin1Char('\\')) && inName != QLatin1String(".")
           && inName != QLatin1String("..");
}

} // namespace

VXDir::VXDir(const VXString& inPath)
    : VXDir(VXQtStringUtils::createQStringFromCFStringRef(inPath.toCFString()))
{
}

// An empty path is kept empty, because QDir would take it for the working directory.
VXDir::VXDir(const QString& inPath)
    : mPath(inPath.isEmpty() ? QString() : QDir::cleanPath(QDir(inPath).absolutePath()))
{
}

VXDir::~VXDir() = default;

void VXDir::close()
{
    mPath.clear();
}

VXErrorStatus VXDir::rmdir(const VXString& inName) const
{
    if (!isOpen())
        return kVXErrorBadState;
    const QString name = VXQtStringUtils::createQStringFromCFStringRef(inName.toCFString());
    if (!name.isEmpty() && !isSingleComponent(name))
        return kVXErrorBadArgument;

    const QString target = name.isEmpty() ? mPath : mPath + QLatin1Char('/') + name;
    const QFileInfo info(target);
    // A link to a folder is not the folder: following it would remove what it points at.
    if (!info.exists() || !info.isDir() || info.isSymLink())
        return kVXErrorNotFound;
    const QString canonical = info.canonicalFilePath();
    // Both sides are canonical, so a working directory reached through a link higher up in the
    // path is still recognised.
    if (canonical == QFileInfo(QDir::currentPath()).canonicalFilePath())
        return kVXErrorNoAccess;
    // Hidden and system entries count too, so a folder that holds only a dotfile is refused.
    if (!QDir(canonical).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return kVXErrorNoAccess;
    const QFileInfo folder(canonical);
    // QDir removes by name from the parent: for /data/Presets it is opened on /data and given
    // Presets.
    return QDir(folder.absolutePath()).rmdir(folder.fileName()) ? kVXSuccess : kVXErrorWriteFailed;
}
