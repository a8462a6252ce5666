/*
 * Tests the thumbnail size bar and the zoom bar, which combine a slider with step buttons, and in
 * the zoom bar also a field, a fit button and a zoom stop with a menu. The tests reach the inner
 * widgets by type or object name, operate them, and compare the logged signals with the bar's
 * value and the state of its buttons. A drag reports moved and changed, while a step made with a
 * button, a setter or the field adds stepped.
 */
#include "SliderInput.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliderWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace Test;

// Matches the object name as well as the type; an unknown name gives null, which the callers do
// not expect.
QAbstractButton* buttonOf(const QWidget& inBar, const char* inName)
{
    return inBar.findChild<QAbstractButton*>(inName);
}

// The range is set before the value, so that 50 is not cut by an earlier range. The bar is placed
// at y 500 to leave room for a menu that opens above it.
[[nodiscard]] bool showAt50(VeskZoomSliderWidget& ioBar)
{
    ioBar.setRange(5, 200);
    ioBar.setValue(50);
    ioBar.setGeometry(0, 500, 700, 24);
    return showAndActivate(ioBar);
}

class SizeSliderTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void largerThumbnailsMeanASmallerValue()
    {
        VeskGridViewSliderWidget bar;
        bar.setRange(1, 8);
        bar.setValue(4);
        bar.setToolTip("Size");
        QVERIFY(showAndActivate(bar));
        SliderLog log(bar);
        QAbstractButton* bigger = buttonOf(bar, "mBigToolButton");
        QCOMPARE(bigger->toolTip(), "Size");

        // The drag reports 2 twice, once while the handle moves and once after the release.
        dragThrough(bar.findChild<VeskHSlider*>(), {4, 2});
        QCOMPARE(log.take(), "pressed, moved 2, changed 2, released, changed 2");
        QTest::mouseClick(bigger, Qt::LeftButton);
        QVERIFY(!bigger->isEnabled());
        // The value is at its minimum of 1, so this step reports no change, just stepped.
        bar.stepUp();
        QCOMPARE(log.take(), "changed 1, stepped 1, stepped 0");

        // A lower minimum makes room for another step and enables the button again. The small
        // button then leads to 2, which shows that the value had stayed at 1.
        bar.setMinimum(0);
        QVERIFY(bigger->isEnabled());
        QTest::mouseClick(buttonOf(bar, "mSmallToolButton"), Qt::LeftButton);
        QCOMPARE(log.take(), "changed 2, stepped 2");
    }

    /// A plain icon button keeps room around its icon for the plate of a pressed button, and stays inside the bar.
    void theStepButtonsArePlainIconButtons()
    {
        VeskGridViewSliderWidget bar;
        bar.setRange(3, 12);
        bar.setValue(5);
        bar.resize(299, 24);
        QVERIFY(showAndActivate(bar));
        const int plate = VeskStyleTheme::instance().toolButtonIconBackgroundRadius(nullptr);
        for (const char* name : {"mSmallToolButton", "mBigToolButton"}) {
            auto* button = bar.findChild<VeskToolButton*>(name);
            QCOMPARE(button->buttonStyle(), VeskToolButton::IconStyle);
            QVERIFY(!button->isCheckable());
            // The plate's radius is added on both sides of the icon.
            QCOMPARE(button->width(), button->iconSize().width() + 2 * plate);
            QVERIFY(bar.rect().contains(button->geometry()));
        }
    }

    void theZoomBarTellsStepsFromDrags()
    {
        VeskZoomSliderWidget bar;
        QVERIFY(showAt50(bar));
        SliderLog log(bar);
        auto* slider = bar.findChild<VeskHSlider*>();

        dragThrough(slider, {50, 60, 70});
        QCOMPARE(log.take(), "pressed, moved 60, changed 60, moved 70, changed 70, released");
        // Setting the present value reports nothing, and -5 is cut to the minimum of 5. The setter
        // counts as a step here, unlike the drag.
        bar.setValue(70);
        bar.stepUp();
        bar.setValue(-5);
        QCOMPARE(log.take(), "changed 71, stepped 71, changed 5, stepped 5");
        QVERIFY(bar.canStepUp() && !bar.canStepDown());

        // The field accepts 3 although the range begins at 5; the slider cannot follow and stays
        // at its minimum.
        enterInto(bar, "3");
        QCOMPARE(log.take(), "changed 3, stepped 3");
        QCOMPARE(slider->value(), 5);
    }

    void aZoomButtonIsCheckedExactlyAtItsZoom()
    {
        VeskZoomSliderWidget bar;
        QVERIFY(showAt50(bar));
        QAbstractButton* fit = buttonOf(bar, "mFitButton");
        QAbstractButton* stop = buttonOf(bar, "mZoomStopButton");

        QTest::mouseClick(fit, Qt::LeftButton);
        // The second click lands on a checked button and must not uncheck it, because the zoom
        // still is the fitting one.
        QTest::mouseClick(fit, Qt::LeftButton);
        QVERIFY(bar.value() == 5 && fit->isChecked() && !stop->isChecked());
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(bar.value() == 100 && !fit->isChecked() && stop->isChecked());
        // Choosing another stop does not zoom: the value remains 100, and the button is unchecked
        // because its stop is now 33.
        bar.setZoomStopShortcut(kVXCoreViewMode33Percent);
        QVERIFY(bar.value() == 100 && !stop->isChecked());
        QCOMPARE(stop->text(), "33");
    }

    void theMenuOpensAboveAndChoosesTheStop()
    {
        VeskZoomSliderWidget bar;
        QVERIFY(showAt50(bar));
        SliderLog log(bar);
        log.watch(&bar, &VeskZoomSliderWidget::zoomStopShortcutChanged, "stop");
        auto* button = bar.findChild<QToolButton*>("mZoomStopMenuButton");
        QMenu* menu = button->menu();
        QCOMPARE(menu->actions().first()->text(), "5");

        QPoint menuCorner;
        // The press below does not return until the menu has closed, so the menu's part is queued
        // beforehand and runs while it is open. For the same reason the captured locals are still
        // alive when it runs.
        QTimer::singleShot(0, menu, [&] {
            menuCorner = menu->pos() + QPoint(menu->width(), menu->height());
            menu->setActiveAction(menu->actions().at(2));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mousePress(button, Qt::LeftButton);
        // The menu's bottom right corner meets the button's top right corner, so it opens upwards
        // and lines up on the right.
        QCOMPARE(menuCorner, button->mapToGlobal(button->rect().topRight()));
        // The new stop is announced first, then the zoom that follows from it. It is a step, so
        // both changed and stepped report 25.
        QCOMPARE(log.take(), "stop 4, changed 25, stepped 25");
        QVERIFY(buttonOf(bar, "mZoomStopButton")->isChecked());
    }

    // Text that was typed but not committed must not be reported when the field goes away with its
    // bar. The log outlives the bar, so a late signal would show up in it.
    void aZoomBarThatDiesWhileItIsEditedSaysNothing()
    {
        auto bar = std::make_unique<VeskZoomSliderWidget>();
        QVERIFY(showAt50(*bar));
        SliderLog log(*bar);
        typeInto(*bar, "42");
        bar.reset();
        QCOMPARE(log.take(), "");
    }
};

} // namespace

VX_TEST_SUITE(SizeSliderTest)
#include "SizeSliderTest.moc"
