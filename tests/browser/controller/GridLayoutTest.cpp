/*
 * Checks where the browser's controller puts cells, in a grid or a one-row strip, and how it
 * scrolls, resizes and reuses them. A test builds a Browser, adjusts its model or style, calls
 * show() to have it laid out, then moves the scroll bar or calls the controller. Results are read
 * back from gridInfo(), the bar's value and the cells' geometry, which can be compared with
 * viewport coordinates because the scene's origin stays at the viewport's corner. Synthetic photos
 * have a colour that follows from their index, so a grab of the view shows whether a cell carries
 * the right one.
 */
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/browser/model/VeskBrowserFlatModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QMap>
#include <QSignalSpy>

#include <span>

namespace {

using Model = Test::SyntheticBrowserModel;

// Adds no behaviour: the using-declarations make inherited members public so that the tests can
// call them.
class Controller : public Test::BrowserController
{
public:
    using BrowserController::BrowserController;
    using BrowserController::flatModel;
    using BrowserController::getItem;
    using BrowserController::getItemByID;
    using BrowserController::initGV2;
    using BrowserController::itemInViewport;
};

using Browser = Test::Browser<Controller>;

// The fixture's grid: four columns in 640 x 400.
constexpr int kCellWidth = 159;
// Scroll values count this height per row, though rows are drawn one pixel further apart. At value
// 10 * 158 + 30, row 10 is at y -30 and row 11 at -30 + 159 = 129.
constexpr int kCellHeight = 158;

constexpr Test::BrowserSetup kStrip{
    .photos = 5000, .columns = 1, .size{640, 100}, .gridMode = GridMode::HorizontalStrip};

// A photo without a cell gives a null rectangle, so a comparison with a real position fails
// instead of crashing.
QRect rectOf(const BrowserItem* inCell)
{
    return inCell ? inCell->geometry().toRect() : QRect();
}

/// Whether each photo on screen has its own colour where its cell is.
bool showsTheRightPictures(Browser& ioBrowser)
{
    const QImage screen = ioBrowser.view.viewport()->grab().toImage();
    return std::ranges::all_of(ioBrowser.shownPhotos(), [&](int inPhoto) {
        const QPoint centre = Test::centreOf(ioBrowser.cell(inPhoto));
        // A cell cut by the view's edge may have its centre outside the grab; it has no pixel to
        // compare and counts as right.
        return !screen.rect().contains(centre) || screen.pixelColor(centre) == Model::photoColor(inPhoto);
    });
}

/// Counts the shows and hides of the objects it watches.
class ShowsAndHides : public QObject
{
public:
    QMap<QEvent::Type, int> counts;

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        // A type enters the map with its first event, so an empty map means that nothing was shown
        // or hidden. Returning false lets the event go on to the watched object.
        if (inEvent->type() == QEvent::Show || inEvent->type() == QEvent::Hide)
            ++counts[inEvent->type()];
        return false;
    }
};

class GridLayoutTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void measuresTheGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("photos");
        // -1 stands for no banner, and 0 for a banner without a height of its own, which then
        // takes a cell's height.
        QTest::addColumn<int>("bannerHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("extent");

        QTest::newRow("full rows") << 601 << 12 << -1 << 4 << 4 * 199;
        // 605 / 3 is 201, which goes down to 200. Less the gap, that gives the same width of 199
        // as 601 / 3 = 200.
        QTest::newRow("an odd quotient is made even") << 605 << 12 << -1 << 4 << 4 * 199;
        QTest::newRow("a partly filled row") << 601 << 13 << -1 << 5 << 5 * 199;
        // The banner stands after four photos, which fill rows of 3 and 1. It takes a row itself,
        // and the other eight need 3, 3 and 2: six rows, five of them 199 and one 40 high.
        QTest::newRow("a banner splits a row") << 601 << 12 << 40 << 6 << 5 * 199 + 40;
        QTest::newRow("a banner as tall as a cell") << 601 << 12 << 0 << 6 << 6 * 199;
        QTest::newRow("empty") << 601 << 0 << -1 << 0 << 0;
    }

    void measuresTheGrid()
    {
        QFETCH(int, width);
        QFETCH(int, photos);
        QFETCH(int, bannerHeight);
        QFETCH(int, extent);

        Browser browser({.photos = photos, .columns = 3, .size{width, 300}});
        if (bannerHeight >= 0)
            browser.model.addBanner(4, bannerHeight);
        // Created before show(), so that it records the count reported by the first layout.
        const QSignalSpy counted(&browser.controller, &Controller::itemsInitialized);
        browser.show();

        const VeskBrowserInfo& info = browser.controller.gridInfo();
        QCOMPARE(QSize(info.cellWidth, info.cellHeight), QSize(199, 198));
        QTEST(info.rows, "rows");
        QCOMPARE(info.extent, extent);
        // Four rows of 199 in a view 300 high leave 796 - 300 = 496 to scroll; an empty grid must
        // give 0, not -300.
        QCOMPARE(browser.bar()->maximum(), std::max(extent - 300, 0));
        // A banner is an item in the layout but must not add to the reported number of photos.
        QCOMPARE(counted.last().first().toInt(), photos);

        // Whatever rows the items make, the range reaches the bottom of the last one.
        browser.bar()->setValue(browser.bar()->maximum());
        if (photos > 0) {
            const QRect last = rectOf(browser.cell(photos - 1));
            // The row's own gap pixel stays below it, so the cell ends one pixel above the view's
            // bottom.
            QCOMPARE(last.y() + last.height(), 300 - 1);
        }
    }

    void shrinksRowsThatWouldMakeTheScrollBarFlicker()
    {
        Browser browser({.photos = 8, .size{640, 318}});
        browser.show();
        // Two rows share the 318 pixels at 159 each, gap included. They fill the view exactly, so
        // the bar gets no range.
        QCOMPARE(browser.controller.gridInfo().cellHeight, 318 / 2 - 1);
        QCOMPARE(browser.bar()->maximum(), 0);
    }

    void placesOnlyTheRowsInView()
    {
        // 646 / 4 is 161, made even as 160. Four columns take 640, and the 6 pixels left over are
        // split, so the first cell starts at x 3 and column 2 at 3 + 2 * 160 = 323.
        Browser browser({.photos = 1000, .size{646, 400}});
        browser.show();
        browser.bar()->setValue(10 * kCellHeight + 30);

        QCOMPARE(browser.shownPhotos(), (QList{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}));
        QCOMPARE(rectOf(browser.cell(40)), QRect(3, -30, kCellWidth, kCellHeight));
        QCOMPARE(rectOf(browser.cell(46)), QRect(323, kCellHeight + 1 - 30, kCellWidth, kCellHeight));
        const VeskBrowserItemLayoutState& state = browser.cell(46)->modelItem()->layoutState();
        // Photo 46 is in row 46 / 4 = 11 at column 2, and columnsUsed counts the places taken up
        // to and including its own.
        QCOMPARE((QList{state.row, state.column, state.columnsUsed, state.x}), (QList{11, 2, 3, 323}));
        QVERIFY(showsTheRightPictures(browser));
        // Photo 40 is cut by 30 pixels at the top, while 44, one row down, lies between y 129 and
        // 287.
        QVERIFY(!browser.controller.browserItemCompletelyVisible(Model::photoKey(40)));
        QVERIFY(browser.controller.browserItemCompletelyVisible(Model::photoKey(44)));
    }

    void findsTheFirstRowAmongBanners()
    {
        Browser browser({.photos = 40});
        for (const auto& [index, height] : {std::pair{0, 30}, {6, 25}, {7, 0}, {16, 400}, {18, 10}})
            browser.model.addBanner(index, height);
        browser.show();

        struct Row
        {
            VeskBrowserModelItem* first;
            int height;
        };
        // The expected rows are worked out here from the flat list, independently of the
        // controller. A banner is recognised by its invalid key.
        std::vector<Row> rows;
        int freeColumns = 0;
        const auto items = browser.controller.flatModel();
        for (VeskBrowserModelItem* item : items->items()) {
            const bool isBanner = !item->key().isValid();
            if (isBanner || freeColumns == 0) {
                int height = 0;
                rows.push_back({item, item->getPreferredHeight(height) ? height : kCellHeight});
                // A banner's single place is used up at once by the decrement below, so whatever
                // follows it starts a new row; a photo leaves three places open.
                freeColumns = isBanner ? 1 : 4;
            }
            --freeColumns;
        }
        QCOMPARE(browser.controller.gridInfo().rows, int(rows.size()));

        int top = 0;
        // The last three rows are photos, 3 * 158 = 474 high. With a view of 400 to fill, they
        // cannot all be scrolled off at the top, so they are left out.
        for (const Row& row : std::span(rows).first(rows.size() - 3)) {
            // The first and last scroll values at which this row is still the topmost; one more
            // belongs to the next row.
            for (const int offset : {0, row.height - 1}) {
                browser.bar()->setValue(top + offset);
                const BrowserItem* first = browser.controller.usedCells().front();
                QCOMPARE(first->modelItem(), row.first);
                QCOMPARE(rectOf(first).y(), -offset);
                QCOMPARE(rectOf(first).size(), QSize(row.first->key().isValid() ? kCellWidth : 640, row.height));
            }
            top += row.height;
        }
    }

    void endsWithTheLastItems_data()
    {
        QTest::addColumn<bool>("isStrip");
        QTest::newRow("grid") << false;
        QTest::newRow("strip") << true;
    }

    void endsWithTheLastItems()
    {
        QFETCH(bool, isStrip);
        Browser browser(isStrip ? kStrip : Test::BrowserSetup{.photos = 5000});
        browser.show();
        const auto lastEdge = [&] {
            const QRect last = rectOf(browser.cell(4999));
            return isStrip ? last.x() + last.width() : last.y() + last.height();
        };
        const int viewEnd = isStrip ? 640 : 400;

        // In the grid, 1250 rows at 159 make the extent 198750, but rows are addressed 158 apart,
        // 197500 in all. The bar's maximum of 198350 would therefore point beyond the last row if
        // it were taken literally.
        browser.bar()->setValue(browser.bar()->maximum());
        QCOMPARE(lastEdge(), viewEnd - 1);
        // Three rows of four at most: even at the far end, cells exist in view just for what is
        // near it.
        QVERIFY(browser.shownPhotos().size() <= 12);
        QVERIFY(showsTheRightPictures(browser));

        // Laying out again at the end must not shift the cells.
        browser.controller.updateGrid(true);
        QCOMPARE(lastEdge(), viewEnd - 1);

        // The first step back from the end moves the cells.
        browser.bar()->setSingleStep(20);
        browser.bar()->triggerAction(QScrollBar::SliderSingleStepSub);
        QCOMPARE(lastEdge(), viewEnd - 1 + 20);
    }

    void laysOutAStrip()
    {
        Browser browser(kStrip);
        browser.show();
        QCOMPARE(browser.controller.gridInfo(), (VeskBrowserInfo{1, 5000, 100, 100, 5000 * 101}));

        browser.controller.ensureItemVisible(Model::photoKey(2000));
        // At a pitch of 101, six cells take 606 of the 640 pixels, so a seventh is partly in view.
        QCOMPARE(browser.shownPhotos(), (QList{2000, 2001, 2002, 2003, 2004, 2005, 2006}));
        browser.controller.ensureItemVisible(Model::photoKey(2006));
        // Scrolled no further than needed: the cut cell now ends at the right edge, 540 + 100 =
        // 640.
        QCOMPARE(rectOf(browser.cell(2006)), QRect(540, 0, 100, 100));

        browser.model.removeItem(Model::photoKey(0));
        browser.controller.reinitGrid();
        browser.controller.makeViewCurrent();
        QCOMPARE(browser.controller.gridInfo().columns, 4999);
    }

    void keepsTheCellsInPlaceThroughAResize_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("isStrip");
        QTest::newRow("grid") << Qt::LeftToRight << false;
        QTest::newRow("grid, right to left") << Qt::RightToLeft << false;
        QTest::newRow("strip") << Qt::LeftToRight << true;
        QTest::newRow("strip, right to left") << Qt::RightToLeft << true;
    }

    void keepsTheCellsInPlaceThroughAResize()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, isStrip);
        Browser browser(isStrip ? kStrip : Test::BrowserSetup{.photos = 1000});
        browser.view.setLayoutDirection(direction);
        browser.show();
        browser.bar()->setValue(5050);

        const VeskBrowserInfo before = browser.controller.gridInfo();
        // The grid's cells grow from 159 to 199 wide and the strip's get taller, so the old scroll
        // value falls on other photos.
        browser.view.resize(800, isStrip ? 120 : 500);
        // Scene and viewport coordinates must coincide both before and after the new layout. The
        // right-to-left rows matter here, since alignment in a wider view could move the scene.
        QCOMPARE(browser.view.mapToScene(QPoint()), QPointF());
        // The new layout may come later than resize(), so the test waits until the measures
        // differ.
        QTRY_VERIFY(browser.controller.gridInfo() != before);
        QCOMPARE(browser.view.mapToScene(QPoint()), QPointF());
        QCOMPARE(browser.bar()->value(), 5050);
        QCOMPARE(rectOf(browser.controller.usedCells().front()).y(), 0);
        QVERIFY(showsTheRightPictures(browser));
    }

    void recyclesCells()
    {
        // Declared before the browser, so it outlives the cells it watches.
        ShowsAndHides shows;
        Browser browser({.photos = 1000});
        browser.show();
        BrowserItem* const leaving = browser.cell(0);
        BrowserItem* const staying = browser.cell(5);
        const QSignalSpy reconfigured(staying, &BrowserItem::metadataModified);

        // At 163 the first row has gone and the second is at y -5. Photo 5 is in that second row,
        // so it must keep its cell without being configured again.
        browser.bar()->setValue(kCellHeight + 5);
        QCOMPARE(browser.cell(5), staying);
        QVERIFY(reconfigured.isEmpty());
        QVERIFY(!leaving->scene() && !leaving->modelItem() && !browser.cell(0));

        // A reload hands the cell the new item of its key.
        browser.controller.updateForModelChanges();
        QCOMPARE(browser.cell(5), staying);
        QCOMPARE(staying->modelItem(), browser.controller.flatModel()->itemAt(5));

        // A cell that left waits behind those that were idle before it, and keeps its photo until it gets another.
        browser.bar()->setValue(2 * (kCellHeight + 1) + 5);
        QVERIFY(!leaving->scene());
        QCOMPARE(leaving->getCacheKey(), Model::photoKey(0));

        // Going to and fro, cells get their former keys again. A cell that leaves is parked as it is, not hidden, so
        // coming back it is not shown again either, which would have each of its parts laid out anew.
        for (int step = 0; step < 24; ++step) {
            // Even steps go to the top, odd ones to 3000.
            browser.bar()->setValue(step % 2 * 3000);
            for (BrowserItem* cell : browser.controller.usedCells())
                QCOMPARE(cell->modelItem()->key(), cell->getCacheKey());
            // After step 1 both places have been visited, so the remaining 22 moves should find
            // their cells in the pool. Watching from the start would count first shows as well.
            if (step == 1) {
                for (BrowserItem* cell : browser.controller.allCells()) {
                    // One that has never been used is shown the first time, as it should be.
                    if (cell->isVisible())
                        cell->installEventFilter(&shows);
                }
            }
        }
        QCOMPARE(shows.counts, (QMap<QEvent::Type, int>()));
        QVERIFY(showsTheRightPictures(browser));
        // The pool must stay bounded however often the view moves to and fro.
        QVERIFY(browser.controller.allCells().size() <= 72);

        browser.controller.initGV2();
        // Filling the pool up must leave the cells in view as they are.
        QCOMPARE(browser.controller.allCells().size(), 250u);
        QVERIFY(showsTheRightPictures(browser));
    }

    void findsCells()
    {
        Browser browser;
        browser.controller.getCellStyle()->setImplementation(VeskBrowserCellStyle::Rectangle);
        browser.show();
        const Controller& controller = browser.controller;
        BrowserItem* const cell = browser.cell(5);

        QCOMPARE(controller.getItemByID(Model::photoKey(5)), cell);
        QCOMPARE(controller.getItem(cell->modelItem()), cell);
        QVERIFY(!controller.getItemByID(Model::photoKey(50)));
        QVERIFY(controller.itemInViewport(cell));
        QPointF position;
        QVERIFY(controller.browserItemViewportPosition(Model::photoKey(5), position));
        // Photo 5 is at column 1 of row 1: one pitch of 160 to the right and one of 159 down.
        QCOMPARE(position, QPointF(160, 159));
        const auto [picture, fraction] = controller.getPixMapAtPosition(Test::centreOf(cell));
        QVERIFY(picture && cell->isAncestorOf(picture));
        QVERIFY(!controller.getPixMapAtPosition({-5, -5}).first);

        // Positions count from 1, which leaves 0 to say that there is none.
        QCOMPARE(controller.getGridItemPosition(Model::photoKey(0)), 1);
        QCOMPARE(controller.getGridItemPosition(Model::photoKey(100)), 0);
        // Twelve cells touch the view, but 400 / 158 gives two whole rows, hence the estimate of
        // 8.
        QCOMPARE((QList{controller.visibleCells(), controller.estimateVisibleItems(), controller.getGridCellWidth()}),
                 (QList{12, 8, 153}));
    }

    void scrollsToItems_data()
    {
        using Action = std::function<void(Controller&)>;
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("value");

        const auto key = &Model::photoKey;
        const auto one = [=](int inPhoto) -> Action {
            return [=](Controller& io) { io.ensureItemVisible(key(inPhoto)); };
        };
        // The second photo is selected first, because the outcome depends on which one is most
        // selected and not just on the keys passed.
        const auto several = [=](int inPrimary, int inMostSelected) -> Action {
            return [=](Controller& io) {
                io.selectBrowseItem(key(inMostSelected), false, kVXMostSelected);
                io.ensureItemsVisible({key(inPrimary), key(inMostSelected)}, key(inPrimary));
            };
        };
        // The test starts 20 pixels into the row of photos 40 to 43.
        constexpr int kStart = 10 * kCellHeight + 20;
        QTest::newRow("in view") << one(45) << kStart;
        QTest::newRow("cut at the top") << one(41) << 10 * kCellHeight;
        // Photo 49 is two rows below the top one, at y 2 * 159 - 20 = 298, and ends at 456. The
        // view moves by the 56 pixels that stick out, to 1656.
        QTest::newRow("cut at the bottom") << one(49) << kStart + (2 * 159 - 20 + kCellHeight - 400);
        // Photo 82 is in row 20, well outside the view, so its row goes to the top.
        QTest::newRow("far away") << one(82) << 20 * kCellHeight;
        // The model has 200 photos, so this key matches none and the view must stay put.
        QTest::newRow("unknown") << one(5000) << kStart;
        QTest::newRow("group in view") << several(44, 46) << kStart;
        QTest::newRow("group that fits") << several(80, 85) << 20 * kCellHeight;
        // Rows 20 and 30 do not fit together, so the most selected photo wins over the primary
        // one. Coming from above, the end of its row is put at the view's bottom; coming from
        // below, as in the next row, its start goes to the top.
        QTest::newRow("most selected far below") << several(80, 120) << 31 * kCellHeight - 400;
        QTest::newRow("most selected above") << several(80, 8) << 2 * kCellHeight;
        // A positive offset leaves room above the row, so the value is 50 less than the row's own.
        QTest::newRow("to an offset") << Action([=](Controller& io) { io.scrollItemToTopOffset(key(80), 50); })
                                      << 20 * kCellHeight - 50;
        // The overload that takes an item ends one pixel further than the one that takes a key.
        QTest::newRow("by item") << Action([](Controller& io) { io.ensureItemVisible(io.flatModel()->itemAt(80)); })
                                 << 20 * kCellHeight + 1;
    }

    void scrollsToItems()
    {
        QFETCH(std::function<void(Controller&)>, action);
        Browser browser({.photos = 200});
        browser.show();
        browser.bar()->setValue(10 * kCellHeight + 20);
        action(browser.controller);
        QTEST(browser.bar()->value(), "value");
    }

    void keepsItsPlaceWhenTheColumnsChange()
    {
        Browser browser({.photos = 1000});
        browser.model.addBanner(400, 30);
        browser.show();
        // The 30 pixels above photo 400 are just the banner's height, so the topmost item is the
        // banner, listed as -1. The place has to be kept although that item has no photo key.
        browser.controller.scrollItemToTopOffset(Model::photoKey(400), 30);
        QCOMPARE(browser.shownPhotos().first(), -1);
        browser.controller.setNumColumns(8);
        QVERIFY(browser.cell(400));

        // With a photo selected, it is this one that must be in view after the next change, not
        // whatever was at the top.
        browser.controller.selectBrowseItem(Model::photoKey(430), true, kVXMostSelected);
        browser.controller.setNumColumns(2);
        QVERIFY(browser.cell(430));
        QVERIFY(showsTheRightPictures(browser));
    }

    void givesUpColumnsThatAreTooNarrow()
    {
        Browser browser;
        browser.show();
        // Whole division gives the largest number of columns that still have the minimum width:
        // for a minimum of 60 it would be 10, and a request for 13 would end at 10.
        const int most = 640 / browser.cell(0)->getMinCellWidth();
        const QSignalSpy reported(&browser.controller, &Controller::updateNumColsSignal);
        browser.controller.setAutoAdjustNumCols(true);

        browser.controller.setNumColumns(most + 3);
        QCOMPARE(browser.controller.getNumColumns(), most);
        // The signal carries the current number of columns and then the most that fit; the second
        // stays the same when fewer are chosen.
        QCOMPARE(reported.last(), (QVariantList{most, most}));
        browser.controller.setNumColumns(2);
        QCOMPARE(reported.last(), (QVariantList{2, most}));
    }

    void laysOutNothingWithoutMeasures()
    {
        // On screen, a narrow view has its size and is laid out like any other.
        Browser narrow({.size{199, 400}});
        narrow.show();
        // 199 / 4 is 49, made even as 48, so rows are 47 apart. 400 / 47 is a little over 8, which
        // puts nine rows of four in view.
        QCOMPARE(narrow.shownPhotos().size(), 36);
        QVERIFY(narrow.cell(3)->geometry().right() < 199);

        Browser noColumns({.columns = 0});
        noColumns.show();
        const Controller& controller = noColumns.controller;
        // No columns must not lead to a division by zero: no cells are visible, the estimate is 1
        // and the width is -1.
        QCOMPARE((QList{controller.visibleCells(), controller.estimateVisibleItems(), controller.getGridCellWidth()}),
                 (QList{0, 1, -1}));

        Browser stripStyle;
        stripStyle.controller.getCellStyle()->setImplementation(VeskBrowserCellStyle::Recent);
        stripStyle.show();
        // This style in the default setup gets no cells, even though the model has photos.
        QVERIFY(stripStyle.shownPhotos().isEmpty());
    }
};

} // namespace

// Q_OBJECT in a .cpp file requires moc's output to be included after the class, as done below.
VX_TEST_SUITE(GridLayoutTest)
#include "GridLayoutTest.moc"
