#pragma once

#include <vxcore/VXCoreExport.h>

#include <QString>

/// The web site to which help links lead. A host names its own before it builds any window.
namespace VXHelpSite {

/// A page's address is this one followed by the page's name.
VXCORE_EXPORT void setBaseAddress(const QString& inAddress);

VXCORE_EXPORT QString pageAddress(const QString& inPage);

} // namespace VXHelpSite
