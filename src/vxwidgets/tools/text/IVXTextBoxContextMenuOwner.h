#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// What the text box context menu asks of whoever opened it: which entries may be chosen now.
class VXWIDGETS_EXPORT IVXTextBoxContextMenuOwner
{
public:
    virtual ~IVXTextBoxContextMenuOwner() = default;
    /// inId is an EVxTextBoxMenuItems value, or the id of a metadata tag entry.
    virtual bool canEnableMenuItem(int inId) = 0;
};

/// Lets qobject_cast() and inherits() find the owner part of a widget by its name.
Q_DECLARE_INTERFACE(IVXTextBoxContextMenuOwner, "IVXTextBoxContextMenuOwner")
