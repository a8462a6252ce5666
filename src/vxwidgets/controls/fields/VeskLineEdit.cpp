/*
 * Gives the line edit the main font and insets its text.
 */
#include <vxwidgets/controls/fields/VeskLineEdit.h>

#include <vxwidgets/theme/VeskFont.h>

VeskLineEdit::VeskLineEdit(QWidget* inParent)
    : VeskLineEditBase(inParent)
{
    setFont(VeskFont::mainFont());
    setInsetsTextFromPanel(true);
}

#include "moc_VeskLineEdit.cpp"
