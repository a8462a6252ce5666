#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>

#include <QByteArray>
#include <Qt>

#include <vector>

class QTextDocument;

/// What a text keeps beside its HTML: the look of each paragraph and the letter spacing of each run of characters.
/// Loading a text puts the tool's defaults into every paragraph, so these bring back what the user chose.
class VXCORE_EXPORT VxTextToolExtraDataCollection : public CBaseCore
{
public:
    struct Paragraph
    {
        int alignment = Qt::AlignLeft;
        /// A percentage of single spacing; 100 is single.
        double lineHeight = 100.0;
        friend bool operator==(const Paragraph&, const Paragraph&) = default;
    };
    struct Spacing
    {
        int position = 0;
        int length = 0;
        /// A percentage of the usual advance.
        double letterSpacing = 100.0;
        friend bool operator==(const Spacing&, const Spacing&) = default;
    };

    std::vector<Paragraph> paragraphs;
    std::vector<Spacing> spacings;

    /// Whether every alignment is a horizontal one, every line height and letter spacing a percentage that a text
    /// can lay out, and every run starts at 0 or later, holds a character and ends within the range of an int.
    bool isValid() const;

    /// A compact form for a host to store with the text. fromBytesCopy() returns null, and so refuses the whole
    /// buffer, unless it reads the bytes exactly to their end and every value is one that a text can hold.
    QByteArray toBytes() const;
    static VxTextToolExtraDataCollection* fromBytesCopy(const QByteArray& inBytes);
};

/// Moves a text's extra data between a document and a collection.
class VXCORE_EXPORT VxTextToolExtraSerializer
{
public:
    /// Applies the collection's paragraphs in order, and its spacings where they still fit the text. A null
    /// collection changes nothing; one that is not valid changes nothing either and gives kVXErrorBadData.
    static VXErrorStatus setExtraDataToDocument(QTextDocument* ioDocument,
                                                const VxTextToolExtraDataCollection* inCollection);
    /// Hands the caller a new collection with one reference.
    static VXErrorStatus createExtraDataFromDocument(const QTextDocument* inDocument,
                                                     VxTextToolExtraDataCollection*& outCollection);
};
