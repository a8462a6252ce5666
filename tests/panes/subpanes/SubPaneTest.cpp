/*
 * Tests collapsible sub-panes, alone and inside a group: when a header shows, what a click
 * changes, who owns the widgets put in, and which expanded states are stored and restored. The
 * helpers below give a sub-pane one string as both object name and title, so the text "a" is what
 * a test sees in the header and also the last part of the preference key "tone/a". Where a test
 * checks visibility, it shows the top widget first, because a child of an unshown window never
 * counts as visible.
 */
#include <support/PanePreferences.h>
#include <support/ThemedSuite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/panes/subpanes/VeskSubPane.h>
#include <vxwidgets/panes/subpanes/VeskSubPaneBody.h>
#include <vxwidgets/panes/subpanes/VeskSubPaneHeader.h>
#include <vxwidgets/panes/subpanes/VeskSubPanes.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

#include <optional>

namespace {

// The object name is the first part of the keys under which the states of sub-panes are looked up,
// as in "tone/a", until a test sets another pane name.
struct Group : VeskSubPanes
{
    Group()
    {
        setObjectName("tone");
        new QVBoxLayout(this);
    }

    // An empty name gives an untitled sub-pane. The default argument is evaluated anew on every
    // call, and adding to the layout makes the group the parent, so sub-panes made here are
    // deleted with the group. One passed in from elsewhere must be destroyed before the group is.
    VeskSubPane* add(const QString& inName, VeskSubPane* ioSubPane = new VeskSubPane)
    {
        ioSubPane->setObjectName(inName);
        ioSubPane->setHeaderTitle(inName);
        layout()->addWidget(ioSubPane);
        return ioSubPane;
    }
};

// The search stops at direct children because a sub-pane may hold another one among its controls,
// whose header must not be found instead.
VeskSubPaneHeader* headerOf(const VeskSubPane* inSubPane)
{
    return inSubPane->findChild<VeskSubPaneHeader*>(QString(), Qt::FindDirectChildrenOnly);
}

void click(const VeskSubPane* inSubPane, Qt::KeyboardModifiers inModifiers = {})
{
    QTest::mouseClick(headerOf(inSubPane), Qt::LeftButton, inModifiers);
}

class SubPaneTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void withoutATitleItHasNoHeaderAndStaysOpen()
    {
        Group group;
        VeskSubPane* first = group.add("");
        VeskSubPane* second = group.add("");
        group.show();
        const auto topMargin = [](VeskSubPane* inPane) { return inPane->body()->layout()->contentsMargins().top(); };

        // Collapsing an untitled sub-pane shows no effect yet, but the state is kept: once the
        // title arrives below, the body disappears without another call.
        first->setPaneExpanded(false);
        QVERIFY(!headerOf(first)->isVisible() && first->body()->isVisible());
        QCOMPARE(topMargin(first), 0);
        QCOMPARE(topMargin(second), 10);

        first->setHeaderTitle("Curves");
        QVERIFY(headerOf(first)->isVisible() && !first->body()->isVisible());
        QCOMPARE(topMargin(first), 10);
        // This overrides what is seen, not what is stored: the body shows while paneExpanded()
        // stays false.
        first->setAlwaysExpanded(true);
        QVERIFY(first->body()->isVisible() && !first->paneExpanded());

        // The second sub-pane now comes first in the group and loses its top margin of 10 without
        // any call to it.
        delete first;
        QCOMPARE(topMargin(second), 0);
    }

    // A missing header depends on the missing title and not on being first in the group.
    void untitledSubPaneInTheMiddleHasNoHeaderEither()
    {
        Group group;
        group.add("a");
        const VeskSubPane* middle = group.add("");
        group.add("c");
        group.show();
        QVERIFY(!headerOf(middle)->isVisible());
    }

