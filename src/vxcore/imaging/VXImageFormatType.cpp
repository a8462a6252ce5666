/*
 * Streams and prints image format types, with one table of names that also decides which numbers
 * are valid.
 */
#include <vxcore/imaging/VXImageFormatType.h>

#include <QDataStream>
#include <QDebug>

namespace {

const char* nameOf(VXImageFormatType inType)
{
    switch (inType) {
    case kVXImageFormatUnknown:
        return "Unknown";
    case kVXImageFormatRaw:
        return "Raw";
    case kVXImageFormatJPEG:
        return "JPEG";
    case kVXImageFormatTIFF:
        return "TIFF";
    case kVXImageFormatPhotoshop:
        return "Photoshop";
    case kVXImageFormatPNG:
        return "PNG";
    case kVXImageFormatJXL:
        return "JXL";
    }
    // Marks a number that is no type, such as 5. Reading relies on this, so a new type must be
    // named above or its stored values will be refused.
    return nullptr;
}

} // namespace

QDataStream& operator<<(QDataStream& ioStream, VXImageFormatType inType)
{
    // A fixed 32 bits, to match what the reader takes.
    return ioStream << qint32(inType);
}

QDataStream& operator>>(QDataStream& ioStream, VXImageFormatType& outType)
{
    qint32 value = 0;
    ioStream >> value;
    // Tested before the value, because a failed read leaves 0, which is a valid type.
    if (ioStream.status() != QDataStream::Ok)
        return ioStream;
    if (nameOf(VXImageFormatType(value)))
        outType = VXImageFormatType(value);
    else
        ioStream.setStatus(QDataStream::ReadCorruptData);
    return ioStream;
}

QDebug operator<<(QDebug ioDebug, VXImageFormatType inType)
{
    // Puts back the caller's spacing, which nospace() changes.
    const QDebugStateSaver saver(ioDebug);
    if (const char* name = nameOf(inType))
        ioDebug.nospace() << "VXImageFormatType(" << name << ')';
    else
        ioDebug.nospace() << "VXImageFormatType(" << int(inType) << ')';
    return ioDebug;
}
