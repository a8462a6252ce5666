#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXQtPath.h>
#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/imaging/VXRenderInputs.h>

// An opened or rendered photo as the preview service hands it out: its pictures at several sizes, its colour profile,
// what is known of the file, and the sensor data of a raw photo. A document is made by the service and only read
// afterwards, so any number of threads may read one. Hold it in a VXDocRef; the Get functions add no reference and
// answer null for a null document or a part it lacks.

/// What the file says about the photo, as far as a preview needs it.
struct VXCORE_EXPORT __VXMetaData : CBaseCore
{
    /// Of the upright photo at full size; empty when unknown.
    QSize dimensions;
    /// How the file's pixels lie; the pictures of a document are upright already.
    VXMetaDataOrientation orientation = kVXOrientationUpright;
};

struct VXCORE_EXPORT __VXDoc : CBaseCore
{
    VXQtPath path;
    VXRef<__VXImage> intermediatePreview;
    VXRef<__VXImage> fullSizePreview;
    VXRef<__VXImage> compositeImage;
    /// Stands in for the composite of a document that has layers but no composite yet.
    VXRef<__VXImage> firstLayerImage;
    VXRef<__VXImage> thumbnail;
    VXRef<__VXColorProfile> colorProfile;
    VXRef<__VXMetaData> metaData;
    VXRef<__VXDocRawData> rawData;
    /// The photo's area in document pixels; empty when unknown.
    _VXRect bounds;
};

using VXDocRef = VXRef<__VXDoc>;

/// Both ignore null.
VXCORE_EXPORT void VXDocRetain(__VXDoc* inDoc);
VXCORE_EXPORT void VXDocRelease(__VXDoc* inDoc);

VXCORE_EXPORT __VXImage* VXDocGetIntermediatePreview(const __VXDoc* inDoc);
VXCORE_EXPORT __VXImage* VXDocGetFullSizePreview(const __VXDoc* inDoc);
VXCORE_EXPORT __VXImage* VXDocGetCompositeImage(const __VXDoc* inDoc);
/// The composite, or else the first layer.
VXCORE_EXPORT __VXImage* VXDocGetCompositeOrFirstLayerImage(const __VXDoc* inDoc);
VXCORE_EXPORT __VXImage* VXDocGetThumbnail(const __VXDoc* inDoc);
/// The first there is of the intermediate preview, the full-size preview, the composite and the thumbnail.
VXCORE_EXPORT __VXImage* VXDocGetBestPreview(const __VXDoc* inDoc);
VXCORE_EXPORT __VXColorProfile* VXDocGetColorProfile(const __VXDoc* inDoc);
VXCORE_EXPORT __VXMetaData* VXDocGetMetaData(const __VXDoc* inDoc);
VXCORE_EXPORT __VXDocRawData* VXDocGetRawData(const __VXDoc* inDoc);
/// Empty for null.
VXCORE_EXPORT _VXRect VXDocGetBounds(const __VXDoc* inDoc);
VXCORE_EXPORT VXQtPath VXDocGetPath(const __VXDoc* inDoc);
/// For whoever builds a document; readers must not call it once the document is shared.
VXCORE_EXPORT void VXDocSetPath(__VXDoc* inDoc, const VXQtPath& inPath);

/// kVXErrorCancelled, with zeros, when the metadata is null or knows no size.
VXCORE_EXPORT VXErrorStatus VXMetaDataGetDimensions(const __VXMetaData* inMetaData, std::int32_t& outWidth,
                                                    std::int32_t& outHeight);

/// Whether a rectangle has no area.
inline bool VXRectEmpty(const _VXRect& inRect)
{
    return inRect.width() <= 0 || inRect.height() <= 0;
}
