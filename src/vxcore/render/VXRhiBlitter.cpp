/*
 * Draws a frame's images into a view in two steps that share mPrepared: willRender() converts the
 * pixels for the screen, and render() paints them over the background. Both must get the same
 * RenderInfo, since prepared images are matched to items by index. didRender() then empties the
 * list.
 */
#include <vxcore/render/VXRhiBlitter.h>

#include <vxcore/render/VXGPUDeviceMgr.h>

#include <QPainter>
#include <QWidget>

void VXRhiBlitter::RenderInfo::addItem(const _VXRectF& inSourceRect, const _VXRectF& inImageBounds,
                                       const _VXRectF& inTargetRect, VXCoreImage* inImage)
{
    if (inImage)
        mItems.push_back({inSourceRect, inImageBounds, inTargetRect, VXRef<VXCoreImage>(inImage)});
}

VXRhiBlitter::VXRhiBlitter(QWidget* inView)
    : mView(inView)
{
}

VXErrorStatus VXRhiBlitter::initialize(QWidget* inView, int inContext)
{
    // Cleared first, so a failed call leaves the blitter uninitialized even if an earlier one
    // succeeded.
    mInitialized = false;
    if (inView != mView || (inContext != kContextPixelExact && inContext != kContextSmooth))
        return kVXErrorBadArgument;
    if (!mGPUObject)
        return kVXErrorNotInitialized;
    mContext = inContext;
    mInitialized = true;
    return kVXSuccess;
}

void VXRhiBlitter::willRender(QPainter&, const RenderInfo& inInfo)
{
    mPrepared.clear();
    for (const RenderInfo::Item& item : inInfo.items()) {
        const bool drawable = mInitialized && item.image->isRealized();
        // A skipped item still gets a null image, which keeps the indexes in step with the items;
        // render() passes over it.
        mPrepared.push_back(drawable ? mGPUObject->upload(item.image->pixels()) : QImage());
    }
}

void VXRhiBlitter::render(QPainter& ioPainter, const RenderInfo& inInfo)
{
    if (!mView)
        return;
    // The painter works in the view's logical pixels; the rectangles are device pixels.
    const qreal ratio = mView->devicePixelRatioF();
    // At a ratio of 2, a target of 400 x 300 device pixels becomes 200 x 150 logical ones. The
    // source rectangle is not divided, because it counts the image's own pixels.
    const auto logical = [ratio](const _VXRectF& inRect) {
        const QRectF rect = inRect.toQRectF();
        return QRectF(rect.topLeft() / ratio, rect.size() / ratio);
    };
    ioPainter.fillRect(mView->rect(), mBackgroundColor);
    ioPainter.setRenderHint(QPainter::SmoothPixmapTransform, mContext == kContextSmooth);
    for (std::size_t index = 0; index < inInfo.items().size() && index < mPrepared.size(); ++index) {
        const RenderInfo::Item& item = inInfo.items()[index];
        if (!mPrepared[index].isNull())
            ioPainter.drawImage(logical(item.targetRect), mPrepared[index], item.sourceRect.toQRectF());
    }
}

void VXRhiBlitter::didRender()
{
    mPrepared.clear();
}
