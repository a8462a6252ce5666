/*
 * Builds the one-line slider strip around a new decimal field, which the base class takes over.
 */
#include <vxwidgets/controls/sliders/VeskPopupSliderDoubleEditWidget.h>

#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>

VeskPopupSliderDoubleEditWidget::VeskPopupSliderDoubleEditWidget(QWidget* inParent)
    : VeskPopupSliderBase(new VeskDoubleLineEdit, inParent)
{
}

#include "moc_VeskPopupSliderDoubleEditWidget.cpp"
