/*
 * Drives the caption slider and the popup composites with synthetic mouse and key input, and
 * compares the signals that come back as one comma-separated text. The usual path is to build a
 * composite, show it, attach a SliderLog and then work on the caption's hidden slider, the field
 * or the popup's slider. What happens before the log is attached is not recorded, and take() hands
 * out what has gathered since the previous take(). Mouse positions are computed from a slider's
 * geometry, so a popup has to be open before its slider is dragged.
 */
#include "SliderInput.h"

#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/popups/VeskPopupButton.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSlider.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>

namespace {

using namespace Test;

// Reaches the popup's slider through the composite although it opens in a window of its own,
// because findChild follows parentage, not windows.
VeskHSlider* popupSliderOf(const QWidget& inComposite)
{
    return inComposite.findChild<VeskHSlider*>();
}

// Goes through the caption, as a direct search for VeskSliderBase could also return the popup's
// slider.
VeskSliderBase* hiddenSliderOf(const QWidget& inComposite)
{
    return inComposite.findChild<VeskLabelSlider*>()->findChild<VeskSliderBase*>();
}

// Presses without a release, since the press alone opens the popup. The result is false when the
// popup's window is not exposed in time.
[[nodiscard]] bool openPopup(QWidget& ioComposite)
{
    QTest::mousePress(ioComposite.findChild<VeskPopupButton*>(), Qt::LeftButton);
    return QTest::qWaitForWindowExposed(popupSliderOf(ioComposite)->window());
}

// The class has Q_OBJECT in a source file, so the moc output must be included at the end. Qt Test
// runs the private slots as tests, and a slot ending in _data fills the rows for its namesake.
class PopupSliderTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // The points are in the caption's own coordinates. It is 300 by 24, so (3, 1) and (290, 22)
    // lie close to opposite corners.
    void aCaptionCanBeGrabbedAnywhere_data()
    {
        QTest::addColumn<bool>("mac");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("middle") << false << QPoint(150, 12);
        QTest::newRow("top left") << false << QPoint(3, 1);
        QTest::newRow("bottom right") << false << QPoint(290, 22);
        QTest::newRow("bottom right, macOS") << true << QPoint(290, 22);
    }

