/*
 * Checks photo decoding, colour profiles, depth conversion and the refusal of bad files. The
 * helpers at the top build images byte by byte where a test needs exact contents, and the tests
 * write them to a temporary folder, decode them from there and compare sizes and colours. Several
 * tests damage a good file at a known offset. The profile set for a screen outlives a single call,
 * so the test that sets one also clears it.
 */
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/Suite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/imaging/VXImageFormatType.h>
#include <vxcore/imaging/VXPhotoDecoder.h>

#include <QColorSpace>
#include <QDataStream>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QtEndian>

namespace {

constexpr QColor kOrange(200, 110, 60);

// Maps through 8-bit channels, so the expected colour is rounded to whole steps like the pixels it
// is compared with.
QColor converted(const QColor& inColor, const QColorSpace& inFrom, const QColorSpace& inTo)
{
    return inFrom.transformationToColorSpace(inTo).map(inColor.rgba());
}

/// One white pixel.
QByteArray smallGif()
{
    return QByteArray::fromHex(
        "474946383961 0100 0100 800000 ffffff 000000 2c 0000 0000 0100 0100 00 02 02 4401 00 3b");
}

// The CRC-32 that PNG uses: it starts with all bits set, takes the low bit first and is inverted
// at the end.
quint32 pngChecksum(QByteArrayView inData)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : inData) {
        // char may be signed. Without the cast a byte such as 0x89 would be sign-extended and
        // disturb the upper 24 bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Puts length, type, data and checksum together. The length counts the data alone, while the
// checksum covers type and data, so sliced(4) leaves the length out. An IEND without data comes to
// 4 + 4 + 0 + 4 = 12 bytes.
QByteArray pngChunk(QByteArrayView inType, const QByteArray& inData)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(inData.size()), chunk.data());
    chunk += inType.toByteArray() + inData;
    QByteArray checksum(4, '\0');
    qToBigEndian(pngChecksum(QByteArrayView(chunk).sliced(4)), checksum.data());
    return chunk + checksum;
}

// Writes each channel with its high byte first, as PNG stores it: 0x1000 becomes the bytes 10 00.
QByteArray channels16(std::initializer_list<quint16> inChannels)
{
    QByteArray bytes;
    for (const quint16 channel : inChannels)
        bytes += char(channel >> 8) + QByteArray(1, char(channel & 0xFF));
    return bytes;
}

/// A 16-bit RGB PNG, 64 x 16, of one colour but for its first column, which has the colour that its tRNS chunk makes
/// transparent. Qt writes no such file.
QByteArray deepPngWithTransparentColor()
{
    // The same six bytes serve as the tRNS data and as the first pixel of each row, so the two
    // match exactly at 16 bits.
    const QByteArray key = channels16({0x1000, 0x2000, 0x3000});
    QByteArray rows;
    for (int y = 0; y < 16; ++y) {
        // Each row starts with its filter type, here 0 for none, which makes it 1 + 64 * 6 = 385
        // bytes long. The repeated bytes C8, 6E and 3C are 200, 110 and 60, so the other pixels
        // reduce to kOrange at 8 bits.
        rows += '\0' + key;
        for (int x = 1; x < 64; ++x)
            rows += channels16({0xC8C8, 0x6E6E, 0x3C3C});
    }
    // The bytes that are not set below stay 0, which for PNG means the standard compression and
    // filter methods and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(64, header.data());
    qToBigEndian<quint32>(16, header.data() + 4);
    header[8] = 16; // bits per channel
    header[9] = 2;  // RGB
    // qCompress() puts the length in front of the zlib stream.
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("tRNS", key)
           + pngChunk("IDAT", qCompress(rows).sliced(4)) + pngChunk("IEND", {});
}

// The null check matters because a null image has 0 x 0 pixels, and a count of 0 would match that.
bool isAll(const QImage& inImage, const QColor& inColor)
{
    return !inImage.isNull() && Test::countPixels(inImage, inColor, 3) == inImage.width() * inImage.height();
}

class ImagingTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void decodesSmallAndUpright()
    {
        const Test::PhotoFolder folder;
        // The left half is green and the right half blue. A quarter turn clockwise brings the left
        // side to the top, so the upright photo is 400 x 800 with green above blue.
        QImage stored = Test::filled({800, 400}, Qt::blue);
        QPainter(&stored).fillRect(0, 0, 400, 400, Qt::green);
        const VXQtPath turned = folder.addImage("turned.jpg", stored, QImageIOHandler::TransformationRotate90);

        QImage image;
        QCOMPARE(VXDecodePhoto(turned.text(), {200, 100}, {}, image), kVXSuccess);
        // The bounds apply to the upright photo: 800 rows into 100 is a factor of 1/8, which makes
        // 400 columns 50.
        QCOMPARE(image.size(), QSize(50, 100));
        // Rows 40 to 59 are left out, because the two colours may blend around the seam at row 50.
        QVERIFY(isAll(image.copy(0, 0, 50, 40), Qt::green) && isAll(image.copy(0, 60, 50, 40), Qt::blue));

        // Bounds larger than the photo do not enlarge it.
        VXDecodePhoto(turned.text(), {2000, 2000}, {}, image);
        QCOMPARE(image.size(), QSize(400, 800));

        // Each file is stored again under a .jpg name, so the decoder has to recognise the format
        // by its content. 800 x 400 fitted into 100 x 100 gives 100 x 50.
        for (const char* name : {"a.png", "a.bmp", "a.ppm"}) {
            folder.addImage(name, stored);
            VXDecodePhoto(folder.addFile("mislabelled.jpg", folder.read(name)).text(), {100, 100}, {}, image);
            QCOMPARE(image.size(), QSize(100, 50));
        }
        VXDecodePhoto(folder.addFile("a.gif", smallGif()).text(), {100, 100}, {}, image);
        QVERIFY(isAll(image, Qt::white));
    }

    void deepPngKeepsItsTransparentColorAndItsPixels_data()
    {
        QTest::addColumn<QSize>("bounds");
        // A default QSize is -1 x -1 and counts as empty, which asks the decoder for the full
        // size.
        QTest::newRow("full size") << QSize();
        QTest::newRow("reduced") << QSize(32, 8);
    }

    void deepPngKeepsItsTransparentColorAndItsPixels()
    {
        QFETCH(QSize, bounds);
        const Test::PhotoFolder folder;
        const VXQtPath path = folder.addFile("deep.png", deepPngWithTransparentColor());
        QImage image;
        QCOMPARE(VXDecodePhoto(path.text(), bounds, {}, image), kVXSuccess);
        QCOMPARE(image.size(), bounds.isEmpty() ? QSize(64, 16) : bounds);
        QVERIFY(image.hasAlphaChannel());
        // Checked at full size only: when 64 columns become 32, the transparent first column
        // shares its target column with an orange neighbour.
        if (bounds.isEmpty())
            QCOMPARE(qAlpha(image.pixel(0, 5)), 0);
        // The right quarter is where the memory showed through.
        const int quarter = image.width() / 4;
        // The first quarter is skipped because it holds the transparent column and what scaling
        // spreads from it. At full size this checks columns 16 to 63, reduced columns 8 to 31.
        QVERIFY(isAll(image.copy(quarter, 0, image.width() - quarter, image.height()), kOrange));
    }

    /// A browser decodes a photo again at every new cell size.
    void warnsOfWhatTheReaderGotPastOnce()
    {
        const Test::PhotoFolder folder;
        QImage checkers = Test::filled({64, 64}, kOrange);
        QPainter painter(&checkers);
        for (int row = 0; row < 8; ++row) {
            for (int column = row % 2; column < 8; column += 2)
                painter.fillRect(column * 8, row * 8, 8, 8, Qt::darkBlue);
        }
        painter.end();
        folder.addImage("whole.jpg", checkers);
        QByteArray bytes = folder.read("whole.jpg");
        // Some of the last scan goes missing, but the end marker is there.
        bytes.remove(bytes.lastIndexOf("\xFF\xD9") - 40, 40);
        const VXQtPath gappy = folder.addFile("gappy.jpg", bytes);

        const QRegularExpression warning("gappy.jpg.*premature end of data segment");
        // Each ignoreMessage() covers one message and fails the test if that message does not
        // come. One is registered here for the three decodes that follow.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QImage image;
        for (const QSize bounds : {QSize(32, 32), QSize(16, 16), QSize()})
            QCOMPARE(VXDecodePhoto(gappy.text(), bounds, {}, image), kVXSuccess);
        QCOMPARE(image.size(), QSize(64, 64));

        // Changed, the file has its say again.
        bytes.remove(bytes.lastIndexOf("\xFF\xD9") - 10, 10);
        // Same path, but ten bytes shorter, so what is remembered about a file cannot depend on
        // its path alone.
        folder.addFile("gappy.jpg", bytes);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(VXDecodePhoto(gappy.text(), {8, 8}, {}, image), kVXSuccess);
    }

    void honoursEmbeddedAndScreenProfiles()
    {
        const Test::PhotoFolder folder;
        const QColorSpace wide(QColorSpace::DisplayP3);
        QImage tagged = Test::filled({64, 64}, kOrange);
        // This only tags the image. The numbers stay 200, 110, 60 but now mean a Display P3
        // colour, so the decoded sRGB pixels must differ from them.
        tagged.setColorSpace(wide);
        QImage image;
        for (const char* name : {"wide.jpg", "wide.png"}) {
            VXDecodePhoto(folder.addImage(name, tagged).text(), {16, 16}, {}, image);
            QVERIFY2(isAll(image, converted(kOrange, wide, QColorSpace::SRgb)), name);
        }

        const QScreen* screen = QGuiApplication::primaryScreen();
        // The guard also runs when a failed check leaves the function early, so later tests do not
        // inherit the wide profile.
        const auto restore = qScopeGuard([&] { VXColorSetScreenProfileFile(screen->name(), {}); });
        QCOMPARE(VXColorProfileNameForScreen(screen), kVXColorProfileDisplayNameSRGB);
        VXColorSetScreenProfileFile(screen->name(), folder.addFile("wide.icc", wide.iccProfile()).text());
        VXDecodePhoto(folder.addPhoto("plain.png", kOrange).text(), {}, VXColorProfileNameForScreen(screen), image);
        // The photo's colour is taken as sRGB, so decoding for this screen converts the other way
        // from the tagged photos above.
        QVERIFY(isAll(image, converted(kOrange, QColorSpace::SRgb, wide)));

        // 200 bytes hold the 128-byte ICC header but not the whole profile, so the screen falls
        // back to sRGB.
        VXColorSetScreenProfileFile(screen->name(), folder.addFile("cut.icc", wide.iccProfile().left(200)).text());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut.icc"));
        // Asks twice with one warning registered: the fallback has to hold on the second call too.
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(VXColorProfileNameForScreen(screen), kVXColorProfileDisplayNameSRGB);
    }

    void aBrokenProfileCountsAsSRgb_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("warning");
        // An ICC header is 128 bytes long and the tag count follows it directly. The other row
        // overwrites the version field, at offset 8 within the header.
        QTest::newRow("unreadable tag table") << 128 << "tag count";
        QTest::newRow("unknown version") << 8 << "broken.jpg.*unusable";
    }

    /// The photo itself is sound, so it is shown, with one warning.
    void aBrokenProfileCountsAsSRgb()
    {
        QFETCH(int, offset);
        QFETCH(QString, warning);
        const Test::PhotoFolder folder;
        const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
        QImage tagged = Test::filled({64, 64}, kOrange);
        tagged.setColorSpace(QColorSpace::DisplayP3);
        folder.addImage("wide.jpg", tagged);
        QByteArray bytes = folder.read("wide.jpg");
        const qsizetype start = bytes.indexOf(profile);
        // The profile must lie in the JPEG in one piece. If it were missing, indexOf() would give
        // -1 and the patch below would hit unrelated bytes.
        QVERIFY(start > 0);
        // Four bytes replace four bytes, so the segment lengths in the JPEG stay correct and only
        // the profile is damaged.
        bytes.replace(start + offset, 4, "\xFF\xFF\xFF\xFF");

        QImage image;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning, QRegularExpression::CaseInsensitiveOption));
        QCOMPARE(VXDecodePhoto(folder.addFile("broken.jpg", bytes).text(), {16, 16}, {}, image), kVXSuccess);
        // The pixel numbers come through unchanged, which is what reading them as sRGB means. With
        // the profile applied they would have been converted.
        QVERIFY(isAll(image, kOrange));
    }

    void conversionChangesDepthAndKeepsAlpha()
    {
        const auto sRgb =
            VXRef<__VXColorProfile>::adopt(VXColorProfileCreateDeviceNamed(kVXColorProfileDisplayNameSRGB));
        const __VXImage deep(Test::filled({4, 4}, QColor(200, 110, 60, 128), QImage::Format_RGBA64));
        VXImageCreateParams params = VXImageGetCreateParams(&deep);
        // All other parameters are those of the 16-bit image, so the target differs from it in
        // depth alone.
        params.bytesPerChannel = 1;
        VXRef<__VXImage> target;
        QCOMPARE(VXImageCreateWithParams3(params, *target.out()), kVXSuccess);

        // The rectangle starts at column 2 and is 2 wide, so it ends exactly at the image's width
        // of 4. Column 1 lies outside it and must keep its zeros.
        QCOMPARE(VXColorProfileConvertProfile2(sRgb.get(), sRgb.get(), &deep, target.get(), {2, 0, 2, 4}), kVXSuccess);
        QCOMPARE(target->pixels.pixel(2, 0), qRgba(200, 110, 60, 128));
        QCOMPARE(target->pixels.pixel(1, 0), qRgba(0, 0, 0, 0));
        // 2 + 3 = 5 reaches past the width of 4, and such a rectangle is refused.
        QCOMPARE(VXColorProfileConvertProfile2(sRgb.get(), sRgb.get(), &deep, target.get(), {2, 0, 3, 4}),
                 kVXErrorBadArgument);
    }

    void aFormatTypeReadKeepsTheTypeUnlessAKnownOneArrives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<VXImageFormatType>("read");
        QTest::addColumn<bool>("ok");
        // The stream holds a 32-bit number with its high byte first. Zero is accepted as a type of
        // its own, while 0x63, which is 99, belongs to no type and marks the stream as failed.
        QTest::newRow("a known type") << QByteArray::fromHex("00000008") << kVXImageFormatPNG << true;
        QTest::newRow("unknown, as stored") << QByteArray(4, '\0') << kVXImageFormatUnknown << true;
        QTest::newRow("nothing") << QByteArray() << kVXImageFormatTIFF << false;
        QTest::newRow("cut short") << QByteArray::fromHex("000000") << kVXImageFormatTIFF << false;
        QTest::newRow("a number of no type") << QByteArray::fromHex("00000063") << kVXImageFormatTIFF << false;
        QTest::newRow("negative") << QByteArray::fromHex("ffffffff") << kVXImageFormatTIFF << false;
    }

    void aFormatTypeReadKeepsTheTypeUnlessAKnownOneArrives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(VXImageFormatType, read);
        QFETCH(bool, ok);
        QDataStream in(bytes);
        // The rows that must fail expect this same type back, which shows that a failed read does
        // not touch the variable.
        VXImageFormatType type = kVXImageFormatTIFF;
        in >> type;
        QCOMPARE(type, read);
        QCOMPARE(in.status() == QDataStream::Ok, ok);
    }

    void refusesBadFiles_data()
    {
        const Test::PhotoFolder folder;
        folder.addPhoto("whole.jpg", kOrange, {640, 480});
        const QByteArray whole = folder.read("whole.jpg");
        QByteArray huge = whole;
        // FF C0 starts the JPEG frame header. Two marker bytes, two length bytes and one precision
        // byte come before height and width, hence the 5. Each side becomes 0xF0F0 = 61680.
        huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");

        QByteArray boastful = whole;
        // Each side becomes 0x3030 = 12336, about 152 million pixels. That passes the size limit,
        // so the refusal has to come from comparing the claim with the data there is.
        boastful.replace(boastful.indexOf("\xFF\xC0") + 5, 4, "\x30\x30\x30\x30");
        folder.addPhoto("whole.bmp");
        folder.addPhoto("whole.png");

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "known format";
        QTest::newRow("text") << QByteArray("Dear diary") << "known format";
        QTest::newRow("cut in the header") << whole.left(100) << "cut short";
        QTest::newRow("cut in the pixels") << whole.chopped(1000) << "cut short";
        // Inserts an APP1 segment behind the two-byte start marker. Its length of 8 includes the
        // length field and leaves six bytes, among them FF D9. That inner end marker must not pass
        // for the end of the photo.
        QTest::newRow("cut, with a thumbnail")
            << whole.chopped(1000).insert(2, QByteArray::fromHex("ffe1 0008 ffda 0000 ffd9")) << "cut short";
        QTest::newRow("more pixels than the data can hold") << boastful << "cut short";
        QTest::newRow("cut BMP") << folder.read("whole.bmp").chopped(1000) << "cut short";
        QTest::newRow("cut GIF") << smallGif().chopped(3) << "cut short";
        // With an empty reason the pattern asks only for a warning that names the file.
        QTest::newRow("cut PNG") << folder.read("whole.png").chopped(40) << "";
        QTest::newRow("a drawing") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>")
                                   << "known format";
        QTest::newRow("huge JPEG") << huge << "too large";
        QTest::newRow("huge bitmap") << QByteArray("P6 30000 30000 255 ") << "too large";
    }

    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Test::PhotoFolder folder;
        // Starts with a valid image, so the null check at the end proves that a failed decode
        // clears it.
        QImage image = Test::filled({1, 1}, kOrange);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bad.jpg.*" + reason));
        QCOMPARE(VXDecodePhoto(folder.addFile("bad.jpg", bytes).text(), {64, 64}, {}, image), kVXErrorBadData);
        QVERIFY(image.isNull());
    }
};

} // namespace

VX_TEST_SUITE(ImagingTest)
#include "ImagingTest.moc"
