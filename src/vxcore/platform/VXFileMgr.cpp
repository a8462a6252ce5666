/*
 * Paths arrive as core strings, become QString, and are turned away when empty before the disk is
 * touched. Qt does the queries, the removal and the copying of bytes, while std::filesystem does
 * the identity test and the final rename.
 */
#include <vxcore/platform/VXFileMgr.h>

#include <vxcore/base/VXQtStringUtils.h>

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

QString text(CFStringRef inPath)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inPath);
}

// UTF-16 carries the whole text; on Windows a narrow string would be read in the ANSI code page.
std::filesystem::path fileSystemPath(const QString& inPath)
{
    return std::filesystem::path(inPath.toStdU16String());
}

// Compares the files rather than the spelling of their paths, so a link to the source matches too.
// A target that does not exist yet yields false, and the copy goes ahead.
bool isSameFile(const QString& inLeft, const QString& inRight)
{
    std::error_code error;
    return std::filesystem::equivalent(fileSystemPath(inLeft), fileSystemPath(inRight), error) && !error;
}

} // namespace

bool VXFileMgrPathExists(CFStringRef inPath)
{
    const QString path = text(inPath);
    return !path.isEmpty() && QFileInfo::exists(path);
}

VXErrorStatus VXFileMgrDeleteFile(CFStringRef inPath)
{
    const QString path = text(inPath);
    if (path.isEmpty())
        return kVXErrorBadArgument;
    const QFileInfo info(path);
    // exists() follows links, so a dangling link needs the second test, or it would be taken for a
    // file already gone.
    if (!info.exists() && !info.isSymLink())
        return kVXSuccess;
    if (info.isDir())
        return kVXErrorBadArgument;
    return QFile::remove(path) ? kVXSuccess : kVXErrorWriteFailed;
}

VXErrorStatus VXFileMgrCopyFile(CFStringRef inSource, CFStringRef inTarget)
{
    const QString source = text(inSource);
    const QString target = text(inTarget);
    if (source.isEmpty() || target.isEmpty())
        return kVXErrorBadArgument;
    if (!QFileInfo(source).isFile())
        return kVXErrorNotFound;
    if (isSameFile(source, target))
        return kVXSuccess;
    if (QFileInfo(target).isDir())
        return kVXErrorBadArgument;

    // A name of its own beside the target, so that the last step is a rename within one folder, which either
    // happens whole or not at all.
    const QString partial = QStringLiteral("%1.%2.partial").arg(target, VXQtStringUtils::createUniqueID());
    if (!QFile::copy(source, partial))
        return kVXErrorWriteFailed;
    std::error_code error;
    // This replaces an existing target, which QFile::rename() refuses to do.
    std::filesystem::rename(fileSystemPath(partial), fileSystemPath(target), error);
    if (error) {
        QFile::remove(partial);
        return kVXErrorWriteFailed;
    }
    return kVXSuccess;
}
