/*
 * Checks the arithmetic of the pane layout: shown widgets are stacked at their preferred heights
 * between the margins, and hidden ones take no room. Block supplies fixed hints, so the first two
 * tests can work out positions and sums by hand. The third puts real panes into a Column and
 * watches the last one stretch to the bottom and shrink again.
 */
#include "PaneFixtures.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/panes/panes/VeskPanesLayout.h>

#include <QSignalSpy>

namespace {

using namespace Test;

/// With an area, its height follows from its width; with a negative one it claims so, but has no answer.
struct Block : QWidget
{
    Block(QSize inHint, int inArea = 0)
        : hint(inHint)
        , area(inArea)
    {
    }

    QSize sizeHint() const override { return hint; }
    bool hasHeightForWidth() const override { return area != 0; }
    // An area of 6000 at a width of 100 gives a height of 60.
    int heightForWidth(int inWidth) const override { return area > 0 ? area / inWidth : -1; }

    QSize hint;
    int area;
};

class PanesLayoutTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void stacksShownWidgetsAtTheirPreferredHeights()
    {
        QWidget host;
        auto* layout = new VeskPanesLayout(&host);
        layout->setContentsMargins(1, 2, 3, 4);
        layout->setSpacing(3);
        QCOMPARE(layout->sizeHint(), QSize(4, 6));
        QCOMPARE(layout->minimumSize(), QSize(4, 6));

        auto* first = new Block({40, 100});
        auto* hidden = new Block({500, 500}, 1000);
        auto* last = new Block({60, 30});
        layout->addWidget(hidden);
        layout->insertPaneWidget(first, 0);
        layout->addWidget(new Block({80, 50}));
        // The spacer takes an index, which is why the last widget is number 4, but its 900 pixels
        // enter no size.
        layout->addItem(new QSpacerItem(900, 900));
        layout->addWidget(last);
        hidden->hide();
        last->setMinimumWidth(70);
        QCOMPARE(layout->paneIndexOf(first), 0);
        QCOMPARE(layout->paneIndexOf(last), 4);
        QCOMPARE(layout->paneIndexOf(&host), -1);
        QVERIFY(!layout->takeAt(-1) && !layout->takeAt(5));
        QVERIFY(!layout->hasHeightForWidth());
        // Width: 80 + 1 + 3 = 84. Height: 100 + 50 + 30, two gaps of 3 and margins of 2 + 4 make
        // 192. The minimum width comes from the explicit 70 instead of the hints, plus the same
        // margins.
        QCOMPARE(layout->sizeHint(), QSize(84, 192));
        QCOMPARE(layout->minimumSize(), QSize(74, 192));

        QSignalSpy completed(layout, &VeskPanesLayout::updateGeometryComplete);
        // Only 50 pixels are offered, yet no widget is squeezed: the last starts at 20 + 2 + 100 +
        // 3 + 50 + 3 = 178. The signal is also sent when the geometry is the same as before.
        layout->setGeometry({10, 20, 204, 50});
        layout->setGeometry({10, 20, 204, 50});
        QCOMPARE(completed.size(), 2);
        QCOMPARE(first->geometry(), QRect(11, 22, 200, 100));
        QCOMPARE(last->geometry(), QRect(11, 178, 200, 30));
    }

    void asksWidgetsForTheirHeightAtTheInnerWidth()
    {
        QWidget host;
        auto* layout = new VeskPanesLayout(&host);
        layout->setContentsMargins(10, 0, 10, 0);
        layout->setSpacing(0);
        layout->addWidget(new Block({10, 10}, 6000));
        layout->addWidget(new Block({10, 25}, -1));
        QVERIFY(layout->hasHeightForWidth());
        // The margins leave 100 of the 120 pixels, so the first block needs 6000 / 100 = 60. The
        // second answers -1 and is taken at its hinted 25.
        QCOMPARE(layout->heightForWidth(120), 60 + 25);
    }

    void stretchesTheLastPaneOnlyWhileItIsOpen()
    {
        Column column("AB");
        column.resize(300, 600);
        column.show();
        const int natural = column.at(1)->height();
        QSignalSpy heights(&column, &VeskPanes::paneHeightChanged);

        column.setSizeLastPaneToBottom(true);
        // The stretched pane ends one pixel above the bottom of the column, and the pane before it
        // keeps its natural height.
        QTRY_COMPARE(column.at(1)->geometry().bottom(), column.rect().bottom() - 1);
        QCOMPARE(column.at(0)->height(), natural);
        QCOMPARE(heights.last(),
                 QVariantList({QVariant::fromValue(column.paneAtIndex(1)), column.at(1)->height(), natural}));

        // Collapsing ends the stretching as well: what remains is the natural height less the 100
        // pixels of the child.
        column.at(1)->setExpanded(false);
        QCOMPARE(column.at(1)->height(), natural - 100);
    }
};

} // namespace

VX_TEST_SUITE(PanesLayoutTest)
#include "PanesLayoutTest.moc"
