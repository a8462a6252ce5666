/*
 * Passes the parent on; the base class does the rest.
 */
#include <vxwidgets/tools/crop/VeskWidthHeightWidget.h>

VeskWidthHeightWidget::VeskWidthHeightWidget(QWidget* inParent)
    : VeskWidthHeightWidgetBase(inParent)
{
}

#include "moc_VeskWidthHeightWidget.cpp"
