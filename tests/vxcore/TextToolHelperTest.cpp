/*
 * Tests the text tool's helpers on documents built in memory: scaling font sizes, walking over
 * character formats, converting between tool properties and Qt formats, filling a style sheet, and
 * keeping extra data beside a document's HTML. The extra data holds alignment and line height for
 * paragraphs and letter spacing for runs. It goes from a document into a collection and on to
 * bytes, then back the same way, and both reading bytes and applying a collection are expected to
 * take all or nothing. Several tests empty the undo stack after filling a document, so that a
 * later undo step betrays a write.
 */
#include <support/Suite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/text/VXTextToolHelper.h>
#include <vxcore/text/VxTextToolExtraSerializer.h>

#include <QDataStream>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Lets the collection be the type of a test data column and be fetched again. The macro has to
// stand outside any namespace, hence its place before the anonymous one.
Q_DECLARE_METATYPE(VxTextToolExtraDataCollection)

namespace {

/// Three runs of different sizes in two paragraphs.
void fill(QTextDocument& ioDocument)
{
    QTextCursor cursor(&ioDocument);
    // The sizes must differ, since neighbouring runs of equal format would be joined into one
    // fragment. The runs take positions 0 to 3, 4 to 7 and 8 to 11, and "second" starts at 13
    // after the paragraph break. It is inserted without a format and so keeps that of the last
    // run, which makes sizes() give 11, 10.5, 7.25 and 7.25.
    for (double size : {11.0, 10.5, 7.25}) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        format.setForeground(QColor(200, 40, 40));
        cursor.insertText(QStringLiteral("run "), format);
    }
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second"));
}

QList<double> sizes(const QTextDocument& inDocument)
{
    QList<double> result;
    for (QTextBlock block = inDocument.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            result << fragment.fragment().charFormat().fontPointSize();
    return result;
}

using Extra = VxTextToolExtraDataCollection;

/// Sets the block format of the paragraph that holds the cursor.
void setLineHeight(QTextCursor& ioCursor, double inPercent, Qt::Alignment inAlignment = Qt::AlignLeft)
{
    QTextBlockFormat format;
    format.setAlignment(inAlignment);
    format.setLineHeight(inPercent, QTextBlockFormat::ProportionalHeight);
    // Replaces the whole block format instead of merging into it, so properties set on the
    // paragraph before are lost.
    ioCursor.setBlockFormat(format);
}

/// Spaces the letters of a run of the document by a percentage.
void spaceLetters(QTextDocument& ioDocument, int inFrom, int inTo, double inPercent)
{
    QTextCursor cursor(&ioDocument);
    cursor.setPosition(inFrom);
    // The end is exclusive: 4 to 8 selects exactly the second run that fill() inserts. Merging the
    // format below leaves the size and colour of the run as they were.
    cursor.setPosition(inTo, QTextCursor::KeepAnchor);
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::PercentageSpacing);
    spaced.setFontLetterSpacing(inPercent);
    cursor.mergeCharFormat(spaced);
}

/// What the document stores beside its HTML; null when it stores nothing.
VXRef<VxTextToolExtraDataCollection> extraOf(QTextDocument& inDocument)
{
    VxTextToolExtraDataCollection* made = nullptr;
    if (VxTextToolExtraSerializer::createExtraDataFromDocument(&inDocument, made) != kVXSuccess)
        return {};
    // The serializer hands over a raw pointer, and adopting it leaves the release to the
    // reference. Callers check the result for null before they use it.
    return VXRef<VxTextToolExtraDataCollection>::adopt(made);
}

/// Two paragraphs and two runs, as a text of two lines would give them.
Extra sampleExtra()
{
    Extra extra;
    extra.paragraphs = {{int(Qt::AlignHCenter), 175.0}, {int(Qt::AlignRight), 100.0}};
    extra.spacings = {{4, 4, 130.0}, {12, 3, 60.0}};
    return extra;
}

