#pragma once

#include <vxcore/base/VXFoundation.h>
#include <vxcore/base/VXRef.h>

#include <QUuid>

/// Conversions between Qt's strings and the core's.
namespace VXQtStringUtils {

/// The caller owns one reference to the result.
inline CFStringRef createCFStringRefFromQString(const QString& inText)
{
    return new __CFString(inText);
}

inline VXSharedPtrC<CFStringRef> createCFStringSharedFromQString(const QString& inText)
{
    return makeRef<const __CFString>(inText);
}

/// Null gives a null string.
inline QString createQStringFromCFStringRef(CFStringRef inString)
{
    return inString ? inString->value : QString();
}

template <typename String>
QString createQStringFromCFStringRef(const VXRef<String>& inString)
{
    return createQStringFromCFStringRef(inString.get());
}

/// A fresh identifier for a new record, unique across machines.
inline QString createUniqueID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace VXQtStringUtils
