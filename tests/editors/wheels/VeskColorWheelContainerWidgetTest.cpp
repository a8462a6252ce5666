/*
 * Checks the container of three colour wheels through its public calls: titles, the growth of the
 * wheels with the width, and the page that displays hue, saturation and brightness. Resizes are
 * delivered as hand-made events, so the container is judged by the sizes each event carries.
 * SignalLog turns emissions into text, which take() returns and clears.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/wheels/VeskColorWheelContainerWidget.h>
#include <vxwidgets/editors/wheels/VeskColorWheelGroupWidget.h>
#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

using Container = VeskColorWheelContainerWidget;

int wheelSide(const Container& inContainer, int inIndex)
{
    return inContainer.colorWheelWidget(inIndex)->colorWheel()->width();
}

void sendResize(Container& ioContainer, QSize inSize, QSize inOldSize)
{
    QResizeEvent event(inSize, inOldSize);
    QApplication::sendEvent(&ioContainer, &event);
}

class VeskColorWheelContainerWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void titlesNeedOneForEachWheel()
    {
        Container container;
        QVERIFY(!container.colorWheelWidget(-1));
        QVERIFY(!container.colorWheelWidget(3));
        // Two titles for three wheels are refused as a whole, so even the first wheel stays
        // untitled.
        container.setTitles({"Shadows", "Midtones"});
        QCOMPARE(container.colorWheelWidget(0)->title(), QString());
        container.setTitles({"Midtones", "Shadows", "Highlights"});
        QCOMPARE(container.colorWheelWidget(0)->title(), "Midtones");
        QCOMPARE(container.colorWheelWidget(2)->title(), "Highlights");
    }

    void wheelsGrowWithTheWidth()
    {
        Container container;
        sendResize(container, {352, 486}, {-1, -1});
        QCOMPARE(wheelSide(container, 0), 125);
        // A size of no width is not a reference.
        sendResize(container, {352, 486}, {0, 486});
        QCOMPARE(wheelSide(container, 0), 125);
        // The width doubles from 352 to 704, so the side doubles from 125 to 250.
        sendResize(container, {704, 486}, {352, 486});
        for (int index = 0; index < 3; ++index)
            QCOMPARE(wheelSide(container, index), 250);
        // In proportion, 250 * 300 / 704 would be about 107, but no wheel goes below 125.
        sendResize(container, {300, 486}, {704, 486});
        QCOMPARE(wheelSide(container, 1), 125);
    }

    void readOutShowsTheWheelInUse()
    {
        Container container;
        Test::SignalLog log;
        log.watch(&container, &Container::hsvChanged, "hsv");
        container.colorWheelWidget(1)->setHSV(200.5, 33.4, -20);
        container.show();
        auto* stack = container.findChild<QStackedWidget*>("valuesStackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), "emptyPage");
        // One report comes from setHSV() and another from the first show, when the wheel takes up
        // its waiting hue and saturation.
        QCOMPARE(log.take(), "hsv 200.5 33.4 -20 0, hsv 200.5 33.4 -20 0");

        // Entering the wheel makes it report its unchanged colour, which fills the labels: 200.5
        // is rounded to 201 and 33.4 to 33.
        Test::sendEnter(container.colorWheelWidget(1)->colorWheel());
        QCOMPARE(stack->currentWidget()->objectName(), "valuesStackedWidgetPage1");
        QCOMPARE(container.findChild<QLabel*>("hueValueLabel")->text(), "201");
        QCOMPARE(container.findChild<QLabel*>("saturationValueLabel")->text(), "33");
        QCOMPARE(container.findChild<QLabel*>("brightnessValueLabel")->text(), "-20");
        QCOMPARE(container.findChild<QLabel*>("hueLabel")->text(), "H:");
        QVERIFY(log.take().startsWith("hsv 200.5 "));

        container.clearDisplayHSV();
        QCOMPARE(stack->currentWidget()->objectName(), "emptyPage");
    }
};

} // namespace

VX_TEST_SUITE(VeskColorWheelContainerWidgetTest)
#include "VeskColorWheelContainerWidgetTest.moc"
