#pragma once

#include <vxwidgets/VXWidgetsExport.h>

/// What the text box context menu asks of whoever opened it: which entries may be chosen now.
class VXWIDGETS_EXPORT IVXTextBoxContextMenuOwner
{
public:
    virtual ~IVXTextBoxContextMenuOwner() = default;
    /// inId is an EVxTextBoxMenuItems value, or the id of a metadata tag entry.
    virtual bool canEnableMenuItem(int inId) = 0;
};
