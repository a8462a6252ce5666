#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/imaging/VXRenderInputs.h>
#include <vxcore/presets/VXNDPresetWrapper.h>
#include <vxwidgets/VXWidgetsExport.h>

/// Describes the photo on which a browser's thumbnails are rendered. It keeps a reference to each object that it is
/// given, and its getters add none. It has no lock.
class VXWIDGETS_EXPORT VeskBrowserPreviewParams : public CBaseCore
{
public:
    VeskBrowserPreviewParams();
    ~VeskBrowserPreviewParams() override;

    /// The pixels on which previews are rendered.
    __VXImage* baseImage() const { return mBaseImage.get(); }
    void setBaseImage(__VXImage* inBaseImage) { mBaseImage.reset(inBaseImage); }

    __VXColorProfile* colorProfile() const { return mColorProfile.get(); }
    void setColorProfile(__VXColorProfile* inColorProfile) { mColorProfile.reset(inColorProfile); }

    /// Stands in for the base image.
    __VXImage* overrideImage() const { return mOverrideImage.get(); }
    void setOverrideImage(__VXImage* inOverrideImage) { mOverrideImage.reset(inOverrideImage); }

    /// The photo's own settings, which lie under every previewed preset.
    VXNDPresetWrapper* photoSettings() const { return mPhotoSettings.get(); }
    void setPhotoSettings(VXNDPresetWrapper* inPhotoSettings) { mPhotoSettings.reset(inPhotoSettings); }

    __VXDocRawData* rawData() const { return mRawData.get(); }
    void setRawData(__VXDocRawData* inRawData) { mRawData.reset(inRawData); }

    VXCoreStackImageParams* imageParams() const { return mImageParams.get(); }
    void setImageParams(VXCoreStackImageParams* inImageParams) { mImageParams.reset(inImageParams); }

    bool isRaw() const { return mRaw; }
    void setRaw(bool inRaw) { mRaw = inRaw; }

    VXMetaDataOrientation orientation() const { return mOrientation; }
    void setOrientation(VXMetaDataOrientation inOrientation) { mOrientation = inOrientation; }

    _VXRect documentBounds() const { return mDocumentBounds; }
    void setDocumentBounds(const _VXRect& inDocumentBounds) { mDocumentBounds = inDocumentBounds; }

    QString photoID() const { return mPhotoID; }
    void setPhotoID(const QString& inPhotoID) { mPhotoID = inPhotoID; }

    VXCoreMLTensor featureVector() const { return mFeatureVector; }
    void setFeatureVector(const VXCoreMLTensor& inFeatureVector) { mFeatureVector = inFeatureVector; }

    bool useTextures() const { return mUseTextures; }
    void setUseTextures(bool inUseTextures) { mUseTextures = inUseTextures; }

private:
    VXRef<__VXImage> mBaseImage;
    VXRef<__VXColorProfile> mColorProfile;
    VXRef<__VXImage> mOverrideImage;
    VXRef<VXNDPresetWrapper> mPhotoSettings;
    VXRef<__VXDocRawData> mRawData;
    VXRef<VXCoreStackImageParams> mImageParams;
    bool mRaw = false;
    VXMetaDataOrientation mOrientation = kVXOrientationUpright;
    _VXRect mDocumentBounds;
    QString mPhotoID;
    VXCoreMLTensor mFeatureVector;
    bool mUseTextures = false;
};
