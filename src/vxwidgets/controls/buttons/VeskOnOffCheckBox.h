#pragma once

#include <vxwidgets/controls/buttons/VeskCheckBoxBase.h>

/// The check box that turns a whole adjustment on or off, in the main font.
class VXWIDGETS_EXPORT VeskOnOffCheckBox : public VeskCheckBoxBase
{
    Q_OBJECT

public:
    explicit VeskOnOffCheckBox(QWidget* inParent = nullptr);
};
