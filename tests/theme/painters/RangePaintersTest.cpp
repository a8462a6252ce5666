/*
 * Checks the elements that show a value within a range: sliders, scroll bars, progress bars and
 * spinners, with the splitter handle beside them. The options are built by range() and progress(),
 * and the results are read either as rectangles from the style or as ink from a painted picture.
 * Most expected numbers follow from the size of the element and the share that the value has of
 * its range. The busy indicators also depend on time, so their tests pass a real QProgressBar and
 * poll until the clock has moved on.
 */
#include "PainterSuite.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <climits>

namespace {

class RangePaintersTest : public PainterSuite
{
    Q_OBJECT

    template <typename Option = VeskStyleOptionSlider>
    static Option range(QSize inSize, int inMinimum, int inMaximum, int inValue)
    {
        auto option = enabledOption<Option>(inSize.width(), inSize.height());
        // The longer side sets the direction, and a square counts as vertical.
        option.orientation = inSize.width() > inSize.height() ? Qt::Horizontal : Qt::Vertical;
        option.minimum = inMinimum;
        option.maximum = inMaximum;
        option.sliderPosition = inValue;
        return option;
    }

    static VeskStyleOptionProgressBar progress(QSize inSize, int inMinimum, int inMaximum, int inValue)
    {
        auto option = enabledOption<VeskStyleOptionProgressBar>(inSize.width(), inSize.height());
        option.extraInitialized = true;
        option.minimum = inMinimum;
        option.maximum = inMaximum;
        option.progress = inValue;
        return option;
    }

private Q_SLOTS:
    void aSliderFillsFromItsOrigin_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("upsideDown");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // On 200 pixels for 0 to 100, the value 30 ends at 60.
        QTest::newRow("from zero") << 0 << 30 << false << 0 << 60;
        // Here a unit is one pixel wide, so -40 lies at 60 and zero, the origin, at 100.
        QTest::newRow("below zero") << -100 << -40 << false << 60 << 100;
        // Zero is outside this range, so the fill starts at the minimum, and 75 is halfway to 100.
        QTest::newRow("positive range") << 50 << 75 << false << 0 << 100;
        // Measured from the right, 30 lies 60 pixels in, which is x 140, and the fill still starts
        // at the left edge.
        QTest::newRow("upside down") << 0 << 30 << true << 0 << 140;
    }

    void aSliderFillsFromItsOrigin()
    {
        QFETCH(int, minimum);
        QFETCH(int, value);
        QFETCH(bool, upsideDown);
        QFETCH(int, from);
        QFETCH(int, to);
        auto option = range({200, 22}, minimum, 100, value);
        option.upsideDown = upsideDown;
        // Without the handle nothing covers the end of the fill.
        option.subControls = QStyle::SC_SliderGroove;

        const QRect fill = boundsOf(paint(QStyle::CC_Slider, option), theme().sliderValueBrush(&option));
        QVERIFY(qAbs(fill.left() - from) <= 1); // A round end blends its outermost pixel.
        // QRect::right() is the last pixel inside, while the table gives the first one past the
        // fill.
        QCOMPARE(fill.right() + 1, to);
        QCOMPARE(fill.height(), 4);
    }

    void aSliderOnAPictureFillsWithTheInkOfItsPalette()
    {
        auto option = range({200, 22}, 0, 100, 50);
        option.subControls = QStyle::SC_SliderGroove;
        // Read before the palette changes, so that the ink can be chosen from the opposite end of
        // the lightness scale and cannot be mistaken for the theme's colour.
        const QColor themed = theme().sliderValueBrush(&option).color();
        const QColor ink = themed.lightness() < 128 ? Qt::white : Qt::black;
        option.palette.setColor(QPalette::Highlight, ink);
        // The value 50 fills up to x 100, so this pixel is in the middle of the fill, at half the
        // height of the groove.
        QCOMPARE(paint(QStyle::CC_Slider, option).pixelColor(50, 11), ink);
        // Focus must not bring the theme's colour back.
        option.state |= QStyle::State_HasFocus;
        QCOMPARE(paint(QStyle::CC_Slider, option).pixelColor(50, 11), ink);
    }

    void aGradientReplacesTheFill()
    {
        auto option = range({200, 22}, 0, 100, 50);
        option.subControls = QStyle::SC_SliderGroove;
        option.gradientStops = {{0, Qt::black}, {1, Qt::white}};
        const QImage image = paint(QStyle::CC_Slider, option);
        QVERIFY(image.pixelColor(10, 11).lightness() < 20);
        // The value ends at x 100, yet the gradient is already near white at 190: it spans the
        // whole groove, not just the part up to the value.
        QVERIFY(image.pixelColor(190, 11).lightness() > 235);
    }

