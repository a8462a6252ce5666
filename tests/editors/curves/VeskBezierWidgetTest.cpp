/*
 * Works the curve editor widget as a user or a host would: with drags, the context menu, typed
 * values, a colour dropper, loaded curves and a histogram behind them. Editor holds a widget as
 * large as the curve together with counters and the last values it reported, and CurveMouse sends
 * it events. The widget's curveChanging comes later from the event loop, so tests wait for it,
 * while curveChanged and the In and Out values are compared without waiting. Tests that use the
 * mouse show the widget and a channel first, because before that there is no curve item to hit.
 */
#include "CurveEditor.h"

#include <support/HistogramProvider.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/curves/VeskGraphicsHistogramItem.h>
#include <vxwidgets/theme/VXTheme.h>

#include <QGraphicsLineItem>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Test::Marker;

/// A shown editor of 210 × 210 pixels that notes what it reports.
struct Editor
{
    Editor()
        : mouse(widget)
    {
        // Matches the curve's own size, so that mouse points and curve pixels use the same
        // numbers.
        widget.setFixedSize(210, 210);
        QObject::connect(&widget, &VeskBezierWidget::curveChanging, &widget,
                         [this](VXBezierCurveType inType, VXBezierCurve& inCurve) {
                             changingType = inType;
                             // Copies the curve, because the signal hands over a reference and the
                             // tests look at the state of the last report after the call has
                             // ended.
                             changing = inCurve;
                             ++changingCount;
                         });
        QObject::connect(&widget, &VeskBezierWidget::curveChanged, &widget, [this] { ++changedCount; });
        QObject::connect(&widget, &VeskBezierWidget::setInputValueSignal, &widget, [this](int inValue) {
            in = inValue;
            // Counts reports even if the value stays the same, so a test can tell a refused value
            // from one reported again.
            ++inCount;
        });
        QObject::connect(&widget, &VeskBezierWidget::setOutputValueSignal, &widget,
                         [this](int inValue) { out = inValue; });
    }

    // Follows the item on show, so the result changes with the channel. A channel has to be shown
    // before this is called.
    VXBezierCurve& curve() const { return *Test::shownCurveItem(widget)->curve(); }
    /// Waits for the deferred notifications of the given number of steps, and drops the counts.
    void settle(int inSteps)
    {
        // Too low a number would let late reports run into the next count. A failing QVERIFY
        // leaves only this function; the test that called it goes on.
        QVERIFY(QTest::qWaitFor([&] { return changingCount >= inSteps; }));
        changingCount = changedCount = 0;
    }

    /// The point of the shown curve at a pixel column.
    QPointF onCurve(int inX) const
    {
        std::vector<std::uint8_t> samples;
        curve().getSamplePoints(samples);
        return QPointF(inX, samples.at(std::size_t(inX)));
    }

    /// Opens the context menu at a pixel and notes its entries, "-" for a disabled one; triggers the one named.
    QStringList contextMenu(QPointF inPoint, const QString& inTrigger = {})
    {
        QStringList entries;
        // Has to be set before the event is sent: the open menu holds up sendEvent with an event
        // loop of its own, and the timer fires inside that loop, while entries is still in scope.
        QTimer::singleShot(0, &widget, [&] {
            auto* menu = widget.findChild<QMenu*>();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                entries << (action->isEnabled() ? QString() : QStringLiteral("-")) + action->text();
                // Compares the plain text, without the "-" of a disabled entry. Triggering a
                // disabled action does nothing.
                if (action->text() == inTrigger)
                    action->trigger();
            }
            // Ends the menu's event loop, so that sendEvent below can return.
            menu->close();
        });
        const QPoint position = mouse.at(inPoint);
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, mouse.viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(mouse.viewport(), &event);
        return entries;
    }

    // Has to stay ahead of mouse, which takes a reference to it when the members are initialised.
    VeskBezierWidget widget;
    Test::CurveMouse mouse;
    VXBezierCurve changing{kVXBezierCurveComposite, 210, 11};
    // -1 means that nothing has been reported yet, here as well as in the In and Out values.
    int changingType = -1;
    int changingCount = 0;
    int changedCount = 0;
    int in = -1;
    int inCount = 0;
    int out = -1;
};

