#pragma once

#include <vxcore/base/VXLog.h>

#include <QFileInfo>

#include <filesystem>

/// Warns "Error 1001 in "/photos/a.jpg": the file is cut short" and returns the status.
inline VXErrorStatus logFileError(VXErrorStatus inStatus, const QString& inPath, const QString& inReason)
{
    qCWarning(VXLogCategory).nospace() << "Error " << inStatus << " in " << inPath << ": " << qUtf8Printable(inReason);
    return inStatus;
}

/// Logs a failure. Refuses a pipe or a device, whose opening could block for ever.
inline VXErrorStatus openForReading(QFile& ioFile)
{
    if (!QFileInfo(ioFile).isFile())
        return logFileError(kVXErrorReadFailed, ioFile.fileName(), QStringLiteral("no such file"));
    if (!ioFile.open(QIODevice::ReadOnly))
        return logFileError(kVXErrorReadFailed, ioFile.fileName(), ioFile.errorString());
    return kVXSuccess;
}

/// Whether the folder can be listed, found out by opening it. Its permissions tell what the real user may do, which is
/// not always what this process may do, and a listing that fails looks the same as an empty folder.
inline bool canListFolder(const QString& inPath)
{
    std::error_code error;
    const std::filesystem::directory_iterator entries(std::filesystem::path(inPath.toStdU16String()), error);
    return !error;
}
