/*
 * Looks up a catalogue key's path and kind and turns them into a request for the preview service.
 */
#include <vxcore/previews/VXQtPhotoBuilder.h>

#include <vxcore/catalogue/VXExploreService.h>

VXErrorStatus VXQtPhotoBuilder::makeParams(const VXExploreKey& inKey, std::optional<VXPreviewSvcParams>& outParams)
{
    // Cleared first, so a failure leaves nothing from the previous call.
    outParams.reset();
    mIsRaw = false;
    const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    if (!service)
        return kVXErrorServiceUnavailable;

    VXQtPath path;
    ExploreItemType type = kExploreItemNone;
    if (const VXErrorStatus status = service->pathFromKey(inKey, path, type); status != kVXSuccess)
        return status;
    if (path.isEmpty() || !(VXExploreService::isPhotoAnalog(type) || type == kExploreItemStack))
        return kVXErrorCancelled;

    mIsRaw = path.isRawPhoto();
    VXPreviewSvcParams params;
    params.key = inKey;
    params.path = path;
    // With the embedded preview in use, a raw photo has both flags false.
    params.isRaw = mIsRaw && !mUseEmbeddedPreview;
    params.isNotRaw = !mIsRaw;
    outParams = std::move(params);
    return kVXSuccess;
}
