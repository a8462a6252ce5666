#pragma once

#include <QDateTime>
#include <QString>

namespace VXQtLog {

/// How much a class logs, and how its lines start.
struct LogParams
{
    bool accepts(int inLevel) const { return inLevel <= threshold; }

    /// The low 32 bits of the time in milliseconds, then the name if there is one; each with a blank after it.
    QString linePrefix() const
    {
        const QString time = QStringLiteral("%1 ").arg(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        return name.isEmpty() ? time : time + name + u' ';
    }

    QString name;
    int threshold = 0;
};

} // namespace VXQtLog