/// The bytes of a collection written field by field, so that a case can say what no collection would write.
struct RawExtra
{
    quint32 version = 1;
    // When set, it is written in place of the real number of entries, so that a count can disagree
    // with what follows it.
    std::optional<quint32> paragraphCount;
    std::vector<std::pair<qint32, double>> paragraphs{{int(Qt::AlignLeft), 100.0}};
    std::optional<quint32> spacingCount;
    std::vector<std::tuple<qint32, qint32, double>> spacings{{0, 2, 100.0}};

    QByteArray bytes() const
    {
        QByteArray result;
        QDataStream stream(&result, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        // The layout is a version, a paragraph count, 12 bytes for each paragraph, a run count and
        // 16 bytes for each run. The default value therefore gives 4 + 4 + 12 + 4 + 16 = 40 bytes.
        stream << version << paragraphCount.value_or(quint32(paragraphs.size()));
        for (const auto& [alignment, lineHeight] : paragraphs)
            stream << alignment << lineHeight;
        stream << spacingCount.value_or(quint32(spacings.size()));
        for (const auto& [position, length, letterSpacing] : spacings)
            stream << position << length << letterSpacing;
        return result;
    }
};

RawExtra withLineHeight(double inPercent)
{
    RawExtra raw;
    // The value under test stands in the second entry, after a valid one, so a reader that checks
    // only the first would be found out. withRun() does the same for runs.
    raw.paragraphs = {{int(Qt::AlignLeft), 100.0}, {int(Qt::AlignLeft), inPercent}};
    return raw;
}

RawExtra withRun(qint32 inPosition, qint32 inLength, double inLetterSpacing = 120.0)
{
    RawExtra raw;
    raw.spacings = {{0, 2, 100.0}, {inPosition, inLength, inLetterSpacing}};
    return raw;
}

class TextToolHelperTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void scalingBackGivesTheVerySizes_data()
    {
        QTest::addColumn<QList<float>>("factors");
        // The factors of each row multiply to one, apart from float rounding. In the second, 0.7
        // is followed by 2.2 / 0.7 and then 1 / 2.2. The rounding must not show in the sizes at
        // the end.
        QTest::newRow("a third and back") << QList<float>{1.0f / 3, 3.0f};
        QTest::newRow("through three magnifications") << QList<float>{0.7f, 1.0f / 0.7f * 2.2f, 1.0f / 2.2f};
        QTest::newRow("pixel ratio over magnification") << QList<float>{3.0f / 2, 2.0f / 3};
    }

    void scalingBackGivesTheVerySizes()
    {
        QFETCH(QList<float>, factors);
        QTextDocument document;
        fill(document);
        const QList<double> before = sizes(document);
        for (float factor : std::as_const(factors))
            VXTextToolHelper::scaleDocumentContents(&document, factor, 0);
        QCOMPARE(sizes(document), before);
        // Nothing of the scaling stays in the document once it is back.
        QVERIFY(!document.toHtml().contains(QLatin1String("-qt-user")));
    }

    void aSizeSetWhileScaledIsScaledFromItself()
    {
        QTextDocument document;
        fill(document);
        // Scaling by 2 turns the 11 point run into 22 points. The 30 set below replaces that, so
        // halving has to give 15; a return to 11 would mean that the size from before the scaling
        // had been kept in spite of the user's change.
        VXTextToolHelper::scaleDocumentContents(&document, 2.0f, 0);
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFontPointSize(30);
        cursor.mergeCharFormat(format);
        VXTextToolHelper::scaleDocumentContents(&document, 0.5f, 0);
        for (double size : sizes(document))
            QCOMPARE(size, 15.0);
    }

    void aFactorThatCannotScaleChangesNothing()
    {
        QTextDocument document;
        fill(document);
        const QList<double> before = sizes(document);
        // Zero, a negative factor and infinity give no usable font size, and the sizes must come
        // through all three calls unchanged.
        for (float factor : {0.0f, -2.0f, std::numeric_limits<float>::infinity()})
            VXTextToolHelper::scaleDocumentContents(&document, factor, 0);
        QCOMPARE(sizes(document), before);
    }

