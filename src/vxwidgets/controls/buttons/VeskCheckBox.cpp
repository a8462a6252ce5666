/*
 * Both constructors end in the one that takes a text, so the font is set in a single place.
 */
#include <vxwidgets/controls/buttons/VeskCheckBox.h>

#include <vxwidgets/theme/VeskFont.h>

VeskCheckBox::VeskCheckBox(QWidget* inParent)
    : VeskCheckBox(QString(), inParent)
{
}

VeskCheckBox::VeskCheckBox(const QString& inText, QWidget* inParent)
    : VeskCheckBoxBase(inText, inParent)
{
    setFont(VeskFont::mainFont());
}

#include "moc_VeskCheckBox.cpp"
