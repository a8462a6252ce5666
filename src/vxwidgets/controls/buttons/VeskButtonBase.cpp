/*
 * Applies the shared font and layout attribute once, then on each change event lets QPushButton
 * react before the shared helper handles the mouse pass-through.
 */
#include <vxwidgets/controls/buttons/VeskButtonBase.h>

#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/theme/VeskFont.h>

VeskButtonBase::VeskButtonBase(QWidget* inParent)
    : QPushButton(inParent)
{
    setFont(VeskFont::mainFont());
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

void VeskButtonBase::changeEvent(QEvent* inEvent)
{
    QPushButton::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

#include "moc_VeskButtonBase.cpp"
