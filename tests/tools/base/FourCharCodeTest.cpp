/*
 * Pins down how three enums of four-character codes behave in streams, variants, debug output and
 * the meta-type system. A data table pairs each enum value with its four bytes, and one test sends
 * every row through the same template of checks, picked by type name. A second test feeds damaged
 * input to the stream operator and expects the target to stay as it was. Changing a code or its
 * byte order breaks the table, as it would break data already written.
 */
#include <support/Suite.h>

#include <vxwidgets/tools/base/VXBrushMode.h>
#include <vxwidgets/tools/base/VXPreviewContentMode.h>
#include <vxwidgets/tools/base/VXPreviewGradientShape.h>

#include <QDataStream>
#include <QTest>

namespace {

// Also supplies the valid bytes that checkBadReads() cuts short.
template <VXFourCharCode Code>
QByteArray written(Code inCode)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << inCode;
    return bytes;
}

/// What hosts rely on for every such code: its name, its bytes in a stream, and that it compares and prints as an int.
template <VXFourCharCode Code>
void checkCode(const char* inTypeName, int inValue, const QByteArray& inBytes)
{
    // The bytes are compared with the table and then read back from the table, not from written(),
    // so an error that writing and reading share cannot cancel out.
    const auto code = static_cast<Code>(inValue);
    QCOMPARE(written(code), inBytes);
    Code read{};
    QDataStream stream(inBytes);
    stream >> read;
    QCOMPARE(read, code);

    // The type must be found by name under the same id that registering it returns; a second
    // registration under another id would fail here.
    QCOMPARE(QMetaType::fromName(inTypeName).id(), VXRegisterFourCharCode<Code>());
    const QVariant held = QVariant::fromValue(code);
    QCOMPARE(held, QVariant::fromValue(code));
    // Variants of a code are ordered by number: a value compared with itself plus one gives Less,
    // even if the larger number is no named code.
    QCOMPARE(QVariant::compare(held, QVariant::fromValue(static_cast<Code>(inValue + 1))), QPartialOrdering::Less);
    QCOMPARE(VXFourCharCodeFromVariant<Code>(held), code);
    // A variant that holds a bare int is accepted as well, and an empty variant yields code 0.
    QCOMPARE(VXFourCharCodeFromVariant<Code>(QVariant(inValue)), code);
    QCOMPARE(VXFourCharCodeFromVariant<Code>(QVariant()), Code(0));
    QCOMPARE(held.value<int>(), inValue);

    QString printed;
    QDebug(&printed) << held;
    // The variant's debug text may carry more than the number, so the number need only occur in
    // it.
    QVERIFY2(printed.contains(QString::number(inValue)), qPrintable(printed));
}

/// A read that finds no whole code of the type leaves what was there, and the stream says it failed.
template <VXFourCharCode Code>
void checkBadReads(Code inBefore)
{
    const QByteArray known = written(inBefore);
    // Four kinds of bad input: nothing at all, three bytes of a valid code (for erase, "pOU"),
    // four zero bytes, and four bytes that are no code of the type. The last two have the full
    // length, so length alone does not make a read succeed.
    for (const QByteArray& bytes : {QByteArray(), known.left(3), QByteArray(4, '\0'), QByteArray("zzzz")}) {
        Code read = inBefore;
        // Each input gets its own stream, because a failed status sticks to a stream and would
        // hide the result of the next read.
        QDataStream stream(bytes);
        stream >> read;
        QVERIFY2(read == inBefore, bytes.toHex().constData());
        QVERIFY2(stream.status() != QDataStream::Ok, bytes.toHex().constData());
    }
}

class FourCharCodeTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void aCodeTravelsAsItsFourCharacters_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("bytes");
        const std::tuple<const char*, int, const char*> rows[] = {
            {"VXBrushMode", VXBrushModePaint, "ptIN"},
            {"VXBrushMode", VXBrushModeErase, "pOUT"},
            {"VXBrushMode", VXBrushModeNormal, "eras"},
            {"VXPreviewContentMode", VXPreviewContentModeNone, "cmSN"},
            {"VXPreviewContentMode", VXPreviewContentModeOverlay, "cmSO"},
            {"VXPreviewContentMode", VXPreviewContentModeWhite, "cmSW"},
            {"VXPreviewContentMode", VXPreviewContentModeDark, "cmSD"},
            {"VXPreviewContentMode", VXPreviewContentModeGrayscale, "cmSG"},
            {"VXPreviewContentMode", VXPreviewContentModeOverlayWhileBrushing, "cmRB"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeCenter, "bsRO"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeEdges, "bsRI"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeLinear, "bsGR"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeLinearInverted, "bsGI"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeReflected, "bsPL"},
            {"VXPreviewGradientShape", VXPreviewGradientShapeReflectedInverted, "bsPI"},
        };
        // The row is named after type and bytes, for example "VXBrushMode ptIN", so a failure
        // names the code at fault.
        for (const auto& [type, value, bytes] : rows)
            QTest::addRow("%s %s", type, bytes) << QByteArray(type) << value << QByteArray(bytes);
    }

    void aCodeTravelsAsItsFourCharacters()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, value);
        QFETCH(QByteArray, bytes);
        // The template argument has to be known at compile time, so the name from the row is
        // matched here. The last branch takes every other name; a further enum in the table needs
        // a branch of its own before it.
        if (type == "VXBrushMode")
            checkCode<VXBrushMode>(type, value, bytes);
        else if (type == "VXPreviewContentMode")
            checkCode<VXPreviewContentMode>(type, value, bytes);
        else
            checkCode<VXPreviewGradientShape>(type, value, bytes);
    }

    void aReadThatFindsNoCodeChangesNothing()
    {
        checkBadReads(VXBrushModeErase);
        checkBadReads(VXPreviewContentModeDark);
        checkBadReads(VXPreviewGradientShapeReflected);
    }
};

} // namespace

VX_TEST_SUITE(FourCharCodeTest)
#include "FourCharCodeTest.moc"