VXBezierCurve curveThrough(std::initializer_list<std::pair<int, _VXPoint>> inPoints, int inSelected)
{
    // The new curve already has its two end points, so one pair gives three points in all, unless
    // it names slot 0 or 10 and so replaces an end.
    VXBezierCurve curve(kVXBezierCurveComposite, 210, 11);
    for (const auto& [slot, pixel] : inPoints)
        curve.setControlPoint(slot, pixel);
    curve.setSelectedControlPoint(inSelected);
    return curve;
}

class VeskBezierWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void showsNoCurveUntilAChannelIsShown()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        QCOMPARE(int(editor.widget.getCurrentCurveType()), -1);
        QVERIFY(!editor.widget.isControlPointSelected());
        QVERIFY(!Test::shownCurveItem(editor.widget));
        QVERIFY(Test::markers(editor.widget).isEmpty());
        int lines = 0;
        for (QGraphicsItem* item : editor.widget.scene()->items())
            lines += qgraphicsitem_cast<QGraphicsLineItem*>(item) != nullptr;
        QCOMPARE(lines, 2 * 31 + 1);
        // The centre and the quarters are drawn thicker than the rest of the grid, both ways.
        QList<QPointF> thick;
        for (QGraphicsItem* item : editor.widget.scene()->items()) {
            const auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item);
            if (line && line->pen().widthF() > VXTheme::CURVES_PEN_WIDTH)
                thick << line->line().p2();
        }
        // Sorts by x and then by y, so that the expected list does not depend on the order in
        // which the scene returns its items.
        std::sort(thick.begin(), thick.end(),
                  [](QPointF inA, QPointF inB) { return std::pair(inA.x(), inA.y()) < std::pair(inB.x(), inB.y()); });
        // A quarter of 210 is 52.5. The upright lines end at y = 210 and the level ones at x =
        // 210, so the upright ones sort first.
        QCOMPARE(thick, (QList<QPointF>{{52.5, 210}, {105, 210}, {157.5, 210}, {210, 52.5}, {210, 105}, {210, 157.5}}));

        editor.widget.displayCurve(kVXBezierCurveComposite);
        QVERIFY(editor.widget.isControlPointSelected());
        // A marker is 12 pixels wide. Centred on (0, 209) it would start at (-6, 203), so it is
        // moved inside to (1, 197), and the one at the other end likewise to (197, 1).
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, true}, {{197, 1}, false}}));
        QTRY_COMPARE(editor.changingCount, 1);
        QCOMPARE(editor.in, 0);
        // Out counts from the bottom: the first point lies in row 209, which shows as 0.
        QCOMPARE(editor.out, 0);

        // A channel that has no curve leaves the one on show.
        editor.widget.displayCurve(VXBezierCurveType(7));
        QCOMPARE(editor.widget.getCurrentCurveType(), kVXBezierCurveComposite);
        QCOMPARE(Test::markers(editor.widget).size(), 2);
    }

    void aDragMovesAPointAndCompletesOnceAtRelease()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveComposite);
        // Showing the channel is itself one step. Its report is waited for here, so that the drag
        // below is counted from 0.
        editor.settle(1);

        // The cursor tells what a press would do: add a point on the curve, take one near it, nothing elsewhere.
        const auto hover = [&](QPointF inPoint) {
            Test::moveMouse(editor.mouse.viewport(), editor.mouse.at(inPoint));
            // The attribute tells whether the widget has a cursor of its own; without one it
            // counts as the plain arrow.
            return editor.widget.testAttribute(Qt::WA_SetCursor) ? editor.widget.cursor().shape() : Qt::ArrowCursor;
        };
        // The three points in turn: on the identity, where column 105 has row 104; 8 columns from
        // the first point; and 89 rows away from the curve, which passes column 60 at row 149.
        QCOMPARE(hover({105, 104}), Qt::CrossCursor);
        QCOMPARE(hover({8, 200}), Qt::PointingHandCursor);
        QCOMPARE(hover({60, 60}), Qt::ArrowCursor);

        // The identity line passes (105, 104); the release, away from the curve, still ends the drag.
        editor.mouse.press({105, 104});
        QCOMPARE(editor.widget.cursor().shape(), Qt::ClosedHandCursor);
        editor.mouse.moveTo({105, 80});
        editor.mouse.moveTo({105, 60});
        // Moves are reported as changing only; completion has to wait for the button.
        QCOMPARE(editor.changedCount, 0);
        editor.mouse.release({30, 30});
        QVERIFY(editor.widget.cursor().shape() != Qt::ClosedHandCursor);
        QCOMPARE(editor.changedCount, 1);
        // One report for the press that adds the point and one for each of the two moves.
        QTRY_COMPARE(editor.changingCount, 3);
        QCOMPARE(Test::selectedPixel(editor.changing), (_VXPoint{105, 60}));
        // The fields run to 255 where the pixels run to 209: 105 × 255 / 209 = 128.1. For Out the
        // height is 209 - 60 = 149, and 149 × 255 / 209 = 181.8 gives 182.
        QCOMPARE(editor.in, 128);
        QCOMPARE(editor.out, 182);
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, false}, {{99, 54}, true}, {{197, 1}, false}}));

        // A press away from the curve only saves the state.
        editor.changedCount = 0;
        editor.mouse.press({30, 30});
        editor.mouse.moveTo({40, 40});
        editor.mouse.release({40, 40});
        QCOMPARE(Test::activePoints(editor.curve()), 3);
        QCOMPARE(editor.changedCount, 0);
    }

    void aDragThatReachesANeighbourComesBack()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveComposite);
        editor.mouse.drag({105, 104}, {105, 60});
        // Four steps: showing the channel, the press and the two moves of the drag.
        editor.settle(4);

        // Close to the point at (105, 60), so it takes that point rather than adding another.
        editor.mouse.press({103, 62});
        editor.mouse.moveTo({60, 60});
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{60, 60}));
        // Passes the first point, at column 0. The dragged point goes back to where this drag took
        // it and not to its last good place at (60, 60).
        editor.mouse.moveTo({-20, 60});
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 60}));
        // Going back has ended the drag, so neither this move nor the release takes the point
        // along.
        editor.mouse.moveTo({150, 60});
        editor.mouse.release({150, 60});
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 60}));
        QCOMPARE(Test::activePoints(editor.curve()), 3);
        // A drag that was undone completes nothing; the count was cleared after the first drag.
        QCOMPARE(editor.changedCount, 0);
    }

    void theContextMenuRemovesAndResets()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        QSignalSpy resetAll(&editor.widget, &VeskBezierWidget::resetAllChannelsSignal);
        editor.widget.displayCurve(kVXBezierCurveComposite);
        // With the two end points alone there is nothing to remove or to reset in this channel, so
        // both entries are disabled.
        const QStringList ends{"-Remove Control Point", "-Reset Channel", "Reset All Channels"};
        QCOMPARE(editor.contextMenu({2, 207}), ends);
        QCOMPARE(editor.contextMenu({207, 2}), ends);

        // With three points the middle one goes; the point that takes over the selection is filled at once.
        editor.mouse.drag({105, 104}, {105, 60});
        QCOMPARE(editor.contextMenu({106, 61}, "Remove Control Point"),
                 (QStringList{"Remove Control Point", "-Reset Channel", "Reset All Channels"}));
        QCOMPARE(Test::activePoints(editor.curve()), 2);
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, true}, {{197, 1}, false}}));
        // One completion for the drag and one for the removal.
        QCOMPARE(editor.changedCount, 2);

        // Reset All Channels only asks the host; Reset Channel there would too.
        editor.contextMenu({2, 207}, "Reset All Channels");
        QCOMPARE(resetAll.size(), 1);
        QCOMPARE(resetAll.at(0).at(0).toBool(), true);
        // Called on a curve that has just its two end points, where it asks for all channels to be
        // reset instead.
        Test::shownCurveItem(editor.widget)->resetCurrentChannel();
        QCOMPARE(resetAll.size(), 2);

        editor.widget.displayCurve(kVXBezierCurveRed);
        editor.mouse.drag({70, 139}, {70, 100});
        // The first drag has bent the curve, so the row at column 150 is no longer the 59 of the
        // identity and has to be read from the samples.
        editor.mouse.drag(editor.onCurve(150), {150, 20});
        QCOMPARE(Test::activePoints(editor.curve()), 4);
        // Four points enable the entry, while the three in the menu above did not.
        QCOMPARE(editor.contextMenu({150, 20}, "Reset Channel"),
                 (QStringList{"Remove Control Point", "Reset Channel", "Reset All Channels"}));
        QCOMPARE(Test::activePoints(editor.curve()), 2);
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, true}, {{197, 1}, false}}));
        // Unchanged, since this reset was carried out in the channel itself and the host was not
        // asked.
        QCOMPARE(resetAll.size(), 2);
    }

    void typedValuesMoveTheSelectedPoint()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveComposite);
        editor.mouse.drag({105, 104}, {105, 60});

        editor.widget.inputEditValueChanged(100);
        // 100 × 209 / 255 = 81.96, so column 82; the row stays as it was.
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{82, 60}));
        QCOMPARE(editor.in, 100);

        // After a drag the value last typed counts again.
        editor.mouse.drag({82, 60}, {120, 60});
        // 120 × 255 / 209 = 146.4.
        QCOMPARE(editor.in, 146);
        editor.widget.inputEditValueChanged(100);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{82, 60}));

        // The same value twice is one move; 300 and -1, which no field can hold, are none.
        editor.inCount = 0;
        for (const int ignored : {100, 300, -1})
            editor.widget.inputEditValueChanged(ignored);
        QCOMPARE(editor.inCount, 0);

        // 108 and 109 fall on one pixel, so the second nudges the point on by two.
        editor.widget.inputEditValueChanged(108);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{89, 60}));
        // 108 gives 88.5 and 109 gives 89.3, and both round to column 89. Without the nudge the
        // second value would seem to do nothing.
        editor.widget.inputEditValueChanged(109);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{91, 60}));

        editor.changedCount = 0;
        editor.widget.outputEditValueChanged(200);
        // 200 × 209 / 255 = 163.9, so 164 pixels up from the bottom, which is row 209 - 164 = 45.
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{91, 45}));
        // A typed value has no release to wait for, so it completes at once.
        QCOMPARE(editor.changedCount, 1);
        QCOMPARE(editor.out, 200);

        // Dragged to the floor, the point shows 0, so typing 0 there is no change that could push it below.
        editor.mouse.drag({91, 45}, {91, 209});
        QCOMPARE(editor.out, 0);
        editor.widget.outputEditValueChanged(0);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{91, 209}));
    }

    void fieldsKeepALoadedPointBetweenItsNeighbours()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        // Puts points at columns 60 and 105 between the ends and selects the right one, whose
        // neighbours are then at 60 and 209.
        VXBezierCurve loaded = curveThrough({{3, {60, 150}}, {5, {105, 60}}}, 5);
        editor.widget.updateCurve(kVXBezierCurveGreen, loaded);

        // Left of the neighbour at 60: refused, and with nothing left to restore, the point stays.
        editor.widget.inputEditValueChanged(50);
        QCOMPARE(Test::activePoints(editor.curve()), 4);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 60}));
        // The field is told the point's real value again, so it does not go on showing the refused
        // 50.
        QCOMPARE(editor.in, 128);

        editor.widget.outputEditValueChanged(200);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 45}));
        editor.widget.inputEditValueChanged(254);
        // 254 × 209 / 255 = 208.2, the last column before the end point at 209, so this one is
        // accepted.
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{208, 45}));
        QCOMPARE(Test::activePoints(editor.curve()), 4);
    }

    void refusesACurveOfAnotherSizeAndChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("points");
        // In each row just one of the two numbers is wrong, so both checks are tested apart, with
        // values above and below.
        QTest::newRow("256 samples") << 256 << 11;
        QTest::newRow("209 samples") << 209 << 11;
        QTest::newRow("10 points") << 210 << 10;
        QTest::newRow("12 points") << 210 << 12;
    }

    void refusesACurveOfAnotherSizeAndChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(int, points);
        QCOMPARE(VeskBezierWidget::kCurveSize, 210);
        QCOMPARE(VeskBezierWidget::kMaxControlPoints, 11);
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        VXBezierCurve loaded = curveThrough({{5, {105, 60}}}, 5);
        QVERIFY(editor.widget.updateCurve(kVXBezierCurveGreen, loaded));
        // Loading the curve has already reported its levels, so the count starts again for the
        // refusals.
        editor.inCount = 0;
        VeskBezierGraphicsItem* green = Test::shownCurveItem(editor.widget);
        const QList<Marker> markers = Test::markers(editor.widget);
        const QRectF bounds = green->boundingRect();
        std::vector<std::uint8_t> samples;
        green->curve()->getSamplePoints(samples);
        int changing = 0;
        // Listens to the item directly, as the widget's own count would not tell whether the item
        // or the widget kept quiet.
        QObject::connect(green, &VeskBezierGraphicsItem::curveChangingSignal, green, [&] { ++changing; });

        VXBezierCurve odd(kVXBezierCurveRed, size, points);
        // Sets both ends and calculates, so that the curve is complete and its size or number of
        // points is the one reason to refuse it.
        odd.setControlPoint(0, {0, size - 1});
        odd.setControlPoint(points - 1, {size - 1, 0});
        odd.calculateCurve();
        const QRegularExpression message(
            QStringLiteral("refused a curve of %1 samples and %2 control points.*210 samples and 11")
                .arg(size)
                .arg(points));
        // Each expected message covers one warning, and the test fails if the warning does not
        // come. This is why it is announced again before the second call.
        QTest::ignoreMessage(QtWarningMsg, message);
        QVERIFY(!editor.widget.updateCurve(kVXBezierCurveRed, odd));
        QTest::ignoreMessage(QtWarningMsg, message);
        // The item refuses the curve by itself as well, for callers that do not go through the
        // widget.
        QVERIFY(!green->setCurve(odd));

        QCOMPARE(editor.widget.getCurrentCurveType(), kVXBezierCurveGreen);
        // The same item as before, so the refusal neither replaced nor hid it.
        QCOMPARE(Test::shownCurveItem(editor.widget), green);
        QCOMPARE(Test::markers(editor.widget), markers);
        QCOMPARE(green->boundingRect(), bounds);
        QCOMPARE(green->curve()->size(), 210);
        QCOMPARE(Test::selectedPixel(*green->curve()), (_VXPoint{105, 60}));
        std::vector<std::uint8_t> samplesAfter;
        green->curve()->getSamplePoints(samplesAfter);
        QVERIFY(samplesAfter == samples);
        // A deferred notification would have come before a timer started after it.
        bool later = false;
        QTimer::singleShot(20, &editor.widget, [&] { later = true; });
        QVERIFY(QTest::qWaitFor([&] { return later; }));
        QCOMPARE(changing, 0);
        QCOMPARE(editor.changingCount, 0);
        QCOMPARE(editor.changedCount, 0);
        QCOMPARE(editor.inCount, 0);

        // The channel it was meant for keeps its own curve.
        editor.widget.displayCurve(kVXBezierCurveRed);
        QCOMPARE(editor.curve().size(), 210);
        // The two end points of a fresh curve, so nothing of the refused one was kept.
        QCOMPARE(Test::activePoints(editor.curve()), 2);
    }

    void aLoadedCurveShowsItsLevelsButIsNoChange()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveComposite);
        editor.settle(1);

        VXBezierCurve loaded = curveThrough({{5, {105, 60}}}, 5);
        // Loads into a channel that is not on show, which also brings that channel to the front;
        // the checks below look at its markers and levels.
        editor.widget.updateCurve(kVXBezierCurveRed, loaded);
        QCOMPARE(editor.in, 128);
        QCOMPARE(editor.out, 182);
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, false}, {{99, 54}, true}, {{197, 1}, false}}));
        // A deferred notification would have come before a timer started after it.
        bool later = false;
        QTimer::singleShot(20, &editor.widget, [&] { later = true; });
        QVERIFY(QTest::qWaitFor([&] { return later; }));
        QCOMPARE(editor.changingCount, 0);
        QCOMPARE(editor.changedCount, 0);

        // The user's next step starts from the loaded curve, and is reported.
        editor.mouse.drag({105, 60}, {105, 90});
        QTRY_VERIFY(editor.changingCount > 0);
        // Tells that the report belongs to the loaded channel and not to the one shown before it.
        QCOMPARE(editor.changingType, int(kVXBezierCurveRed));
        QCOMPARE(Test::selectedPixel(editor.changing), (_VXPoint{105, 90}));
        QCOMPARE(editor.changedCount, 1);

        // Each channel keeps its own curve and markers.
        editor.widget.displayCurve(kVXBezierCurveComposite);
        QCOMPARE(Test::markers(editor.widget), (QList<Marker>{{{1, 197}, true}, {{197, 1}, false}}));
        editor.widget.displayCurve(kVXBezierCurveRed);
        QCOMPARE(Test::markers(editor.widget).size(), 3);
    }

    void eachChangeReportsInItsOrder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reports");
        // Placing a point from code reports no completion, as it may be one step of a longer
        // change.
        QTest::newRow("place") << "place"
                               << "changing in out";
        QTest::newRow("remove") << "remove"
                                << "changing changed in out";
        QTest::newRow("reset channel") << "reset"
                                       << "changing changed in out";
        QTest::newRow("show again") << "show"
                                    << "changing in out";
        QTest::newRow("release") << "release"
                                 << "changed in out";
        QTest::newRow("dropper stopped") << "dropper"
                                         << "changed in out";
        QTest::newRow("In field left") << "leave In"
                                       << "changed";
        // Here completion comes after the fields, whereas removing a point and resetting the
        // channel report it before them.
        QTest::newRow("Out value") << "Out"
                                   << "changing in out changed";
    }

    void eachChangeReportsInItsOrder()
    {
        QFETCH(QString, change);
        QFETCH(QString, reports);
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveRed);
        // Adds the selected point that the changes below act on, and puts it where Out shows 182.
        editor.mouse.drag({105, 104}, {105, 60});
        VeskBezierGraphicsItem* item = Test::shownCurveItem(editor.widget);
        const int selected = item->curve()->selectedControlPoint();

        QStringList log;
        // Connected after the drag, so the log starts with the change under test. These are the
        // item's signals, whose order is not blurred by the widget's deferred report.
        connect(item, &VeskBezierGraphicsItem::curveChangingSignal, this, [&] { log << "changing"; });
        connect(item, &VeskBezierGraphicsItem::curveChangedSignal, this, [&] { log << "changed"; });
        connect(item, &VeskBezierGraphicsItem::setInputValueSignal, this, [&] { log << "in"; });
        connect(item, &VeskBezierGraphicsItem::setOutputValueSignal, this, [&] { log << "out"; });
        if (change == "place") {
            item->setControlPoint(selected, {105, 70});
        } else if (change == "remove") {
            item->removeControlPoint(selected);
        } else if (change == "reset") {
            item->resetCurrentChannel();
        } else if (change == "show") {
            // The channel is already on show; showing it again still goes through the full set of
            // reports.
            editor.widget.displayCurve(kVXBezierCurveRed);
        } else if (change == "release") {
            // The view ends the drag and Qt then hands the release to the item, which finds nothing left to end.
            editor.mouse.press({105, 60});
            // The press reports too, and only the release is of interest here.
            log.clear();
            editor.mouse.release({105, 60});
        } else if (change == "dropper") {
            item->magicDropperStopped();
        } else if (change == "leave In") {
            editor.widget.onInputEditFocusOut();
        } else {
            // Differs from the 182 on show, as an equal value would be taken as no change.
            editor.widget.outputEditValueChanged(200);
        }
        QCOMPARE(log.join(' '), reports);
    }

    void theDropperSetsAPointAtThePickedLevel()
    {
        Editor editor;
        QVERIFY(Test::showAndActivate(editor.widget));
        editor.widget.displayCurve(kVXBezierCurveBlue);
        editor.widget.magicDropperStarted();
        // The channel on show is blue, so the blue part decides the column: 128 × 209 / 255 =
        // 104.9, or 105. With amount 0 the point lies on the identity, at row 104.
        editor.widget.magicDropperChanging(QColor(0, 0, 128), 0.0f);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 104}));
        // A tenth of the height is about 21 pixels, and a positive amount moves up: 104 - 21 = 83.
        editor.widget.magicDropperChanging(QColor(0, 0, 128), 0.1f);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 83}));
        // Would round to row 82, but a step as small as 0.005 since the last amount is passed
        // over.
        editor.widget.magicDropperChanging(QColor(0, 0, 128), 0.105f);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 83}));
        // The amount is the whole drag so far: each one places the point that far from where the dropper took it.
        editor.widget.magicDropperChanging(QColor(0, 0, 128), 0.2f);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 62}));
        // About 10 pixels from row 104, so row 94. Added to the last position instead, it would
        // have moved the point further up from 62.
        editor.widget.magicDropperChanging(QColor(0, 0, 128), 0.05f);
        QCOMPARE(Test::selectedPixel(editor.curve()), (_VXPoint{105, 94}));
        editor.changedCount = 0;
        editor.widget.magicDropperStopped();
        QCOMPARE(editor.changedCount, 1);
        // The two ends and a single picked point, however many amounts came in.
        QCOMPARE(Test::activePoints(editor.curve()), 3);
        // The grab that placed the point ends with the dropper, so the pointer comes back to the plain cursor.
        QCOMPARE(editor.widget.cursor().shape(), Qt::ArrowCursor);
    }

    void keepsMarkersInsideTheSquare_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPointF>("corner");
        // Centred on its point, 6 pixels to the left and above: 105 - 6 = 99 and 60 - 6 = 54.
        QTest::newRow("inside") << 5 << QPoint(105, 60) << QPointF(99, 54);
        QTest::newRow("right edge") << 10 << QPoint(209, 100) << QPointF(197, 100);
        QTest::newRow("top right") << 10 << QPoint(209, 0) << QPointF(197, 1);
        // -6 is raised to 1, and 203 is lowered to 197, where the 12 pixels end at 209.
        QTest::newRow("bottom left") << 0 << QPoint(0, 209) << QPointF(1, 197);
        QTest::newRow("left edge") << 0 << QPoint(0, 100) << QPointF(1, 94);
        QTest::newRow("ceiling") << 5 << QPoint(105, 0) << QPointF(99, 1);
        QTest::newRow("floor") << 5 << QPoint(105, 209) << QPointF(105, 197);
    }

    void keepsMarkersInsideTheSquare()
    {
        QFETCH(int, slot);
        QFETCH(QPoint, pixel);
        QFETCH(QPointF, corner);
        Editor editor;
        // For slots 0 and 10 this moves an end point; for slot 5 it adds a third one.
        VXBezierCurve loaded = curveThrough({{slot, {pixel.x(), pixel.y()}}}, slot);
        editor.widget.updateCurve(kVXBezierCurveComposite, loaded);
        const QList<Marker> found = Test::markers(editor.widget);
        // Finds the marker by its fill, since the loaded curve has the slot under test selected.
        const auto selected =
            std::find_if(found.begin(), found.end(), [](const Marker& inMarker) { return inMarker.filled; });
        QVERIFY(selected != found.end());
        QCOMPARE(selected->corner, corner);
    }

    void rescalesValuesForTheFields_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("shown");
        QTest::newRow("top") << 209 << 255;
        // 100 × 255 / 209 = 122.01.
        QTest::newRow("middle") << 100 << 122;
        QTest::newRow("bottom") << 0 << 0;
    }

    void rescalesValuesForTheFields()
    {
        QFETCH(int, pixels);
        QFETCH(int, shown);
        Editor editor;
        // Calls the slot by name; invokeMethod returns false if there is no slot of that name that
        // takes an int.
        QVERIFY(QMetaObject::invokeMethod(&editor.widget, "onSetInputValueSlot", Q_ARG(int, pixels)));
        QVERIFY(QMetaObject::invokeMethod(&editor.widget, "onSetOutputValueSlot", Q_ARG(int, pixels)));
        QCOMPARE(editor.in, shown);
        QCOMPARE(editor.out, shown);
    }

    void showsTheHistogramUnderTheChannelsGradient()
    {
        QImage photo(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 4, 120, 250 - x * 2));
        }
        // Has to outlive the widget, which stays registered with it as a listener until it is
        // destroyed.
        Test::HistogramProvider provider(photo);
        // On the heap, so that the test can destroy the widget before the provider and look at the
        // listeners afterwards.
        auto widget = std::make_unique<VeskBezierWidget>();
        // Larger than the square of 210, which leaves a margin whose colour can be checked too.
        widget->setFixedSize(300, 260);
        widget->setHistogramProvider(&provider);
        QCOMPARE(provider.listenerCount(), 1);
        widget->displayCurve(kVXBezierCurveComposite);
        // A hidden widget asks for no picture, even with a channel chosen.
        QVERIFY(provider.takeRequests().isEmpty());

        QVERIFY(Test::showAndActivate(*widget));
        QCOMPARE(provider.takeRequests(), QList<VXBezierCurveType>{kVXBezierCurveComposite});
        VeskGraphicsHistogramItem* histogram = nullptr;
        for (QGraphicsItem* item : widget->scene()->items())
            histogram = histogram ? histogram : dynamic_cast<VeskGraphicsHistogramItem*>(item);
        // The picture comes some time after the request, so its pixels have to be waited for.
        QTRY_VERIFY(histogram->pixmap().toImage().pixelColor(100, 100).alpha() == 255);

        // Showing a channel asks for nothing, but its gradient is laid on at once, on the square alone.
        const auto grabbed = [&] { return Test::CurveMouse(*widget).viewport()->grab().toImage(); };
        // Mapped through the view, because the square does not start in the widget's corner at
        // this size.
        const QPoint topLeft = Test::CurveMouse(*widget).at({3, 3});
        widget->displayCurve(kVXBezierCurveRed);
        QVERIFY(provider.takeRequests().isEmpty());
        const QColor red = grabbed().pixelColor(topLeft);
        // Asks for a clear lead of one colour instead of an exact value, since grid and histogram
        // are drawn there too.
        QVERIFY2(red.red() > red.green() + 40, qPrintable(red.name()));
        widget->displayCurve(kVXBezierCurveBlue);
        const QColor blue = grabbed().pixelColor(topLeft);
        QVERIFY2(blue.blue() > blue.red() + 40, qPrintable(blue.name()));
        // Pixel (2, 2) lies in the margin outside the square, which no gradient may reach.
        QCOMPARE(grabbed().pixelColor(2, 2), VXTheme::CURVES_BACKGROUND_COLOR);
        // The gradient spans the widget, so it follows a resize.
        widget->setFixedSize(400, 320);
        QTRY_COMPARE(Test::CurveMouse(*widget).viewport()->size(), QSize(400, 320));
        const QColor grown = grabbed().pixelColor(Test::CurveMouse(*widget).at({3, 3}));
        // The square's corner now falls on another part of the gradient, so a shade equal to the
        // old one would mean that the gradient was not stretched.
        QVERIFY2(grown.blue() > grown.red() + 40 && grown != blue, qPrintable(grown.name()));
        QCOMPARE(grabbed().pixelColor(2, 2), VXTheme::CURVES_BACKGROUND_COLOR);

        // Loading asks for the channel's picture once; a completed change or hiding makes them stale.
        VXBezierCurve loaded(kVXBezierCurveComposite, 210, 11);
        widget->updateCurve(kVXBezierCurveGreen, loaded);
        widget->updateCurve(kVXBezierCurveGreen, loaded);
        QCOMPARE(provider.takeRequests(), QList<VXBezierCurveType>{kVXBezierCurveGreen});
        // The key changes with the contents of a pixmap, so a new key shows that the green
        // channel's picture has arrived.
        const qint64 before = histogram->pixmap().cacheKey();
        QTRY_VERIFY(histogram->pixmap().cacheKey() != before);
        widget->updateCurve(kVXBezierCurveGreen, loaded);
        QVERIFY(provider.takeRequests().isEmpty());
        widget->hide();
        widget->show();
        QCOMPARE(provider.takeRequests(), QList<VXBezierCurveType>{kVXBezierCurveGreen});

        // Destroying the widget has to remove it from the provider, which would otherwise keep
        // calling a listener that is gone.
        widget.reset();
        QCOMPARE(provider.listenerCount(), 0);
    }
};

} // namespace

VX_TEST_SUITE(VeskBezierWidgetTest)
#include "VeskBezierWidgetTest.moc"
