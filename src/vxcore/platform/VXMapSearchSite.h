#pragma once

#include <vxcore/VXCoreExport.h>

#include <QString>
#include <QUrl>

/// The web map on which a photo's GPS position is looked up. There is none until a host names one.
namespace VXMapSearchSite {

/// The address up to where its query begins, as in "https://maps.example.com/search?".
VXCORE_EXPORT void setBaseAddress(const QString& inAddress);
VXCORE_EXPORT QString baseAddress();

/// The address that searches for the position in the given language; empty without a base address or a position.
VXCORE_EXPORT QUrl searchAddress(const QString& inPosition, const QString& inLanguage);

} // namespace VXMapSearchSite
