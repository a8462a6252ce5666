#pragma once

#include <vxwidgets/tools/base/VXFourCharCode.h>

/// How the host's canvas shows a mask over the photo. Hosts store these codes, so their values never change.
enum VXPreviewContentMode : qint32 {
    VXPreviewContentModeNone = 0x636D534E,                 // cmSN: the photo alone
    VXPreviewContentModeOverlay = 0x636D534F,              // cmSO: a colour over the masked area
    VXPreviewContentModeWhite = 0x636D5357,                // cmSW: the mask in white
    VXPreviewContentModeDark = 0x636D5344,                 // cmSD: the mask in dark
    VXPreviewContentModeGrayscale = 0x636D5347,            // cmSG: the mask itself, in greys
    VXPreviewContentModeOverlayWhileBrushing = 0x636D5242, // cmRB: the overlay only while a brush is down
};

Q_DECLARE_METATYPE(VXPreviewContentMode)

/// Qt's reader of enums would set the code to 0 on a short read.
inline QDataStream& operator>>(QDataStream& ioStream, VXPreviewContentMode& outCode)
{
    return VXReadFourCharCode(ioStream, outCode,
                              {VXPreviewContentModeNone, VXPreviewContentModeOverlay, VXPreviewContentModeWhite,
                               VXPreviewContentModeDark, VXPreviewContentModeGrayscale,
                               VXPreviewContentModeOverlayWhileBrushing});
}
