/*
 * Checks square cells, and the cropped pictures they are drawn with, by counting controls and
 * pixels. The bench places an item with its metadata in a cell; tests then hover, select, resize
 * or restyle that cell and look at it again. Clicks are read back from the logs of the handler and
 * the controller. The crop tests leave the cell out and paint a VeskCroppedPicture through
 * paintCrop. The last test turns to a rectangle cell in preset mode, whose limits for showing a
 * name differ from those of a square folder cell.
 */
#include "CellBench.h"

#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/cells/elements/BItemRatingControl.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>
#include <vxwidgets/cells/kinds/VeskCellBar.h>
#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

using Style = VeskBrowserCellStyle;
using enum VeskBrowserTheme::VisibleType;
using Test::CellBench;

/// A green square in the middle of a blue picture.
QImage target(const QSize& inSize)
{
    QImage image(inSize, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The square takes up the whole shorter side: in 340 x 220 it is 220 wide and starts at x 60.
    // A centred square crop therefore shows no blue at all, and a distorted or shifted one does.
    const int side = qMin(inSize.width(), inSize.height());
    QPainter(&image).fillRect((inSize.width() - side) / 2, (inSize.height() - side) / 2, side, side, Qt::green);
    return image;
}

/// What a cropped picture paints, through the scaled crops that all cells share, on a device of the given ratio.
QImage paintCrop(VeskCroppedPicture& ioPicture, const QImage& inPicture, const QRect& inSource, qreal inRatio = 1)
{
    const QRect target(0, 0, 40, 40);
    // Made in device pixels but painted in logical ones: at a ratio of 2 the canvas has 80 x 80
    // pixels while the target remains 40 x 40.
    QImage canvas = Test::filled(target.size() * inRatio, Qt::magenta);
    canvas.setDevicePixelRatio(inRatio);
    QPainter painter(&canvas);
    ioPicture.paint(&painter, inPicture, inSource, target);
    return canvas;
}

QList<BItemTextButton*> rotateButtons(const CellBench& inBench)
{
    auto buttons = inBench.controls<BItemTextButton>();
    // Keeps the order in which the cell lists its controls, so first() rotates with 0 and last()
    // with 1.
    buttons.removeIf([](const BItemTextButton* inButton) { return !QString("⤷⤶").contains(inButton->text()); });
    return buttons;
}

QPoint centreOf(const QGraphicsItem* inControl)
{
    return inControl->sceneBoundingRect().center().toPoint();
}

QString shownToolTip()
{
    // Tool tips may hold markup and line breaks, so the text is reduced to plain words with single
    // spaces. A hidden tool tip counts as empty, which lets QTRY_COMPARE wait until one appears.
    return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().simplified() : "";
}

class SquareCellsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void cropsAPictureRatherThanDistortIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("landscape") << QSize(340, 220);
        QTest::newRow("portrait") << QSize(220, 340);
        // Only 100 high, so the crop has to be enlarged to fill the cell.
        QTest::newRow("small") << QSize(200, 100);
    }

    void cropsAPictureRatherThanDistortIt()
    {
        QFETCH(QSize, size);
        CellBench bench;
        bench.place(CellBench::item("a"));
        bench.render();
        // The cell asks for a square picture, yet the model may answer with any shape, as it does
        // below.
        QCOMPARE(bench.model.lastRequest, QSize(340, 340));

        bench.model.picture = target(size);
        const QImage image = bench.render();
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::green));
        QCOMPARE(Test::countPixels(image, Qt::blue), 0);
    }

    void aCropComesFromThePicturesPresentPixels()
    {
        // Green covers x 30 to 89. The middle part is thus all green, while the left part is half
        // blue and half green, with the change at 20 of the 40 drawn.
        QImage picture = target({120, 60});
        const QRect middle(30, 0, 60, 60);
        const QRect left(0, 0, 60, 60);
        VeskCroppedPicture first;
        const QImage green = paintCrop(first, picture, middle);
        QCOMPARE(Test::countPixels(green, Qt::green), 40 * 40);

        // Another cell that shows the same photo shows what a fresh one would.
        VeskCroppedPicture second;
        QCOMPARE(paintCrop(second, picture, middle), green);
        // Same picture, another part: a shared crop must be told apart by its source rectangle
        // too, or this would come out all green.
        VeskCroppedPicture third;
        const QImage halves = paintCrop(third, picture, left);
        QCOMPARE(halves.pixelColor(5, 20), QColor(Qt::blue));
        QCOMPARE(halves.pixelColor(35, 20), QColor(Qt::green));

        // Pixels changed in place make a new crop, for a cell that showed the old one and for any other.
        picture.fill(Qt::red);
        QCOMPARE(Test::countPixels(paintCrop(first, picture, middle), Qt::red), 40 * 40);
        // A crop made for ratio 1 has only 40 x 40 pixels, so a device of ratio 2 needs one of its
        // own with 80 x 80.
        VeskCroppedPicture fourth;
        QCOMPARE(Test::countPixels(paintCrop(fourth, picture, middle, 2), Qt::red), 80 * 80);
    }

    void aCropIsCutAsACopyOfThePartWouldBe_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("middle, 32 bits") << QImage::Format_RGB32 << QRect(21, 0, 57, 57) << 1.0;
        QTest::newRow("middle, 32 bits, ratio 2") << QImage::Format_RGB32 << QRect(21, 0, 57, 57) << 2.0;
        QTest::newRow("with alpha") << QImage::Format_ARGB32 << QRect(21, 0, 57, 57) << 1.0;
        QTest::newRow("24 bits") << QImage::Format_RGB888 << QRect(21, 0, 57, 57) << 1.0;
        // Starts at the left edge but 13 rows down, and ends exactly at the last row (13 + 57 =
        // 70). This exercises the vertical offset, where the other parts are shifted sideways.
        QTest::newRow("16 bits") << QImage::Format_RGB16 << QRect(0, 13, 57, 57) << 2.0;
        QTest::newRow("grey") << QImage::Format_Grayscale8 << QRect(21, 0, 57, 57) << 1.0;
        QTest::newRow("indexed") << QImage::Format_Indexed8 << QRect(21, 0, 57, 57) << 1.0;
        // Eight pixels share a byte here, and column 21 is the sixth in its byte, so the part
        // cannot be reached by moving a pointer to whole bytes.
        QTest::newRow("one bit") << QImage::Format_Mono << QRect(21, 0, 57, 57) << 1.0;
        // Source and target have the same size, so nothing is scaled.
        QTest::newRow("same size as drawn") << QImage::Format_RGB32 << QRect(21, 0, 40, 40) << 1.0;
        // Columns 60 to 116 are wanted from a picture 99 wide. QImage::copy fills the 18 that do
        // not exist, while reading them straight from the pixels would run past the row.
        QTest::newRow("reaching out") << QImage::Format_RGB32 << QRect(60, 0, 57, 57) << 1.0;
    }

    /// A crop is scaled straight from the picture's pixels where it can be, which must give what scaling a copy does.
    void aCropIsCutAsACopyOfThePartWouldBe()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QRect, part);
        QFETCH(qreal, ratio);
        QImage photo(99, 70, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            // Colours change from pixel to pixel in both directions, so a crop that is off by a
            // single row or column gives another result.
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgba(x * 9 % 256, y * 7 % 256, x * y % 256, (x + y) * 5 % 256));
        }
        photo = photo.convertToFormat(format);

        QImage expected = Test::filled(QSize(40, 40) * ratio, Qt::magenta);
        expected.setDevicePixelRatio(ratio);
        // The reference way: cut out a real copy, then scale it to device pixels. With the ratio
        // set afterwards it covers the 40 x 40 target pixel for pixel, and drawing it does not
        // scale again.
        QImage copy = photo.copy(part).scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        copy.setDevicePixelRatio(ratio);
        // The painter is a temporary that ends with this statement, so the drawing is complete
        // before the pictures are compared.
        QPainter(&expected).drawImage(QRect(0, 0, 40, 40), copy);

        VeskCroppedPicture picture;
        QCOMPARE(paintCrop(picture, photo, part, ratio), expected);
    }

    void keepsItsControlsWhileScrollingOnlyMovesIt()
    {
        CellBench bench;
        bench.theme->setShowLeftLabel(OnHover);
        bench.theme->setShowRightLabel(OnHover);
        bench.theme->setShowBottomLabel(OnHover);
        bench.place(CellBench::item("a"));
        const auto bars = [&] { return bench.controls<VeskCellBar>().size(); };

        // As a layout pass does it: the pointer is over the cell in its new place.
        bench.cell->setHovering(true);
        // The move changes the position only, while the size remains 200 x 200. Both bars must be
        // there and keep their geometry, which is relative to the cell.
        bench.cell->setGeometry(0, 40, 200, 200);
        QCOMPARE(bars(), 2);
        const QRectF bottomBar = bench.controls<VeskCellBar>().last()->geometry();
        bench.cell->setGeometry(0, 80, 200, 200);
        QCOMPARE(bars(), 2);
        QCOMPARE(bench.controls<VeskCellBar>().last()->geometry(), bottomBar);

        bench.cell->setHovering(false);
        // Again only a move, but the hover state has changed in the meantime, so the cell may not
        // skip updating its controls just because its size is the same.
        bench.cell->setGeometry(0, 120, 200, 200);
        QCOMPARE(bars(), 0);
    }

    void showsItsBackgroundThroughATransparentPicture()
    {
        CellBench bench;
        bench.model.picture = QImage(340, 340, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be filled before it counts as transparent.
        bench.model.picture->fill(Qt::transparent);
        bench.place(CellBench::item("a"));
        QCOMPARE(bench.render().pixelColor(100, 100), bench.theme->backgroundColor());
    }

    void bringsUpItsBarsUnderThePointer()
    {
        CellBench bench;
        bench.theme->setShowLeftLabel(OnHover);
        bench.theme->setShowRightLabel(OnHover);
        bench.theme->setShowBottomLabel(OnHover);
        bench.place(CellBench::item("a"));
        const auto bars = [&] { return bench.controls<VeskCellBar>().size(); };
        QCOMPARE(bars(), 0);

        bench.hover();
        QCOMPARE(bars(), 2);
        bench.select({bench.cell->getCacheKey()});
        bench.leave();
        // Selected under the pointer, the cell keeps both bars when the pointer leaves.
        QCOMPARE(bars(), 2);
        bench.select({});
        QCOMPARE(bars(), 0);
        bench.select({bench.cell->getCacheKey()});
        // Selected without having been hovered since, it brings up only one of them.
        QCOMPARE(bars(), 1);
    }

    void givesUpControlsAsItShrinks()
    {
        CellBench bench;
        const auto item = CellBench::item("a");
        // The smallest size with everything on it. One pixel less costs the stars and the rotate
        // buttons while the name stays, and at 125 the bars are gone as well.
        bench.place(item, {.rating = 3}, {151, 151});
        bench.select({item->key()});
        QCOMPARE(bench.controls<BItemRatingControl>().size(), 1);
        QCOMPARE(rotateButtons(bench).size(), 2);

        bench.cell->setGeometry(0, 0, 150, 150);
        QCOMPARE(bench.controls<BItemTextButton>().size(), 0);
        QCOMPARE(bench.controls<BItemText>().size(), 1);
        bench.cell->setGeometry(0, 0, 125, 125);
        QCOMPARE(bench.controls<VeskCellBar>().size(), 0);

        // With these controls off just the bottom bar remains, even for a selected cell with room
        // to spare: 27 high, from 173 down to the edge at 200.
        bench.cell->setShowMetaDataControls(false);
        bench.cell->setGeometry(0, 0, 200, 200);
        const auto bars = bench.controls<VeskCellBar>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->geometry(), QRectF(0, 173, 200, 27));
    }

    void showsARatingThatArrivesLater()
    {
        CellBench bench;
        bench.place(CellBench::item("a"));
        QCOMPARE(bench.controls<BItemRatingControl>().size(), 0);
        bench.cell->setMetadata({.rating = 2});
        QCOMPARE(bench.controls<BItemRatingControl>().size(), 1);
    }

    void keepsItsValuesWhenTheThemeMovesTheLabels()
    {
        CellBench bench;
        bench.place(CellBench::item("a"), {.rating = 2});
        bench.theme->setLeftLabel(VeskBrowserLabelType::Name);
        bench.theme->setBottomLabel(VeskBrowserLabelType::Rating);
        bench.theme->setSize(VeskBrowserTheme::Size::Small);
        // The cell is not given its metadata again, so the rating must survive the refresh and
        // turn up at its new place.
        bench.cell->refreshCellStyle();
        const QImage restyled = bench.render();

        // A new cell under the same changed theme shows what the restyled one should look like.
        // Any leftover from the old arrangement would make the pictures differ.
        bench.renewCell();
        bench.place(CellBench::item("a"), {.rating = 2});
        QCOMPARE(restyled, bench.render());
    }

    void rotatesWithButtonsThatOnlyCountWhileTheyShow()
    {
        CellBench bench;
        bench.place(CellBench::item("a"));
        bench.hover();
        const auto buttons = rotateButtons(bench);
        QCOMPARE(buttons.size(), 2);
        // Taken while the buttons are up, because the position is needed again once they are
        // hidden.
        const QPoint right = centreOf(buttons.last());
        QVERIFY(bench.cell->ignoreMouseClick(right));
        bench.click(centreOf(buttons.first()));
        bench.click(right);
        QCOMPARE(bench.handler->log, (QStringList{"rotate a: 0", "rotate a: 1"}));

        bench.leave();
        QVERIFY(!bench.cell->ignoreMouseClick(right));
    }

    void takesClicksOnItsStackBox()
    {
        CellBench bench;
        const QPoint corner(12, 14);
        bench.place(CellBench::item("stacked"), {.rating = 3, .stackCount = 12});
        bench.render();
        QVERIFY(bench.cell->ignoreMouseClick(corner));
        bench.click(corner);
        // The same cell now has an item without a stack. The click falls on the same spot, yet the
        // log must still hold only the first entry.
        bench.place(CellBench::item("single"));
        bench.click(corner);
        QCOMPARE(bench.controller.log, {"stack stacked"});
    }

    void keepsTheStackBoxClearOfTheStars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<VeskBrowserTheme::Size>("size");
        QTest::newRow("3") << 3 << 0 << VeskBrowserTheme::Size::Large;
        // Position 0 leaves the count alone in the box, any other adds a second number. The longer
        // text makes the box wider and brings it closer to the stars.
        QTest::newRow("2/2") << 2 << 2 << VeskBrowserTheme::Size::Large;
        QTest::newRow("188/188") << 188 << 188 << VeskBrowserTheme::Size::Large;
        QTest::newRow("188/188, small labels") << 188 << 188 << VeskBrowserTheme::Size::Small;
    }

    void keepsTheStackBoxClearOfTheStars()
    {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(VeskBrowserTheme::Size, size);
        const BItemMetadataParams stack{.stackCount = count, .stackPosition = position};
        BItemMetadataParams both = stack;
        both.rating = 5;
        // The stars are drawn over the box, so any that reach it hide some of its light face.
        const QColor face(230, 230, 230);

        CellBench bench;
        bench.theme->setSize(size);
        bench.place(CellBench::item("a"));
        // The cell is kept under the pointer so that its controls are up at each of the sizes
        // below.
        bench.hover();
        // From a cell that only just shows its labels to one with room to spare.
        for (const int side : {151, 155, 160, 166, 180, 220, 300}) {
            bench.cell->setGeometry(0, 0, side, side);
            const auto faceOf = [&](const BItemMetadataParams& inMetadata) {
                bench.cell->setMetadata(inMetadata);
                return Test::countPixels(bench.render(), face);
            };
            const int alone = faceOf(stack);
            // Without this check the next one could pass on nothing, as zero equals zero when no
            // box is drawn.
            QVERIFY(alone > 0);
            QVERIFY2(faceOf(both) == alone, qPrintable(QStringLiteral("%1 wide").arg(side)));
            // Leaving the stars out would keep the box clear as well, so they must still be there.
            QCOMPARE(bench.controls<BItemRatingControl>().size(), 1);
        }
    }

    void keepsBadgesAndDurationAboveTheBottomBar()
    {
        CellBench bench;
        bench.place(CellBench::item("a"));
        const QImage plain = bench.render();
        const auto differs = [&](const QRect& inRect) { return bench.render().copy(inRect) != plain.copy(inRect); };
        // The 23 rows right above the bottom bar, which begins at y 173.
        const QRect lowerLeft(0, 150, 100, 23);
        const QRect lowerRight(100, 150, 100, 23);

        bench.cell->setMetadata({.video = true, .duration = "1:24"});
        QVERIFY(differs(lowerLeft) && differs(lowerRight) && !differs({0, 173, 200, 27}));
        bench.hover({192, 165});
        QTRY_COMPARE(shownToolTip(), "Video file");
        bench.leave();

        // Too long for the cell, so the duration is left out altogether and not cut. Badges are
        // switched off too, and the cell must look exactly as it did without metadata.
        bench.cell->setMetadata({.video = true, .duration = "123456789:00:00:00:00"});
        bench.theme->setShowEditBadges(false);
        bench.cell->refreshCellStyle();
        QCOMPARE(bench.render(), plain);
    }

    void aFolderShowsItsPreviewAndEmblem()
    {
        CellBench bench;
        // A square picture leaves no room for blue, so the emblem is solid green. It is drawn at
        // half its size, 45 x 45, and the two counts below show that none of it lies outside the
        // expected place.
        bench.model.overlay = target({90, 90});
        bench.place(CellBench::item("Iceland", kExploreItemFolder));
        QImage image = bench.render();
        QCOMPARE(image.pixelColor(50, 50), Test::CellModel::colorOf(bench.cell->getCacheKey()));
        QCOMPARE(Test::countPixels(image, Qt::green), 45 * 45);
        QCOMPARE(Test::countPixels(image.copy(145, 114, 45, 45), Qt::green), 45 * 45);
        QCOMPARE(bench.controls<BItemText>().first()->text(true), "Iceland");

        bench.theme->setShowFolderPreviews(false);
        // A default QSize is invalid, so if it is still invalid after rendering, the cell did not
        // even ask for a preview.
        bench.model.lastRequest = {};
        QCOMPARE(bench.render().pixelColor(50, 50), bench.theme->backgroundColor());
        QVERIFY(!bench.model.lastRequest.isValid());

        // Narrower than the photo cells' controls need, the name still has room; narrower still, it has none.
        bench.cell->setGeometry(0, 0, 100, 100);
        QCOMPARE(bench.controls<BItemText>().size(), 1);
        bench.cell->setGeometry(0, 0, 99, 99);
        QCOMPARE(bench.controls<BItemText>().size(), 0);
    }

    void aPlainCellOffersANameThatIsCut()
    {
        const QString name = "A category whose name is far too long for the cell that shows it";
        CellBench bench(Style::Rectangle, VKGVMode::Presets);
        bench.place(CellBench::item(name));
        bench.render();
        bench.hover();
        QTRY_COMPARE(shownToolTip(), name);

        // At this size a square folder cell still shows its name, but this kind has given it up.
        bench.cell->setGeometry(0, 0, 100, 100);
        QCOMPARE(bench.controls<BItemText>().size(), 0);
    }
};

} // namespace

VX_TEST_SUITE(SquareCellsTest)
#include "SquareCellsTest.moc"
