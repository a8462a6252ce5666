#pragma once

#include <vxcore/imaging/VXImage.h>

class QScreen;

/// The name under which sRGB is always registered.
inline constexpr char kVXColorProfileDisplayNameSRGB[] = "sRGB";

/// An immutable ICC profile of an RGB colour space. Hold one in a VXRef. The functions below may be called on any
/// thread, and those named Create give the caller one reference.
struct VXCORE_EXPORT __VXColorProfile : CBaseCore
{
    const QByteArray iccData;

private:
    friend VXCORE_EXPORT __VXColorProfile* VXColorProfileCreateFromData(const QByteArray&);
    explicit __VXColorProfile(const QByteArray& inIccData);
};

/// Null for anything but a usable RGB profile.
[[nodiscard]] VXCORE_EXPORT __VXColorProfile* VXColorProfileCreateFromData(const QByteArray& inIccData);
/// As above, and logs why a file was refused.
[[nodiscard]] VXCORE_EXPORT __VXColorProfile* VXColorProfileCreateFromDisk(const QString& inPath);
/// The profile registered under that name, or null.
[[nodiscard]] VXCORE_EXPORT __VXColorProfile* VXColorProfileCreateDeviceNamed(const QString& inName);

/// Both ignore null.
VXCORE_EXPORT void VXColorProfileRetain(__VXColorProfile* inProfile);
VXCORE_EXPORT void VXColorProfileRelease(__VXColorProfile* inProfile);

/// Makes a profile known by a name, in place of any that had it. sRGB cannot be replaced.
VXCORE_EXPORT VXErrorStatus VXColorRegisterProfile(const QString& inName, __VXColorProfile* inProfile);

/// Names the ICC file of the screen with that QScreen::name(), which Qt cannot tell. An empty path clears it.
VXCORE_EXPORT void VXColorSetScreenProfileFile(const QString& inScreenName, const QString& inPath);
/// The registered name of the screen's profile: that of sRGB when it has none, or none that loads. The file is read
/// once; name it again after it has changed.
VXCORE_EXPORT QString VXColorProfileNameForScreen(const QScreen* inScreen);

/// Numbered as in ICC profiles.
enum VXColorIntent : int {
    kVXColorIntentPerceptual,
    kVXColorIntentRelativeColorimetric,
    kVXColorIntentSaturation,
    kVXColorIntentAbsoluteColorimetric,
};

/// Converts an area of one image into the same area of another, which may differ in depth or be the same image.
/// Alpha is kept. Failures are left to the caller to log.
VXCORE_EXPORT VXErrorStatus VXColorProfileConvertProfile2(const __VXColorProfile* inSourceProfile,
                                                          const __VXColorProfile* inTargetProfile,
                                                          const __VXImage* inSource, __VXImage* ioTarget,
                                                          const _VXRect& inArea,
                                                          int inIntent = kVXColorIntentRelativeColorimetric,
                                                          bool inCompensateBlackPoint = false);
