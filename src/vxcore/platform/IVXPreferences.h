#pragma once

#include <vxcore/base/CBaseCore.h>

#include <QString>

/// The host's store of user preferences, by key. The library keeps no settings of its own and goes through this.
class IVXPreferences : public virtual CBaseCore
{
public:
    /// Writes out whatever is pending, before work that may take the user elsewhere.
    virtual void synchronize() = 0;
    virtual void setInt(const QString& inKey, int inValue) = 0;
    /// Leaves ioValue alone when the key holds no value.
    virtual void getInt(const QString& inKey, int& ioValue) = 0;
};
