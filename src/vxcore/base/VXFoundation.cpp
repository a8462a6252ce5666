/*
 * Implements counted boxes for strings, bytes and arrays on top of CBaseCore's AddRef and Release.
 * A create function gives the caller one reference, to be returned through CFRelease. The reading
 * functions accept null and answer with an empty string, a null pointer or length 0.
 */
#include <vxcore/base/VXFoundation.h>

#include <vxcore/base/VXQtStringUtils.h>

#include <map>
#include <mutex>

void CFRetain(const CBaseCore* inObject)
{
    if (inObject)
        inObject->AddRef();
}

void CFRelease(const CBaseCore* inObject)
{
    if (inObject)
        inObject->Release();
}

CFStringRef __CFStringMakeConstantString(const char* inUtf8)
{
    // Never destroyed: the destructors of other statics may still drop references to these strings.
    static auto& constants = *new std::map<std::string, __CFString>;
    static std::mutex mutex;

    const std::scoped_lock lock(mutex);
    // Map nodes never move, so the address stays good as strings are added; a repeated text finds
    // its first entry.
    return &constants.try_emplace(inUtf8, QString::fromUtf8(inUtf8)).first->second;
}

CFStringRef CFStringCreateCopy(CFAllocatorRef, CFStringRef inString)
{
    CFRetain(inString);
    return inString;
}

int CFStringCompare(CFStringRef inLeft, CFStringRef inRight)
{
    // Case counts: "B" (66) sorts before "a" (97).
    return QString::compare(VXQtStringUtils::createQStringFromCFStringRef(inLeft),
                            VXQtStringUtils::createQStringFromCFStringRef(inRight));
}

std::string VXUtilsCFStringToStdString(CFStringRef inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString).toStdString();
}

CFDataRef CFDataCreate(const void* inBytes, qsizetype inLength)
{
    // Given a negative length, QByteArray measures the bytes up to their terminating zero.
    return new __CFData(QByteArray(static_cast<const char*>(inBytes), inLength));
}

const char* CFDataGetBytePtr(CFDataRef inData)
{
    return inData ? inData->value.constData() : nullptr;
}

qsizetype CFDataGetLength(CFDataRef inData)
{
    return inData ? inData->value.size() : 0;
}

CFArrayRef CFArrayCreate(const QList<VXRef<CBaseCore>>& inElements)
{
    return new __CFArray(inElements);
}