    void aWalkThroughACursorJoinsItsEditBlock()
    {
        QTextDocument document;
        fill(document);
        // Filling the document leaves undo steps of its own. They have to go first, or undo()
        // could not show that the walks alone form one step.
        document.clearUndoRedoStacks();
        QTextCursor drag(&document);
        drag.beginEditBlock();
        for (float percent : {80.0f, 50.0f, 20.0f})
            VXTextToolHelper::walkDocumentContents(&document, &drag,
                                                   [percent](QTextCharFormat& ioFormat) {
                                                       QColor color = ioFormat.foreground().color();
                                                       color.setAlphaF(percent / 100);
                                                       ioFormat.setForeground(color);
                                                       return true;
                                                   },
                                                   {});
        drag.endEditBlock();
        // The last walk sets 20 percent, and 0.2 * 255 is 51. A single undo then has to go back
        // past all three walks to the opaque 255, with no step left over.
        QCOMPARE(document.begin().begin().fragment().charFormat().foreground().color().alpha(), 51);
        document.undo();
        QCOMPARE(document.begin().begin().fragment().charFormat().foreground().color().alpha(), 255);
        QVERIFY(!document.isUndoAvailable());
    }

    void aWalkThatChangesNothingWritesNothing()
    {
        QTextDocument document;
        fill(document);
        document.clearUndoRedoStacks();
        // The text is opaque already, and no text can be more than opaque.
        VXTextToolHelper::setDocumentTextOpacity(&document, 100);
        VXTextToolHelper::setDocumentTextOpacity(&document, 140);
        QVERIFY(!document.isUndoAvailable());
    }

    void propertiesAndFormatsConvertBothWays()
    {
        VXTextToolUiProperties properties;
        properties.fontFamily = QStringLiteral("Public Sans");
        properties.textColor = QColor(10, 120, 240);
        properties.fontPointSize = 22;
        properties.bold = true;
        properties.underline = true;
        properties.alignment = kTextToolAlignRight;
        properties.lineSpacing = 1.5f;
        properties.characterSpacing = 0;
        properties.textOpacity = 40;
        QTextCharFormat charFormat;
        QTextBlockFormat blockFormat;
        VXTextToolHelper::textToolPropertiesToQTextCharProperties(properties, charFormat, blockFormat);
        // Character spacing counts from zero while Qt counts in percent, so 0 becomes 100. Line
        // spacing is a factor, so 1.5 becomes 150 percent.
        QCOMPARE(charFormat.fontLetterSpacing(), 100.0);
        QCOMPARE(blockFormat.lineHeight(), 150.0);

        VXTextToolUiProperties back;
        // The scale of 2 affects only the size for the option bar, 22 / 2 = 11, while the point
        // size stays 22. The colour has to come back opaque, with the opacity of 40 in its own
        // field.
        VXTextToolHelper::qTextCharPropertiesToTextToolProperties(charFormat, blockFormat, 2.0f, 1.0f, back);
        QCOMPARE(back.fontFamily, properties.fontFamily);
        QCOMPARE(back.textColor, properties.textColor);
        QCOMPARE(back.textOpacity, 40);
        QCOMPARE(back.fontPointSize, 22.0f);
        QCOMPARE(back.fontSizeOptionBar, 11.0f);
        QVERIFY(back.bold && back.underline && !back.italic);
        QCOMPARE(back.alignment, int(kTextToolAlignRight));
        QCOMPARE(back.lineSpacing, 1.5f);
        QCOMPARE(back.characterSpacing, 0);
    }

    void theStyleSheetQuotesTheFamilyAndWritesWholePoints()
    {
        VXTextToolUiProperties properties;
        // The quotes inside the family name must be escaped. Otherwise the name would end at the
        // first of them, and "color: red" would be read as a declaration of its own. The size of
        // 10.6 is rounded to 11, not cut to 10.
        properties.fontFamily = QStringLiteral("Odd \"Face\"; color: red");
        properties.fontPointSize = 10.6f;
        QString css;
        VXTextToolHelper::getTextToolStylesheetFromTemplate(
            QStringLiteral("x { font-family: %FONT_FAMILY%; font-size: %FONT_SIZE%; }"), properties, css);
        QCOMPARE(css, QStringLiteral("x { font-family: \"Odd \\\"Face\\\"; color: red\"; font-size: 11pt; }"));
        QVERIFY(css.contains(QRegularExpression(QStringLiteral("[0-9]*pt;"))));
    }