    void onlyTheActiveHandleGrows()
    {
        auto option = range({200, 22}, 0, 100, 100);
        option.subControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_MouseOver;
        // At the maximum the handle touches the right end: 200 - 12 is 188, and (22 - 12) / 2 puts
        // its top at 5. Hovering the slider does not make it grow.
        QCOMPARE(inkBounds(paint(QStyle::CC_Slider, option)), QRect(188, 5, 12, 12));
        option.activeHandle = true;
        // The grown handle stays within the slider, so its left edge moves to 200 - 16 = 184 and
        // its top to 3.
        QCOMPARE(inkBounds(paint(QStyle::CC_Slider, option)), QRect(184, 3, 16, 16));
        // The option still names the handle as active, but a disabled slider goes back to the
        // small size.
        option.state &= ~QStyle::State_Enabled;
        QCOMPARE(style().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle), QRect(188, 5, 12, 12));
    }

    void scrollBarThumb_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("thumb");
        // The page is 300 of 1000 in all, so the thumb takes 90 of the 300 pixels. Of the 210 that
        // remain, the value 350 of 700 uses half, 105.
        QTest::newRow("proportional") << 700 << 300 << 350 << QRect(0, 105, 12, 90);
        // The true share would be a fraction of a pixel, so the least length of 32 applies.
        QTest::newRow("shortest") << 100000 << 10 << 0 << QRect(0, 0, 12, 32);
        QTest::newRow("nothing to scroll") << 0 << 0 << 0 << QRect(0, 0, 12, 300);
        // Maximum and page together exceed an int. The page is half of the sum, so the thumb must
        // be half of the track.
        QTest::newRow("huge") << INT_MAX << INT_MAX << 0 << QRect(0, 0, 12, 150);
    }

    void scrollBarThumb()
    {
        QFETCH(int, maximum);
        QFETCH(int, page);
        QFETCH(int, value);
        QFETCH(QRect, thumb);
        auto option = range<QStyleOptionSlider>({12, 300}, 0, maximum, value);
        option.pageStep = page;

        QCOMPARE(style().subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider), thumb);
        // The area that pages forward starts right below the thumb, with neither gap nor overlap.
        QCOMPARE(style().subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage).top(),
                 thumb.bottom() + 1);
        // The thumb can be grabbed over all 12 pixels of width but shows in the right 8, and the
        // groove itself leaves no ink.
        QCOMPARE(inkBounds(paint(QStyle::CC_ScrollBar, option)), thumb.adjusted(4, 0, 0, 0));
    }

    void aRightToLeftScrollBarStartsAtTheRight()
    {
        auto option = range<QStyleOptionSlider>({300, 8}, 0, 700, 0);
        option.direction = Qt::RightToLeft;
        QCOMPARE(style().subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider).right(), 299);
    }

    void aSplitterHandleShowsOnlyUnderTheMouse()
    {
        auto option = enabledOption<QStyleOption>(6, 101);
        option.state |= QStyle::State_Horizontal;
        QCOMPARE(inkBounds(paint(QStyle::CE_Splitter, option)), QRect());

        option.state |= QStyle::State_MouseOver;
        const QImage image = paint(QStyle::CE_Splitter, option);
        const QColor background = image.pixelColor(0, 0);
        // The grip is centred: (101 - 16) / 2 rounds down to 42. The corner pixel gives the hover
        // background to compare with.
        QCOMPARE(boundsWhere(image, [&](const QColor& inPixel) { return inPixel != background; }), QRect(0, 42, 6, 16));
        // This point is inside the bounds of the grip but keeps the background, so the grip is not
        // a solid block.
        QCOMPARE(image.pixelColor(2, 50), background);
    }

    void aBarFillsItsShare()
    {
        const auto filled = [](int inMinimum, int inMaximum, int inValue) {
            const auto option = progress({200, 24}, inMinimum, inMaximum, inValue);
            return style().subElementRect(QStyle::SE_ProgressBarContents, &option);
        };
        QCOMPARE(filled(0, 200, 50), QRect(0, 8, 50, 8));
        // A value below the minimum gives no rectangle at all, while one above the maximum is held
        // at the full width.
        QCOMPARE(filled(0, 200, -1), QRect());
        QCOMPARE(filled(0, 200, 500).width(), 200);
        // The distance from end to end is twice INT_MAX, more than an int holds. Zero is its
        // middle, hence 100 of 200 pixels.
        QCOMPARE(filled(-INT_MAX, INT_MAX, 0).width(), 100);
    }

    void aSpinnerRunsClockwiseFromTheTop()
    {
        auto option = progress({40, 24}, 0, 100, 25);
        option.mode = VeskProgressBarKinds::SpinnerMode;
        // The ring is as large as the shorter side, 24, and centred in the width: (40 - 24) / 2 is
        // 8.
        QCOMPARE(inkBounds(paint(QStyle::CE_ProgressBar, option)), QRect(8, 0, 24, 24));

        // A quarter, with a round cap of half the stroke at each end.
        const QRect quarter = inkBounds(paint(QStyle::CE_ProgressBarContents, option));
        // The centre is at x 20, y 12. The quarter alone would cover x 20 to 31 and y 0 to 11, and
        // caps of 3 pixels extend it to x 17 and y 14.
        QCOMPARE(quarter, QRect(17, 0, 15, 15));
        // Without progress the round caps must vanish too, or a dot would remain at the top.
        option.progress = 0;
        QCOMPARE(inkBounds(paint(QStyle::CE_ProgressBarContents, option)), QRect());
    }

    void aBusySpinnerWithoutADurationStandsStill_data()
    {
        QTest::addColumn<int>("duration");
        QTest::newRow("0 ms") << 0;
        QTest::newRow("1 ms") << 1;
    }

    void aBusySpinnerWithoutADurationStandsStill()
    {
        QFETCH(int, duration);
        QTemporaryFile layer;
        QVERIFY(layer.open());
        layer.write(QStringLiteral(R"({"style_metrics": {"progress_bar": {"animation_duration_ms": %1}}})")
                        .arg(duration)
                        .toUtf8());
        // Closing writes out what is still buffered, so that the theme can read the file by name.
        // The file itself stays until the object goes.
        layer.close();
        QVERIFY(const_cast<VeskStyleTheme&>(theme()).loadConfig(":/VXWidgets/Themes/base.json", layer.fileName()));
        // The theme is one shared instance, and a failed check leaves the function at once. The
        // guard puts the theme back on that path too.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        QCOMPARE(theme().progressBarAnimationDuration().count(), duration);

        // At the start of its cycle a busy spinner covers the third of the ring that follows twelve o'clock.
        auto option = progress({24, 24}, 0, 3, 1);
        option.mode = VeskProgressBarKinds::SpinnerMode;
        const QImage still = paint(QStyle::CE_ProgressBarContents, option);
        // With minimum and maximum both zero the same option now describes a busy spinner.
        option.maximum = 0;
        option.progress = 0;

        // Painted again and again, until paints have begun in an even and in an odd millisecond of the widget's clock:
        // a cycle of two milliseconds would show its other half in one of them. However long a paint takes, every
        // picture must be the still one.
        const auto* style = qobject_cast<const VeskStyle*>(&PainterSuite::style());
        QVERIFY(style);
        QProgressBar bar;
        bool seen[2] = {};
        QRect strayInk;
        const auto paintsInBothHalves = [&] {
            // The clock is read before painting, so the parity noted is that of the moment when
            // the paint began.
            seen[style->animationTime(&bar).count() % 2] = true;
            const QImage image = paint(QStyle::CE_ProgressBarContents, option, &bar);
            // The first differing picture is the one reported, and later ones do not overwrite its
            // bounds.
            if (image != still && strayInk.isNull())
                strayInk = inkBounds(image);
            return seen[0] && seen[1];
        };
        QTRY_VERIFY(paintsInBothHalves());
        QCOMPARE(strayInk, QRect());
        // With its centre at 12 and a stroke of 6, the first cap reaches back to x 9. The arc ends
        // at 120 degrees, where the cap's lowest point is 12 + 4.5 + 3 = 19.5, hence 20 rows.
        QCOMPARE(inkBounds(still), QRect(9, 0, 15, 20));
    }

    void aBusyBarSweepsInsideItsGroove()
    {
        QProgressBar bar;
        auto option = progress({200, 24}, 0, 0, 0);
        // Moved away from the origin, so that a sweep computed from zero instead of from the
        // rectangle would show.
        option.rect.moveLeft(300);
        const auto sweep = [&] { return style().subElementRect(QStyle::SE_ProgressBarContents, &option, &bar); };
        // The first request for a new bar falls at the start of its cycle, one pixel wide at the
        // left end of the groove.
        QCOMPARE(sweep(), QRect(300, 8, 1, 8));
        QTRY_VERIFY(sweep().width() > 5);
    }
};

} // namespace

VX_TEST_SUITE(RangePaintersTest)
#include "RangePaintersTest.moc"
