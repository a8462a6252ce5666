/*
 * Gives the shared check box the main font and focus by click alone.
 */
#include <vxwidgets/controls/buttons/VeskCheckBoxHUD.h>

#include <vxwidgets/theme/VeskFont.h>

VeskCheckBoxHUD::VeskCheckBoxHUD(QWidget* inParent)
    : VeskCheckBoxBase(inParent)
{
    setFont(VeskFont::mainFont());
    setFocusPolicy(Qt::ClickFocus);
}

#include "moc_VeskCheckBoxHUD.cpp"