    void clicksToggleWhatIsCollapsible()
    {
        Group group;
        VeskSubPane* clicked = group.add("a");
        VeskSubPane* pinned = group.add("b");
        // The nested sub-pane lies in the body of "b", not in the group's own layout, which lets
        // the test see how far a click with the sibling modifier reaches.
        auto* nested = new VeskSubPane;
        pinned->setControls(nested);
        // Collapsed before it is pinned, so that the expanded state checked after the click cannot
        // be left over from the start.
        pinned->setPaneExpanded(false);
        pinned->setCollapsible(false);
        group.show();

        click(pinned);
        QVERIFY(pinned->paneExpanded());
        click(clicked);
        QVERIFY(!clicked->body()->isVisible() && nested->paneExpanded());
        // Reopens "a", so that the modified click starts with everything expanded. It then
        // collapses "a" and the nested sub-pane, while the pinned one stays open.
        click(clicked);
        click(clicked, VXKeySequence::kPaneHeaderExpandSiblingModifier);
        QVERIFY(!clicked->paneExpanded() && !nested->paneExpanded() && pinned->paneExpanded());

        // With no group around it there are no siblings to reach, and the modified click still has
        // to collapse the sub-pane itself.
        VeskSubPane orphan;
        click(&orphan, VXKeySequence::kPaneHeaderExpandSiblingModifier);
        QVERIFY(!orphan.paneExpanded());
    }

    void onOffBoxEnablesAndOpensTheBody()
    {
        VeskSubPane subPane;
        subPane.show();
        auto* box = subPane.findChild<QCheckBox*>();
        QVERIFY(box->isChecked() && !box->isVisible());
        QSignalSpy enabled(&subPane, &VeskSubPane::headerOnOffEnabledChanged);
        QSignalSpy checked(&subPane, &VeskSubPane::headerOnOffCheckedChanged);
        subPane.setHeaderOnOffEnabled(true);
        // Setting the same value again must not emit the signal a second time.
        subPane.setHeaderOnOffEnabled(true);
        QCOMPARE(enabled.size(), 1);

        // Unticking disables the body but leaves it open. The sub-pane is therefore collapsed by
        // hand before the next click, which has to enable the body and open it as well.
        box->click();
        QVERIFY(!subPane.body()->isEnabled() && subPane.paneExpanded());
        subPane.setPaneExpanded(false);
        box->click();
        QVERIFY(subPane.body()->isEnabled() && subPane.paneExpanded());
        QCOMPARE(checked.size(), 2);

        subPane.setHeaderOnOffExpandsPane(false);
        subPane.setPaneExpanded(false);
        // Two clicks, off and on again: the ticking one would have opened the body before the
        // option was switched off.
        box->click();
        box->click();
        QVERIFY(!subPane.paneExpanded());

        subPane.setEnabled(false);
        subPane.setHeaderOnOffEnabled(false);
        QVERIFY(!box->isVisible());
    }

    void bodyIndentsAndOwnsItsControls()
    {
        VeskSubPane subPane;
        const QPointer first = new QWidget;
        subPane.setControls(first);
        // Passing the current widget again must not delete it, as replacing it by another does.
        subPane.setControls(first);
        QVERIFY(first);
        // The new controls are a child of the old ones, so they have to be moved out before the
        // old widget is deleted, or they would die with it.
        auto* second = new QWidget(first);
        subPane.setControls(second);
        QVERIFY(!first);
        subPane.show();
        QCOMPARE(second->x(), 32);

        QSignalSpy levels(&subPane, &VeskSubPane::bodyIndentationLevelChanged);
        // Level 1 is already in force and emits nothing, so the one signal counted belongs to
        // level 2. That step moves the controls from 32 to 54, and the check retries because the
        // layout may follow later.
        subPane.setBodyIndentationLevel(1);
        subPane.setBodyIndentationLevel(2);
        QTRY_COMPARE(second->x(), 54);
        QCOMPARE(levels.size(), 1);
    }

