#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QMap>
#include <QMutex>
#include <QString>

/// Thread-safe counters by name. Note a name's serial before some background work and compare it afterwards, to learn
/// whether the result is still wanted.
class VXWIDGETS_EXPORT VeskBrowserSerialModel : public CBaseCore
{
public:
    /// Advances the name's serial and returns it; the first is 1.
    int makeSerial(const QString& inName);
    /// 0 for a name that was never given one.
    int serial(const QString& inName) const;
    /// Advances the serial of every known name.
    void incrementSerials();

private:
    mutable QMutex mMutex;
    QMap<QString, int> mSerials;
};
