#include <vxcore/platform/VXProduct.h>

#include <QGuiApplication>

struct VXProductRecord
{
    VXProductID id;
    int variant;
};

VXProductRef VXProductGetProduct(int inProductID, int inVariant)
{
    static const VXProductRecord sCorvane{kVXProductCorvane, 0};
    if (inProductID == kVXProductCorvane && inVariant == 0)
        return &sCorvane;
    return nullptr;
}

CFStringRef VXProductGetName(VXProductRef inProduct)
{
    if (!inProduct)
        return nullptr;
    // Constant strings live for the process, so a caller that keeps the name never sees it freed, even after the
    // application renames itself.
    return __CFStringMakeConstantString(QGuiApplication::applicationDisplayName().toUtf8().constData());
}
