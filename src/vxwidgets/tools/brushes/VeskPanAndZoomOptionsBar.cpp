/*
 * Sets up an empty, named row with 12 pixels between its items and 4 at its left and right ends,
 * with no signals or state of its own.
 */
#include <vxwidgets/tools/brushes/VeskPanAndZoomOptionsBar.h>

#include <vxwidgets/theme/Forms_p.h>

VeskPanAndZoomOptionsBar::VeskPanAndZoomOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskPanAndZoomOptionsBar");
    resize(218, 28);
    setAutoFillBackground(false);
    Row{name("horizontalLayout"), spacing(12), margins(4, 0, 4, 0)}.attachTo(this);
    setWindowTitle(tr("ZoomAndPanOptionsBar"));
}

#include "moc_VeskPanAndZoomOptionsBar.cpp"
