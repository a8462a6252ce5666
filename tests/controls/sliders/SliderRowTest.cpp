/*
 * Tests the slider rows, which join a label, a slider and a number field, for the signals they
 * send, their layout, their step tables and their handling of focus and wheel. A test usually
 * shows a row, attaches a log, and then drags the slider, types, presses keys or turns the wheel.
 * In the stepped rows the slider holds a position in a table while value() gives a number, which
 * may lie between two entries after typing. Several tests go on with the value left by the step
 * before, so their order matters.
 */
#include "SliderInput.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskCheckboxHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskGradientSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

#include <QCheckBox>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using namespace Test;

// Gives the row the same width in each test that uses it, and clears the focus before the caller
// attaches its log, so that a commit caused by this is not recorded.
[[nodiscard]] bool showWide(QWidget& ioRow)
{
    ioRow.setFixedWidth(612);
    if (!showAndActivate(ioRow))
        return false;
    // The field gets the focus first, and commits its text when it loses it.
    ioRow.findChild<QLineEdit*>()->clearFocus();
    return true;
}

/// What the field shows at each position of the slider.
template <typename Row>
QList<double> walkSteps(Row& ioRow)
{
    // Visits position 0 up to and including the maximum, so the list has maximum + 1 values. The
    // row is left at its last position.
    QList<double> values;
    for (int position = 0; position <= ioRow.slider()->maximum(); ++position) {
        ioRow.slider()->setValue(position);
        values << ioRow.value();
    }
    return values;
}

class SliderRowTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void anIntegerRowReportsEachKindOfInput()
    {
        VeskHSliderEditWidget row;
        QVERIFY(showWide(row));
        SliderLog log(row);

        dragThrough(row.slider(), {0, 11, 12});
        QCOMPARE(log.take(), "pressed, changing 11, changing 12, released, changed 12");
        // A press away from the handle, released on the spot, moves the value with the release and
        // not with the press.
        dragThrough(row.slider(), {70});
        QCOMPARE(log.take(), "pressed, released, changing 70, changed 70");
        // The double click sends labelDoubleClicked, logged as reset, and the row picks no new
        // value itself.
        doubleClickAt(row.slider(), 70);
        QCOMPARE(log.take(), "pressed, released, changed 70, reset");

        enterInto(row, "42");
        enterInto(row, "42");
        QCOMPARE(log.take(), "changed 42");
        QCOMPARE(row.slider()->value(), 42);

        row.setTabFocus();
        row.setKeyPressIncrement(5);
        // Up steps by the increment, from 42 to 47, and reports the finished value alone. Left
        // moves the slider by 1 and reports changing as well.
        QTest::keyClick(row.slider(), Qt::Key_Up);
        QTest::keyClick(row.slider(), Qt::Key_Left);
        QCOMPARE(log.take(), "changed 47, changing 46, changed 46");

        // The field does not have the focus here and ignores the wheel.
        turnWheel(row.lineEdit(), 1);
        QCOMPARE(log.take(), "");
        row.lineEdit()->setFocus();
        row.setKeyPressIncrement(1);
        // Three notches at once still make one step, from 46 to 45, and a turn of zero makes none.
        turnWheel(row.lineEdit(), -3);
        turnWheel(row.lineEdit(), 0);
        // The pixel delta points down and the angle delta up, and the event is marked as inverted.
        // The step back to 46 shows that the sign of the angle delta decides.
        QWheelEvent swipe({}, {}, {0, -4}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, true);
        QCoreApplication::sendEvent(row.lineEdit(), &swipe);
        QCOMPARE(log.take(), "changed 45, changed 46");
    }

    void settersReportOnlyChangesAndSilentOnesNothing()
    {
        // The start value is set before the log exists, so that the change to 20 is the first that
        // can be recorded. A failed comparison leaves just this lambda, and the remaining kinds of
        // row are still checked.
        const auto check = [](auto&& ioRow, int inPositionOf30) {
            ioRow.setValue(1);
            SliderLog log(ioRow);
            ioRow.setValue(20);
            ioRow.setValue(20);
            ioRow.setValueAndBlockSignals(30);
            QCOMPARE(log.take(), "changed 20");
            QCOMPARE(ioRow.value(), 30);
            QCOMPARE(ioRow.slider()->value(), inPositionOf30);
        };
        check(VeskHSliderEditWidget(), 30);
        check(VeskGradientHSliderDoubleEditWidget(), 30);
        // In a stepped row the slider's value is a position: 30 is found at 25 in this table and
        // at 10 in the zoom table.
        check(VeskSteppedHSliderEditWidget(), 25);
        check(VeskZoomHSliderEditWidget(), 10);
    }

    void aNewRangeTakesFieldAndSliderAlong()
    {
        VeskHSliderEditWidget row;
        // Raising the minimum takes the value with it, and the later maximum leaves it at 200.
        row.setMinimum(200);
        row.setMaximum(300);
        QCOMPARE(row.value(), 200);
        // The hue range ends at 359, so 400 is cut to it in the field and in the slider alike.
        row.initHueColors();
        row.setValue(400);
        QCOMPARE(row.value(), 359);
        QCOMPARE(row.slider()->value(), 359);
    }

    // The field belongs to the main handle. Without that handle the field is hidden, and the two
    // outer handles report through signals of their own.
    void aRowWithOuterHandlesHidesItsField()
    {
        VeskHSliderEditWidget row;
        row.setSliderHandles(VeskHSliderBase::LowerHandle | VeskHSliderBase::UpperHandle);
        row.setUpperValue(100);
        QVERIFY(showWide(row));
        QVERIFY(!row.lineEdit()->isVisible() && !row.hasMainHandle());
        QCOMPARE(row.property("numberOfHandles"), 2);

        // A plain SignalLog, because a SliderLog would add the presses, the releases and the main
        // value.
        SignalLog log;
        log.watch(&row, &VeskHSliderEditWidget::lowerValueChanging, "lower changing");
        log.watch(&row, &VeskHSliderEditWidget::lowerValueChanged, "lower changed");
        log.watch(&row, &VeskHSliderEditWidget::upperValueChanging, "upper changing");
        log.watch(&row, &VeskHSliderEditWidget::upperValueChanged, "upper changed");
        // The press at 0 takes the lower handle and the press at 100 the upper one.
        dragThrough(row.slider(), {0, 10});
        dragThrough(row.slider(), {100, 90});
        QCOMPARE(log.take(), "lower changing 10, lower changed 10, upper changing 90, upper changed 90");

        row.setSliderHandles(VeskHSliderBase::MainHandle);
        QVERIFY(row.lineEdit()->isVisible());
    }

    void addedWidgetsLineUpAfterAlignedLabels()
    {
        VeskHSliderEditWidget first, second;
        first.setLabelText("Hue");
        second.setLabelText("Colour noise reduction");
        // Aligned before the boxes are added, so widgets that come later must follow the common
        // label width too.
        VeskHSliderEditWidget::alignLabelsAndSliders({&first, &second});
        QCheckBox firstBox, secondBox;
        first.addLeftWidget(&firstBox);
        second.addLeftWidget(&secondBox);
        QVERIFY(showWide(first) && showWide(second));
        QCOMPARE(firstBox.x(), secondBox.x());
        // The box stands to the right of the label but still in the left half, and so before the
        // middle of the row.
        QVERIFY(firstBox.x() > first.label()->geometry().right() && firstBox.x() < first.width() / 2);
    }

    void rowsOfBothKindsLineUp()
    {
        // A panel mixes whole and decimal rows, and their sliders should follow one another at even steps.
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        layout->setSpacing(0);
        const QList<VeskSliderRowBase*> rows{new VeskHSliderEditWidget, new VeskGradientHSliderDoubleEditWidget,
                                             new VeskSteppedHSliderEditWidget, new VeskSteppedHSliderDoubleEditWidget};
        for (VeskSliderRowBase* row : rows)
            layout->addWidget(row);
        // Takes up the spare height, so that the rows are not stretched.
        layout->addStretch();
        column.resize(300, 400);
        QVERIFY(showAndActivate(column));
        for (const VeskSliderRowBase* row : rows) {
            QCOMPARE(row->height(), rows.first()->height());
            // A slider's geometry is relative to its row. Together with equal row heights and no
            // spacing, equal geometry puts the sliders at even distances.
            QCOMPARE(row->slider()->geometry(), rows.first()->slider()->geometry());
        }
    }

    // This column has no stretch at its end, so the rows themselves must turn down the surplus of
    // the 600 pixels and keep the height of their size hint.
    void aTallColumnKeepsLabelAndSliderTogether()
    {
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* integers = new VeskHSliderEditWidget;
        auto* decimals = new VeskSteppedHSliderDoubleEditWidget;
        layout->addWidget(integers);
        layout->addWidget(decimals);
        column.resize(300, 600);
        QVERIFY(showAndActivate(column));
        for (const VeskSliderRowBase* row : std::initializer_list<VeskSliderRowBase*>{integers, decimals}) {
            QCOMPARE(row->height(), row->sizeHint().height());
            // Mapped into the row, since the label's own geometry would be relative to whatever
            // widget holds it.
            const int labelBottom = row->label()->mapTo(row, row->label()->rect().bottomLeft()).y();
            QVERIFY(row->slider()->y() - labelBottom < 10);
        }
    }

    void aDecimalRowKeepsItsDecimalsInTheField()
    {
        VeskGradientHSliderDoubleEditWidget row;
        row.setValue(10);
        QVERIFY(showWide(row));
        SliderLog log(row);

        dragThrough(row.slider(), {10, 11, 12});
        QCOMPARE(log.take(), "pressed, changing 11, changing 12, released, changed 12");
        // The slider has whole positions and stands at 2 for 2.5. Going on to 2 does not move it,
        // yet the value changes and must be reported; entering 2 once more is not a change.
        enterInto(row, "2.5");
        QCOMPARE(row.slider()->value(), 2);
        enterInto(row, "2");
        enterInto(row, "2");
        QCOMPARE(log.take(), "changed 2.5, changed 2");

        // Empty text is no number, so the field goes back to the last value and nothing is
        // reported.
        enterInto(row, "");
        QCOMPARE(row.lineEdit()->text(), "2");
        QCOMPARE(log.take(), "");

        row.setMinimum(0.5);
        row.setValueAndBlockSignals(7.25);
        // Pressing the handle without moving it must not round the value: the slider stands at 7
        // and the row still reports 7.25.
        dragThrough(row.slider(), {7});
        QCOMPARE(log.take(), "pressed, released, changed 7.25");
        // Position 0 lies below the minimum of 0.5, so the row reports 0.5 from there.
        dragThrough(row.slider(), {7, 0});
        QCOMPARE(log.take(), "pressed, changing 0.5, released, changed 0.5");
    }

    /// A turn of the wheel over a panel scrolls it; a field of a row that passes under the pointer neither takes the
    /// focus from it nor steps its value. Rows of every kind share the field's focus policy.
    void scrollingPastARowLeavesItAlone_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"integer", "decimal", "stepped", "stepped decimal"})
            QTest::newRow(kind) << QString(kind);
    }

    void scrollingPastARowLeavesItAlone()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> row;
        if (kind == "integer")
            row = std::make_unique<VeskHSliderEditWidget>();
        else if (kind == "decimal")
            row = std::make_unique<VeskGradientHSliderDoubleEditWidget>();
        else if (kind == "stepped")
            row = std::make_unique<VeskSteppedHSliderEditWidget>();
        else
            row = std::make_unique<VeskSteppedHSliderDoubleEditWidget>();
        QVERIFY(showWide(*row));
        auto* lineEdit = row->findChild<QLineEdit*>();
        // Read before the turn, so that a step of the value would show as a different text.
        const QString shown = lineEdit->text();
        // Only a turn that comes from the window system can move the focus.
        const QPoint field = lineEdit->mapTo(row.get(), lineEdit->rect().center());
        // The row is a window itself, so a position in the row is also one in the window that
        // receives the event.
        QWheelEvent turn(field, row->mapToGlobal(field), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn);
        // Calls notify because sendEvent would clear the spontaneous mark. Sending to the window
        // lets Qt find the field under the pointer and apply its focus policy.
        qApp->notify(row->windowHandle(), &turn);
        QVERIFY(!lineEdit->hasFocus());
        QCOMPARE(lineEdit->text(), shown);
    }

    void aSteppedRowMovesThroughItsTable()
    {
        VeskSteppedHSliderEditWidget row;
        QVERIFY(showWide(row));
        SliderLog log(row);

        // Position 21 holds 22, and position 45 is the last one and holds 100.
        dragThrough(row.slider(), {0, 21, 45});
        QCOMPARE(log.take(), "pressed, changing 22, changing 100, released, changed 100");
        doubleClickAt(row.slider(), 45);
        QCOMPARE(log.take(), "pressed, released, reset");

        row.setTabFocus();
        // Right does nothing at the end of the table, and Left goes back one entry to 95. Up adds
        // 1 instead and reaches 96, which is not an entry, so the slider stays on 95's position,
        // 44.
        QTest::keyClick(row.slider(), Qt::Key_Right);
        QTest::keyClick(row.slider(), Qt::Key_Left);
        QTest::keyClick(row.slider(), Qt::Key_Up);
        QCOMPARE(log.take(), "changing 95, changed 95, changed 96");
        QCOMPARE(row.slider()->value(), 44);

        // Moving away and back lands on the entry itself: the value is 95 afterwards, no longer
        // 96.
        dragThrough(row.slider(), {44, 43, 44});
        QCOMPARE(log.take(), "pressed, changing 90, changing 95, released, changed 95");
        // Over the slider the wheel goes by entries, from 95 to 100, where the second turn has no
        // effect. Over the field it goes by ones, to 99, and the slider falls back to position 44.
        turnWheel(row.slider(), 1);
        turnWheel(row.slider(), 1);
        row.lineEdit()->setFocus();
        turnWheel(row.lineEdit(), -1);
        QCOMPARE(log.take(), "changing 100, changed 100, changed 99");
        QCOMPARE(row.slider()->value(), 44);

        row.setSteppedValues({3, 6}, 99);
        // A null or empty table is ignored; the walk below still finds 3 and 6.
        row.setSteppedValues(nullptr, 0);
        row.setSteppedValues(QList<int>(), 4);
        QCOMPARE(log.take(), "changed 3");
        QCOMPARE(walkSteps(row), (QList<double>{3, 6}));
    }

    void theReadyMadeTablesAscend()
    {
        using Row = VeskSteppedHSliderEditWidget;
        // The columns are the method that fills the table, its first value, its last value and its
        // number of entries.
        const std::tuple<void (Row::*)(), int, int, int> kTables[] = {
            {&Row::init0to64SteppedValues, 0, 64, 39},
            {&Row::init0to100SteppedValues, 0, 100, 46},
            {&Row::init0to200SteppedValues, 0, 200, 56},
            {&Row::init0to255SteppedValues, 0, 255, 62},
            {&Row::init0to400SteppedValues, 0, 400, 50},
            {&Row::initMinus100toPlus100SteppedValues, -100, 100, 91},
            {&Row::initMinus255toPlus255SteppedValues, -255, 255, 123},
            {&Row::initMinus400toPlus400SteppedValues, -400, 400, 99}};
        Row row;
        for (const auto& [init, first, last, count] : kTables) {
            (row.*init)();
            const QList<double> values = walkSteps(row);
            QCOMPARE(values.size(), count);
            QCOMPARE(row.minimum(), first);
            QCOMPARE(row.maximum(), last);
            // Looks for a neighbour that is not larger than the one before, so a repeated entry
            // fails as well as a falling one.
            QVERIFY(std::ranges::adjacent_find(values, std::greater_equal()) == values.end());
        }

        VeskSteppedHSliderDoubleEditWidget decimalRow;
        decimalRow.initPoint1to60SteppedValues();
        const QList<double> values = walkSteps(decimalRow);
        QCOMPARE(values.size(), 105);
        // The step changes from 0.1 to 1 at 5: position 48 holds 0.1 + 48 * 0.1 = 4.9, 49 holds 5
        // and 50 holds 6. The 55 entries from 6 to 60 bring the total to 105.
        QCOMPARE(values.mid(48, 3), (QList<double>{4.9, 5, 6}));
    }

    void aDecimalTableIsComparedAsItIsShown()
    {
        VeskZoomHSliderEditWidget row;
        QVERIFY(showWide(row));
        SliderLog log(row);
        dragThrough(row.slider(), {0, 11});
        // While dragging, the row reports the entry itself, 33.33; the finished value is what the
        // field shows with one decimal, 33.3.
        QCOMPARE(log.take(), "changing 33.33, changed 33.3");
        enterInto(row, "66.6");
        QCOMPARE(log.take(), "changed 66.6");
        QCOMPARE(row.slider()->value(), 13);
    }

    void everyStepOfAFilledRangeCanBeShownAndTyped_data()
    {
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("last");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        // Neither 0.1 nor 0.7 is exact as a float, yet the table must have the entry 0.7 at its
        // end.
        QTest::newRow("bounds that no float holds") << 0.1f << 0.7f << 0.1 << 1;
        QTest::newRow("across zero") << -45.f << 45.f << 0.1 << 1;
        QTest::newRow("quarters") << 0.f << 1.f << 0.25 << 2;
        // In floating point 3 * 1.2 comes out just below 3.6, so the entry must still be found
        // from the number that is shown.
        QTest::newRow("just short of its decimal") << 0.f << 6.f << 1.2 << 1;
        QTest::newRow("whole") << 10.f << 50.f << 5.0 << 0;
    }

    void everyStepOfAFilledRangeCanBeShownAndTyped()
    {
        QFETCH(float, first);
        QFETCH(float, last);
        QFETCH(double, step);
        VeskSteppedHSliderDoubleEditWidget row;
        row.setSteppedValues(first, last, step);
        // A step of zero and a range without extent are ignored; otherwise the checks below would
        // see their table instead.
        row.setSteppedValues(0.f, 1.f, 0.0);
        row.setSteppedValues(1.f, 1.f, 0.1);
        QTEST(row.lineEdit()->decimals(), "decimals");

        const QList<double> values = walkSteps(row);
        QCOMPARE(float(values.last()), last);
        for (int position = 0; position < values.size(); ++position) {
            // The tolerance covers the float bounds and the rounding to the decimals shown.
            QVERIFY(qAbs(values[position] - (first + position * step)) < 1e-4);
            // Setting the number that was read must lead back to the same position, not to a
            // neighbour.
            row.setValue(values[position]);
            QCOMPARE(row.slider()->value(), position);
        }
    }

    void stepsGrowUntilTheKeyHasRested()
    {
        VeskHSliderEditWidget row;
        // Leaves room for growing steps, so that the maximum does not cut one short.
        row.setMaximum(INT_MAX);
        const auto stepSize = [&] {
            const int before = row.value();
            row.increment();
            return row.value() - before;
        };
        // Ends the loop with a failed check instead of hanging if the steps do not grow.
        const QDeadlineTimer patience(20000);
        // No events are processed here, so the window for the next press cannot run out.
        do {
            row.startKeyPressElapsedTimer();
            row.stopKeyPressElapsedTimer();
        } while (stepSize() == 1 && !patience.hasExpired());
        QVERIFY(stepSize() >= 4);
        // Unlike the loop, this processes events while it waits, so the pause is noticed and the
        // step returns to 1.
        QTRY_COMPARE(stepSize(), 1);
    }

    void brushSizesStepToTheirNeighbours()
    {
        using Row = VeskBrushSizeHSliderEditWidget;
        // Holds a size and its two neighbours. 12 is not in the table and goes to 10 or 15; 1 and
        // 5000 are the ends and stay; 7000 lies above the table and comes back to 5000 both ways.
        for (const auto& [size, smaller, larger] :
             {std::tuple{12, 10, 15}, {10, 9, 15}, {1, 1, 2}, {5000, 4900, 5000}, {7000, 5000, 5000}}) {
            QCOMPARE(Row::nextBrushSizeDecremented(size), smaller);
            QCOMPARE(Row::nextBrushSizeIncremented(size), larger);
        }

        Row row;
        row.init0to64SteppedValues();
        // 33 fits both tables, so changing the table must keep it.
        row.setValue(33);
        row.useStandardBrushSizes();
        QCOMPARE(row.value(), 33);
        QCOMPARE(row.maximum(), 5000);
    }

    void theCheckBoxEnablesItsRow()
    {
        VeskCheckboxHSliderEditWidget composite;
        QVERIFY(showWide(composite));
        SliderLog log(composite);
        log.watch(&composite, &VeskCheckboxHSliderEditWidget::activeStateChanged, "active");
        auto* slider = composite.findChild<VeskHSliderBase*>();
        // The box starts unchecked, so the slider cannot be dragged until it is checked below.
        QVERIFY(!slider->isEnabled());

        // Both setters are silent, so the log begins with the drag, and the single active entry
        // comes from the key press on the box.
        composite.setCheckedAndBlockSignals(true);
        composite.setValueAndBlockSignals(10);
        dragThrough(slider, {10, 20});
        QTest::keyClick(composite.findChild<QCheckBox*>(), Qt::Key_Space);
        QCOMPARE(log.take(), "pressed, changing 20, released, changed 20, active 0");
        QVERIFY(!slider->isEnabled());
    }

    void aRowThatDiesWhileItIsEditedSaysNothing()
    {
        auto composite = std::make_unique<VeskCheckboxHSliderEditWidget>();
        // Checked first, as the field of an unchecked composite is disabled and could not be typed
        // into.
        composite->setChecked(true);
        auto row = std::make_unique<VeskSteppedHSliderEditWidget>();
        // Takes the owning pointer by reference, so that it can destroy the widget while the log
        // is still listening. The uncommitted 42 must not be reported on the way out.
        const auto check = [](auto& ioWidget) {
            QVERIFY(showWide(*ioWidget));
            SliderLog log(*ioWidget);
            typeInto(*ioWidget, "42");
            ioWidget.reset();
            QCOMPARE(log.take(), "");
        };
        check(composite);
        check(row);
    }
};

} // namespace

VX_TEST_SUITE(SliderRowTest)
#include "SliderRowTest.moc"
