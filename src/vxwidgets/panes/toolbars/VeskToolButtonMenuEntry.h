#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QString>

/// One entry of the overflow menu of a VeskToolButtonItem. Without a text it is a separator.
class VXWIDGETS_EXPORT VeskToolButtonMenuEntry : public CBaseCore
{
public:
    QString text() const { return mText; }
    void setText(const QString& inText) { mText = inText; }

    QString uuid() const { return mUUID; }
    void setUUID(const QString& inUUID) { mUUID = inUUID; }

    bool enabled() const { return mEnabled; }
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }

    bool checked() const { return mChecked; }
    void setChecked(bool inChecked) { mChecked = inChecked; }

private:
    QString mText;
    QString mUUID;
    bool mEnabled = true;
    bool mChecked = false;
};