    void aCaptionCanBeGrabbedAnywhere()
    {
        QFETCH(bool, mac);
        QFETCH(QPoint, point);
        // Has to exist before the widgets are built, so that they are set up under the chosen
        // platform.
        const VXQtSysInfo::PlatformOverride platform(mac ? VXQtSysInfo::Platform::Mac : VXQtSysInfo::Platform::Windows);
        QWidget window;
        window.resize(600, 100);
        VeskLabelSlider caption(&window);
        caption.setGeometry(20, 30, 300, 24);
        caption.setRange(0, 1000);
        caption.setValue(333);
        QVERIFY(showAndActivate(window));
        QVERIFY(!caption.cursor().pixmap().isNull());
        SliderLog log(caption);

        // These go through the window, so that Qt decides which widget is under the pointer.
        const QPoint start = caption.mapToParent(point);
        // Two moves one pixel apart, so that at least one of them changes the pointer's position
        // wherever it was before.
        QTest::mouseMove(window.windowHandle(), start + QPoint(1, 0));
        QTest::mouseMove(window.windowHandle(), start);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, start);
        // A click without movement reports no value, so the drag below still starts from 333.
        QCOMPARE(log.take(), "pressed, released, released");

        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, start);
        // The drag counts distance, not position: 200 of 300 pixels is two thirds of the range,
        // and 333 + 667 reaches 1000 from wherever it starts. By position, the top left row would
        // end at x 203 and stop short of the maximum.
        QTest::mouseMove(window.windowHandle(), start + QPoint(200, 0));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, start + QPoint(200, 0));
        QCOMPARE(log.take(), "pressed, moved 1000, changed 1000, released, released");
    }

    void captionFieldAndPopupStayInStep()
    {
        VeskPopupSliderEditWidget composite;
        composite.setMaximum(50);
        QVERIFY(showAndActivate(composite));
        SliderLog log(composite);

        dragThrough(hiddenSliderOf(composite), {0, 10, 20});
        QCOMPARE(log.take(), "pressed, changing 10, changing 20, changed 20, released, released");
        QCOMPARE(popupSliderOf(composite)->value(), 20);

        // 20 is already the value and reports nothing, 70 is cut to the maximum of 50, and the
        // silent setter leaves no entry at all.
        enterInto(composite, "20");
        enterInto(composite, "70");
        composite.decrement();
        composite.setValueAndBlockSignals(25);
        QCOMPARE(log.take(), "changed 50, changing 49, changed 49");
        auto* field = composite.findChild<QLineEdit*>();
        field->setFocus();
        // Keys in the field step from the silently set 25 and report the finished value alone,
        // without a changing before it.
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(log.take(), "changed 26, changed 25, changed 24");
        QCOMPARE(hiddenSliderOf(composite)->value(), 24);
        QCOMPARE(popupSliderOf(composite)->value(), 24);
        // Puts the value back to 25, so that the drag below presses on the handle.
        composite.setValueAndBlockSignals(25);

        QVERIFY(openPopup(composite));
        dragThrough(popupSliderOf(composite), {25, 30, 40});
        // The popup's slider reports its final value after the release, while the caption above
        // reports it before.
        QCOMPARE(log.take(), "pressed, changing 30, changing 40, released, changed 40");
        QCOMPARE(hiddenSliderOf(composite)->value(), 40);
        // The first click lands on the handle and changes nothing; the double click then takes the
        // value back to 0.
        doubleClickAt(popupSliderOf(composite), 40);
        QCOMPARE(log.take(), "pressed, released, changing 0, changed 0");
    }

    // The sliders hold positions in a table, while the signals carry its entries: here position 2
    // stands for 3, 3 for 5, 4 for 7 and 5 for 9. Values between entries, such as 6 and 8, can
    // still be typed or set.
    void aSteppedPopupSpeaksInEntriesOfItsTable()
    {
        VeskSteppedPopupSliderEditWidget composite;
        composite.setDefaultValue(4);
        QVERIFY(showAndActivate(composite));
        SliderLog log(composite);

        dragThrough(hiddenSliderOf(composite), {0, 2, 3});
        QCOMPARE(log.take(), "changing 3, changing 5, changed 5");
        enterInto(composite, "6");
        // From 6, which is not an entry, the next index is that of 7.
        composite.incrementIndex();
        composite.setValueAndBlockSignals(8);
        QCOMPARE(log.take(), "changed 6, changing 7, changed 7");

        QVERIFY(openPopup(composite));
        dragThrough(popupSliderOf(composite), {4, 5, 4});
        QCOMPARE(log.take(), "changing 9, changing 7, changed 7");
        // The default of 4 is not an entry either, so the double click settles on 3, the entry
        // below it.
        doubleClickAt(popupSliderOf(composite), 4);
        QCOMPARE(log.take(), "changing 3, changed 3");
    }

    void aDecimalPopupReportsTypingOnlyAcrossSteps()
    {
        VeskSteppedPopupSliderDoubleEditWidget composite;
        composite.setSteppedValues(1, 2, 0.5, 1);
        QVERIFY(showAndActivate(composite));
        SliderLog log(composite);

        // The entries are 1, 1.5 and 2. Typing 1.2 stays short of 1.5 and is not reported; 1.7 has
        // passed it and is reported as typed, with the slider on position 1.
        enterInto(composite, "1.2");
        enterInto(composite, "1.7");
        QCOMPARE(log.take(), "changed 1.7");
        QCOMPARE(popupSliderOf(composite)->value(), 1);
        dragThrough(hiddenSliderOf(composite), {1, 2});
        composite.setValueAndBlockSignals(1);
        QCOMPARE(log.take(), "changing 2, changed 2");
        QCOMPARE(popupSliderOf(composite)->value(), 0);
    }

    void theBrushSizesCanBeNarrowed()
    {
        VeskBrushSizePopupSliderEditWidget composite;
        composite.setValue(300);
        composite.setMinimumBrushSize(3);
        QCOMPARE(composite.value(), 300);
        composite.setMaximumBrushSize(120);
        QCOMPARE(composite.value(), 120);
        // Goes to the next smaller entry of the table, not to 119.
        composite.decrementIndex();
        QCOMPARE(composite.value(), 100);

        // A maximum below the minimum of 3 leaves a single entry, so the value is 3 and the slider
        // has position 0 alone.
        composite.setMaximumBrushSize(0);
        QCOMPARE(composite.value(), 3);
        QCOMPARE(popupSliderOf(composite)->maximum(), 0);
        // Brings back the sizes cut off above; a maximum of 9000 then leaves 77 entries, at
        // positions 0 to 76.
        composite.useStandardBrushSizes();
        composite.setMaximumBrushSize(9000);
        QCOMPARE(popupSliderOf(composite)->maximum(), 76);
    }

    void theZoomPopupLeavesResettingToItsOwner()
    {
        VeskZoomPopupSliderEditWidget composite;
        composite.setValue(400);
        QVERIFY(showAndActivate(composite) && openPopup(composite));
        SliderLog log(composite);
        log.watch(&composite, &VeskZoomPopupSliderEditWidget::mainHandleDoubleClick, "reset");

        // The double click is passed on as a signal and the value stays. Changing the table then
        // reports 1, and 400 is cut to 200, the top of the new table.
        doubleClickAt(popupSliderOf(composite), 26);
        composite.useIntelSliderValues();
        composite.setValue(400);
        QCOMPARE(log.take(), "reset, changed 1, changed 200");
    }
};

} // namespace

VX_TEST_SUITE(PopupSliderTest)
#include "PopupSliderTest.moc"
