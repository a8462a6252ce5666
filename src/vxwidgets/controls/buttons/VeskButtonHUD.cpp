/*
 * Narrows the shared push button's focus policy to clicks alone.
 */
#include <vxwidgets/controls/buttons/VeskButtonHUD.h>

VeskButtonHUD::VeskButtonHUD(QWidget* inParent)
    : VeskButtonBase(inParent)
{
    setFocusPolicy(Qt::ClickFocus);
}

#include "moc_VeskButtonHUD.cpp"
