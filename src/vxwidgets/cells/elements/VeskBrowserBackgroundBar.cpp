/*
 * Fills the item's whole area with black at four fifths opacity (alpha 204 of 255), with
 * fractional sizes cut to whole numbers.
 */
#include <vxwidgets/cells/elements/VeskBrowserBackgroundBar.h>

#include <vxcore/platform/VXDpiUtils.h>

#include <QPainter>

VeskBrowserBackgroundBar::VeskBrowserBackgroundBar(QGraphicsItem* inParent)
    : BItemWidget(inParent)
{
}

void VeskBrowserBackgroundBar::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    constexpr QColor kColor(0, 0, 0, 204);

    VXDpiUtils::configureQPainterForDpi(ioPainter);
    if (isVisible())
        ioPainter->fillRect(0, 0, int(size().width()), int(size().height()), kColor);
}