    void extraDataBringsBackWhatLoadingOverwrites()
    {
        QTextDocument document;
        fill(document);
        QTextCursor cursor(&document);
        setLineHeight(cursor, 175, Qt::AlignHCenter);
        spaceLetters(document, 4, 8, 130);

        const auto extra = extraOf(document);
        QVERIFY(extra);
        // Goes through the bytes, so that what is applied below is what a host would have stored
        // and read again, not the collection in memory.
        const auto stored =
            VXRef<VxTextToolExtraDataCollection>::adopt(VxTextToolExtraDataCollection::fromBytesCopy(extra->toBytes()));
        QVERIFY(stored);
        QVERIFY(stored->paragraphs == extra->paragraphs && stored->spacings == extra->spacings);

        QTextDocument loaded;
        loaded.setHtml(document.toHtml());
        // Wipes alignment, line height and letter spacing from each paragraph, so that the values
        // checked below can only come from the extra data and not from the HTML.
        for (QTextBlock block = loaded.begin(); block.isValid(); block = block.next()) {
            QTextCursor each(block);
            QTextCharFormat plain = each.blockCharFormat();
            each.setBlockFormat(QTextBlockFormat());
            plain.setFontLetterSpacing(100);
            each.select(QTextCursor::BlockUnderCursor);
            each.mergeCharFormat(plain);
        }
        QCOMPARE(VxTextToolExtraSerializer::setExtraDataToDocument(&loaded, stored.get()), kVXSuccess);
        QCOMPARE(loaded.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(loaded.begin().blockFormat().lineHeight(), 175.0);
        QTextCursor probe(&loaded);
        // A cursor reports the format of the character before it. Position 6 thus lies in the
        // spaced run from 4 to 8, and position 2 in the run before it, which must have normal
        // spacing.
        probe.setPosition(6);
        QCOMPARE(probe.charFormat().fontLetterSpacing(), 130.0);
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().fontLetterSpacing(), 100.0);
    }

    void bytesThatAreNotExtraDataGiveNone()
    {
        QVERIFY(!VxTextToolExtraDataCollection::fromBytesCopy(QByteArray("not ours")));
        QByteArray cut = VxTextToolExtraDataCollection().toBytes();
        // An empty collection ends in its run count, so the cut leaves half of that number.
        cut.chop(2);
        QVERIFY(!VxTextToolExtraDataCollection::fromBytesCopy(cut));
    }

    void extraBytesAreReadExactlyOrRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = sampleExtra().toBytes();
        // Tries each shorter length, from no bytes at all to one byte missing, so the cut falls
        // inside every field as well as between fields.
        for (qsizetype length = 0; length < good.size(); ++length)
            QTest::addRow("cut to %d bytes", int(length)) << good.left(length);
        QTest::newRow("one byte more") << good + QByteArray(1, '\0');
        // The last 16 bytes of the default RawExtra are one complete, valid run. It is refused
        // because the run count does not include it: the bytes must end where the counts say.
        QTest::newRow("a whole run more") << good + RawExtra().bytes().right(16);
        QTest::newRow("another collection after it") << good + good;

        constexpr quint32 kHuge = std::numeric_limits<quint32>::max();
        RawExtra raw;
        // Only one paragraph follows. A reader that believed the count would take the run count 1
        // for an alignment, which is the value of AlignLeft, and the run's position and length for
        // a line height, and would notice the error only further on.
        raw.paragraphCount = 2;
        QTest::newRow("a paragraph count one too many") << raw.bytes();
        raw.paragraphCount = kHuge;
        QTest::newRow("a huge paragraph count") << raw.bytes();
        raw = {};
        raw.spacingCount = 2;
        QTest::newRow("a run count one too many") << raw.bytes();
        // This count is 2097152, which at 16 bytes a run would call for 32 MiB, while the bytes
        // hold a single run.
        raw.spacingCount = 1 << 21;
        QTest::newRow("a run count past any text") << raw.bytes();
        raw.spacingCount = kHuge;
        QTest::newRow("a huge run count") << raw.bytes();
        raw = {};
        raw.version = 2;
        QTest::newRow("another version") << raw.bytes();

