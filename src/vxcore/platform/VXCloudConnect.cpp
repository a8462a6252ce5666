/*
 * Holds the service's addresses, each in a function-local static that its getter copies and its
 * setter overwrites.
 */
#include <vxcore/platform/VXCloudConnect.h>

namespace VXCloudConnect {
namespace {

// Built on the first call, so code that runs during static initialisation can already use it. The
// reference lets the setter write to the same string.
QString& productPage()
{
    static QString address = QStringLiteral("https://example.com/cloud");
    return address;
}

QString& iosApp()
{
    static QString address = QStringLiteral("https://example.com/mobile/ios");
    return address;
}

QString& androidApp()
{
    static QString address = QStringLiteral("https://example.com/mobile/android");
    return address;
}

} // namespace

const QString kMarketingName = QStringLiteral("VX Lumen");

QString productPageAddress()
{
    return productPage();
}

void setProductPageAddress(const QString& inAddress)
{
    // Strings handed out earlier keep the old address.
    productPage() = inAddress;
}

QString iosAppAddress()
{
    return iosApp();
}

void setIosAppAddress(const QString& inAddress)
{
    iosApp() = inAddress;
}

QString androidAppAddress()
{
    return androidApp();
}

void setAndroidAppAddress(const QString& inAddress)
{
    androidApp() = inAddress;
}

} // namespace VXCloudConnect
