/*
 * Hands the parent to QRadioButton and sets nothing else up.
 */
#include <vxwidgets/controls/buttons/VeskRadioButton.h>

VeskRadioButton::VeskRadioButton(QWidget* inParent)
    : QRadioButton(inParent)
{
}

#include "moc_VeskRadioButton.cpp"