        const double kInfinity = std::numeric_limits<double>::infinity();
        QTest::newRow("line height NaN") << withLineHeight(std::numeric_limits<double>::quiet_NaN()).bytes();
        QTest::newRow("line height infinite") << withLineHeight(kInfinity).bytes();
        QTest::newRow("line height -infinite") << withLineHeight(-kInfinity).bytes();
        QTest::newRow("line height 1e308") << withLineHeight(1e308).bytes();
        QTest::newRow("line height past the most") << withLineHeight(10000.5).bytes();
        QTest::newRow("line height negative") << withLineHeight(-150).bytes();
        // Zero is refused for a line height, yet a letter spacing of zero is accepted, as the test
        // of the limits shows.
        QTest::newRow("line height zero") << withLineHeight(0).bytes();
        RawExtra aligned;
        aligned.paragraphs = {{0, 100.0}};
        QTest::newRow("no alignment") << aligned.bytes();
        aligned.paragraphs = {{int(Qt::AlignLeft | Qt::AlignVCenter), 100.0}};
        QTest::newRow("a vertical alignment") << aligned.bytes();
        aligned.paragraphs = {{-1, 100.0}};
        QTest::newRow("every alignment bit") << aligned.bytes();

        constexpr qint32 kMost = std::numeric_limits<qint32>::max();
        constexpr qint32 kLeast = std::numeric_limits<qint32>::min();
        // The end is position plus length, here 2147483646 + 2, one more than an int can hold.
        // Added as 32-bit numbers it would wrap to a negative end, so the check must not rely on
        // the plain sum.
        QTest::newRow("run ends one past the largest int") << withRun(kMost - 1, 2).bytes();
        QTest::newRow("run of the largest length") << withRun(1, kMost).bytes();
        QTest::newRow("run at and of the largest int") << withRun(kMost, kMost).bytes();
        QTest::newRow("run at a negative position") << withRun(-1, 4).bytes();
        QTest::newRow("run at the least int") << withRun(kLeast, 4).bytes();
        QTest::newRow("run of negative length") << withRun(4, -2).bytes();
        // The sum is -1 and does not overflow, so a check of the end against an upper limit would
        // let it pass. The length has to be checked by itself.
        QTest::newRow("run whose negative length brings it back") << withRun(kMost, kLeast).bytes();
        QTest::newRow("run of no length") << withRun(4, 0).bytes();
        QTest::newRow("letter spacing NaN") << withRun(2, 2, std::numeric_limits<double>::quiet_NaN()).bytes();
        QTest::newRow("letter spacing infinite") << withRun(2, 2, kInfinity).bytes();
        QTest::newRow("letter spacing 1e308") << withRun(2, 2, 1e308).bytes();
        QTest::newRow("letter spacing negative") << withRun(2, 2, -5).bytes();
    }

    void extraBytesAreReadExactlyOrRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Extra::fromBytesCopy(bytes));
    }

    void extraBytesAtTheLimitsAreRead()
    {
        const auto read = [](const RawExtra& inRaw) {
            return VXRef<Extra>::adopt(Extra::fromBytesCopy(inRaw.bytes()));
        };
        QVERIFY(read(withLineHeight(0.5)));
        QVERIFY(read(withLineHeight(10000)));
        // This run ends exactly at the largest int, the last end that is accepted.
        QVERIFY(read(withRun(std::numeric_limits<qint32>::max() - 2, 2)));
        QVERIFY(read(withRun(0, 1, 0.0)));
        RawExtra none;
        none.paragraphs.clear();
        none.spacings.clear();
        // Counts of zero are valid and give an empty collection, which callers can tell from the
        // null of refused bytes.
        const auto empty = read(none);
        QVERIFY(empty && empty->paragraphs.empty() && empty->spacings.empty());
        const Extra sample = sampleExtra();
        const auto back = VXRef<Extra>::adopt(Extra::fromBytesCopy(sample.toBytes()));
        QVERIFY(back && back->paragraphs == sample.paragraphs && back->spacings == sample.spacings);
    }

    void extraDataThatIsNotValidLeavesTheDocumentAlone_data()
    {
        QTest::addColumn<Extra>("extra");
        Extra extra = sampleExtra();
        // The first paragraph stays valid. Code that checked each entry just before applying it
        // would already have changed that paragraph when it came to this one.
        extra.paragraphs.back().lineHeight = 1e308;
        QTest::newRow("second paragraph's line height 1e308") << extra;
        extra = sampleExtra();
        extra.paragraphs.front().lineHeight = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("line height NaN") << extra;
        extra = sampleExtra();
        extra.paragraphs.back().lineHeight = -100;
        QTest::newRow("line height negative") << extra;
        extra = sampleExtra();
        extra.spacings.back() = {std::numeric_limits<int>::max() - 1, 2, 120.0};
        QTest::newRow("last run ends past the largest int") << extra;
        extra = sampleExtra();
        // The run ends at -3 + 4 = 1, inside the text, so only a check of the start finds it.
        extra.spacings.back() = {-3, 4, 120.0};
        QTest::newRow("last run starts before the text") << extra;
        extra = sampleExtra();
        extra.spacings.back().letterSpacing = std::numeric_limits<double>::infinity();
        QTest::newRow("letter spacing infinite") << extra;
    }

    void extraDataThatIsNotValidLeavesTheDocumentAlone()
    {
        QFETCH(Extra, extra);
        QTextDocument document;
        fill(document);
        document.clearUndoRedoStacks();
        const QString before = document.toHtml();
        QCOMPARE(VxTextToolExtraSerializer::setExtraDataToDocument(&document, &extra), kVXErrorBadData);
        QCOMPARE(document.toHtml(), before);
        // Equal HTML alone would also result from a change that was made and taken back; the empty
        // undo stack rules that out.
        QVERIFY(!document.isUndoAvailable());
    }

    void theTallestLineHeightStillLaysOut()
    {
        QTextDocument document;
        fill(document);
        Extra extra;
        // 10000 percent is the largest line height accepted, a hundred times the normal one.
        // Asking for the size makes the document lay itself out, and the height must stay finite
        // and within bounds.
        extra.paragraphs = {{int(Qt::AlignLeft), 10000.0}, {int(Qt::AlignLeft), 10000.0}};
        QCOMPARE(VxTextToolExtraSerializer::setExtraDataToDocument(&document, &extra), kVXSuccess);
        const double height = document.size().height();
        QVERIFY2(std::isfinite(height) && height > 100 && height < 1e6, qPrintable(QString::number(height)));
    }

    void whatADocumentGivesAlwaysReadsBack()
    {
        // A host may set any line height or spacing on a document; what it stores of them must load again.
        QTextDocument document;
        fill(document);
        QTextCursor cursor(&document);
        setLineHeight(cursor, 1e308);
        cursor.movePosition(QTextCursor::NextBlock);
        setLineHeight(cursor, -20);
        spaceLetters(document, 0, 4, 1e9);

        const auto extra = extraOf(document);
        // Values too large are brought down to the limit: 1e308 and 1e9 both become 10000. The
        // negative line height has no near value that would make sense and becomes the normal 100
        // instead.
        QVERIFY(extra && extra->isValid());
        QCOMPARE(extra->paragraphs.front().lineHeight, 10000.0);
        QCOMPARE(extra->paragraphs.back().lineHeight, 100.0);
        QCOMPARE(extra->spacings.front().letterSpacing, 10000.0);
        QVERIFY(VXRef<Extra>::adopt(Extra::fromBytesCopy(extra->toBytes())));
    }
};

} // namespace

VX_TEST_SUITE(TextToolHelperTest)
#include "TextToolHelperTest.moc"
