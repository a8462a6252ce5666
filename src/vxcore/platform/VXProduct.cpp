/*
 * Answers questions about products from a fixed table, and about the running build from two
 * replaceable strings. VXProductGetProduct() hands out a pointer into the table, which the other
 * product calls take back; those that return text pass a null product through as null. One product
 * has no names of its own and borrows the application's. Build and branch start from compile-time
 * macros, and a VXProcessBuildOverride swaps them for a scope.
 */
#include <vxcore/platform/VXProduct.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXQtPathUtils.h>

#include <QDir>
#include <QGuiApplication>

#include <array>

const CFStringRef kVXProductHalvenor = __CFStringMakeConstantString("vx.product.halvenor");
const CFStringRef kVXProductLorvick = __CFStringMakeConstantString("vx.product.lorvick");
const CFStringRef kVXProductOmbrel = __CFStringMakeConstantString("vx.product.ombrel");
const CFStringRef kVXProductQuorvel = __CFStringMakeConstantString("vx.product.quorvel");
const CFStringRef kVXProductTamberly = __CFStringMakeConstantString("vx.product.tamberly");
const CFStringRef kVXProductTollen = __CFStringMakeConstantString("vx.product.tollen");
const CFStringRef kVXProductVantor = __CFStringMakeConstantString("vx.product.vantor");
const CFStringRef kVXProductYarrel = __CFStringMakeConstantString("vx.product.yarrel");
const CFStringRef kVXProductCorvane = __CFStringMakeConstantString("vx.product.corvane");

struct VXProduct
{
    CFStringRef identifier;
    /// Null where the product goes by the application's display name.
    CFStringRef name;
    // Null in the same row as the name; the getters test the two separately.
    CFStringRef displayName;
    CFStringRef version;
};

namespace {

// Joins name and version for display: "Tamberly" and "4" give "Tamberly 4".
VXProduct product(CFStringRef inIdentifier, const char* inName, const char* inVersion)
{
    const QByteArray displayName = QByteArray(inName) + ' ' + inVersion;
    return {inIdentifier, __CFStringMakeConstantString(inName), __CFStringMakeConstantString(displayName.constData()),
            __CFStringMakeConstantString(inVersion)};
}

// Callers keep pointers to these rows, so the array has to stay static and unchanged once built.
const std::array<VXProduct, 9>& products()
{
    static const std::array<VXProduct, 9> kProducts{{
        product(kVXProductHalvenor, "Halvenor", "9"),
        product(kVXProductLorvick, "Lorvick", "9"),
        product(kVXProductOmbrel, "Ombrel", "9"),
        product(kVXProductQuorvel, "Quorvel", "9"),
        product(kVXProductTamberly, "Tamberly", "4"),
        product(kVXProductTollen, "Tollen", "2"),
        product(kVXProductVantor, "Vantor", "3"),
        product(kVXProductYarrel, "Yarrel", "1"),
        {kVXProductCorvane, nullptr, nullptr, __CFStringMakeConstantString("9")},
    }};
    return kProducts;
}

// Constant strings live for the process, so a caller that keeps the name never sees it freed, even after the
// application renames itself.
CFStringRef applicationDisplayName()
{
    return __CFStringMakeConstantString(QGuiApplication::applicationDisplayName().toUtf8().constData());
}

#ifndef VX_BUILD_STRING
#define VX_BUILD_STRING "0.0.0"
#endif
#ifndef VX_DEVELOPER_BRANCH
#define VX_DEVELOPER_BRANCH ""
#endif

// Turns empty text into null, so that callers can test for "no branch" without looking into a
// string.
CFStringRef constantOrNull(const char* inText)
{
    return *inText ? __CFStringMakeConstantString(inText) : nullptr;
}

// Returns a reference to the stored pointer, because the override below assigns through it.
CFStringRef& buildString()
{
    static CFStringRef sBuild = __CFStringMakeConstantString(VX_BUILD_STRING);
    return sBuild;
}

CFStringRef& branchName()
{
    static CFStringRef sBranch = constantOrNull(VX_DEVELOPER_BRANCH);
    return sBranch;
}

} // namespace

