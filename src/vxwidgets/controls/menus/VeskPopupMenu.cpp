#include <vxwidgets/controls/menus/VeskPopupMenu.h>

VeskPopupMenu::VeskPopupMenu(QWidget* inParent)
    : VeskMenu(inParent)
{
}

#include "moc_VeskPopupMenu.cpp"
