#pragma once

#include <vxwidgets/tools/base/VXFourCharCode.h>

/// The shape of a masking gradient: radial or linear, inverted or not, and a linear one reflected or not. Hosts store
/// these codes, so their values never change.
enum VXPreviewGradientShape : qint32 {
    VXPreviewGradientShapeCenter = 0x6273524F,            // bsRO: radial, strongest at the centre
    VXPreviewGradientShapeEdges = 0x62735249,             // bsRI: radial, inverted
    VXPreviewGradientShapeLinear = 0x62734752,            // bsGR
    VXPreviewGradientShapeLinearInverted = 0x62734749,    // bsGI
    VXPreviewGradientShapeReflected = 0x6273504C,         // bsPL: linear, mirrored about its middle
    VXPreviewGradientShapeReflectedInverted = 0x62735049, // bsPI
};

Q_DECLARE_METATYPE(VXPreviewGradientShape)

/// Qt's reader of enums would set the code to 0 on a short read.
inline QDataStream& operator>>(QDataStream& ioStream, VXPreviewGradientShape& outCode)
{
    return VXReadFourCharCode(ioStream, outCode,
                              {VXPreviewGradientShapeCenter, VXPreviewGradientShapeEdges, VXPreviewGradientShapeLinear,
                               VXPreviewGradientShapeLinearInverted, VXPreviewGradientShapeReflected,
                               VXPreviewGradientShapeReflectedInverted});
}
