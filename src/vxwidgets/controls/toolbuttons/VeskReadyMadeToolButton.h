#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// Base of the buttons in VeskToolButtons.h that differ only in icon, texts, shortcut and size. It sets itself up from
/// its class's row of one table; derive your own buttons from VeskToolButton.
class VXWIDGETS_EXPORT VeskReadyMadeToolButton : public VeskToolButton
{
protected:
    VeskReadyMadeToolButton(const QMetaObject& inClass, QWidget* inParent);
};
