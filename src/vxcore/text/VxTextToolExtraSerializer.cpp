#include <vxcore/text/VxTextToolExtraSerializer.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/text/VXTextToolHelper.h>

#include <QDataStream>
#include <QIODevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr quint32 kStreamVersion = 1;
// What one paragraph and one run take in the stream: an int and a double, two ints and a double.
constexpr qint64 kParagraphBytes = 4 + 8;
constexpr qint64 kSpacingBytes = 4 + 4 + 8;

// Letter spacings are percentages of the usual advance, as line heights are of single spacing; a text that is
// spaced wider than a hundred times would not fit on any photo.
constexpr double kLeastLetterSpacing = 0.0;
constexpr double kMostLetterSpacing = 10000.0;

bool isUsableLineHeight(double inPercent)
{
    return VXTextToolHelper::isUsableLineHeight(inPercent, QTextBlockFormat::ProportionalHeight);
}

bool isUsableLetterSpacing(double inPercent)
{
    return std::isfinite(inPercent) && inPercent >= kLeastLetterSpacing && inPercent <= kMostLetterSpacing;
}

bool isUsableAlignment(int inAlignment)
{
    return inAlignment != 0 && (inAlignment & ~int(Qt::AlignHorizontal_Mask)) == 0;
}

// A count is believed only when the bytes that are left can hold that many records.
bool readCount(QDataStream& ioStream, qint64 inRecordBytes, quint32& outCount)
{
    ioStream >> outCount;
    if (ioStream.status() != QDataStream::Ok)
        return false;
    const qint64 left = ioStream.device()->bytesAvailable();
    return qint64(outCount) <= left / inRecordBytes;
}

} // namespace

QByteArray VxTextToolExtraDataCollection::toBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << kStreamVersion << quint32(paragraphs.size());
    for (const Paragraph& paragraph : paragraphs)
        stream << qint32(paragraph.alignment) << paragraph.lineHeight;
    stream << quint32(spacings.size());
    for (const Spacing& spacing : spacings)
        stream << qint32(spacing.position) << qint32(spacing.length) << spacing.letterSpacing;
    return bytes;
}

bool VxTextToolExtraDataCollection::isValid() const
{
    const auto usableParagraph = [](const Paragraph& inParagraph) {
        return isUsableAlignment(inParagraph.alignment) && isUsableLineHeight(inParagraph.lineHeight);
    };
    // The end of a run is counted in 64 bits, so that a run that ends past the largest int is seen as such.
    const auto usableSpacing = [](const Spacing& inSpacing) {
        return inSpacing.position >= 0 && inSpacing.length > 0
               && qint64(inSpacing.position) + inSpacing.length <= std::numeric_limits<int>::max()
               && isUsableLetterSpacing(inSpacing.letterSpacing);
    };
    return std::ranges::all_of(paragraphs, usableParagraph) && std::ranges::all_of(spacings, usableSpacing);
}

VxTextToolExtraDataCollection* VxTextToolExtraDataCollection::fromBytesCopy(const QByteArray& inBytes)
{
    QDataStream stream(inBytes);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    stream >> version;
    quint32 count = 0;
    if (stream.status() != QDataStream::Ok || version != kStreamVersion || !readCount(stream, kParagraphBytes, count))
        return nullptr;
    auto collection = makeRef<VxTextToolExtraDataCollection>();
    collection->paragraphs.resize(count);
    for (Paragraph& paragraph : collection->paragraphs) {
        qint32 alignment = 0;
        stream >> alignment >> paragraph.lineHeight;
        paragraph.alignment = alignment;
    }
    if (!readCount(stream, kSpacingBytes, count))
        return nullptr;
    collection->spacings.resize(count);
    for (Spacing& spacing : collection->spacings) {
        qint32 position = 0;
        qint32 length = 0;
        stream >> position >> length >> spacing.letterSpacing;
        spacing.position = position;
        spacing.length = length;
    }
    // Bytes left over mean the buffer is not one collection, whatever its start looked like.
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || !collection->isValid())
        return nullptr;
    return collection.detach();
}

VXErrorStatus VxTextToolExtraSerializer::setExtraDataToDocument(QTextDocument* ioDocument,
                                                                const VxTextToolExtraDataCollection* inCollection)
{
    if (!ioDocument)
        return kVXErrorBadArgument;
    if (!inCollection)
        return kVXSuccess;
    // Everything is checked before the first change, so that a collection with one bad value leaves the text alone.
    if (!inCollection->isValid())
        return kVXErrorBadData;
    QTextCursor cursor(ioDocument);
    cursor.beginEditBlock();
    QTextBlock block = ioDocument->begin();
    for (const auto& paragraph : inCollection->paragraphs) {
        if (!block.isValid())
            break;
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::Alignment(paragraph.alignment));
        format.setLineHeight(paragraph.lineHeight, QTextBlockFormat::ProportionalHeight);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        block = block.next();
    }
    const int end = ioDocument->characterCount() - 1;
    for (const auto& spacing : inCollection->spacings) {
        if (spacing.position > end - spacing.length)
            continue;
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(spacing.letterSpacing);
        cursor.setPosition(spacing.position);
        cursor.setPosition(spacing.position + spacing.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    return kVXSuccess;
}

VXErrorStatus VxTextToolExtraSerializer::createExtraDataFromDocument(const QTextDocument* inDocument,
                                                                     VxTextToolExtraDataCollection*& outCollection)
{
    outCollection = nullptr;
    if (!inDocument)
        return kVXErrorBadArgument;
    auto* collection = new VxTextToolExtraDataCollection;
    for (QTextBlock block = inDocument->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        VxTextToolExtraDataCollection::Paragraph paragraph;
        paragraph.alignment = int(format.alignment() & Qt::AlignHorizontal_Mask);
        if (paragraph.alignment == 0)
            paragraph.alignment = Qt::AlignLeft;
        // What is written must read back, so a value beyond what a text can lay out is brought within it.
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight && std::isfinite(format.lineHeight())
            && format.lineHeight() > 0)
            paragraph.lineHeight = std::min(format.lineHeight(), VXTextToolHelper::kMostLineHeight);
        collection->paragraphs.push_back(paragraph);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat charFormat = piece.charFormat();
            if (!piece.isValid() || !charFormat.hasProperty(QTextFormat::FontLetterSpacing))
                continue;
            const double letterSpacing = charFormat.fontLetterSpacing();
            if (!std::isfinite(letterSpacing))
                continue;
            const double spacing = std::clamp(letterSpacing, kLeastLetterSpacing, kMostLetterSpacing);
            auto& runs = collection->spacings;
            if (!runs.empty() && runs.back().letterSpacing == spacing
                && runs.back().position + runs.back().length == piece.position())
                runs.back().length += piece.length();
            else
                runs.push_back({piece.position(), piece.length(), spacing});
        }
    }
    outCollection = collection;
    return kVXSuccess;
}
