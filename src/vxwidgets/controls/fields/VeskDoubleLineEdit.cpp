/*
 * Gives the double field the theme's main font and changes nothing else.
 */
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>

#include <vxwidgets/theme/VeskFont.h>

VeskDoubleLineEdit::VeskDoubleLineEdit(QWidget* inParent)
    : VeskDoubleLineEditBase(inParent)
{
    setFont(VeskFont::mainFont());
}

#include "moc_VeskDoubleLineEdit.cpp"
