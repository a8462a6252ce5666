#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/render/VXCoreImage.h>

#include <QString>

/// What a caller wants of an image source: a copy of the stack at a scale, for a purpose that the name tells.
struct VXCORE_EXPORT VXCoreStackCreateImageParams
{
    /// Of the source's bounds; in (0, 1], never enlarging.
    float scale = 1.0f;
    /// Names the render in logs.
    QString name;
    /// Which state of the stack to take. "full_stack" is the photo with every edit.
    QString imageKey;
    /// Keeps the alpha channel; otherwise the image is opaque.
    bool keepAlpha = false;
    /// Sixteen bits a channel rather than eight.
    bool highBitDepth = false;
    /// Samples the nearest pixel rather than averaging, which is what counting levels needs and is far quicker.
    bool fastScaling = false;

    bool applyDisplayProfile() const { return mApplyDisplayProfile; }
    void setApplyDisplayProfile(bool inApply) { mApplyDisplayProfile = inApply; }
    /// The registered name of the colour profile into which the image is converted, when that is asked for.
    QString displayProfileName() const { return mDisplayProfileName; }
    void setDisplayProfileName(const QString& inName) { mDisplayProfileName = inName; }

private:
    bool mApplyDisplayProfile = false;
    QString mDisplayProfileName;
};

/// Where views get the pixels of the photo they show. The image they are handed is a promise: the scaling and the
/// conversion happen when a pixel job renders it, off the GUI thread. Counted: hold one in a VXRef.
class VXCORE_EXPORT VXCoreImageSource : public CBaseCore
{
public:
    /// The full size of the photo, from (0, 0).
    virtual _VXRectF bounds() const = 0;
    /// Hands over one reference, or returns a failure and leaves outImage null.
    virtual VXErrorStatus createImage(const VXCoreStackCreateImageParams& inParams, VXCoreImage*& outImage) = 0;
};

/// A source over one photo in memory, in the working space (sRGB). Its only stack state is "full_stack".
class VXCORE_EXPORT VXCorePhotoImageSource : public VXCoreImageSource
{
public:
    explicit VXCorePhotoImageSource(const QImage& inPhoto);

    /// Pixels to take from now on; images created earlier keep the earlier ones.
    void setPhoto(const QImage& inPhoto);

    _VXRectF bounds() const override;
    /// kVXErrorBadArgument for a scale outside (0, 1], kVXErrorNotFound for another image key or an unknown profile,
    /// kVXErrorMissingObject while there is no photo.
    VXErrorStatus createImage(const VXCoreStackCreateImageParams& inParams, VXCoreImage*& outImage) override;

private:
    QImage mPhoto;
};
