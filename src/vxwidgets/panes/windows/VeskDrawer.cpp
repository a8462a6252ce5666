/*
 * Passes the parent on to QFrame and adds no behaviour.
 */
#include <vxwidgets/panes/windows/VeskDrawer.h>

VeskDrawer::VeskDrawer(QWidget* inParent)
    : QFrame(inParent)
{
}

#include "moc_VeskDrawer.cpp"
