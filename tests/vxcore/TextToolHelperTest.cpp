#include <support/Suite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/text/VXTextToolHelper.h>
#include <vxcore/text/VxTextToolExtraSerializer.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

/// Three runs of different sizes in two paragraphs.
void fill(QTextDocument& ioDocument)
{
    QTextCursor cursor(&ioDocument);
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

class TextToolHelperTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void scalingBackGivesTheVerySizes_data()
    {
        QTest::addColumn<QList<float>>("factors");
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
        for (float factor : {0.0f, -2.0f, std::numeric_limits<float>::infinity()})
            VXTextToolHelper::scaleDocumentContents(&document, factor, 0);
        QCOMPARE(sizes(document), before);
    }

    void aWalkThroughACursorJoinsItsEditBlock()
    {
        QTextDocument document;
        fill(document);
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
        QCOMPARE(charFormat.fontLetterSpacing(), 100.0);
        QCOMPARE(blockFormat.lineHeight(), 150.0);

        VXTextToolUiProperties back;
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
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setLineHeight(175, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(centred);
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        QTextCharFormat spaced;
        spaced.setFontLetterSpacingType(QFont::PercentageSpacing);
        spaced.setFontLetterSpacing(130);
        cursor.mergeCharFormat(spaced);

        VxTextToolExtraDataCollection* made = nullptr;
        QCOMPARE(VxTextToolExtraSerializer::createExtraDataFromDocument(&document, made), kVXSuccess);
        const auto extra = VXRef<VxTextToolExtraDataCollection>::adopt(made);
        const auto stored =
            VXRef<VxTextToolExtraDataCollection>::adopt(VxTextToolExtraDataCollection::fromBytesCopy(extra->toBytes()));
        QVERIFY(stored);
        QVERIFY(stored->paragraphs == extra->paragraphs && stored->spacings == extra->spacings);

        QTextDocument loaded;
        loaded.setHtml(document.toHtml());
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
        probe.setPosition(6);
        QCOMPARE(probe.charFormat().fontLetterSpacing(), 130.0);
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().fontLetterSpacing(), 100.0);
    }

    void bytesThatAreNotExtraDataGiveNone()
    {
        QVERIFY(!VxTextToolExtraDataCollection::fromBytesCopy(QByteArray("not ours")));
        QByteArray cut = VxTextToolExtraDataCollection().toBytes();
        cut.chop(2);
        QVERIFY(!VxTextToolExtraDataCollection::fromBytesCopy(cut));
    }
};

} // namespace

VX_TEST_SUITE(TextToolHelperTest)
#include "TextToolHelperTest.moc"
