/*
 * Checks a navigator pane and its tab header with clicks and pointer events, reading the outcome
 * from signals, visibility and sizes. Pane is the shared set-up: it offers the five tabs and
 * records two of the header's signals in a log, which a test empties with take() after a step, so
 * that an extra or missing entry shows at the next comparison. Two tests use the header alone and
 * one a bare pane without controls. A widget has to be shown before isVisible() can be true for
 * its children.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeHeader.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupePane.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/panes/VeskPaneBody.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

#include <QMenu>
#include <QVBoxLayout>

namespace {

using namespace Test;

const QLatin1String kAllTabs[] = {kNavTabName, kHistogramTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName};

/// The pane over a plain controls widget, with every tab offered.
struct Pane : VeskNavigatorLoupePane
{
    // The controls widget gets a layout here because a test adds its own controls through
    // controlsWidget()->layout(), which would be null without one. The log starts watching after
    // the tabs are offered, so nothing from the set-up can end up in it.
    Pane()
    {
        auto* controls = new VeskPaneControlsWidget;
        controls->setMinimumHeight(120);
        new QVBoxLayout(controls);
        setControlsWidget(controls);
        for (const QLatin1String tab : kAllTabs)
            header()->setTabVisible(tab, true);
        log.watch(header(), &VeskNavigatorLoupeHeader::tabSelected, "selected");
        log.watch(header(), &VeskNavigatorLoupeHeader::expandedChanged, "expanded");
        resize(276, 200);
    }

    VeskButton* button(const char* inName) const { return header()->findChild<VeskButton*>(inName); }
    QWidget* body() const { return findChild<VeskPaneBody*>("mPaneBody"); }

    SignalLog log;
};

VeskHamburgerMenuToolButton* menuButton(const VeskNavigatorLoupeHeader& inHeader)
{
    return inHeader.findChild<VeskHamburgerMenuToolButton*>();
}

class NavigatorLoupePaneTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void offersFiveTabsWithInfoSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        QTest::newRow("Nav") << "mNavigatorButton"
                             << "Nav"
                             << "Show the navigator";
        QTest::newRow("Histogram") << "mHistogramButton"
                                   << "Levels"
                                   << "Show the histogram";
        QTest::newRow("Info") << "mInfoButton"
                              << "Info"
                              << "Show image information";
        QTest::newRow("History") << "mHistoryButton"
                                 << "History"
                                 << "Show the History";
        QTest::newRow("Snapshots") << "mSnapshotsButton"
                                   << "Snapshots"
                                   << "Show the snapshots";
    }

    void offersFiveTabsWithInfoSelected()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);

        const VeskNavigatorLoupeHeader header;
        const auto* tab = header.findChild<VeskButton*>(button);
        QVERIFY(tab);
        QCOMPARE(tab->text(), text);
        QCOMPARE(tab->toolTip(), toolTip);
        QVERIFY(tab->isCheckable());
        // Of the five rows, one expects a checked button. The comparison is with the text, which
        // can differ from the tab's name: the button that reads Levels belongs to the tab named
        // Histogram.
        QCOMPARE(tab->isChecked(), text == "Info");
        QCOMPARE(header.getSelectedTabName(), "Info");
        QVERIFY(!header.isExpanded());
    }

    void showsTheMenuButtonUnderThePointerWithTwoTabsOnOffer()
    {
        VeskNavigatorLoupeHeader header;
        QVERIFY(showAndActivate(header));
        // The menu button needs both the pointer and a choice of tabs: with none or one on offer,
        // entering leaves it hidden; with two, entering shows it and leaving hides it.
        sendEnter(&header);
        QVERIFY(menuButton(header)->isHidden());
        sendLeave(&header);

        header.setTabVisible(kNavTabName, true);
        sendEnter(&header);
        QVERIFY(menuButton(header)->isHidden());
        header.setTabVisible(kHistogramTabName, true);
        sendEnter(&header);
        QVERIFY(menuButton(header)->isVisible());
        sendLeave(&header);
        QVERIFY(menuButton(header)->isHidden());

        // Its menu lists the tabs on offer, by their texts.
        QMenu* menu = menuButton(header)->menu();
        // Emitting the signal by name lets a menu that is filled on demand fill itself without
        // opening on the screen.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text();
        // Histogram is listed as Levels, its text, and the three tabs that were not offered are
        // missing.
        QCOMPARE(entries, QStringList({"Nav", "Levels"}));

        // The switch has to reach the menu button as well, or a tab could still be picked from the
        // menu while the tab buttons are disabled.
        header.setTabButtonsEnabled(false);
        QVERIFY(!menuButton(header)->isEnabled());
        QVERIFY(!header.findChild<VeskButton*>("mNavigatorButton")->isEnabled());
        header.setTabButtonsEnabled(true);
        QVERIFY(menuButton(header)->isEnabled());
    }

    void foldsOnTheSelectedTabAndSelectsAnother()
    {
        Pane pane;
        pane.header()->selectTab(kNavTabName);
        QCOMPARE(pane.log.take(), "selected Nav");
        pane.setExpanded(true);
        QCOMPARE(pane.log.take(), "expanded 1");
        QVERIFY(showAndActivate(pane));
        QVERIFY(pane.body()->isVisible());

        // A click on the selected tab toggles the pane: the first one hides the body, the next
        // brings it back. A click on another tab selects it and leaves the pane expanded, so the
        // log has "selected Histogram" and no "expanded" entry.
        QTest::mouseClick(pane.button("mNavigatorButton"), Qt::LeftButton);
        QCOMPARE(pane.log.take(), "expanded 0");
        QVERIFY(!pane.isExpanded() && !pane.body()->isVisible());
        QVERIFY(!pane.paneExpanded());
        QTest::mouseClick(pane.button("mNavigatorButton"), Qt::LeftButton);
        QCOMPARE(pane.log.take(), "expanded 1");
        QVERIFY(pane.isExpanded() && pane.body()->isVisible());

        QTest::mouseClick(pane.button("mHistogramButton"), Qt::LeftButton);
        QCOMPARE(pane.log.take(), "selected Histogram");
        QVERIFY(pane.isExpanded());
        QCOMPARE(pane.header()->getSelectedTabName(), "Histogram");
        pane.header()->selectTab(kSnapshotsTabName);
        QCOMPARE(pane.log.take(), "selected Snapshots");
    }

    void drivesTheControlsThroughTheHostsConnection()
    {
        Pane pane;
        auto* controls = new VeskNavigatorLoupeControlsWidget;
        pane.controlsWidget()->layout()->addWidget(controls);
        // The test plays the host and links the tab signal to the page slot; the clicks below
        // switch pages by way of it.
        connect(pane.header(), &VeskNavigatorLoupeHeader::tabSelected, controls,
                &VeskNavigatorLoupeControlsWidget::onTabSelected);
        pane.setExpanded(true);
        QVERIFY(showAndActivate(pane));
        QTest::mouseClick(pane.button("mHistoryButton"), Qt::LeftButton);
        QVERIFY(controls->findChild<QWidget*>("mPageHistory")->isVisible());
        QTest::mouseClick(pane.button("mSnapshotsButton"), Qt::LeftButton);
        QVERIFY(controls->findChild<QWidget*>("mPageSnapshots")->isVisible());
    }

    void hasNoHeaderWidgetsOrFooter()
    {
        Pane pane;
        QWidget outside;
        auto* extra = new QWidget(&outside);
        // The setters must leave the widget alone: had one of them taken it in, its parent would
        // no longer be outside, which also deletes it at the end.
        pane.setLeftHeaderWidget(extra);
        pane.setRightHeaderWidget(extra);
        pane.setFooter(extra);
        QCOMPARE(extra->parent(), &outside);
        QVERIFY(!pane.leftHeaderWidget() && !pane.rightHeaderWidget() && !pane.headerWidget());
        QCOMPARE(pane.footerHeight(), 0);

        QVERIFY(showAndActivate(pane));
        pane.setHeaderVisible(false);
        // The request to hide the header is ignored, and headerHeight() goes on reporting its real
        // height.
        QVERIFY(pane.header()->isVisible());
        QCOMPARE(pane.headerHeight(), pane.header()->height());
        QCOMPARE(pane.sizeHint(), pane.minimumSizeHint());
        QCOMPARE(pane.panePart(), VeskFramePane::PanePartNone);
    }

    void showsBeforeItHasControls()
    {
        // Showing lays the pane out while its controls widget is null, which it must withstand.
        VeskNavigatorLoupePane pane;
        QVERIFY(showAndActivate(pane));
        QVERIFY(!pane.controlsWidget());
    }
};

} // namespace

VX_TEST_SUITE(NavigatorLoupePaneTest)
#include "NavigatorLoupePaneTest.moc"
