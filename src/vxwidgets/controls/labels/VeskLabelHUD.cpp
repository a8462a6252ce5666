#include <vxwidgets/controls/labels/VeskLabelHUD.h>

#include <vxwidgets/theme/VeskFont.h>

VeskLabelHUD::VeskLabelHUD(QWidget* inParent)
    : QLabel(inParent)
{
    setFont(VeskFont::mainFont());
}

void VeskLabelHUD::setFont(const QFont& inFont)
{
    QFont italicMainFont = VeskFont::mainFont();
    italicMainFont.setItalic(true);
    QLabel::setFont(inFont.italic() ? italicMainFont : inFont);
}

#include "moc_VeskLabelHUD.cpp"
