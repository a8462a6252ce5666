#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXGeometry.h>

#include <QImage>

/// The pixel format of a texture or of a rendered image: eight or sixteen bits a channel, premultiplied RGBA.
class VXCORE_EXPORT VXGPUTextureDesc
{
public:
    enum Format { kRGBA8, kRGBA16 };

    Format format() const { return mFormat; }
    void setToRGBA8() { mFormat = kRGBA8; }
    /// For intermediate results that later passes blend, so that they lose nothing to rounding.
    void setToRGBA16() { mFormat = kRGBA16; }

    QImage::Format imageFormat() const;
    friend bool operator==(const VXGPUTextureDesc&, const VXGPUTextureDesc&) = default;

private:
    Format mFormat = kRGBA8;
};

/// The finished pixels of a render. The raster engine keeps them in memory, so any thread may read them; nobody
/// writes to them once the texture exists. Hold one in a VXRef.
class VXCORE_EXPORT VXGPUTexture : public CBaseCore
{
public:
    VXGPUTexture(const QImage& inPixels, const _VXRectF& inExtent);

    const QImage& pixels() const { return mPixels; }
    /// Where the pixels lie in the space of the image that was rendered.
    _VXRectF extent() const { return mExtent; }

private:
    const QImage mPixels;
    const _VXRectF mExtent;
};
