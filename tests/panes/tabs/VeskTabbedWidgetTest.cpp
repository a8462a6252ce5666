/*
 * Exercises a tabbed widget through its own calls, real clicks and hand-sent enter and leave
 * events, then compares what it shows with what it reports. The fixture adds three tabs and
 * connects a SignalLog afterwards, so a test starts with an empty record and take() returns the
 * signals since the last take as one string. Tests that ask whether a page is visible or send keys
 * show and activate the window first, because no child of a hidden window counts as visible.
 */
#include "TabFixtures.h"

#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

namespace {

using namespace Test;

/// The tabs A, B and C, the first selected.
struct Tabs : VeskTabbedWidget
{
    explicit Tabs(QWidget* inParent = nullptr)
        : VeskTabbedWidget(inParent)
    {
        for (const QString name : {"A", "B", "C"})
            addTab(name, name, new QWidget, name == "A");
        // Watching starts after the tabs are added, so the selection of A made during construction
        // is not in the log.
        log.watch(this, &Tabs::tabSelected, "selected");
        log.watch(this, &Tabs::tabCollapseDidChange, "collapsed");
    }

    using VeskTabbedWidget::tabButton;
    VeskTabDraggableWidget& row() const { return *findChild<VeskTabDraggableWidget*>(); }

    SignalLog log;
};

class VeskTabbedWidgetTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void showsThePageOfTheSelectedTab()
    {
        Tabs tabs;
        QVERIFY(showAndActivate(tabs));
        const QWidget* first = tabs.tabWidget("A");
        const QWidget* second = tabs.tabWidget("B");
        QVERIFY(first->isVisible() && !second->isVisible());
        // A page is not a direct child: one container sits between it and the tabbed widget.
        QCOMPARE(second->parent()->parent(), &tabs);
        QCOMPARE(tabs.tabNameForWidget(second), "B");
        QCOMPARE(tabs.tabNameForWidget(&tabs), "");

        // Three requests but one report: an unknown name is ignored, and selecting B again while
        // it is current stays silent.
        tabs.tabButton("B")->click();
        tabs.selectTab("unknown");
        tabs.selectTab("B");
        QCOMPARE(tabs.log.take(), "selected B");
        QVERIFY(!first->isVisible() && second->isVisible());

        // Removing the current tab forgets its name but neither deletes nor hides its page, so
        // second stays valid and visible until another tab is selected.
        tabs.removeTab("B");
        QVERIFY(second->isVisible() && !tabs.containsTab("B"));
        // A page may be deleted from outside. Selecting its tab afterwards must neither touch the
        // dead widget nor report a selection.
        delete tabs.tabWidget("C");
        tabs.selectTab("C");
        QCOMPARE(tabs.log.take(), "");
        tabs.selectTab("A");
        QVERIFY(first->isVisible() && !second->isVisible());
    }

    void keepsAShortcutOnlyAsLongAsItsTab()
    {
        Tabs tabs;
        const QKeySequence keys(Qt::CTRL | Qt::Key_L);
        // Layers is removed once and then added twice under the same name, and the last version
        // wins, giving the single L in "ABCLV". A shortcut left over from an earlier Layers would
        // make Ctrl+L ambiguous, and Qt does not emit activated for an ambiguous key.
        tabs.addTab("Layers", "Old", new QWidget, false, keys);
        tabs.removeTab("Layers");
        tabs.addTab("Layers", "Replaced", new QWidget, false, keys);
        tabs.addTab("Layers", "L", new QWidget, false, keys);
        // Levels names the same keys but does not claim them: they appear in its tooltip, yet
        // pressing them selects Layers.
        tabs.addTab("Levels", "V", new QWidget, false, keys, false);
        QCOMPARE(tabs.tabButton("Levels")->toolTip(), "Levels (Ctrl+L)");
        QCOMPARE(shownTabs(tabs.row()), "ABCLV");

        QVERIFY(showAndActivate(tabs));
        QTest::keySequence(&tabs, keys);
        QCOMPARE(tabs.log.take(), "selected Layers");
    }

    void foldsOnAClickOnTheSelectedTab()
    {
        Tabs tabs;
        // Collapsing has no effect until a collapse mode is set, and setting the mode later does
        // not bring the request back.
        tabs.setCollapsed(true);
        tabs.setCollapseMode(Tabs::CollapseOnClick);
        QVERIFY(showAndActivate(tabs));
        QVERIFY(!tabs.isCollapsed());

        // The first click selects B, the next three fold, unfold and fold it, and the click on C
        // unfolds before it selects. A folded widget thus always opens when another tab is chosen.
        for (const char* name : {"B", "B", "B", "B", "C"})
            tabs.tabButton(name)->click();
        QCOMPARE(tabs.log.take(), "selected B, collapsed 1, collapsed 0, collapsed 1, collapsed 0, selected C");
        QVERIFY(tabs.tabWidget("C")->isVisible());

        // A request made while hidden is kept and takes effect on the next show; until then
        // isCollapsed() answers false.
        tabs.hide();
        tabs.setCollapsed(true);
        QVERIFY(!tabs.isCollapsed());
        tabs.show();
        QVERIFY(tabs.isCollapsed() && !tabs.tabWidget("C")->isVisible());
        // Leaving the collapsing modes must unfold the widget, or its page would stay out of
        // reach.
        tabs.setCollapseMode(Tabs::NeverCollapse);
        QVERIFY(!tabs.isCollapsed());
    }

