/*
 * Drives the two preset category headers as a pointer would and checks what they report and paint.
 * The plain header is tested through its child widgets, found by object name, while the photo
 * header is grabbed as an image and clicked at computed points. A stub picture source counts how
 * often it is asked, which shows the header's caching, and a picture with coded pixels shows which
 * part was cropped. Spies are created before the clicks they count, and their counts run on to the
 * end of a test.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/presets/kvr/IKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

/// A picture whose every pixel tells its column and row: red is the column, green the row, both modulo 256, and blue
/// the high bits of each.
QImage codedPicture(QSize inSize)
{
    QImage image(inSize, QImage::Format_RGB32);
    // At column 300, row 10, red is 44, green 10 and blue 16, since 300 >> 8 is 1 and lands in the
    // upper four bits of blue. Pixels 256 columns apart thus still differ.
    for (int y = 0; y < inSize.height(); ++y)
        for (int x = 0; x < inSize.width(); ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
    return image;
}

// Hands back the same picture whatever size is asked for, so scaling and cropping are left to the
// header. With no picture set, the answer is a null image.
struct PictureSource : IKVRCategoryPhotoHeader
{
    QImage headerImage(const QSize& inSize) override
    {
        ++asked;
        sizes << inSize;
        return picture;
    }
    QImage picture;
    int asked = 0;
    QList<QSize> sizes;
};

class KVRHeadersTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void plainHeaderGoesBackFromArrowAndName()
    {
        VeskKVRCategoryHeader header;
        QCOMPARE(header.objectName(), "VeskKVRCategoryHeader");
        QCOMPARE(header.minimumHeight(), 28);
        QSignalSpy back(&header, &VeskKVRCategoryHeader::VeskKVRCategoryHeaderBackButtonPressedSignal);
        QSignalSpy qvb(&header, &VeskKVRCategoryHeader::VeskKVRCategoryHeaderQvbButtonPressedSignal);
        header.setCategoryName("<b>Bold</b> & Co");
        QVERIFY(Test::showAndActivate(header));

        auto* name = header.findChild<VeskLabel*>("mCategoryName");
        // An automatic text format would take the tags in this name for markup and show bold text
        // without them.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->text(), "<b>Bold</b> & Co");
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::mouseClick(header.findChild<VeskBackButton*>("mBackButton"), Qt::LeftButton);
        QCOMPARE(back.size(), 2);

        auto* qvbButton = header.findChild<VeskQVBToolButton*>("mQvbButton");
        QTest::mouseClick(qvbButton, Qt::LeftButton);
        QCOMPARE(qvb.size(), 1);
        header.showQvbButton(false);
        QVERIFY(qvbButton->isHidden());
    }

    void photoHeaderCropsThePictureToItsMiddle_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("topLeft");
        // The offset is half the overhang of the picture once scaled to cover 237 by 124, rounded
        // down. 400 by 300 becomes 237 by 177, and (177 - 124) / 2 gives 26; 800 by 200 becomes
        // 496 by 124, and (496 - 237) / 2 gives 129; 300 by 300 becomes 237 by 237, which gives
        // 56.
        QTest::newRow("landscape") << QSize(400, 300) << QPoint(0, 26);
        QTest::newRow("wide") << QSize(800, 200) << QPoint(129, 0);
        QTest::newRow("square") << QSize(300, 300) << QPoint(0, 56);
    }

    void photoHeaderCropsThePictureToItsMiddle()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, topLeft);
        PictureSource source;
        source.picture = codedPicture(picture);
        VeskKVRCategoryPhotoHeader header;
        header.setHeaderImageInterface(&source);
        header.resize(237, 124);

        // The scaled picture's pixel that lands at a point well inside the rounded clip and above the band.
        const QImage shot = header.grab().toImage();
        const QSize scaled = picture.scaled(237, 124, Qt::KeepAspectRatioByExpanding);
        const QImage expected = source.picture.scaled(scaled, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        for (const QPoint at : {QPoint(20, 20), QPoint(200, 40)})
            QCOMPARE(shot.pixelColor(at), expected.pixelColor(at + topLeft));

        // The picture is asked for once, and kept until cleared.
        header.grab();
        QCOMPARE(source.asked, 1);
        QCOMPARE(source.sizes.first(), QSize(237, 124));
        header.clearImage();
        header.grab();
        QCOMPARE(source.asked, 2);
    }

    void photoHeaderHitZones()
    {
        PictureSource source;
        VeskKVRCategoryPhotoHeader header;
        header.setHeaderImageInterface(&source);
        header.setCategoryName("Landscapes");
        header.resize(237, 124);
        QVERIFY(Test::showAndActivate(header));
        QSignalSpy back(&header, &VeskKVRCategoryPhotoHeader::VeskKVRCategoryHeaderBackButtonPressedSignal);
        QSignalSpy qvb(&header, &VeskKVRCategoryPhotoHeader::VeskKVRCategoryHeaderQvbButtonPressedSignal);

        const VeskStyleTheme& theme = VeskStyleTheme::instance();
        // The points follow the theme's own measures, so they stay right if those change; 237 and
        // 124 must match the resize above.
        const int bandTop = 124 - int(theme.presetBrowserBandHeight());
        const int bandMiddle = bandTop + int(theme.presetBrowserBandHeight()) / 2;
        const QPoint arrow(int(2 * theme.presetBrowserRadius()) + 2, bandMiddle);
        const QPoint name(arrow.x() + 30, bandMiddle);
        const QPoint icon(237 - int(2 * theme.presetBrowserRadius()) - 4, bandTop + 12);

        // Hovering the arrow draws it larger.
        const QImage plain = header.grab().toImage();
        Test::moveMouse(&header, arrow);
        const QImage hovered = header.grab().toImage();
        QVERIFY(plain != hovered);
        // This point belongs to no hit zone, so the drawing must return to exactly the first grab.
        Test::moveMouse(&header, QPoint(120, 20));
        QCOMPARE(header.grab().toImage(), plain);
        // Leaving the header straight from the arrow restores it too.
        Test::moveMouse(&header, arrow);
        // Moves within the header do not make it left, so the event is sent by hand; sendEvent
        // delivers it before returning, and the next grab shows the result.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&header, &leave);
        QCOMPARE(header.grab().toImage(), plain);

        QTest::mouseClick(&header, Qt::LeftButton, {}, arrow);
        QTest::mouseClick(&header, Qt::LeftButton, {}, name);
        QCOMPARE(back.size(), 2);
        QTest::mouseClick(&header, Qt::LeftButton, {}, icon);
        QCOMPARE(qvb.size(), 1);
        QTest::mouseClick(&header, Qt::LeftButton, {}, QPoint(120, 20));

        // Where the hidden icon was, a release does nothing at all.
        header.showQvbButton(false);
        QTest::mouseClick(&header, Qt::LeftButton, {}, icon);
        QCOMPARE(qvb.size(), 1);
        // The icon's place is in the same band as the name, yet the count stays at 2: the click
        // must not fall through to going back.
        QCOMPARE(back.size(), 2);
    }
};

} // namespace

VX_TEST_SUITE(KVRHeadersTest)
#include "KVRHeadersTest.moc"
