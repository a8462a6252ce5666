/*
 * Sizes horizontal lines and inserts them between the buttons of the column. All four separator
 * methods end in insertLineAt(), and they need a line that is not null, because they use it before
 * insertWidgetAt() could ignore it.
 */
#include <vxwidgets/panes/toolbars/VeskVToolbar.h>

#include <vxwidgets/controls/frames/VeskLines.h>

namespace {

constexpr int kSpacing = 6;
constexpr int kThickLineHeight = 20;
constexpr int kThinLineHeight = 2;

} // namespace

VeskVToolbar::VeskVToolbar(QWidget* inParent)
    : VeskToolbar(inParent, Vertical)
{
    setSpacing(kSpacing);
}

void VeskVToolbar::addSeparator(VeskHThickLine* inLine)
{
    if (inLine->minimumHeight() != kThickLineHeight)
        inLine->setFixedHeight(kThickLineHeight);
    insertLineAt(count(), inLine);
}

void VeskVToolbar::addSeparator(VeskHThinLine* inLine)
{
    insertSeparatorAt(count(), inLine);
}

void VeskVToolbar::insertSeparatorAt(int inIndex, VeskHThickLine* inLine)
{
    insertLineAt(inIndex, inLine);
}

void VeskVToolbar::insertSeparatorAt(int inIndex, VeskHThinLine* inLine)
{
    // The height is pinned to 2 pixels while the width stays free to fill the column.
    inLine->setMinimumSize(0, kThinLineHeight);
    inLine->setMaximumSize(QWIDGETSIZE_MAX, kThinLineHeight);
    insertLineAt(inIndex, inLine);
}

void VeskVToolbar::insertLineAt(int inIndex, QWidget* inLine)
{
    inLine->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    insertWidgetAt(inIndex, inLine);
}

#include "moc_VeskVToolbar.cpp"
