/*
 * Drives a slider with up to three handles by mouse and wheel and compares its signals, its values
 * and its painted pixels with what is expected. Most tests press at a value, pass through others
 * and release, then read back either the signal log, which is emptied by each reading, or the
 * three values as one string. The last test leaves the widget aside and checks the gradient stops
 * that such a slider can be given.
 */
#include "SliderInput.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace Test;
using enum VeskHSliderBase::SliderHandle;

/// From 0 to 100, with its handles at 20, 50 and 80, and so wide that they are far apart.
struct Slider : VeskHSlider
{
    explicit Slider(SliderHandles inHandles = MainHandle)
    {
        setRange(0, 100);
        resize(812, 20);
        setSliderHandles(inHandles);
        setLowerValue(20);
        setValue(50);
        setUpperValue(80);
    }

    // Gives the lower, main and upper values in that order, including those whose handle is
    // absent.
    QString handles() const { return QString("%1 %2 %3").arg(lowerValue()).arg(value()).arg(upperValue()); }
};

class VeskHSliderTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void reportsTheValueOnlyAfterTheRelease()
    {
        Slider slider;
        SliderLog log(slider);
        dragThrough(&slider, {50, 55, 60});
        QCOMPARE(log.take(), "pressed, moved 55, moved 60, released, changed 60");
        // A path of one value is a press and a release in one place. The handle jumps there
        // without a "moved" entry.
        dragThrough(&slider, {10});
        QCOMPARE(log.take(), "pressed, released, changed 10");
        dragThrough(&slider, {10});
        QCOMPARE(log.take(), "pressed, released, changed 10");

        slider.setAlwaysEmitValueChanged(false);
        dragThrough(&slider, {10, 30, 10});
        QCOMPARE(log.take(), "pressed, moved 30, moved 10, released");
        // The last value reported was 10, and 10 is reported again after this silent change. So
        // the comparison is with the value before the press, not with the last one sent.
        slider.setValueAndBlockSignals(70);
        dragThrough(&slider, {10});
        QCOMPARE(log.take(), "pressed, released, changed 10");
    }

    void theOuterHandlesHaveSignalsOfTheirOwn()
    {
        Slider slider(LowerHandle | UpperHandle);
        SliderLog log(slider);
        log.watch(&slider, &Slider::lowerSliderPressed, "lower pressed");
        log.watch(&slider, &Slider::lowerValueChanging, "lower changing");
        log.watch(&slider, &Slider::lowerValueChanged, "lower changed");
        log.watch(&slider, &Slider::lowerSliderReleased, "lower released");
        log.watch(&slider, &Slider::upperSliderPressed, "upper pressed");
        log.watch(&slider, &Slider::upperValueChanging, "upper changing");
        log.watch(&slider, &Slider::upperValueChanged, "upper changed");
        log.watch(&slider, &Slider::upperSliderReleased, "upper released");

        // The shared pressed and released signals come for an outer handle too, but its moves and
        // its final value go out through its own signals alone. Its own changed and released
        // follow the shared released.
        dragThrough(&slider, {20, 25});
        QCOMPARE(log.take(), "lower pressed, pressed, lower changing 25, released, lower changed 25, lower released");
        dragThrough(&slider, {80, 90});
        QCOMPARE(log.take(), "upper pressed, pressed, upper changing 90, released, upper changed 90, upper released");

        slider.setLowerValueAndBlockSignals(5);
        slider.setUpperValueAndBlockSignals(95);
        // Repeats the value set silently just before, so nothing is reported. The 120 on the next
        // line is reported as given, although the range ends at 100.
        slider.setLowerValue(5);
        slider.setUpperValue(120);
        QCOMPARE(log.take(), "upper changed 120");
    }

    void movesTheRightHandleNoFurtherThanItsNeighbour_data()
    {
        QTest::addColumn<int>("handles");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("expected");
        const int outer = LowerHandle | UpperHandle;
        const int all = outer | MainHandle;
        // A dragged handle stops 3 short of the next one present, so 80 gives 77. The main value
        // of 50 does not stop it, because that handle is absent here.
        QTest::newRow("lower meets upper") << outer << QList{20, 90} << "77 50 80";
        QTest::newRow("upper meets lower") << outer << QList{80, 0} << "20 50 23";
        QTest::newRow("lower meets main") << all << QList{20, 90} << "47 50 80";
        QTest::newRow("upper meets main") << all << QList{80, 0} << "20 50 53";
        QTest::newRow("main meets upper") << all << QList{50, 100} << "20 77 80";
        QTest::newRow("main meets lower") << all << QList{50, 0} << "20 23 80";
        QTest::newRow("main passes absent handles") << int(MainHandle) << QList{50, 100} << "20 100 80";
        QTest::newRow("click below") << all << QList{5} << "5 50 80";
        QTest::newRow("click above") << all << QList{95} << "20 50 95";
        // The nearest handle takes the click: 34 is 14 away from the lower one and 16 from the
        // main one.
        QTest::newRow("click nearer lower") << all << QList{34} << "34 50 80";
        QTest::newRow("click nearer main") << all << QList{64} << "20 64 80";
        // In a tie the handle with the higher value moves: 35 is 15 away from both 20 and 50, and
        // the main one takes it. The next two rows follow the same rule.
        QTest::newRow("tie of lower and main") << all << QList{35} << "20 35 80";
        QTest::newRow("tie of main and upper") << all << QList{65} << "20 50 65";
        QTest::newRow("tie of lower and upper") << outer << QList{50} << "20 50 50";
        QTest::newRow("no rule for this pair") << int(MainHandle | UpperHandle) << QList{5, 10} << "20 50 80";
    }

    void movesTheRightHandleNoFurtherThanItsNeighbour()
    {
        QFETCH(int, handles);
        QFETCH(QList<int>, path);
        Slider slider(Slider::SliderHandles::fromInt(handles));
        dragThrough(&slider, path);
        QTEST(slider.handles(), "expected");
    }

    void aDoubleClickCountsOnlyOnAHandleThatStayedPut()
    {
        Slider slider(LowerHandle | MainHandle | UpperHandle);
        SignalLog log;
        log.watch(&slider, &Slider::lowerHandleDoubleClick, "lower");
        log.watch(&slider, &Slider::mainHandleDoubleClick, "main");
        log.watch(&slider, &Slider::upperHandleDoubleClick, "upper");
        // The first three values lie on handles. At 95 there is none, and the press pulls the
        // upper handle over from 80, so no double click is reported.
        for (const int value : {20, 50, 80, 95})
            doubleClickAt(&slider, value);
        dragThrough(&slider, {50, 52});
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, pointOf(&slider, 52));
        QCOMPARE(log.take(), "lower, main, upper");
    }

    void takesTheWheelOnlyWithTheFocus()
    {
        Slider slider;
        QVERIFY(showAndActivate(slider));
        slider.clearFocus();
        turnWheel(&slider, 1);
        QCOMPARE(slider.value(), 50);
        slider.setFocus();
        turnWheel(&slider, 1);
        QVERIFY(slider.value() > 50);
    }

    void paintsItsGradientAndOnlyTheHandlesItHas()
    {
        Slider slider(LowerHandle | MainHandle);
        slider.setGradientColors(VeskSliderGradientFactory::createGradientStops(Qt::blue, Qt::blue));
        const QImage image = slider.grab().toImage();
        const auto isBlueAt = [&](int inValue) { return image.pixelColor(pointOf(&slider, inValue)) == Qt::blue; };
        // The gradient is blue from end to end, so another colour at a value means that a handle
        // covers it. At 80 the upper value is set but its handle is absent, and the blue shows.
        QVERIFY(!isBlueAt(20) && !isBlueAt(50) && isBlueAt(80));
    }

    void gradientsEndExactlyAtOneAndForgiveBadColours()
    {
        using Factory = VeskSliderGradientFactory;
        for (const QGradientStops& stops :
             {Factory::hueColors(), Factory::hueHighlightColors(), Factory::hueShadowColors()})
            QVERIFY(stops.last().first == 1.0);

        const auto fromJson = [](const char* inJson) {
            return Factory::createGradientStops(QJsonDocument::fromJson(inJson).array());
        };
        QVERIFY(fromJson("[]").isEmpty());
        QCOMPARE(fromJson("[[255, 0, 0]]"), (QGradientStops{{0, Qt::red}}));
        // Stops are spread evenly, so three entries land on 0, 0.5 and 1. A part that is missing
        // or no number counts as 0, an entry that is no array becomes black, and -1 and 999 are
        // held to 0 and 255.
        QCOMPARE(fromJson(R"([[12, "x"], 7, [-1, 0, 999]])"),
                 (QGradientStops{{0, QColor(12, 0, 0)}, {0.5, Qt::black}, {1, Qt::blue}}));
    }
};

} // namespace

VX_TEST_SUITE(VeskHSliderTest)
#include "VeskHSliderTest.moc"
