#include "PresetBrowserScene.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/BrowserItem.h>

#include <QScrollBar>
#include <QTest>

namespace {

/// What a grid of tiles looks like: the same after every order of events once nothing is left to do.
struct GridShape
{
    QSize cell;
    /// From the right edge of the rightmost tile to the viewport's edge, where the scroll bar stands when it shows.
    int clearance = 0;
    bool barShown = false;
    bool barNeeded = false;

    bool operator==(const GridShape&) const = default;
};

char* toString(const GridShape& inShape)
{
    return QTest::toString(QStringLiteral("tiles of %1 x %2, %3 px clear, bar %4, %5")
                               .arg(inShape.cell.width())
                               .arg(inShape.cell.height())
                               .arg(inShape.clearance)
                               .arg(inShape.barShown ? "shown" : "hidden")
                               .arg(inShape.barNeeded ? "needed" : "not needed"));
}

/// A store with a category whose tiles fit the pane and one whose tiles need the scroll bar.
struct TwoCategories : Test::PresetStore
{
    TwoCategories()
        : few(addCategory("Few"))
        , many(addCategory("Many"))
    {
        for (int index = 0; index < 2; ++index)
            addPreset(QString("Few %1").arg(index), few);
        for (int index = 0; index < 12; ++index)
            addPreset(QString("Many %1").arg(index), many);
    }

    std::string few, many;
};

/// A preset pane of two columns, as a host's side panel holds it.
struct Pane : Test::BrowserOverStore
{
    static constexpr QSize kSize{300, 570};

    Pane() { browser->resize(kSize); }

    GridShape shape() const
    {
        GridShape shape;
        const VeskGraphicsView& view = *browser->view();
        int right = 0;
        for (const VXExploreKey& key : controller().visibleKeys()) {
            const BrowserItem* cell = controller().getBrowserItemByID(key);
            if (!cell)
                continue;
            const QRect place = cell->geometry().toRect();
            // Every tile is alike, or the grid is no grid.
            if (!shape.cell.isEmpty() && shape.cell != place.size())
                return {};
            shape.cell = place.size();
            right = std::max(right, place.x() + place.width());
        }
        shape.clearance = view.viewport()->width() - right;
        shape.barShown = view.verticalScrollBar()->isVisible();
        shape.barNeeded = view.verticalScrollBar()->maximum() > 0;
        return shape;
    }

    /// Until the grid has followed the last change of its viewport's size.
    bool settle() const
    {
        // The layouts of the widgets around the view, and the bar's own showing, are queued.
        QCoreApplication::processEvents();
        const auto* resize = controller().findChild<QTimer*>("mResizeTimer");
        return resize && QTest::qWaitFor([&] { return !resize->isActive(); });
    }
};

class PresetGridLayoutTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aLayoutThatBringsOrTakesTheScrollBarIsTheSettledOne_data()
    {
        QTest::addColumn<bool>("barComes");
        QTest::addRow("the bar comes") << true;
        QTest::addRow("the bar goes") << false;
    }

    /// The scroll bar shows or hides a moment after a layout pass has set its range, and on a busy machine the
    /// picture may be taken in that moment: the pass sizes the tiles for the viewport that the bar leaves.
    void aLayoutThatBringsOrTakesTheScrollBarIsTheSettledOne()
    {
        QFETCH(bool, barComes);
        TwoCategories store;
        const std::string& before = barComes ? store.few : store.many;
        const std::string& after = barComes ? store.many : store.few;

        Pane calm;
        QVERIFY(Test::showAndActivate(*calm.browser));
        QVERIFY(calm.openCategory(after));
        QVERIFY(calm.settle());
        const GridShape settled = calm.shape();
        QVERIFY(!settled.cell.isEmpty());
        QCOMPARE(settled.barShown, barComes);
        QCOMPARE(settled.barShown, settled.barNeeded);

        Pane busy;
        QVERIFY(Test::showAndActivate(*busy.browser));
        QVERIFY(busy.openCategory(before));
        QVERIFY(busy.settle());
        QCOMPARE_NE(busy.shape().barShown, barComes);
        // Opening a category lays its grid out on the spot: what shows before any other event is what stays.
        busy.views().openCategory(Test::BrowserOverStore::key(after));
        QCOMPARE(busy.shape(), settled);
        QVERIFY(busy.settle());
        QCOMPARE(busy.shape(), settled);
    }

    /// The same when the pane grows shorter, so that the bar comes with a resize of the view rather than with new
    /// contents, and the other way round.
    void aPaneResizedAcrossTheBarsThresholdSettlesAsACalmOne()
    {
        TwoCategories store;
        Pane calm;
        QVERIFY(Test::showAndActivate(*calm.browser));
        QVERIFY(calm.openCategory(store.many));
        QVERIFY(calm.settle());
        const GridShape withBar = calm.shape();

        Pane tall;
        tall.browser->resize(Pane::kSize.width(), 1400);
        QVERIFY(Test::showAndActivate(*tall.browser));
        QVERIFY(tall.openCategory(store.many));
        QVERIFY(tall.settle());
        const GridShape withoutBar = tall.shape();
        QVERIFY(!withoutBar.barShown);

        tall.browser->resize(Pane::kSize);
        QVERIFY(tall.settle());
        QCOMPARE(tall.shape(), withBar);
        tall.browser->resize(Pane::kSize.width(), 1400);
        QVERIFY(tall.settle());
        QCOMPARE(tall.shape(), withoutBar);
    }
};

} // namespace

VX_TEST_SUITE(PresetGridLayoutTest)
#include "PresetGridLayoutTest.moc"
