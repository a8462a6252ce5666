/*
 * Passes the parent on; the base class builds and runs the row.
 */
#include <vxwidgets/tools/crop/VeskTransformButtons.h>

VeskTransformButtons::VeskTransformButtons(QWidget* inParent)
    : VeskTransformButtonsBase(inParent)
{
}

#include "moc_VeskTransformButtons.cpp"
