/*
 * Gives the int field the main font and has layouts align its full widget rectangle.
 */
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>

#include <vxwidgets/theme/VeskFont.h>

VeskIntLineEdit::VeskIntLineEdit(QWidget* inParent)
    : VeskIntLineEditBase(inParent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFont(VeskFont::mainFont());
}

#include "moc_VeskIntLineEdit.cpp"
