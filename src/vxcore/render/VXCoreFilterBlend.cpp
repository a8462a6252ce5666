/*
 * Renders both inputs and paints the upper over the lower from the top left corner, skipping a
 * missing or null one.
 */
#include <vxcore/render/VXCoreFilterBlend.h>

#include <QPainter>

#include <algorithm>

void VXCoreFilterBlend::setInputBelowImage(VXCoreImage* inImage)
{
    mBelow.reset(inImage);
    // A null image leaves the previous extent in place.
    if (inImage)
        setExtent(inImage->extent());
}

QImage VXCoreFilterBlend::producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const
{
    QImage pixels = makeOutputPixels();
    const QImage below = mBelow ? mBelow->render(inContext, inEngine) : QImage();
    const QImage above = mAbove ? mAbove->render(inContext, inEngine) : QImage();
    QPainter painter(&pixels);
    // Source copies the lower image's alpha unchanged. With SourceOver, an upper alpha of 0.5 at
    // amount 0.5 then keeps 0.75 of it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!below.isNull())
        painter.drawImage(0, 0, below);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(mAmount, 0.0f, 1.0f));
    if (!above.isNull())
        painter.drawImage(0, 0, above);
    return pixels;
}
