/*
 * Draws the item's label on one line, centred across the cell in a strip 17 units high that starts
 * 4 below its top.
 */
#include <vxwidgets/cells/kinds/VeskBannerBrowserItem.h>

#include <vxwidgets/browser/model/VeskBrowserModelItem.h>

#include <QPainter>

void VeskBannerBrowserItem::init(VeskBrowserModelItem*)
{
    addLabel();
}

void VeskBannerBrowserItem::drawLabel(QPainter* ioPainter, const VeskBrowserModelItem& inItem,
                                      const QSize& inSize) const
{
    ioPainter->drawText(QRect(0, 4, inSize.width(), 17), Qt::AlignCenter | Qt::TextSingleLine, inItem.label());
}
