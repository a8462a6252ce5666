/*
 * Keeps the debug outline switch of a cell's controls, and shifts a painter onto whole device
 * pixels before an image is drawn.
 */
#include <vxwidgets/cells/elements/BItem.h>

#include <QPainter>

#include <cmath>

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

void BItem::alignToDevicePixels(QPainter* ioPainter)
{
    // A rotated or sheared painter is left alone, as m11() and m22() would not give its whole
    // scale.
    const QTransform toDevice = ioPainter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return;
    // At scale 2 with the origin at device x 10.6, the pixel is 11 and the shift 0.4 / 2 = 0.2 in
    // painter units.
    const QPointF origin = toDevice.map(QPointF());
    const QPointF pixel(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5));
    ioPainter->translate((pixel.x() - origin.x()) / toDevice.m11(), (pixel.y() - origin.y()) / toDevice.m22());
}
