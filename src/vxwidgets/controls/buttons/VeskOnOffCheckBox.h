#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// The check box that turns a whole adjustment on or off, in the main font.
///
/// Despite its name it draws a plain check box, like VeskCheckBox. The toggle switch is any of the library's check
/// boxes with `setPresentationMode(VeskCheckBox::SwitchMode)`. The name stays, for hosts call it.
class VXWIDGETS_EXPORT VeskOnOffCheckBox : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskOnOffCheckBox(QWidget* inParent = nullptr);
};
