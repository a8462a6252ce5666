#include <vxcore/platform/VXProduct.h>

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
    CFStringRef displayName;
    CFStringRef version;
};

namespace {

const std::array<VXProduct, 9>& products()
{
    static const std::array<VXProduct, 9> kProducts{{
        {kVXProductHalvenor, __CFStringMakeConstantString("Halvenor 9"), __CFStringMakeConstantString("9")},
        {kVXProductLorvick, __CFStringMakeConstantString("Lorvick 9"), __CFStringMakeConstantString("9")},
        {kVXProductOmbrel, __CFStringMakeConstantString("Ombrel 9"), __CFStringMakeConstantString("9")},
        {kVXProductQuorvel, __CFStringMakeConstantString("Quorvel 9"), __CFStringMakeConstantString("9")},
        {kVXProductTamberly, __CFStringMakeConstantString("Tamberly 4"), __CFStringMakeConstantString("4")},
        {kVXProductTollen, __CFStringMakeConstantString("Tollen 2"), __CFStringMakeConstantString("2")},
        {kVXProductVantor, __CFStringMakeConstantString("Vantor 3"), __CFStringMakeConstantString("3")},
        {kVXProductYarrel, __CFStringMakeConstantString("Yarrel 1"), __CFStringMakeConstantString("1")},
        {kVXProductCorvane, __CFStringMakeConstantString("Corvane 1"), __CFStringMakeConstantString("1")},
    }};
    return kProducts;
}

#ifndef VX_BUILD_STRING
#define VX_BUILD_STRING "0.0.0"
#endif
#ifndef VX_DEVELOPER_BRANCH
#define VX_DEVELOPER_BRANCH ""
#endif

CFStringRef constantOrNull(const char* inText)
{
    return *inText ? __CFStringMakeConstantString(inText) : nullptr;
}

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
    for (const VXProduct& product : products()) {
        if (product.identifier == inProductID)
            return &product;
    }
    return nullptr;
}

CFStringRef VXProductGetDisplayName(VXProductRef inProduct)
{
    return inProduct ? inProduct->displayName : nullptr;
}

CFStringRef VXProductGetName(VXProductRef inProduct)
{
    if (!inProduct)
        return nullptr;
    // Constant strings live for the process, so a caller that keeps the name never sees it freed, even after the
    // application has renamed itself.
    return __CFStringMakeConstantString(QGuiApplication::applicationDisplayName().toUtf8().constData());
}

CFStringRef VXProductGetVersion(VXProductRef inProduct)
{
    return inProduct ? inProduct->version : nullptr;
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

VXProcessBuildOverride::VXProcessBuildOverride(const QString& inBuild, const QString& inBranch)
    : mPreviousBuild(buildString())
    , mPreviousBranch(branchName())
{
    buildString() = __CFStringMakeConstantString(inBuild.toUtf8().constData());
    branchName() = constantOrNull(inBranch.toUtf8().constData());
}

VXProcessBuildOverride::~VXProcessBuildOverride()
{
    buildString() = mPreviousBuild;
    branchName() = mPreviousBranch;
}
