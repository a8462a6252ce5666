#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXErrorStatus.h>

#include <QLoggingCategory>

#include <source_location>

/// The category "vx.core". Failed statuses are warnings; the rest is informational and off unless a logging rule
/// such as QT_LOGGING_RULES="vx.core.info=true" asks for it.
VXCORE_EXPORT const QLoggingCategory& VXLogCategory();

/// Warns "Error 1005 at File.cpp:12". Success and kVXErrorCancelled are not logged.
VXCORE_EXPORT void VXLogEvent(VXErrorStatus inStatus, const char* inSourceFile, int inLine);

/// Logs a failure with the caller's position and returns the status, as in `return logIfError(kVXErrorBadArgument)`.
inline VXErrorStatus logIfError(VXErrorStatus inStatus, std::source_location inPlace = std::source_location::current())
{
    VXLogEvent(inStatus, inPlace.file_name(), static_cast<int>(inPlace.line()));
    return inStatus;
}

/// Logs a line from a printf format, in which %s is UTF-8.
VXCORE_EXPORT void VXLog(const char* inFormat, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
inline constexpr auto& VXLogUTF8 = VXLog;

/// Logs a structured record: "[topic level/flags] text".
VXCORE_EXPORT void VXLogWithParams(int inLevel, const char* inTopic, int inFlags, const char* inFormat, ...)
    Q_ATTRIBUTE_FORMAT_PRINTF(4, 5);