    void foldsWhenThePointerHasReallyLeft()
    {
        QWidget window;
        window.resize(500, 500);
        Tabs tabs(&window);
        tabs.setGeometry(100, 100, 250, 200);
        QVERIFY(showAndActivate(window));
        tabs.setCollapseMode(Tabs::CollapseOnLeave);
        QVERIFY(tabs.isCollapsed());

        // The widget is 250 by 200, so (20, 20) lies inside and (280, 220) outside. A leave event
        // with the pointer still inside must not fold it; the outside point still falls within the
        // 500 by 500 window.
        for (const QPoint position : {QPoint(20, 20), QPoint(280, 220)}) {
            QCursor::setPos(tabs.mapToGlobal(position));
            sendEnter(&tabs);
            QVERIFY(!tabs.isCollapsed());
            sendLeave(&tabs);
            QCOMPARE(tabs.isCollapsed(), !tabs.rect().contains(position));
        }
    }

    void offersItsMenuOnHover()
    {
        TabPreferences preferences;
        Tabs tabs;
        tabs.setObjectName("side");
        tabs.setPreferences(&preferences);
        QWidget* top = tabs.row().parentWidget();
        const auto* button = tabs.findChild<VeskHamburgerMenuToolButton*>();
        // This window is never shown, so the test asks isHidden(), which reports the button's own
        // state; isVisible() would be false throughout.
        QVERIFY(button->isHidden());

        tabs.setTabVisible("B", false);
        sendEnter(top);
        QVERIFY(!button->isHidden());
        sendLeave(top);
        QVERIFY(button->isHidden());

        sendEnter(top);
        // The pointer is parked 10 pixels below the bar, so the button has no reason to stay once
        // the menu is done.
        QCursor::setPos(top->mapToGlobal(QPoint(10, top->height() + 10)));
        // Opening the menu twice shows that its entries are rebuilt, not added again: there are
        // still 2 afterwards.
        for (int opening = 0; opening < 2; ++opening) {
            button->menu()->popup({});
            button->menu()->close();
        }
        QCOMPARE(button->menu()->actions().size(), 2);
        button->menu()->actions().last()->trigger();
        // Only the tab switched off through the menu reaches the preferences; B, hidden by a call,
        // is not stored.
        QCOMPARE(preferences.lists["side/hidden"], "C");
        QVERIFY(button->isHidden());

        tabs.setOverflowVisible(false);
        sendEnter(top);
        QVERIFY(button->isHidden());
        tabs.setOverflowVisible(true);
        // With B and C hidden only A is left, so hovering offers no menu even though the overflow
        // is allowed again.
        tabs.setTabVisible("C", false);
        sendEnter(top);
        QVERIFY(button->isHidden());
    }

    void alignsAndStylesItsRow()
    {
        Tabs tabs;
        tabs.setOverflowVisible(false);
        tabs.resize(400, 200);
        QVERIFY(showAndActivate(tabs));
        QVERIFY(qAbs(tabs.row().geometry().center().x() - 200) <= 2);
        tabs.setTabAlignment(Tabs::AlignRight);
        // QRect::right() is the last pixel inside, so 394 in a width of 400 leaves 5 pixels free,
        // the same margin as x 5 on the left. The layout settles later, hence the retry.
        QTRY_COMPARE(tabs.row().geometry().right(), 394);
        tabs.setTabAlignment(Tabs::AlignLeft);
        QTRY_COMPARE(tabs.row().x(), 5);

        tabs.log.watch(&tabs, &Tabs::tabStyleChanged, "style");
        // The first call sets the style already in use and reports nothing, so one entry is
        // expected.
        tabs.setTabStyle(Tabs::StandardTabs);
        tabs.setTabStyle(Tabs::SegmentedTabs);
        QCOMPARE(tabs.log.take(), "style 1");
        QVERIFY(tabs.tabButton("B")->buttonStyle().testFlag(VeskButton::SegmentedButtonStyle));
    }
};

} // namespace

VX_TEST_SUITE(VeskTabbedWidgetTest)
#include "VeskTabbedWidgetTest.moc"
