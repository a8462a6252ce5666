/*
 * Fixes the orientation of a VeskToolbar as horizontal and adds no behaviour.
 */
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>

VeskHToolbar::VeskHToolbar(QWidget* inParent)
    : VeskToolbar(inParent, Horizontal)
{
}

#include "moc_VeskHToolbar.cpp"
