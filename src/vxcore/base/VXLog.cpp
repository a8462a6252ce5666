/*
 * Routes statuses and printf-style text into one Qt category, statuses as warnings and text as
 * info. The logging macros test the category first, so no text is formatted while its level is
 * off.
 */
#include <vxcore/base/VXLog.h>

#include <QFileInfo>

#include <cstdarg>

const QLoggingCategory& VXLogCategory()
{
    static const QLoggingCategory category("vx.core", QtWarningMsg);
    return category;
}

void VXLogEvent(VXErrorStatus inStatus, const char* inSourceFile, int inLine)
{
    if (inStatus == kVXSuccess || inStatus == kVXErrorCancelled)
        return;
    // Keeps the name only: "src/base/File.cpp" is logged as "File.cpp".
    const QString file = QFileInfo(QString::fromUtf8(inSourceFile)).fileName();
    qCWarning(VXLogCategory, "Error %d at %s:%d", inStatus, qUtf8Printable(file), inLine);
}

void VXLog(const char* inFormat, ...)
{
    va_list arguments;
    va_start(arguments, inFormat);
    // Trimming drops the newline that printf formats often end with.
    qCInfo(VXLogCategory, "%s", qUtf8Printable(QString::vasprintf(inFormat, arguments).trimmed()));
    va_end(arguments);
}

void VXLogWithParams(int inLevel, const char* inTopic, int inFlags, const char* inFormat, ...)
{
    va_list arguments;
    va_start(arguments, inFormat);
    qCInfo(VXLogCategory, "[%s %d/%d] %s", inTopic, inLevel, inFlags,
           qUtf8Printable(QString::vasprintf(inFormat, arguments)));
    va_end(arguments);
}
