/*
 * Opens the popup panel of an overflow button on the real screen geometry and checks its layout,
 * its saved pane state and its placement near screen edges. Contents are fixed-size blocks or
 * fixture panes, so a change in the panel's height or position can be traced to one cause. Checks
 * that depend on layout or window changes use the QTRY macros, which keep processing events until
 * the value settles.
 */
#include <panes/panes/PaneFixtures.h>
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>
#include <vxwidgets/panes/panes/VeskPaneHeader.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace Test;

// Made without a parent; the caller hands it to the button with addWidget().
QWidget* block(int inWidth, int inHeight)
{
    auto* widget = new QWidget;
    widget->setFixedSize(inWidth, inHeight);
    return widget;
}

/// The panel without its shadow, on the screen.
QRect panelBody(const VeskOverflowToolButton& inButton)
{
    const auto* panel = qobject_cast<VeskPopupOverflowWidget*>(inButton.popupWidget());
    // Adding a number to empty margins sets all four sides to it, so the subtraction trims the
    // shadow evenly around the panel.
    return panel->geometry() - (QMargins() + panel->shadowSize());
}

class OverflowToolButtonTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void placesWidgetsAroundThePanesAndFollowsTheirSize()
    {
        VeskOverflowToolButton button;
        // There is no panel until something has been added.
        QVERIFY(!button.popupWidget());
        QWidget* before = block(200, 30);
        QWidget* after = block(200, 30);
        button.addWidget(before);
        button.setTitle("Brush");
        VeskPane* pane = button.addPane(paneContents("ignored"), "Pressure");
        button.addWidget(after);
        QVERIFY(showAndActivate(button));
        button.showPopup();

        auto* title = button.findChild<VeskPaneHeader*>("mContentLabel");
        QCOMPARE(title->headerName(), "Brush");
        QCOMPARE(pane->headerName(), "Pressure");
        QCOMPARE(pane->paneStyle(), VeskFramePane::PaneStyleSubPane);
        // A widget added ahead of the panes keeps zero margins, while one added after them gets 10
        // on every side.
        QCOMPARE(before->contentsMargins(), QMargins());
        QCOMPARE(after->contentsMargins(), QMargins(10, 10, 10, 10));
        const QList<QWidget*> column{before, title, pane, after};
        // Global positions are compared because the widgets need not share a parent. The title
        // comes below the first widget, directly heading the panes.
        QVERIFY(
            std::ranges::is_sorted(column, {}, [](QWidget* inWidget) { return inWidget->mapToGlobal(QPoint()).y(); }));

        const int openHeight = panelBody(button).height();
        clickHeader(pane);
        // Closing the pane has to shrink the whole panel by 120, not leave a gap, and opening it
        // must restore the exact height.
        QTRY_COMPARE(panelBody(button).height(), openHeight - 120);
        clickHeader(pane);
        QTRY_COMPARE(panelBody(button).height(), openHeight);
    }

    void keepsTheStateOfItsPanes()
    {
        VeskOverflowToolButton button;
        QByteArray state = "untouched";
        button.addWidget(block(10, 10));
        // With a widget but no panes, restoring accepts meaningless bytes and saving leaves the
        // caller's array as it was.
        button.retorePaneState(state);
        button.savePaneState(state);
        QCOMPARE(state, "untouched");

        VeskPane* first = button.addPane(paneContents("a"), "A");
        VeskPane* second = button.addPane(paneContents("b"), "B");
        first->setExpanded(false);
        button.savePaneState(state);
        // Both panes are flipped after saving, so restoring has to close the first and open the
        // second; a restore that only worked one way would fail.
        first->toggleExpanded();
        second->toggleExpanded();
        button.retorePaneState(state);
        QVERIFY(!first->isExpanded() && second->isExpanded());
    }

    void shiftsSidewaysButScrollsRatherThanRise_data()
    {
        QTest::addColumn<bool>("atRightEdge");
        QTest::newRow("left") << false;
        QTest::newRow("right") << true;
    }

    void shiftsSidewaysButScrollsRatherThanRise()
    {
        QFETCH(bool, atRightEdge);
        VeskOverflowToolButton button;
        QWidget* contents = block(250, 400);
        button.addWidget(contents);
        const QRect screen = button.screen()->availableGeometry();
        // Fewer than 250 pixels remain below the button for contents 400 high. At the right edge
        // only about 40 remain for a width of 250.
        button.move(atRightEdge ? screen.right() - 40 : screen.left() + 5, screen.bottom() - 250);
        QVERIFY(showAndActivate(button));
        button.showPopup();

        const auto* area = button.findChild<QScrollArea*>();
        QTRY_COMPARE(panelBody(button).bottom(), screen.bottom());
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        // The vertical scroll bar must not take its width from the contents, or they would be cut
        // off at the side.
        QTRY_VERIFY(area->viewport()->width() >= area->widget()->width());
        // The panel starts at the first row below the button: it gives up height instead of moving
        // up over it.
        QCOMPARE(panelBody(button).top(), button.mapToGlobal(QPoint(0, button.height())).y());
        if (atRightEdge)
            QTRY_COMPARE(panelBody(button).right(), screen.right());
        else
            QTRY_COMPARE(panelBody(button).left(), screen.left());
    }
};

} // namespace

VX_TEST_SUITE(OverflowToolButtonTest)
#include "OverflowToolButtonTest.moc"
