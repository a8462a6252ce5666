/*
 * Holds the widget and its icon size at 18 by 18, whatever the layout offers.
 */
#include <vxwidgets/controls/buttons/VeskWacomCheckBox.h>

VeskWacomCheckBox::VeskWacomCheckBox(QWidget* inParent)
    : VeskCheckBoxBase(inParent)
{
    constexpr QSize kSize(18, 18);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFixedSize(kSize);
    setIconSize(kSize);
}

#include "moc_VeskWacomCheckBox.cpp"
