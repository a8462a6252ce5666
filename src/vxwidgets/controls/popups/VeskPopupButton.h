#pragma once

#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>

/// A checkable down arrow that opens the pop-up widget which its owner supplies, as beside a pop-up slider's field.
class VXWIDGETS_EXPORT VeskPopupButton : public VeskOverflowToolButtonBase
{
    Q_OBJECT

public:
    explicit VeskPopupButton(QWidget* inParent = nullptr);
};
