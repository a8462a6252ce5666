#pragma once

#include <vxcore/base/VXLog.h>

#include <QFileInfo>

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
