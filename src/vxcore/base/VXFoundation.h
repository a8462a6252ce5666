#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXRef.h>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <string>

/// An immutable, counted value: the form in which strings, data, arrays and dictionaries cross the core's
/// plain-function interface. Hold one in a VXSharedPtrC.
template <typename Value>
struct VXBoxedValue : CBaseCore
{
    explicit VXBoxedValue(Value inValue)
        : value(std::move(inValue))
    {
    }

    const Value value;
};

using __CFString = VXBoxedValue<QString>;
using __CFData = VXBoxedValue<QByteArray>;
using __CFArray = VXBoxedValue<QList<VXRef<CBaseCore>>>;
using __CFDictionary = VXBoxedValue<QVariantMap>;

using CFStringRef = const __CFString*;
using CFDataRef = const __CFData*;
using CFArrayRef = const __CFArray*;
using CFDictionaryRef = const __CFDictionary*;

/// Both ignore null.
VXCORE_EXPORT void CFRetain(const CBaseCore* inObject);
VXCORE_EXPORT void CFRelease(const CBaseCore* inObject);

/// A string that lives as long as the process; the same text gives the same object. The caller owns no reference.
VXCORE_EXPORT CFStringRef __CFStringMakeConstantString(const char* inUtf8);
/// Where a new object's memory comes from. The core has one source only.
using CFAllocatorRef = const void*;
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

/// A copy that the caller owns one reference to. Strings never change, so the copy is the string itself, and a look-up
/// by identity finds a copied constant as it finds the constant. Null gives null.
VXCORE_EXPORT CFStringRef CFStringCreateCopy(CFAllocatorRef inAllocator, CFStringRef inString);
/// Negative, zero or positive. Null counts as the empty string.
VXCORE_EXPORT int CFStringCompare(CFStringRef inLeft, CFStringRef inRight);
VXCORE_EXPORT std::string VXUtilsCFStringToStdString(CFStringRef inString);

/// A copy of the bytes, with one reference for the caller.
VXCORE_EXPORT CFDataRef CFDataCreate(const void* inBytes, qsizetype inLength);
VXCORE_EXPORT const char* CFDataGetBytePtr(CFDataRef inData);
VXCORE_EXPORT qsizetype CFDataGetLength(CFDataRef inData);

/// An array that keeps its elements alive, with one reference for the caller.
VXCORE_EXPORT CFArrayRef CFArrayCreate(const QList<VXRef<CBaseCore>>& inElements);
