#include <support/Input.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/controls/containers/VeskTabWidget.h>

#include <QTabBar>
#include <QVBoxLayout>

namespace {

QWidget* pageOfSize(int inWidth, int inHeight)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addItem(new QSpacerItem(inWidth, inHeight));
    return page;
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
        tabs.addTab(pageOfSize(1, 50), "B");
        const QSize bar = tabs.tabBar()->sizeHint();
        QCOMPARE(tabs.sizeHint(), QSize(400, 300 + bar.height()));
        tabs.setCurrentIndex(1);
        QCOMPARE(tabs.sizeHint(), QSize(bar.width(), 50 + bar.height()));

        tabs.setCurrentIndex(0);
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
        const QImage resting = bar->grab().toImage();

        Test::moveMouse(bar, bar->tabRect(1).center());
        QVERIFY(bar->grab().toImage() != resting);
        Test::sendLeave(bar);
        QCOMPARE(bar->grab().toImage(), resting);
    }

    void stackTakesTheSizeOfTheCurrentPage()
    {
        QWidget window;
        VeskStackedWidget stack(&window);
        stack.addWidget(pageOfSize(200, 100));
        stack.setAdjustSizeOnCurrentChanged(true);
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
