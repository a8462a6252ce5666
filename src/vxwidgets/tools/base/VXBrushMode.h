#pragma once

#include <vxwidgets/tools/base/VXFourCharCode.h>

/// What a masking brush does to the mask. Hosts store these codes, so their values never change.
enum VXBrushMode : qint32 {
    VXBrushModePaint = 0x7074494E,  // ptIN: paints into the mask, adds
    VXBrushModeErase = 0x704F5554,  // pOUT: erases from the mask, removes
    VXBrushModeNormal = 0x65726173, // eras: the third mode of the mask-edge tools
};

Q_DECLARE_METATYPE(VXBrushMode)

/// Qt's reader of enums would set the code to 0 on a short read.
inline QDataStream& operator>>(QDataStream& ioStream, VXBrushMode& outCode)
{
    return VXReadFourCharCode(ioStream, outCode, {VXBrushModePaint, VXBrushModeErase, VXBrushModeNormal});
}
