/*
 * Builds a text element and keeps its opacity within range.
 */
#include <vxcore/text/VXCoreStackTextElement.h>

#include <algorithm>

VXCoreStackTextElement::VXCoreStackTextElement(const QString& inHtml, int inTextOpacity,
                                               VxTextToolExtraDataCollection* inExtraData)
    : mHtml(inHtml)
    , mExtraData(inExtraData)
{
    // Goes through the setter, so 130 is stored as 100.
    setTextOpacity(inTextOpacity);
}

void VXCoreStackTextElement::setTextOpacity(int inPercent)
{
    mTextOpacity = std::clamp(inPercent, 0, 100);
}
