#pragma once

#include <vxcore/base/VXLog.h>

/// Warns "Error 1001 in "/photos/a.jpg": the file is cut short" and returns the status.
inline VXErrorStatus logFileError(VXErrorStatus inStatus, const QString& inPath, const QString& inReason)
{
    qCWarning(VXLogCategory).nospace() << "Error " << inStatus << " in " << inPath << ": " << qUtf8Printable(inReason);
    return inStatus;
}
