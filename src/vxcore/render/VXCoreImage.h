#pragma once

#include <vxcore/base/VXGeometry.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/render/VXGPUDeviceMgr.h>
#include <vxcore/render/VXGPUTexture.h>

#include <functional>

class VXCoreContext;

/// What a filter's output looks like. It is a texture description, which filters read for their pixel format.
class VXCORE_EXPORT VXCoreImageDesc : public VXGPUTextureDesc
{
};

/// What a pixel job evaluates: a filter that makes an image's pixels on demand.
class VXCORE_EXPORT VXCoreImageProducer : public CBaseCore
{
public:
    /// Rows [inFirstRow, inEndRow) of the pixels, finished; called on whichever thread finished them. Other rows may
    /// still be in the making on other threads: read only these, and take no copy of the image, which would make
    /// those threads copy its pixels.
    using RowsDone = std::function<void(const QImage& inPixels, int inFirstRow, int inEndRow)>;

    /// Called on the job's thread. The producer is not changed any more once an image of it is queued.
    virtual QImage producePixels(VXCoreContext* inContext, VXGPUDeviceType inEngine) const = 0;
    /// The same pixels, handing each band of rows to inRowsDone as soon as it is final. A producer that makes its
    /// pixels in bands on the context's threads hands each over on the thread that made it, while it is still in that
    /// core's cache; this one makes them all first and then hands them over in bands on the context's threads.
    virtual QImage producePixelsInBands(VXCoreContext* inContext, VXGPUDeviceType inEngine,
                                        const RowsDone& inRowsDone) const;
};

/// An image of the core: either pixels that exist, or the promise of a filter's or a source's output, which costs
/// nothing until a pixel job renders it off the GUI thread. Counted: hold one in a VXRef. Any thread may render it.
class VXCORE_EXPORT VXCoreImage : public CBaseCore
{
public:
    explicit VXCoreImage(const QImage& inPixels);
    /// Keeps a reference to the producer.
    VXCoreImage(const VXCoreImageProducer* inProducer, const _VXRectF& inExtent);

    /// The pixels of a texture within the extent, given as a rectangle of the texture's own pixels; one reference for
    /// the caller, or null for a null texture or an extent outside it.
    [[nodiscard]] static VXCoreImage* imageFromVXGPUTexture(VXGPUTexture* inTexture, const _VXRectF& inExtent);

    /// The rectangle that the image covers, from (0, 0).
    _VXRectF extent() const { return mExtent; }
    /// Whether the pixels exist already.
    bool isRealized() const { return !mProducer; }

    /// The pixels, made now on the calling thread if they are a promise. Null when a producer fails.
    QImage render(VXCoreContext* inContext, VXGPUDeviceType inEngine) const;
    /// The same, handing each band of finished rows to inRowsDone (see VXCoreImageProducer::producePixelsInBands()),
    /// for work that reads every row once, such as counting levels.
    QImage renderInBands(VXCoreContext* inContext, VXGPUDeviceType inEngine,
                         const VXCoreImageProducer::RowsDone& inRowsDone) const;
    /// The stored pixels; null for a promise.
    const QImage& pixels() const { return mPixels; }

private:
    const QImage mPixels;
    const VXRef<const VXCoreImageProducer> mProducer;
    const _VXRectF mExtent;
};
