#include <vxwidgets/controls/labels/VeskGroupLabel.h>

#include <vxwidgets/theme/VeskFont.h>

VeskGroupLabel::VeskGroupLabel(QWidget* inParent)
    : VeskLabel(inParent)
{
    setFont(VeskFont::largeFont());
}

#include "moc_VeskGroupLabel.cpp"
