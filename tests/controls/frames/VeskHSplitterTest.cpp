/*
 * Collapses, expands and toggles the outer panes of a three-pane splitter and compares the
 * resulting widths. Collapsing hands the width to the middle pane and expanding takes it back,
 * while toggling spreads it over the panes that stay open.
 */
#include <support/Suite.h>

#include <vxwidgets/controls/frames/VeskHSplitter.h>

namespace {

const QList<int> kOpenWidths{200, 600, 250};

struct ThreePanes : VeskHSplitter
{
    ThreePanes()
    {
        // The widths add up to 1050, and two handles lie between the panes. With an exact fit,
        // setSizes() has nothing to scale.
        resize(1050 + 2 * handleWidth(), 100);
        show();
        setSizes(kOpenWidths);
    }

    // Member initializers run before the constructor's body, so the panes are in place for
    // setSizes(). Their order here is their order in the splitter.
    QWidget* left = new QWidget(this);
    QWidget* middle = new QWidget(this);
    QWidget* right = new QWidget(this);
};

class VeskHSplitterTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void theMiddlePaneTakesAndReturnsASidePanesWidth()
    {
        ThreePanes splitter;
        QCOMPARE(splitter.sizes(), kOpenWidths);
        splitter.collapseWidget(splitter.left);
        // A second collapse must not replace the remembered width of 200 with 0.
        splitter.collapseWidget(splitter.left);
        QCOMPARE(splitter.sizes(), QList({0, 800, 250}));
        QVERIFY(!splitter.widgetExpanded(splitter.left));

        splitter.expandWidget(splitter.left);
        QCOMPARE(splitter.sizes(), kOpenWidths);
        QVERIFY(splitter.widgetExpanded(splitter.left));
    }

    void aPaneDraggedShutOpensToItsMinimumWidth()
    {
        ThreePanes splitter;
        splitter.right->setMinimumWidth(120);
        splitter.setSizes({200, 850, 0});
        splitter.expandWidget(splitter.right);
        // The pane had no open width to return to, so it gets its minimum of 120, and the middle
        // gives it up: 850 - 120 = 730.
        QCOMPARE(splitter.sizes(), QList({200, 730, 120}));
    }

    void togglingSharesTheWidthAmongAllPanes()
    {
        ThreePanes splitter;
        splitter.toggleOpenCloseWidget(splitter.left);
        QCOMPARE(splitter.sizes().first(), 0);
        // Unlike collapseWidget(), which left this pane at 250, toggling gives it a part of the
        // freed width.
        QVERIFY(splitter.sizes().last() > kOpenWidths.last());
        splitter.toggleOpenCloseWidget(splitter.left);
        QVERIFY(splitter.widgetExpanded(splitter.left));
    }

    void ignoresWhatItCannotCollapse()
    {
        ThreePanes splitter;
        splitter.setCollapsible(0, false);
        QWidget stranger;
        // In turn: a pane that may not collapse, a widget from outside, the splitter's own handle
        // and null.
        for (QWidget* widget : QList<QWidget*>{splitter.left, &stranger, splitter.handle(2), nullptr}) {
            splitter.collapseWidget(widget);
            splitter.toggleOpenCloseWidget(widget);
            QCOMPARE(splitter.sizes(), kOpenWidths);
        }
        QVERIFY(!splitter.widgetExpanded(&stranger));

        delete splitter.left;
        delete splitter.right;
        splitter.collapseWidget(splitter.middle);
        // The last remaining pane must stay open, as no other could take its width.
        QVERIFY(splitter.sizes().first() > 0);
    }
};

} // namespace

VX_TEST_SUITE(VeskHSplitterTest)
#include "VeskHSplitterTest.moc"
