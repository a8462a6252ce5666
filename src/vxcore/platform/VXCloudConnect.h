#pragma once

#include <vxcore/VXCoreExport.h>

#include <QString>

/// The family's cloud photo service, as the dialogs that advertise it see it: its name and the addresses to which they
/// send the user. The addresses are settings, so a host names its own before it opens any of those dialogs.
namespace VXCloudConnect {

/// The name under which the service is shown to the user.
VXCORE_EXPORT extern const QString kMarketingName;

/// The service's page on the maker's web site.
VXCORE_EXPORT QString productPageAddress();
VXCORE_EXPORT void setProductPageAddress(const QString& inAddress);

/// Where the companion mobile app is downloaded for each platform. The QR codes in the library encode the defaults.
VXCORE_EXPORT QString iosAppAddress();
VXCORE_EXPORT void setIosAppAddress(const QString& inAddress);
VXCORE_EXPORT QString androidAppAddress();
VXCORE_EXPORT void setAndroidAppAddress(const QString& inAddress);

} // namespace VXCloudConnect
