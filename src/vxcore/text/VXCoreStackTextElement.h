#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/text/VxTextToolExtraSerializer.h>

#include <QString>

/// A text box of the edit stack as the text tool reads and writes it: its HTML at the photo's size, the extra data
/// that HTML cannot carry, and the opacity of its text.
class VXCORE_EXPORT VXCoreStackTextElement
{
public:
    VXCoreStackTextElement() = default;
    explicit VXCoreStackTextElement(const QString& inHtml, int inTextOpacity = 100,
                                    VxTextToolExtraDataCollection* inExtraData = nullptr);

    QString html() const { return mHtml; }
    void setHtml(const QString& inHtml) { mHtml = inHtml; }

    /// Null when the text has none.
    VxTextToolExtraDataCollection* getTextToolExtraData() const { return mExtraData.get(); }
    /// Keeps a reference of its own.
    void setTextToolExtraData(VxTextToolExtraDataCollection* inExtraData) { mExtraData = VXRef(inExtraData); }

    /// A percentage, held to 0 to 100.
    int textOpacity() const { return mTextOpacity; }
    void setTextOpacity(int inPercent);

private:
    QString mHtml;
    VXRef<VxTextToolExtraDataCollection> mExtraData;
    int mTextOpacity = 100;
};
