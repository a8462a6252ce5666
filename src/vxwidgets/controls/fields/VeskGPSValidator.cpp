/*
 * Hands the text to the platform layer's GPS check and returns its verdict.
 */
#include <vxwidgets/controls/fields/VeskGPSValidator.h>

#include <vxcore/platform/VXQtLocationUtils.h>

bool VeskGPSValidator::validate(const QString& inText) const
{
    return VXQtLocationUtils::isValidGpsValue(inText);
}

#include "moc_VeskGPSValidator.cpp"
