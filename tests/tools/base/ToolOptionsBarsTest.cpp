/*
 * Checks the base tool options bar and the stacked bar that holds several of them as pages. The
 * first test compares what both kinds share; the second adds, switches and removes pages while two
 * signal spies record the indexes that the stack reports. Each report is taken from its spy as it
 * is checked, so a surplus one would show up in a later check.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/tools/base/VeskStackedToolOptionsBars.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class ToolOptionsBarsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void everyBarKeepsTheBaseName()
    {
        VeskToolOptionsBar plain;
        VeskStackedToolOptionsBars stacked;
        // The cast gives both pointers one type, without which the braced list could not be
        // deduced.
        for (const VeskToolOptionsBar* bar : {&plain, static_cast<VeskToolOptionsBar*>(&stacked)}) {
            QCOMPARE(bar->objectName(), "VeskToolOptionsBar");
            QCOMPARE(bar->minimumHeight(), 36);
        }
        QCOMPARE(stacked.windowTitle(), "Form");
        // The hooks of the base are there to be overridden, and do nothing of themselves.
        plain.orderIn();
        plain.updateControls();
        plain.orderOut();
    }

    void theStackShowsOneBarAndReportsItsPages()
    {
        VeskStackedToolOptionsBars stack;
        QSignalSpy current(&stack, &VeskStackedToolOptionsBars::currentChanged);
        QSignalSpy removed(&stack, &VeskStackedToolOptionsBars::widgetRemoved);
        auto* first = new VeskToolOptionsBar;
        auto* second = new VeskToolOptionsBar;
        auto* third = new VeskToolOptionsBar;

        QCOMPARE(stack.addToolOptionsBar(first), 0);
        QCOMPARE(stack.addToolOptionsBar(second), 1);
        QCOMPARE(stack.addToolOptionsBar(third), 2);
        // Three bars were added but just one report came, for index 0: the first bar becomes
        // current, and later ones leave it so.
        QCOMPARE(current.takeFirst().at(0).toInt(), 0);
        QVERIFY(current.isEmpty());

        stack.setCurrentIndex(1);
        QCOMPARE(current.takeFirst().at(0).toInt(), 1);
        stack.setCurrentWidget(third);
        QCOMPARE(current.takeFirst().at(0).toInt(), 2);
        // The stack itself is never shown, so isVisible() would be false for every page.
        // isVisibleTo() asks whether the page would show if the stack did.
        QVERIFY(third->isVisibleTo(&stack));
        QVERIFY(!first->isVisibleTo(&stack));

        // The page is removed from the inner widget, behind the stack's back, and the stack must
        // still pass on the index the page had, 1.
        stack.findChild<VeskStackedWidget*>("mStackedWidget")->removeWidget(second);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.takeFirst().at(0).toInt(), 1);
        // Removal leaves the page alive, so the test destroys it.
        delete second;
    }
};

} // namespace

VX_TEST_SUITE(ToolOptionsBarsTest)
#include "ToolOptionsBarsTest.moc"
