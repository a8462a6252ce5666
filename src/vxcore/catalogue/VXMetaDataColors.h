#pragma once

#include <vxcore/VXCoreExport.h>

#include <QString>

/// The colour that the catalogue gives a colour label, by the label's name in any capitalisation, as red, green, blue
/// and alpha from 0 to 255. Every name has one, opaque: an unknown or empty name gets the colour of "None".
VXCORE_EXPORT void VXMetaDataGetColorFromString(const QString& inName, float& outRed, float& outGreen, float& outBlue,
                                                float& outAlpha);
