/*
 * Renders slider composites side by side and checks that their numbers rest on the same pixel row.
 * The composites are built with fixed values, laid out at the top of one window and grabbed as an
 * image, in which the lowest inked row of each field is then looked up. Rows and strips are
 * compared among themselves, not with each other.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

#include <QHBoxLayout>
#include <QLineEdit>

namespace {

/// The lowest row of the window's pixels that the field's text inks. Digits rest on the baseline.
int inkBottom(const QImage& inWindow, const QLineEdit& inField)
{
    // The grabbed image is in device pixels and widget geometry in logical ones. At a ratio of 2,
    // a field at y 10 begins in image row 20.
    const qreal ratio = inWindow.devicePixelRatio();
    const QRect area(inField.mapTo(inField.window(), QPoint()) * ratio, inField.size() * ratio);
    // Takes the field's top left pixel as its background, so the text must not reach that corner.
    const QRgb background = inWindow.pixel(area.topLeft());
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = inWindow.pixel(x, y);
            // Compares grey levels from 0 to 255 and ignores faint edges of antialiased digits: on
            // a background of 40, a pixel of 90 does not count as ink, one of 110 does.
            if (std::abs(qGray(pixel) - qGray(background)) > 60)
                bottom = y;
        }
    }
    // Is -1 when no pixel stood out, for example when the field is empty.
    return bottom;
}

// The slider has no parent yet; adding it to the window's layout gives it an owner.
template <typename Slider>
Slider* valued(double inValue)
{
    auto* slider = new Slider;
    slider->setLabelText("Label");
    slider->setValue(inValue);
    return slider;
}

class SliderBaselineTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    /// Rows and strips of every kind stand side by side in panels and bars, and their numbers are read along a line.
    void numbersSideBySideShareABaseline_data()
    {
        QTest::addColumn<bool>("strips");
        QTest::newRow("rows") << false;
        QTest::newRow("strips") << true;
    }

    void numbersSideBySideShareABaseline()
    {
        QFETCH(bool, strips);
        const QList<QWidget*> sliders =
            strips
                ? QList<QWidget*>{valued<VeskBrushSizePopupSliderEditWidget>(5000),
                                  valued<VeskSteppedPopupSliderDoubleEditWidget>(-22.5),
                                  valued<VeskZoomPopupSliderEditWidget>(66.67)}
                : QList<QWidget*>{valued<VeskHSliderEditWidget>(18), valued<VeskSteppedHSliderEditWidget>(18),
                                  valued<VeskSteppedHSliderDoubleEditWidget>(2.5),
                                  valued<VeskBrushSizeHSliderEditWidget>(250), valued<VeskZoomHSliderEditWidget>(33.3)};
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        // Aligned at the top and not stretched, the composites keep their own heights, so a
        // difference in their inner layout shows up as a different row.
        for (QWidget* slider : sliders)
            layout->addWidget(slider, 0, Qt::AlignTop);
        QVERIFY(Test::showAndActivate(window));
        // Takes the focus out of the field that got it, since a cursor or a selection would count
        // as ink.
        window.setFocus();

        const QImage picture = window.grab().toImage();
        QList<int> baselines;
        for (QWidget* slider : sliders)
            baselines << inkBottom(picture, *slider->findChild<QLineEdit*>());
        // Has to come first: if no field showed text, the entries would all be -1 and the spread
        // below would be 0.
        QVERIFY(!baselines.contains(-1));
        QCOMPARE(*std::ranges::max_element(baselines) - *std::ranges::min_element(baselines), 0);
    }
};

} // namespace

VX_TEST_SUITE(SliderBaselineTest)
#include "SliderBaselineTest.moc"
