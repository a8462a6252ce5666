#include <vxwidgets/controls/menus/VeskPopupWidget.h>

VeskPopupWidget::VeskPopupWidget(QWidget* inParent)
    : QWidget(inParent, Qt::Popup)
{
}

#include "moc_VeskPopupWidget.cpp"
