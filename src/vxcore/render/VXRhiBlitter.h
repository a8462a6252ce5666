#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXGeometry.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/render/VXCoreImage.h>

#include <QColor>
#include <QPointer>

#include <vector>

class QPainter;
class QWidget;
class VXGPUObject;

/// Draws finished images of the core into a view, over a background colour. Its calls follow a frame: willRender()
/// prepares the images, render() draws them, didRender() lets them go. Rectangles are in the view's device pixels.
/// GUI thread only.
class VXCORE_EXPORT VXRhiBlitter
{
public:
    /// How an image is scaled when its target differs from its source: kContextPixelExact takes the nearest pixel,
    /// kContextSmooth filters.
    enum Context { kContextPixelExact = 1, kContextSmooth = 2 };

    /// What one frame draws, in order.
    class VXCORE_EXPORT RenderInfo
    {
    public:
        /// Draws the source rectangle of the image, which lies within its bounds, into the target rectangle of the
        /// view. Keeps a reference to the image. A null image is left out.
        void addItem(const _VXRectF& inSourceRect, const _VXRectF& inImageBounds, const _VXRectF& inTargetRect,
                     VXCoreImage* inImage);

        struct Item
        {
            _VXRectF sourceRect;
            _VXRectF imageBounds;
            _VXRectF targetRect;
            VXRef<VXCoreImage> image;
        };
        const std::vector<Item>& items() const { return mItems; }

    private:
        std::vector<Item> mItems;
    };

    explicit VXRhiBlitter(QWidget* inView);

    /// Owned by the device, which outlives the blitter.
    void setGPUObject(VXGPUObject* inObject) { mGPUObject = inObject; }
    /// kVXErrorBadArgument for another view or an unknown context, kVXErrorNotInitialized without a GPU object.
    VXErrorStatus initialize(QWidget* inView, int inContext);
    bool isInitialized() const { return mInitialized; }

    QColor backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& inColor) { mBackgroundColor = inColor; }

    /// Makes each item's pixels ready for the screen. Items whose image is a promise rather than pixels are skipped.
    void willRender(QPainter& ioPainter, const RenderInfo& inInfo);
    /// Fills the view with the background and draws the prepared items.
    void render(QPainter& ioPainter, const RenderInfo& inInfo);
    /// Drops what the frame held.
    void didRender();

private:
    QPointer<QWidget> mView;
    VXGPUObject* mGPUObject = nullptr;
    int mContext = kContextSmooth;
    bool mInitialized = false;
    QColor mBackgroundColor;
    std::vector<QImage> mPrepared;
};
