/*
 * Types a number that lies outside the range into the field of a slider composite, then checks the
 * text shown, the value held and the signals sent. Each data row pairs a factory with the typed
 * text and the text expected after clamping; the factory runs inside the test, where there is a
 * window to be the parent. Control gives the test one shape for unrelated composite types. Keys
 * and clicks go through the window, so the focus has to be right before each step.
 */
#include "SliderInput.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>
#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskCheckboxHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskGradientSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

using namespace Test;

/// A composite that holds a number field, built in a window, with what it tells its owner written down.
struct Control
{
    QWidget* widget = nullptr;
    std::function<double()> value;
};

using MakeControl = std::function<Control(QWidget* inParent, SignalLog& ioLog)>;

// valueChanged must exist in the composite, while valueChanging is looked for at compile time, so
// a type without it still builds. The returned function keeps a bare pointer and may be called
// only while the composite lives.
template <typename Composite>
Control control(Composite* inComposite, SignalLog& ioLog)
{
    ioLog.watch(inComposite, &Composite::valueChanged, "changed");
    if constexpr (requires { &Composite::valueChanging; })
        ioLog.watch(inComposite, &Composite::valueChanging, "changing");
    return {inComposite, [inComposite] { return double(inComposite->value()); }};
}

/// Builds a composite, lets inSetUp give it its range, and starts it on inStart.
template <typename Composite, typename SetUp>
MakeControl make(SetUp inSetUp, double inStart)
{
    // The range comes before the start value, which would otherwise meet whatever range the
    // composite began with. The log is attached last, so the set-up leaves no entries in it. Both
    // captures are copies because the data function has returned by the time the factory runs.
    return [inSetUp, inStart](QWidget* inParent, SignalLog& ioLog) {
        auto* composite = new Composite(inParent);
        inSetUp(*composite);
        composite->setValueAndBlockSignals(inStart);
        return control(composite, ioLog);
    };
}

template <typename Composite>
MakeControl make(double inStart)
{
    return make<Composite>([](Composite&) {}, inStart);
}

const auto kOneToHundred = [](auto& ioComposite) {
    ioComposite.setMinimum(1);
    ioComposite.setMaximum(100);
};

/// Sends a key as the window system does, to whichever widget has the focus.
void typeIntoFocus(QWindow* ioWindow, const QString& inText)
{
    for (const QChar character : inText)
        QTest::keyClick(ioWindow, character.toLatin1());
}

// Clicks the window at the widget's centre and leaves Qt to find the widget there and move the
// focus. The window must have been shown, since windowHandle() is null until then.
void clickAt(QWidget* inWidget)
{
    QWidget* window = inWidget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWidget->mapTo(window, inWidget->rect().center()));
}

class TypedOutOfRangeTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // A number below the range expects the minimum and one above it the maximum: with 1 to 100,
    // "0" gives "1" and "999" gives "100". The expected text is also read back as the expected
    // value.
    void aNumberOutOfRangeIsClampedAndReported_data()
    {
        QTest::addColumn<MakeControl>("makeControl");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        const auto checkedRow = [](VeskCheckboxHSliderEditWidget& ioRow) {
            ioRow.setChecked(true);
            kOneToHundred(ioRow);
        };
        const auto fiveToTwenty = [](VeskSteppedPopupSliderEditWidget& ioStrip) {
            ioStrip.setSteppedValues(QList{5, 10, 20}, 3);
        };
        const auto fromTenToTwenty = [](VeskSteppedHSliderDoubleEditWidget& ioRow) {
            ioRow.setSteppedValues(10.0f, 20.0f, 0.5);
        };

        QTest::newRow("row, below") << make<VeskHSliderEditWidget>(kOneToHundred, 50) << "0"
                                    << "1";
        QTest::newRow("row, above") << make<VeskHSliderEditWidget>(kOneToHundred, 50) << "999"
                                    << "100";
        QTest::newRow("gradient row") << make<VeskGradientHSliderEditWidget>(kOneToHundred, 50) << "0"
                                      << "1";
        QTest::newRow("decimal row") << make<VeskGradientHSliderDoubleEditWidget>(kOneToHundred, 50) << "0.5"
                                     << "1";
        QTest::newRow("row with a switch") << make<VeskCheckboxHSliderEditWidget>(checkedRow, 50) << "999"
                                           << "100";
        QTest::newRow("stepped row") << make<VeskSteppedHSliderEditWidget>(50) << "999"
                                     << "100";
        QTest::newRow("stepped decimal row, below")
            << make<VeskSteppedHSliderDoubleEditWidget>(fromTenToTwenty, 15) << "5"
            << "10";
        QTest::newRow("stepped decimal row, above")
            << make<VeskSteppedHSliderDoubleEditWidget>(fromTenToTwenty, 15) << "50"
            << "20";
        QTest::newRow("brush size row, below") << make<VeskBrushSizeHSliderEditWidget>(100) << "0"
                                               << "1";
        QTest::newRow("brush size row, above") << make<VeskBrushSizeHSliderEditWidget>(100) << "99999"
                                               << "5000";
        QTest::newRow("zoom row") << make<VeskZoomHSliderEditWidget>(100) << "0"
                                  << "1";

        QTest::newRow("pop-up, below") << make<VeskPopupSliderEditWidget>(kOneToHundred, 50) << "0"
                                       << "1";
        QTest::newRow("pop-up, above") << make<VeskPopupSliderEditWidget>(kOneToHundred, 50) << "999"
                                       << "100";
        QTest::newRow("stepped pop-up") << make<VeskSteppedPopupSliderEditWidget>(fiveToTwenty, 10) << "3"
                                        << "5";
        // There is no set-up here, so the row relies on the range the type starts with, whose top
        // is 1.3.
        QTest::newRow("stepped decimal pop-up") << make<VeskSteppedPopupSliderDoubleEditWidget>(1) << "9"
                                                << "1.3";
        QTest::newRow("brush size pop-up, below") << make<VeskBrushSizePopupSliderEditWidget>(100) << "0"
                                                  << "1";
        QTest::newRow("brush size pop-up, above") << make<VeskBrushSizePopupSliderEditWidget>(100) << "99999"
                                                  << "5000";
        QTest::newRow("zoom pop-up") << make<VeskZoomPopupSliderEditWidget>(100) << "0"
                                     << "1";
    }

    void aNumberOutOfRangeIsClampedAndReported()
    {
        QFETCH(MakeControl, makeControl);
        QFETCH(QString, typed);
        QFETCH(QString, shown);

        QWidget window;
        auto* column = new QVBoxLayout(&window);
        SignalLog log;
        const Control control = makeControl(&window, log);
        auto* neighbour = new QLineEdit(&window);
        column->addWidget(control.widget);
        column->addWidget(neighbour);
        window.resize(420, 120);
        QVERIFY(showAndActivate(window));
        // The field takes the focus first, and commits what it shows as it gives the focus up.
        neighbour->setFocus();
        // Drops what showing the window and moving the focus wrote, so that the last comparison
        // sees the typed number's signals alone.
        log.take();

        auto* field = control.widget->findChild<VeskNumberLineEditBase*>();
        SignalLog outOfRange;
        // The field is found through the common base, but the signal is connected through the
        // derived class. Whatever is not a whole-number field is taken to be a decimal one.
        if (auto* whole = qobject_cast<VeskIntLineEditBase*>(field))
            outOfRange.watch(whole, &VeskIntLineEditBase::valueOutOfRange, "out of range");
        else
            outOfRange.watch(static_cast<VeskDoubleLineEditBase*>(field), &VeskDoubleLineEditBase::valueOutOfRange,
                             "out of range");

        clickAt(field);
        // The typed text has to replace the old number: with 50 left unselected, a typed 0 would
        // join its digits and could make 500, which is another case. The selection may come after
        // the click, hence the wait.
        QTRY_VERIFY(field->hasFocus() && field->hasSelectedText());
        typeIntoFocus(window.windowHandle(), typed);
        // Return commits the number, and losing the focus to the neighbour is a second occasion to
        // commit. The log must still hold a single report.
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        clickAt(neighbour);
        QVERIFY(neighbour->hasFocus());

        QCOMPARE(field->text(), shown);
        QCOMPARE(control.value(), shown.toDouble());
        QCOMPARE(log.take(), "changed " + shown);
        // The field refuses a fifth digit where four are the most that its range has.
        const QString rejected = typed == "99999" ? "9999" : typed;
        // section() keeps the first four words, for instance "out of range 999", and drops
        // whatever the log has after them.
        QCOMPARE(outOfRange.take().section(u' ', 0, 3), "out of range " + rejected);
    }
};

} // namespace

VX_TEST_SUITE(TypedOutOfRangeTest)
#include "TypedOutOfRangeTest.moc"