    void headerPlacesItsControls()
    {
        VeskSubPane subPane;
        QList<QWidget*> row;
        // The tips number the labels in the order expected from left to right.
        for (const char* tip : {"0", "1", "2", "3", "4"})
            row.emplaceBack(new QLabel("x"))->setToolTip(tip);
        // Left widgets line up in the order of the calls, while a later right widget goes to the
        // left of the earlier one, hence 3 before 2. The inserted control ends up rightmost.
        subPane.setLeftHeaderWidget(row[0]);
        subPane.setLeftHeaderWidget(row[1]);
        subPane.setRightHeaderWidget(row[3]);
        subPane.setRightHeaderWidget(row[2]);
        subPane.insertRightControlWidget(row[4]);
        subPane.show();
        // Positions are mapped to the sub-pane because x() is relative to a widget's own parent.
        QVERIFY(std::ranges::is_sorted(row, {},
                                       [&](QWidget* inWidget) { return inWidget->mapTo(&subPane, QPoint()).x(); }));
        // The header takes over the tip of the right widget that was set last.
        QCOMPARE(headerOf(&subPane)->toolTip(), "2");
    }

    void titleIsHighlightedOnlyWithABorder()
    {
        VeskSubPane subPane;
        const auto titleGroup = [&] { return subPane.findChild<QLabel*>()->property(VeskFont::kThemeGroupProperty); };
        // Selecting comes before the border, so the title must also be updated when just the
        // border style changes.
        subPane.setPaneSelected(true);
        QCOMPARE(titleGroup().toInt(), VeskPalette::Normal);
        subPane.setPaneBorderStyle(VeskFramePane::PaneBorderStyleStandard);
        QCOMPARE(titleGroup().toInt(), VeskPalette::Highlighted);
    }

    void groupRemembersItsShownChildren()
    {
        const auto preferences = makeRef<Test::PanePreferences>();
        // "b" has no entry and stays expanded. The entry for "nested" must be ignored, since that
        // sub-pane sits inside the body of "b".
        preferences->expanded = {{"tone/a", false}, {"tone/nested", false}};
        Group group;
        group.setPreferences(preferences.get());
        VeskSubPane* a = group.add("a");
        VeskSubPane* b = group.add("b");
        auto* nested = new VeskSubPane;
        nested->setObjectName("nested");
        b->setControls(nested);
        group.show();
        QVERIFY(!a->paneExpanded() && b->paneExpanded() && nested->paneExpanded());

        nested->setPaneExpanded(false);
        a->hide();
        // A change made while "a" is hidden does not last: showing it applies the stored false
        // again. Neither this nor the nested sub-pane's change is written.
        a->setPaneExpanded(true);
        a->show();
        QVERIFY(!a->paneExpanded());
        QCOMPARE(preferences->subPaneWrites, 0);

        group.setPreferencePaneName("develop");
        click(b);
        // The default of true makes a missing entry fail the check.
        QCOMPARE(preferences->expanded.value("develop/b", true), false);

        const auto others = makeRef<Test::PanePreferences>();
        // "b" has no entry here and keeps its collapsed state. Restoring must not count as a
        // change, so nothing is written.
        others->expanded = {{"develop/a", true}};
        group.setPreferences(others.get());
        QVERIFY(a->paneExpanded() && !b->paneExpanded());
        QCOMPARE(others->subPaneWrites, 0);
        // Just the local reference is left, so the group has let go of the preferences it no
        // longer uses.
        QCOMPARE(preferences->RefCount(), 1);
    }

    void groupRestoresASubPaneAtTheAddressOfADeletedOne()
    {
        const auto preferences = makeRef<Test::PanePreferences>();
        preferences->expanded = {{"tone/second", false}};
        Group group;
        group.setPreferences(preferences.get());
        group.show();

        // Declared after the group and so destroyed before it, which keeps the group from deleting
        // a child that is not on the heap.
        std::optional<VeskSubPane> slot;
        group.add("first", &slot.emplace())->show();
        // emplace() destroys the first sub-pane and builds the second in the same storage. A group
        // that recognised sub-panes by address alone would take it for one already restored and
        // leave it expanded.
        group.add("second", &slot.emplace())->show();
        QVERIFY(!slot->paneExpanded());
    }
};

} // namespace

VX_TEST_SUITE(SubPaneTest)
#include "SubPaneTest.moc"
