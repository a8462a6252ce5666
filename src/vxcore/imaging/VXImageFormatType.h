#pragma once

#include <vxcore/VXCoreExport.h>

#include <QMetaType>

class QDataStream;
class QDebug;

/// The file formats that a photo can be saved in. The numbers are stored in hosts' settings, so they never change.
enum VXImageFormatType : int {
    kVXImageFormatUnknown = 0,
    kVXImageFormatRaw = 1,
    kVXImageFormatJPEG = 2,
    kVXImageFormatTIFF = 3,
    kVXImageFormatPhotoshop = 4,
    kVXImageFormatPNG = 8,
    kVXImageFormatJXL = 13,
};

VXCORE_EXPORT QDataStream& operator<<(QDataStream& ioStream, VXImageFormatType inType);
/// A stream that has run out, or that holds a number of no type above, leaves the type as it was and is marked as
/// failed (ReadPastEnd or ReadCorruptData).
VXCORE_EXPORT QDataStream& operator>>(QDataStream& ioStream, VXImageFormatType& outType);
VXCORE_EXPORT QDebug operator<<(QDebug ioDebug, VXImageFormatType inType);

Q_DECLARE_METATYPE(VXImageFormatType)
