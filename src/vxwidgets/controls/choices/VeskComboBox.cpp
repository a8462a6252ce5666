#include <vxwidgets/controls/choices/VeskComboBox.h>

VeskComboBox::VeskComboBox(QWidget* inParent)
    : VeskComboBoxBase(inParent)
{
}

#include "moc_VeskComboBox.cpp"
