#pragma once

#include <vxcore/previews/VXPreviewJob.h>

#include <optional>

/// Makes the request that opens a catalogue photo's file in the preview service. Choose it over filling a request by
/// hand when all that is known of the photo is its key. A builder is cheap and used on one thread.
class VXCORE_EXPORT VXQtPhotoBuilder
{
public:
    VXQtPhotoBuilder() = default;
    virtual ~VXQtPhotoBuilder() = default;

    /// Whether a raw photo is opened by the JPEG that the camera embedded in it. On by default.
    void setUseEmbeddedPreview(bool inUse) { mUseEmbeddedPreview = inUse; }
    bool useEmbeddedPreview() const { return mUseEmbeddedPreview; }

    /// Fills a request with the photo's key, path, guid and file kind; the caller adds client, size and the rest.
    /// kVXErrorServiceUnavailable without a catalogue, kVXErrorCancelled for a key that names no photo.
    virtual VXErrorStatus makeParams(const VXExploreKey& inKey, std::optional<VXPreviewSvcParams>& outParams);

    /// Whether the photo of the last makeParams() is raw.
    bool isRaw() const { return mIsRaw; }

private:
    bool mUseEmbeddedPreview = true;
    bool mIsRaw = false;
};
