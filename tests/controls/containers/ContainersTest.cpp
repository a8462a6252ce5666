/*
 * Checks that tab and stacked widgets take the size of their current page, and that tabs paint
 * hover and labels properly. Pages with an exact size hint make the expected sizes plain sums. For
 * the labels, the bar is painted without its buttons, and the text is found by its contrast with
 * the tab, so that its place can be compared with the button's.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/controls/containers/VeskTabWidget.h>

#include <QHash>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// With no margins, the spacer alone decides the page's size hint. The page has no parent yet; the
// container it is added to takes it over.
QWidget* pageOfSize(int inWidth, int inHeight)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addItem(new QSpacerItem(inWidth, inHeight));
    return page;
}

/// The bar as it paints itself, without the buttons on its tabs.
QImage barAlone(QTabBar& inBar)
{
    QImage image(inBar.size(), QImage::Format_ARGB32);
    image.fill(inBar.palette().color(QPalette::Window));
    // DrawChildren is left out of the flags, which keeps the close buttons, child widgets of the
    // bar, out of the picture.
    inBar.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

/// Where the ink of a tab's label lies: what stands out from the colour of most of the tab.
QRect labelInk(const QImage& inImage, const QRect& inTab)
{
    // Two pixels are cut from each side to keep the tab's edges from counting as ink, and the rest
    // is clipped to the image so that no pixel is read outside it. Something must remain, as the
    // search for the commonest colour needs at least one entry.
    const QRect inside = (inTab - QMargins(2, 2, 2, 2)) & inImage.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[inImage.pixel(x, y)];
    }
    const QColor face =
        QColor::fromRgb(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto inA, auto inB) {
                            return inA.second < inB.second;
                        })->first);
    // Starts out null and grows to the box around all pixels that pass the contrast test. It stays
    // null if there are none.
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Test::contrast(inImage.pixelColor(x, y), face) > 1.6)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class ContainersTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void tabWidgetFitsTheCurrentPage()
    {
        VeskTabWidget tabs;
        tabs.setAdjustSizeToCurrentIndex(true);
        QCOMPARE(tabs.sizeHint(), QSize(0, 0));

        tabs.addTab(pageOfSize(400, 300), "A");
        // The page is just 1 wide, so the bar sets the width once B is current. With A, the page's
        // 400 outweighs the bar.
        tabs.addTab(pageOfSize(1, 50), "B");
        const QSize bar = tabs.tabBar()->sizeHint();
        QCOMPARE(tabs.sizeHint(), QSize(400, 300 + bar.height()));
        tabs.setCurrentIndex(1);
        QCOMPARE(tabs.sizeHint(), QSize(bar.width(), 50 + bar.height()));

        tabs.setCurrentIndex(0);
        // On the west side the bar stands beside the page, so it adds to the width and no longer
        // to the height.
        tabs.setTabPosition(QTabWidget::West);
        QCOMPARE(tabs.sizeHint(), QSize(400 + tabs.tabBar()->sizeHint().width(), 300));
    }

    void hoveredTabLightsUpUntilTheMouseLeaves()
    {
        VeskTabWidget tabs;
        tabs.addTab(new QWidget, "Develop");
        tabs.addTab(new QWidget, "Effects");
        QVERIFY(Test::showAndActivate(tabs));
        QTabBar* bar = tabs.tabBar();
        // Taken before the mouse moves in, as the picture that must return exactly after the leave
        // event.
        const QImage resting = bar->grab().toImage();

        Test::moveMouse(bar, bar->tabRect(1).center());
        QVERIFY(bar->grab().toImage() != resting);
        Test::sendLeave(bar);
        QCOMPARE(bar->grab().toImage(), resting);
    }

    void closableTabsShowTheirLabelBesideTheButton()
    {
        VeskTabWidget tabs;
        tabs.setTabsClosable(true);
        const QStringList names{"Tone", "Colour", "Detail"};
        for (const QString& name : names)
            tabs.addTab(new QWidget, name);
        QVERIFY(Test::showAndActivate(tabs));
        QTabBar* bar = tabs.tabBar();

        for (int index = 0; index < bar->count(); ++index) {
            const QWidget* button = bar->tabButton(index, QTabBar::RightSide);
            QVERIFY(button && button->isVisible());
            // The button is a child of the bar, so its geometry, the tab's rectangle and the ink
            // found below share one coordinate system.
            QVERIFY(bar->tabRect(index).contains(button->geometry()));
            const QRect text = labelInk(barAlone(*bar), bar->tabRect(index));
            QVERIFY(!text.isEmpty());
            QVERIFY2(!text.intersects(button->geometry()), qPrintable(names[index]));
        }
    }

    void stackTakesTheSizeOfTheCurrentPage()
    {
        QWidget window;
        // The window has no layout, so the stack's size is its own doing.
        VeskStackedWidget stack(&window);
        stack.addWidget(pageOfSize(200, 100));
        stack.setAdjustSizeOnCurrentChanged(true);
        // The first page stays current when this one is added, so the stack must still measure 200
        // by 100.
        stack.addWidget(pageOfSize(300, 50));
        window.show();
        QCOMPARE(stack.size(), QSize(200, 100));
        stack.setCurrentIndex(1);
        QCOMPARE(stack.size(), QSize(300, 50));
    }
};

} // namespace

VX_TEST_SUITE(ContainersTest)
#include "ContainersTest.moc"
