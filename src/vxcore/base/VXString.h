#pragma once

#include <vxcore/base/VXQtStringUtils.h>

/// A core string as a value.
class VXString
{
public:
    VXString() = default;
    explicit VXString(const QString& inText)
        : mString(VXQtStringUtils::createCFStringSharedFromQString(inText))
    {
    }

    /// Borrowed from this object; null when it was never given a text.
    CFStringRef toCFString() const { return mString.get(); }

private:
    VXSharedPtrC<CFStringRef> mString;
};
