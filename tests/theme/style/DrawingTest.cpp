/*
 * Checks the free drawing functions by the ink they leave, and the label layout functions by the
 * rectangles and sizes they return. Each drawing test passes a lambda to a helper that supplies a
 * painter on a clear sheet; the resulting image is then reduced to the bounds of its solid pixels
 * or to single probes. The layout tests paint nothing and compare against arithmetic on the
 * application's font metrics, so they don't depend on a particular text width.
 */
#include <support/Pixels.h>
#include <support/Suite.h>

#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskLabelLayout.h>

#include <QApplication>
#include <QStyleOptionToolButton>

namespace {

// Covers 20 to 59 across and 20 to 39 down, leaving 20 clear pixels on every side of the 80 by 60
// sheet, so ink outside the shape still shows up in the bounds.
const QRect kShape(20, 20, 40, 20);

/// What a drawing leaves on a transparent sheet.
template <typename Draw>
QImage render(Draw inDraw, double inPixelRatio = 1)
{
    // The pixel size grows with the ratio, 120 by 90 at 1.5, while the lambda keeps drawing in 80
    // by 60 logical units. Image probes use device pixels.
    QImage image(QSize(80, 60) * inPixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(inPixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    inDraw(&painter);
    return image;
}

bool isInked(const QImage& inImage, QPoint inPoint)
{
    // Only pixels at least about half opaque count, which keeps faint antialiased fringes out of
    // the bounds.
    return qAlpha(inImage.pixel(inPoint)) > 127;
}

QRect inkedBounds(const QImage& inImage)
{
    // Starts as a null rectangle, which uniting ignores, so a blank image returns null.
    QRect bounds;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x) {
            if (isInked(inImage, {x, y}))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The layout tests need an icon that is not null; the sizes they expect follow iconSize, not this
// pixmap's 16 pixels.
QIcon anyIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    return pixmap;
}

class DrawingTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void radiiKnowTheExtremesOfEachSide()
    {
        // The order is top left, top right, bottom left, bottom right. Four different values
        // expose a mixed up corner: the left side has 4 and 8, the right side 2 and 6.
        constexpr VeskCornerRadii radii(4, 2, 8, 6);
        QCOMPARE(QList({radii.maxTop(), radii.minTop(), radii.maxBottom(), radii.minBottom()}), QList({4, 2, 8, 6}));
        QCOMPARE(QList({radii.maxLeft(), radii.minLeft(), radii.maxRight(), radii.minRight()}), QList({8, 4, 6, 2}));
    }

    void roundedRect_data()
    {
        QTest::addColumn<VeskCornerRadii>("radii");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<QMargins>("overhang");

        // An oversized radius must be limited to the shape, whose bounds stay the same while its
        // corners become clear.
        QTest::newRow("pill") << VeskCornerRadii(std::numeric_limits<int>::max()) << false << QMargins();
        QTest::newRow("uneven corners") << VeskCornerRadii(8, 6, 0, 5) << false << QMargins();
        QTest::newRow("unequal side") << VeskCornerRadii(8, 0, 6, 0) << true << QMargins();
        // The overhang is how far ink extends beyond the rectangle, as left, top, right, bottom.
        // It lies on square sides. For the filled right cap it is 12, twice the radius, so the ink
        // starts at 20 - 12 = 8. Nothing clips it here, so a caller that needs the exact rectangle
        // must clip.
        QTest::newRow("square fill") << VeskCornerRadii(0) << false << QMargins(3, 3, 3, 3);
        QTest::newRow("square outline") << VeskCornerRadii(0) << true << QMargins();
        QTest::newRow("one corner filled") << VeskCornerRadii(0, 0, 6, 0) << false << QMargins(0, 12, 12, 0);
        QTest::newRow("one corner outlined") << VeskCornerRadii(0, 0, 6, 0) << true << QMargins();
        QTest::newRow("left cap outlined") << VeskCornerRadii(6, 0, 6, 0) << true << QMargins(0, 0, 12, 0);
        QTest::newRow("right cap filled") << VeskCornerRadii(0, 6, 0, 6) << false << QMargins(12, 0, 0, 0);
        QTest::newRow("top outlined") << VeskCornerRadii(6, 6, 0, 0) << true << QMargins(0, 0, 0, 12);
        QTest::newRow("bottom filled") << VeskCornerRadii(0, 0, 6, 6) << false << QMargins(0, 12, 0, 0);
    }

    void roundedRect()
    {
        QFETCH(VeskCornerRadii, radii);
        QFETCH(bool, outlined);
        QFETCH(QMargins, overhang);

        const QImage image = render([&](QPainter* inPainter) {
            // The 2 pixel outline has to stay inside the shape, since the rows without overhang
            // expect the same bounds with and without it.
            inPainter->setPen(outlined ? QPen(Qt::white, 2) : QPen(Qt::NoPen));
            inPainter->setBrush(Qt::white);
            drawRoundedRectWithRadii(inPainter, kShape, radii);
            // The function must leave the painter's antialiasing switched off, as it found it. A
            // failure here returns from the lambda only, so the checks below still run.
            QVERIFY(!inPainter->testRenderHint(QPainter::Antialiasing));
        });

        QCOMPARE(inkedBounds(image), kShape.marginsAdded(overhang));
        // A corner pixel is painted exactly when its radius is zero, including corners where the
        // ink runs past the rectangle.
        QCOMPARE(isInked(image, kShape.topLeft()), radii.topLeft() == 0);
        QCOMPARE(isInked(image, kShape.topRight()), radii.topRight() == 0);
        QCOMPARE(isInked(image, kShape.bottomLeft()), radii.bottomLeft() == 0);
        QCOMPARE(isInked(image, kShape.bottomRight()), radii.bottomRight() == 0);
    }

    void nothingIsDrawnWithoutRoomOrDirection()
    {
        // All the calls share one sheet, so a single null result covers a rectangle without width,
        // a line without thickness and an arrow without direction.
        const QImage image = render([](QPainter* inPainter) {
            const QRect empty(20, 20, 0, 10);
            inPainter->setPen(Qt::NoPen);
            inPainter->setBrush(Qt::white);
            drawRoundedRectWithRadii(inPainter, empty, 0);
            drawCheckMark(inPainter, empty, Qt::white);
            drawBottomLine(inPainter, empty, Qt::white, 1);
            drawBottomLine(inPainter, kShape, Qt::white, 0);
            drawArrow(Qt::NoArrow, Qt::white, {8, 5}, 1, kShape, inPainter);
        });
        QVERIFY(inkedBounds(image).isNull());
    }

    void arrowPointsItsWay_data()
    {
        QTest::addColumn<Qt::ArrowType>("direction");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("tip");

        // The 16 by 10 arrow is centred in the shape: 20 + (40 - 16) / 2 = 32 and 20 + (20 - 10) /
        // 2 = 25. Sideways arrows swap width and height, giving 35 and 22. Opposite directions
        // have equal bounds, so the tip, one pixel inside the edge, tells them apart.
        QTest::newRow("up") << Qt::UpArrow << QRect(32, 25, 16, 10) << QPoint(40, 26);
        QTest::newRow("down") << Qt::DownArrow << QRect(32, 25, 16, 10) << QPoint(40, 33);
        QTest::newRow("left") << Qt::LeftArrow << QRect(35, 22, 10, 16) << QPoint(36, 30);
        QTest::newRow("right") << Qt::RightArrow << QRect(35, 22, 10, 16) << QPoint(43, 30);
    }

    void arrowPointsItsWay()
    {
        QFETCH(Qt::ArrowType, direction);
        QFETCH(QPoint, tip);

        const QImage image = render([&](QPainter* inPainter) {
            drawArrow(direction, Qt::white, {16, 10}, 2, kShape, inPainter);
        });
        QTEST(inkedBounds(image), "bounds");
        QVERIFY(isInked(image, tip));
    }

    // At ratio 1.5 the shape's lower edge is at 40 * 1.5 = 60 and the line's 1.5 device pixels
    // become two full rows, 58 and 59. Exactly 120 white pixels means that no row is blended.
    void bottomLineCoversWholeDevicePixels()
    {
        const QImage image = render([](QPainter* inPainter) { drawBottomLine(inPainter, kShape, Qt::white, 1); }, 1.5);
        QCOMPARE(inkedBounds(image), QRect(30, 58, 60, 2));
        QCOMPARE(Test::countPixels(image, Qt::white), 60 * 2);
    }

    void labelPiecesShareTheRectangle()
    {
        const QFontMetrics metrics(QApplication::font());
        const QRect rect(0, 0, 100, 60);
        // One content object is changed throughout, so each step adds to the flags set before it.
        VeskLabelContent content{.icon = anyIcon(),
                                 .iconSize = {16, 16},
                                 .text = QStringLiteral("Crop"),
                                 .arrow = Qt::DownArrow,
                                 .spacing = 4};

        VeskLabelGeometry geometry = layoutLabel(content, metrics, rect);
        QCOMPARE(geometry.icon, QRect(0, 0, 16, 60));
        // Spacing is counted from the inclusive right edge: the icon ends at 15, so the text
        // starts at 19; it ends at 79, so the arrow starts at 83.
        QCOMPARE(geometry.text, QRect(QPoint(19, 0), QPoint(79, 59)));
        QCOMPARE(geometry.arrow, QRect(83, 0, 16, 60));

        content.textUnderIcon = true;
        geometry = layoutLabel(content, metrics, rect);
        QCOMPARE(geometry.text.top(), 59 - metrics.height());
        QCOMPARE(geometry.icon.bottom(), geometry.text.top() - 4);

        content.hideText = true;
        geometry = layoutLabel(content, metrics, rect);
        // With the text hidden the icon gets all the width the arrow leaves, 100 - 16 - 4 = 80.
        // Once the icon is hidden too, the arrow gets the whole rectangle.
        QCOMPARE(geometry.icon, QRect(0, 0, 80, 60));
        QVERIFY(!geometry.text.isValid());

        content.hideIcon = true;
        QCOMPARE(layoutLabel(content, metrics, rect).arrow, rect);
    }

    void labelSizeCountsSpacingOnlyBetweenPieces()
    {
        const QFontMetrics metrics(QApplication::font());
        const QString text = QStringLiteral("Crop");
        // Text is measured 4 pixels wider than the font metrics report.
        const QSize textSize = metrics.size(0, text) + QSize(4, 0);
        VeskLabelContent content{.iconSize = {40, 40}, .spacing = 5};
        // A null icon takes no room even though iconSize is set, and with no pieces there is no
        // spacing.
        QCOMPARE(labelContentsSize(content, metrics), QSize(0, 0));

        content.icon = anyIcon();
        QCOMPARE(labelContentsSize(content, metrics), QSize(40, 40));
        content.text = text;
        QCOMPARE(labelContentsSize(content, metrics), QSize(45 + textSize.width(), 40));
        content.textUnderIcon = true;
        QCOMPARE(labelContentsSize(content, metrics).height(), 45 + textSize.height());
        content.hideIcon = true;
        content.arrow = Qt::DownArrow;
        // The arrow adds its own 16 pixels plus one spacing of 5, whatever the icon size. With the
        // icon hidden, textUnderIcon adds no height.
        QCOMPARE(labelContentsSize(content, metrics), textSize + QSize(21, 0));
    }

    void roundedEndsReplaceThePadding()
    {
        const QMargins padding(10, 2, 10, 3);
        const VeskCornerRadii leftCap(6, 0, 4, 0);
        // The larger radius of the rounded left side, 6, replaces the left padding, while the
        // square right side keeps its 10: 6 + 50 + 10 = 66. labelRect undoes this horizontally but
        // keeps the full height.
        QCOMPARE(paddedLabelSize({50, 20}, padding, leftCap), QSize(66, 25));
        QCOMPARE(labelRect({0, 0, 66, 25}, padding, leftCap), QRect(6, 0, 50, 25));

        // Where the ends overlap, the label has no room at all, at the middle of the control.
        QCOMPARE(labelRect({0, 0, 20, 100}, padding, VeskCornerRadii(50)), QRect(10, 0, 0, 100));
        QCOMPARE(labelRect({0, 0, 30, 40}, padding, leftCap), QRect(6, 0, 14, 40));
        // The left edge would be 6 and the right edge 12 - 10 = 2; they cross, so the label
        // shrinks to zero width at their midpoint, 4.
        QCOMPARE(labelRect({0, 0, 12, 40}, padding, leftCap), QRect(4, 0, 0, 40));
    }

    void wrappedTextBreaksBetweenWords()
    {
        QStyleOptionToolButton option;
        option.text = QStringLiteral("Sky replacement");
        option.icon = anyIcon();
        option.iconSize = {8, 8};
        option.arrowType = Qt::NoArrow;
        const auto sizeAt = [&](int inWidth) {
            return layoutWrappedToolButtonText(option, {3, 1, 3, 1}, 0, 5, inWidth);
        };

        // A generous width is returned unchanged, with the text on one line and 1 pixel of padding
        // above and below.
        const QSize oneLine = sizeAt(500);
        QCOMPARE(oneLine, QSize(500, option.fontMetrics.size(0, option.text).height() + 2));
        // A width of -1 asks for the narrowest layout: the padding, icon, spacing, the extra 4
        // pixels for text and the longest word. The text then needs at least two lines.
        const QSize narrowest = sizeAt(-1);
        QCOMPARE(narrowest.width(),
                 6 + 8 + 5 + 4 + option.fontMetrics.horizontalAdvance(QStringLiteral("replacement")));
        QVERIFY(narrowest.height() >= 2 * option.fontMetrics.height());
        // A width too small for the content is widened until the button is square.
        QCOMPARE(sizeAt(1).width(), sizeAt(1).height());
    }
};

} // namespace

// The moc include below must keep matching this file's name, since the class is defined in this
// source file and not in a header.
VX_TEST_SUITE(DrawingTest)
#include "DrawingTest.moc"
