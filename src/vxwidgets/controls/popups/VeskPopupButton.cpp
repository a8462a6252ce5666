#include <vxwidgets/controls/popups/VeskPopupButton.h>

VeskPopupButton::VeskPopupButton(QWidget* inParent)
    : VeskOverflowToolButtonBase(inParent)
{
    setCheckable(true);
}

#include "moc_VeskPopupButton.cpp"