VXProductRef VXProductGetProduct(CFStringRef inProductID, int)
{
    // Iterates by reference: the address returned must be that of the table's row, not of a copy
    // that ends with the loop.
    for (const VXProduct& product : products()) {
        if (product.identifier == inProductID)
            return &product;
    }
    return nullptr;
}

CFStringRef VXProductGetDisplayName(VXProductRef inProduct)
{
    if (!inProduct)
        return nullptr;
    // The fallback is asked for on each call, so it follows a later change of the application's
    // display name.
    return inProduct->displayName ? inProduct->displayName : applicationDisplayName();
}

CFStringRef VXProductGetVersion(VXProductRef inProduct)
{
    return inProduct ? inProduct->version : nullptr;
}

CFStringRef VXProductGetName(VXProductRef inProduct)
{
    if (!inProduct)
        return nullptr;
    return inProduct->name ? inProduct->name : applicationDisplayName();
}

VXErrorStatus VXProductGetSupportFileUrlCopy(VXProductRef inProduct, int inDomain, int inKind, CFStringRef inSubfolder,
                                             CFStringRef inFileName, bool inCreate, CFStringRef& outPath)
{
    // Cleared first, so that each failure below leaves null and the caller has nothing to release.
    outPath = nullptr;
    if (!inProduct)
        return kVXErrorBadArgument;
    if (inDomain != kVXSupportFileDomainUser || inKind != kVXSupportFileKindPresets)
        return kVXErrorNotSupported;
    const QString subfolder = VXQtStringUtils::createQStringFromCFStringRef(inSubfolder);
    const QString fileName = VXQtStringUtils::createQStringFromCFStringRef(inFileName);
    // Checked before the names are joined to the folder: QDir::filePath() returns an absolute name
    // unchanged, which would leave the presets folder altogether.
    if (!VXQtPathUtils::isPathComponent(subfolder) || !VXQtPathUtils::isPathComponent(fileName))
        return kVXErrorBadArgument;

    const QString presets =
        VXQtPathUtils::getUserAppDataPathForProduct(inProduct->identifier->value, QStringLiteral("Presets"), false);
    const QString folder = QDir(presets).filePath(subfolder);
    // mkpath() also makes missing parents and succeeds when the folder is already there. Without
    // inCreate the path is still returned, though its folder may not exist. The file itself is not
    // created in either case.
    if (inCreate && !QDir().mkpath(folder))
        return kVXErrorWriteFailed;
    // QDir joins with forward slashes, so the separators are converted last. Subfolder "Soft" and
    // file "a.xml" end the path in Presets, Soft, a.xml.
    outPath = VXQtStringUtils::createCFStringRefFromQString(QDir::toNativeSeparators(QDir(folder).filePath(fileName)));
    return kVXSuccess;
}

CFStringRef VXProcessGetBuildString()
{
    return buildString();
}

CFStringRef VXProcessGetDeveloperBranchName()
{
    return branchName();
}

CFStringRef VXProcessGetCopyrightString()
{
    static const CFStringRef kCopyright =
        __CFStringMakeConstantString("© 2026 The VX9 developers. All rights reserved.");
    return kCopyright;
}

// The initialisers save the current pointers before the body replaces them. Overrides may nest,
// provided that they end in reverse order; otherwise an earlier one would put back a value out of
// turn.
VXProcessBuildOverride::VXProcessBuildOverride(const QString& inBuild, const QString& inBranch)
    : mPreviousBuild(buildString())
    , mPreviousBranch(branchName())
{
    buildString() = __CFStringMakeConstantString(inBuild.toUtf8().constData());
    branchName() = constantOrNull(inBranch.toUtf8().constData());
}

VXProcessBuildOverride::~VXProcessBuildOverride()
{
    // Nothing is released here, since constant strings live as long as the process.
    buildString() = mPreviousBuild;
    branchName() = mPreviousBranch;
}
