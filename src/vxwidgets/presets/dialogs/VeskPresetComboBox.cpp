/*
 * Accepts wheel events and does nothing more, so neither QComboBox nor a parent reacts.
 */
#include <vxwidgets/presets/dialogs/VeskPresetComboBox.h>

#include <QWheelEvent>

VeskPresetComboBox::VeskPresetComboBox(QWidget* inParent)
    : QComboBox(inParent)
{
}

void VeskPresetComboBox::wheelEvent(QWheelEvent* inEvent)
{
    inEvent->accept();
}
