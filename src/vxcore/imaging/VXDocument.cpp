/*
 * Gives access to a document's parts in a way that lets callers pass null straight through, and
 * counts references for those who hold plain pointers. The choosers of a picture are built on the
 * simple getters and take the first result that is not null.
 */
#include <vxcore/imaging/VXDocument.h>

void VXDocRetain(__VXDoc* inDoc)
{
    if (inDoc)
        inDoc->AddRef();
}

void VXDocRelease(__VXDoc* inDoc)
{
    if (inDoc)
        inDoc->Release();
}

__VXImage* VXDocGetIntermediatePreview(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->intermediatePreview.get() : nullptr;
}

__VXImage* VXDocGetFullSizePreview(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->fullSizePreview.get() : nullptr;
}

__VXImage* VXDocGetCompositeImage(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->compositeImage.get() : nullptr;
}

__VXImage* VXDocGetCompositeOrFirstLayerImage(const __VXDoc* inDoc)
{
    if (__VXImage* composite = VXDocGetCompositeImage(inDoc))
        return composite;
    // Reached for a null document too, so the pointer is tested again.
    return inDoc ? inDoc->firstLayerImage.get() : nullptr;
}

__VXImage* VXDocGetThumbnail(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->thumbnail.get() : nullptr;
}

__VXImage* VXDocGetBestPreview(const __VXDoc* inDoc)
{
    // The order is the preference, with the thumbnail as the last resort. The first layer's image
    // is not considered: a document that has nothing else gives null.
    for (__VXImage* image : {VXDocGetIntermediatePreview(inDoc), VXDocGetFullSizePreview(inDoc),
                             VXDocGetCompositeImage(inDoc), VXDocGetThumbnail(inDoc)}) {
        if (image)
            return image;
    }
    return nullptr;
}

__VXColorProfile* VXDocGetColorProfile(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->colorProfile.get() : nullptr;
}

__VXMetaData* VXDocGetMetaData(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->metaData.get() : nullptr;
}

__VXDocRawData* VXDocGetRawData(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->rawData.get() : nullptr;
}

_VXRect VXDocGetBounds(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->bounds : _VXRect();
}

VXQtPath VXDocGetPath(const __VXDoc* inDoc)
{
    return inDoc ? inDoc->path : VXQtPath();
}

void VXDocSetPath(__VXDoc* inDoc, const VXQtPath& inPath)
{
    if (inDoc)
        inDoc->path = inPath;
}

VXErrorStatus VXMetaDataGetDimensions(const __VXMetaData* inMetaData, std::int32_t& outWidth, std::int32_t& outHeight)
{
    // Cleared first, so that the outputs are defined on failure as well.
    outWidth = 0;
    outHeight = 0;
    // A size is empty when either side is zero or less, so 6000 x 0 is reported as 0 x 0.
    if (!inMetaData || inMetaData->dimensions.isEmpty())
        return kVXErrorCancelled;
    outWidth = inMetaData->dimensions.width();
    outHeight = inMetaData->dimensions.height();
    return kVXSuccess;
}
