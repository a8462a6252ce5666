#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <type_traits>

/// The enums whose values are four-character codes (VXBrushMode and the mask view codes), first character in the most
/// significant byte. They are meta types that compare and print as their int, sit in combo-box data as a plain int, and
/// go into a QDataStream as one qint32, which Qt writes for any enum of that underlying type. 0 is no code: controls
/// return it when they hold none.
template <typename Code>
concept VXFourCharCode = std::is_enum_v<Code> && std::is_same_v<std::underlying_type_t<Code>, qint32>;

/// Makes the code known to Qt under the name that Q_DECLARE_METATYPE gave it, so that QMetaType::fromName() and queued
/// connections find it. Cheap after the first call; returns the type id. The library's own codes are registered when
/// it loads.
template <VXFourCharCode Code>
int VXRegisterFourCharCode()
{
    static const int sTypeId = qRegisterMetaType<Code>();
    return sTypeId;
}

/// The code that a variant holds, as the code itself or as the int of combo-box data; 0 for an empty variant.
template <VXFourCharCode Code>
Code VXFourCharCodeFromVariant(const QVariant& inValue)
{
    if (inValue.metaType() == QMetaType::fromType<Code>())
        return inValue.value<Code>();
    bool isNumber = false;
    const int value = inValue.toInt(&isNumber);
    return isNumber ? static_cast<Code>(value) : Code(0);
}

/// Reads one code of the type from a stream. A stream that runs out, or holds a code that is none of inKnown, leaves
/// outCode as it was and ends failed, so that a short or foreign record is never taken for a code.
template <VXFourCharCode Code>
QDataStream& VXReadFourCharCode(QDataStream& ioStream, Code& outCode, std::initializer_list<Code> inKnown)
{
    qint32 value = 0;
    ioStream >> value;
    if (ioStream.status() != QDataStream::Ok)
        return ioStream;
    if (std::ranges::find(inKnown, static_cast<Code>(value)) != inKnown.end())
        outCode = static_cast<Code>(value);
    else
        ioStream.setStatus(QDataStream::ReadCorruptData);
    return ioStream;
}
