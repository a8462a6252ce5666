/*
 * Takes everything from the shared check box except the font it sets.
 */
#include <vxwidgets/controls/buttons/VeskOnOffCheckBox.h>

#include <vxwidgets/theme/VeskFont.h>

VeskOnOffCheckBox::VeskOnOffCheckBox(QWidget* inParent)
    : VeskCheckBoxBase(inParent)
{
    setFont(VeskFont::mainFont());
}

#include "moc_VeskOnOffCheckBox.cpp"
