#include <vxwidgets/cells/elements/BItem.h>

#include <QPainter>

BItem::~BItem() = default;

void BItem::setDrawDebugOutline(bool inOn)
{
    mDrawDebugOutline = inOn;
    drawDebugOutlineChanged(inOn);
}

void BItem::drawDebugOutlineChanged(bool) {}

void BItem::paintDebugOutline(QPainter* ioPainter, const QSizeF& inSize) const
{
    if (!mDrawDebugOutline)
        return;
    ioPainter->setPen(Qt::magenta);
    ioPainter->setBrush(Qt::NoBrush);
    ioPainter->drawRect(0, 0, int(inSize.width()), int(inSize.height()));
}
