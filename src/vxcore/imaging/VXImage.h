#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>

#include <QImage>

/// A rectangle of whole pixels.
using _VXRect = QRect;

/// How a photo's stored pixels lie, numbered as in EXIF. Each name says what makes them upright.
enum VXMetaDataOrientation : std::int32_t {
    kVXOrientationUpright = 1,
    kVXOrientationMirror = 2,
    kVXOrientationRotate180 = 3,
    kVXOrientationFlip = 4,
    kVXOrientationTranspose = 5,
    kVXOrientationRotate90 = 6,
    kVXOrientationTransverse = 7,
    kVXOrientationRotate270 = 8,
};

struct VXImageCreateParams
{
    QSize size;
    /// 1 or 2.
    std::int32_t bytesPerChannel = 1;
    bool hasAlpha = false;
};

/// Counted RGB pixels whose colour profile travels beside them. Hold one in a VXRef. Any number of threads may read
/// an image; only its creator writes to it, before sharing it.
struct VXCORE_EXPORT __VXImage : CBaseCore
{
    /// Shares the pixels when they already have one of the formats below, and converts them otherwise.
    explicit __VXImage(const QImage& inPixels);

    /// Format_RGB32, Format_ARGB32, Format_RGBX64 or Format_RGBA64.
    QImage pixels;
};

/// Both ignore null.
VXCORE_EXPORT void VXImageRetain(__VXImage* inImage);
VXCORE_EXPORT void VXImageRelease(__VXImage* inImage);

/// Empty for null.
VXCORE_EXPORT _VXRect VXImageGetBounds(const __VXImage* inImage);
VXCORE_EXPORT VXImageCreateParams VXImageGetCreateParams(const __VXImage* inImage);

/// Makes a black or transparent image, with one reference for the caller.
VXCORE_EXPORT VXErrorStatus VXImageCreateWithParams3(const VXImageCreateParams& inParams, __VXImage*& outImage);
