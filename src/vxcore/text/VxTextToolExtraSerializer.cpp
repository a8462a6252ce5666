#include <vxcore/text/VxTextToolExtraSerializer.h>

#include <QDataStream>
#include <QIODevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr quint32 kStreamVersion = 1;
// More paragraphs or runs than a box can hold characters means the bytes are not ours.
constexpr quint32 kMostEntries = 1 << 20;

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

VxTextToolExtraDataCollection* VxTextToolExtraDataCollection::fromBytesCopy(const QByteArray& inBytes)
{
    QDataStream stream(inBytes);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 version = 0;
    quint32 count = 0;
    stream >> version >> count;
    if (stream.status() != QDataStream::Ok || version != kStreamVersion || count > kMostEntries)
        return nullptr;
    auto* collection = new VxTextToolExtraDataCollection;
    collection->paragraphs.resize(count);
    for (Paragraph& paragraph : collection->paragraphs) {
        qint32 alignment = 0;
        stream >> alignment >> paragraph.lineHeight;
        paragraph.alignment = alignment;
    }
    stream >> count;
    if (stream.status() == QDataStream::Ok && count <= kMostEntries) {
        collection->spacings.resize(count);
        for (Spacing& spacing : collection->spacings) {
            qint32 position = 0;
            qint32 length = 0;
            stream >> position >> length >> spacing.letterSpacing;
            spacing.position = position;
            spacing.length = length;
        }
    }
    if (stream.status() != QDataStream::Ok) {
        collection->Release();
        return nullptr;
    }
    return collection;
}

VXErrorStatus VxTextToolExtraSerializer::setExtraDataToDocument(QTextDocument* ioDocument,
                                                                const VxTextToolExtraDataCollection* inCollection)
{
    if (!ioDocument)
        return kVXErrorBadArgument;
    if (!inCollection)
        return kVXSuccess;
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
        if (spacing.position < 0 || spacing.length <= 0 || spacing.position + spacing.length > end)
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
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            paragraph.lineHeight = format.lineHeight();
        collection->paragraphs.push_back(paragraph);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat charFormat = piece.charFormat();
            if (!piece.isValid() || !charFormat.hasProperty(QTextFormat::FontLetterSpacing))
                continue;
            const double spacing = charFormat.fontLetterSpacing();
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
