#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXFoundation.h>

/// The products of the family and what the running build says of itself. A product is named by one of the
/// identifiers below; look-ups compare the identifier objects themselves, so pass the constants, or copies of them.

VXCORE_EXPORT extern const CFStringRef kVXProductHalvenor;
VXCORE_EXPORT extern const CFStringRef kVXProductLorvick;
VXCORE_EXPORT extern const CFStringRef kVXProductOmbrel;
VXCORE_EXPORT extern const CFStringRef kVXProductQuorvel;
VXCORE_EXPORT extern const CFStringRef kVXProductTamberly;
VXCORE_EXPORT extern const CFStringRef kVXProductTollen;
VXCORE_EXPORT extern const CFStringRef kVXProductVantor;
VXCORE_EXPORT extern const CFStringRef kVXProductYarrel;
/// The application that hosts the widgets, whatever it is called: its names are the application's display name.
VXCORE_EXPORT extern const CFStringRef kVXProductCorvane;

/// What the core knows of one product. It lives as long as the process.
struct VXProduct;
using VXProductRef = const VXProduct*;

/// Null for an identifier that is none of the constants above. inFlags is reserved and must be 0.
VXCORE_EXPORT VXProductRef VXProductGetProduct(CFStringRef inProductID, int inFlags);
/// The name shown to users, with the major version, as in "Halvenor 9". The caller owns no reference.
VXCORE_EXPORT CFStringRef VXProductGetDisplayName(VXProductRef inProduct);
/// The major version, as in "9". The caller owns no reference.
VXCORE_EXPORT CFStringRef VXProductGetVersion(VXProductRef inProduct);
/// The name alone, as messages take it for their title; null for a null product. The caller owns no reference.
VXCORE_EXPORT CFStringRef VXProductGetName(VXProductRef inProduct);

/// Where a product's support files go: for now, those of the user (domain 1), and of them the presets (kind 3).
inline constexpr int kVXSupportFileDomainUser = 1;
inline constexpr int kVXSupportFileKindPresets = 3;

/// The native path of a support file: the presets of the user lie in the product's user folder (see
/// VXQtPathUtils::getUserAppDataPathForProduct), in "Presets", in a folder for inSubfolder, as inFileName. Both names
/// must pass VXQtPathUtils::isPathComponent, or the call fails with kVXErrorBadArgument. With inCreate the folder is
/// made. The caller owns one reference to outPath.
VXCORE_EXPORT VXErrorStatus VXProductGetSupportFileUrlCopy(VXProductRef inProduct, int inDomain, int inKind,
                                                           CFStringRef inSubfolder, CFStringRef inFileName,
                                                           bool inCreate, CFStringRef& outPath);

/// The build of the running libraries, of three or more parts separated by dots: major, minor, patch. The caller owns
/// no reference.
VXCORE_EXPORT CFStringRef VXProcessGetBuildString();
/// The branch of a developer's build, or null for a build made for release.
VXCORE_EXPORT CFStringRef VXProcessGetDeveloperBranchName();
VXCORE_EXPORT CFStringRef VXProcessGetCopyrightString();

/// Makes the process report another build and branch for as long as it lives, so that what depends on them can be
/// tried. An empty branch stands for none. GUI thread only.
class VXCORE_EXPORT VXProcessBuildOverride
{
public:
    VXProcessBuildOverride(const QString& inBuild, const QString& inBranch);
    ~VXProcessBuildOverride();

    VXProcessBuildOverride(const VXProcessBuildOverride&) = delete;
    VXProcessBuildOverride& operator=(const VXProcessBuildOverride&) = delete;

private:
    CFStringRef mPreviousBuild;
    CFStringRef mPreviousBranch;
};
