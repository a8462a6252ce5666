/*
 * Exercises one browser cell from its first configuration to its destruction, through painting,
 * selection, hover, clicks, drags and drops. Apart from leavesNoRingBehindWhenDeselected, which
 * needs neighbours and a scroll bar, the tests build a CellBench, whose model and edit handler
 * give prepared answers. They usually place an item, act on it through the bench's view, then read
 * back the cell's state, the recorded requests or single pixels. The bench paints on magenta, so a
 * magenta pixel means that the cell left that spot unpainted. Placing comes before selecting or
 * hovering, because it gives the cell its key, its size and its scene.
 */
#include "CellBench.h"

#include <support/Input.h>
#include <support/PhotoFolder.h>
#include <support/Pixels.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using Style = VeskBrowserCellStyle;
using Keys = std::vector<VXExploreKey>;
using Test::CellBench;

/// A type for which there is no kind, so that only the cell itself paints.
constexpr auto kKindless = ExploreItemType(4);

/// Presses in the middle of the cell and moves. Without a display a drag ends at once, and waits to be deleted.
QDrag* dragBy(CellBench& ioBench, const QPoint& inWay)
{
    // The bench's cell is 200 by 200 at the scene's origin, and its view maps viewport and scene
    // points one to one, so this is the centre.
    const QPoint start(100, 100);
    QTest::mousePress(ioBench.view.viewport(), Qt::LeftButton, {}, start);
    Test::moveMouse(ioBench.view.viewport(), start + inWay, Qt::LeftButton);
    // Null means that no drag began. An earlier drag that still waits for deletion would be found
    // too, so a test that expects null must not have started one before. The button stays down on
    // return.
    return ioBench.controllerView.findChild<QDrag*>();
}

Keys keysIn(const QDrag* inDrag)
{
    Keys keys;
    VeskKeyMimeType::parseMimePayload(inDrag->mimeData(), keys);
    return keys;
}

class BrowserItemTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // Everything is done by hand here, because CellBench::place would pass the new cell to the
    // controller for its initialisation.
    void livesWithoutAController()
    {
        CellBench bench;
        BrowserItem& cell = *bench.cell;
        const auto item = CellBench::item("a");
        cell.finishInit(item.get(), nullptr);
        QVERIFY(!cell.isInitDone());

        // A null style does not clear the present one: the cell keeps the theme that renewCell
        // gave it.
        cell.setCellStyle(nullptr);
        QCOMPARE(cell.cellStyle(), bench.theme.get());
        QVERIFY(cell.configure(item.get(), true));
        cell.setGeometry(0, 0, 200, 200);
        cell.refreshGeometry();
        bench.scene.addItem(&cell);
        cell.show();

        QCOMPARE(bench.render().pixelColor(100, 100), bench.theme->backgroundColor());
        bench.hover();
        // Thirty pixels are more than enough for a drag in the other tests, so it is the absent
        // controller that prevents it.
        QVERIFY(!dragBy(bench, {30, 0}));
        // dragBy leaves the button pressed, and the pointer should leave the cell without it.
        QTest::mouseRelease(bench.view.viewport(), Qt::LeftButton);
        bench.leave();
        QCOMPARE(cell.getMinCellWidth(), 0);
    }

    void aKeyedCellNeedsNoModelItem()
    {
        CellBench bench;
        // The key's item type is enough to choose the folder implementation; no finishInit or
        // configure call follows.
        const BrowserItem cell(VXExploreKey("a", kExploreItemFolder), &bench.controller);
        QVERIFY(cell.isInitDone());
        QCOMPARE(cell.implementation()->metaObject()->className(), "VeskSquareFolderBrowserItem");
    }

    // The counts include the reference held here or by the bench. So 1 means that the cell has let
    // go, and 2 that it holds exactly one of its own.
    void holdsOneReferenceToWhatItShows()
    {
        CellBench bench;
        const auto first = CellBench::item("a");
        const auto second = CellBench::item("b");
        bench.place(first);
        bench.place(second);
        QCOMPARE(first->RefCount(), 1);
        QCOMPARE(second->RefCount(), 2);

        bench.cell.reset();
        QCOMPARE(second->RefCount(), 1);
        QCOMPARE(bench.theme->RefCount(), 1);
        QCOMPARE(bench.handler->RefCount(), 1);
    }

    void forgetsMetadataOnlyForAnotherKey()
    {
        CellBench bench;
        const BItemMetadataParams metadata{.rating = 3, .label = "Red", .checked = false};
        bench.place(CellBench::item("a"), metadata);
        // The spy starts after place, which sets metadata itself and would otherwise disturb the
        // count.
        const QSignalSpy modified(bench.cell.get(), &BrowserItem::metadataModified);

        // Neither call clears the metadata: the first brings a new item object with the same key,
        // the second another key but false as its second argument. Only another key together with
        // true, as for "c" below, resets it and emits the signal once.
        bench.cell->configure(CellBench::item("a").get(), true);
        bench.cell->configure(CellBench::item("b").get(), false);
        QVERIFY(bench.cell->getMetadata() == metadata);
        QCOMPARE(modified.size(), 0);

        bench.cell->configure(CellBench::item("c").get(), true);
        QVERIFY(bench.cell->getMetadata() == BItemMetadataParams());
        QCOMPARE(modified.size(), 1);
    }

    void handsEditsToTheHandler()
    {
        CellBench bench;
        bench.place(CellBench::item("a"), {.rating = 1});
        BrowserItem& cell = *bench.cell;

        QCOMPARE(cell.changeRating(4), kVXSuccess);
        QVERIFY(bench.handler->lastChange == BItemMetadataParams{.rating = 4});
        QCOMPARE(bench.handler->lastKeys, Keys{cell.getCacheKey()});
        // With a handler the cell just passes the request on. Its own rating stays at 1 until
        // somebody sets new metadata.
        QCOMPARE(cell.getMetadata().rating, 1);

        // The handler's status comes back to the caller unchanged, so a refused edit can be told
        // from an accepted one.
        bench.handler->answer = kVXErrorNoAccess;
        QCOMPARE(cell.changeUserFlag(BrowserItemUserFlagLike), kVXErrorNoAccess);
        // The rating of 4 from the previous request is gone: a request carries just the field that
        // was edited. The extra parentheses keep the macro from splitting the braces at their
        // comma.
        QVERIFY((bench.handler->lastChange == BItemMetadataParams{.userFlag = 2, .userFlagChanged = true}));

        // Without a handler the cell applies the edit to its own metadata and announces it, which
        // the label and the signal show.
        cell.setEditHandler(nullptr);
        const QSignalSpy modified(&cell, &BrowserItem::metadataModified);
        QCOMPARE(cell.changeLabel("Red"), 1026);
        QCOMPARE(cell.getMetadata().label, "Red");
        QCOMPARE(modified.size(), 1);
    }

    // Each width is the largest that still counts as tiny. In Photos mode 125 is tiny and 125.5 is
    // not; in Presets mode the same step lies at 100.
    void isTinyUpToAWidthThatDependsOnTheMode_data()
    {
        QTest::addColumn<VKGVMode>("mode");
        QTest::addColumn<double>("width");
        QTest::newRow("photos") << VKGVMode::Photos << 125.0;
        QTest::newRow("presets") << VKGVMode::Presets << 100.0;
    }

    void isTinyUpToAWidthThatDependsOnTheMode()
    {
        QFETCH(VKGVMode, mode);
        QFETCH(double, width);
        CellBench bench(Style::Square, mode);
        bench.place(CellBench::item("a"));
        bench.cell->setGeometry(0, 0, width, 100);
        QVERIFY(bench.cell->isTinyMode());
        bench.cell->setGeometry(0, 0, width + 0.5, 100);
        QVERIFY(!bench.cell->isTinyMode());
    }

    void paintsTheBackgroundOfItsState()
    {
        CellBench bench(Style::Square, VKGVMode::QuickView);
        // The optional is set but holds a null image, so the model supplies no picture that could
        // cover the sampled pixel at (20, 20).
        bench.model.picture = QImage();
        bench.place(CellBench::item("a"));
        const auto background = [&] { return bench.render().pixelColor(20, 20); };
        QCOMPARE(background(), bench.theme->backgroundColor());
        bench.hover();
        QCOMPARE(background(), bench.theme->hoverBackgroundColor());
        bench.select({bench.cell->getCacheKey()});
        // A selected cell leaves its background unpainted here, so the magenta underneath shows
        // through.
        QCOMPARE(background(), QColor(Qt::magenta));

        QTest::mousePress(bench.view.viewport(), Qt::LeftButton, {}, {20, 20});
        QCOMPARE(background(), bench.controller.getClickBrush().color());
        // Hovering with a drag outweighs the press: the click brush gives way to the normal
        // background although the button is still down.
        bench.cell->setDragHovering(BrowserItemInsertHoverType::Onto, true);
        QCOMPARE(background(), bench.theme->backgroundColor());
        QTest::mouseRelease(bench.view.viewport(), Qt::LeftButton, {}, {20, 20});
        // The drag hover has not been switched off, yet once the button is up the selected cell is
        // bare again.
        QCOMPARE(background(), QColor(Qt::magenta));

        bench.select({});
        // The selection is emptied first, so the missing background now comes from the cleared
        // item and not from being selected.
        bench.cell->clearItem();
        QCOMPARE(background(), QColor(Qt::magenta));
    }

    void framesItselfWhenSelected()
    {
        CellBench bench;
        bench.place(CellBench::item("a", kKindless));
        const VXExploreKey key = bench.cell->getCacheKey();
        const auto edge = [&] { return bench.render().pixelColor(0, 100); };

        // CellBench::select marks the first key as most selected and later ones as plainly
        // selected. The position in the list therefore decides between the two frame colours.
        bench.select({key});
        QCOMPARE(edge(), bench.theme->superSelectedColor());
        bench.select({VXExploreKey("other"), key});
        QCOMPARE(edge(), bench.theme->selectedColor());
        bench.theme->setShowSelectionBand(false);
        QCOMPARE(edge(), QColor(Qt::magenta));

        // Another style brings a new theme, so the band switched off above does not carry over.
        // The edge stays bare because of the style.
        bench.setStyle(Style::Rectangle);
        QCOMPARE(edge(), QColor(Qt::magenta));
    }

    void ringsItsEdgeWhenSelected()
    {
        // Two lines of the pen's width, on the cell's edge and a pixel out: a ring one pixel inside and two outside.
        CellBench bench;
        bench.place(CellBench::item("a", kKindless));
        bench.select({bench.cell->getCacheKey()});
        // CellBench::render stops at the cell's bounds and would cut off the outer part of the
        // ring, so this test paints a margin of ten pixels as well.
        constexpr int kAround = 10;
        const QRect cell(QPoint(kAround, kAround), CellBench::kCellSize);
        QImage image(cell.size() + 2 * QSize(kAround, kAround), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // The source starts at (-10, -10) in the scene, which puts the cell's origin at (10, 10)
        // in the image.
        bench.scene.render(&painter, image.rect(), image.rect().translated(-kAround, -kAround));
        painter.end();

        // The cell covers 10 to 209 on both axes, so the ring must span 8 to 211 and nothing may
        // be painted beyond.
        const QRect ring = cell.adjusted(-2, -2, 2, 2);
        QCOMPARE(Test::differingArea(image, Test::filled(image.size(), Qt::magenta)), ring);
        const QColor frame = bench.theme->superSelectedColor();
        const QPoint middle = cell.center();
        for (int depth = 0; depth < 4; ++depth) {
            // From the left, columns 8 and 9 lie outside the cell and 10 is its first column; all
            // three show the frame. Column 11 is magenta again, since a selected cell without a
            // kind paints nothing inside.
            const QColor expected = depth < 3 ? frame : QColor(Qt::magenta);
            QCOMPARE(image.pixelColor(ring.left() + depth, middle.y()), expected);
            QCOMPARE(image.pixelColor(ring.right() - depth, middle.y()), expected);
            QCOMPARE(image.pixelColor(middle.x(), ring.top() + depth), expected);
            QCOMPARE(image.pixelColor(middle.x(), ring.bottom() - depth), expected);
        }
        // Where the outer line turns at the top left, the join cuts its corner pixel off; a mitred one would fill it.
        QCOMPARE(image.pixelColor(ring.topLeft()), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(ring.topLeft() + QPoint(1, 0)), frame);
        QCOMPARE(image.pixelColor(ring.topLeft() + QPoint(0, 1)), frame);
    }

    void leavesNoRingBehindWhenDeselected_data()
    {
        QTest::addColumn<GridMode>("gridMode");
        QTest::addColumn<Style>("style");
        QTest::addColumn<int>("folders");
        QTest::newRow("squares") << GridMode::VerticalGrid << Style::Square << 0;
        // Of the rectangles only folders ring their cell; photos frame their picture.
        QTest::newRow("rectangles") << GridMode::VerticalGrid << Style::Rectangle << 12;
        QTest::newRow("strip") << GridMode::HorizontalStrip << Style::Square << 0;
    }
    /// The ring reaches out of the cell, over the gap and onto its neighbours. While the cell scrolls and once it is
    /// deselected, what the window shows is what painting it whole gives, neighbours included. The suite runs this once
    /// more on a dense screen.
    void leavesNoRingBehindWhenDeselected()
    {
        QFETCH(GridMode, gridMode);
        QFETCH(Style, style);
        QFETCH(int, folders);
        const bool strip = gridMode == GridMode::HorizontalStrip;
        // The window comes first, so that it is still there when the view leaves it.
        QWidget window;
        Test::Browser<> browser({.photos = 40,
                                 .columns = strip ? 1 : 5,
                                 .size = strip ? QSize(700, 150) : QSize(700, 460),
                                 .gridMode = gridMode});
        // The folders go into the model before the browser is shown, so its first layout already
        // contains them.
        for (int folder = 0; folder < folders; ++folder)
            browser.model.addPhotoFolder(1);
        window.resize(760, 520);
        browser.view.setParent(&window);
        browser.view.move(20, 30);
        const auto theme = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        theme->setImplementation(style);
        browser.controller.setCellStyle(theme.get());
        window.show();
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A grab paints the window afresh, while the screen keeps what partial updates have left.
        // Any difference is a region that should have been painted again.
        const auto paintedWhole = [&] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        // Updates arrive through the event loop, so the comparison is repeated until it holds or
        // the wait times out.
        const auto settled = [&] {
            return QTest::qWaitFor([&] { return Test::shownOnScreen(window) == paintedWhole(); });
        };
        // A cell with neighbours on every side it has.
        BrowserItem* const ringed =
            browser.controller.getBrowserItemByID(browser.controller.visibleKeys().at(strip ? 2 : 6));
        // Scene coordinates plus the view's position give window coordinates only while the view
        // is unscrolled. That is why the points derived from it are used before the scrolling and
        // again after the bar is back at 0.
        const QRect cell = ringed->sceneBoundingRect().toRect().translated(browser.view.pos());
        const auto frameAt = [&](const QImage& inShot, const QPoint& inPoint) {
            // Points are logical but pixels are physical: at a ratio of 2, the point (18, 100) is
            // read at pixel (36, 200).
            const qreal ratio = inShot.devicePixelRatio();
            return inShot.pixelColor((QPointF(inPoint) * ratio).toPoint()) == theme->superSelectedColor();
        };
        // Two pixels left of the cell is the outermost column of the ring, where a leftover would
        // show first.
        const QPoint outside(cell.left() - 2, cell.center().y());

        QTest::mouseClick(browser.view.viewport(), Qt::LeftButton, {}, Test::centreOf(ringed));
        QVERIFY(settled());
        QVERIFY(ringed->selected());
        QVERIFY(frameAt(Test::shownOnScreen(window), outside));
        // Scrolled a pixel at a time, the band that comes into view may end in the ring, outside the cell's bounds.
        QScrollBar* const bar = browser.bar();
        // The limit of 300 steps bounds the running time; a shorter range ends at its maximum.
        for (int step = 0; step < 300 && bar->value() < bar->maximum(); ++step) {
            bar->setValue(bar->value() + 1);
            QVERIFY2(settled(), qPrintable(QString("at %1").arg(bar->value())));
        }
        bar->setValue(0);
        QVERIFY(settled());

        // The arrow moves the ring on: the update spans the two cells and two pixels around them, and the neighbour
        // on the other side is painted again only in those two pixels. Then the host deselects everything.
        QTest::keyClick(browser.view.viewport(), Qt::Key_Right);
        QVERIFY(!ringed->selected());
        QVERIFY(settled());
        QVERIFY(!frameAt(Test::shownOnScreen(window), outside));
        browser.controller.clearAndSetBrowserSelection({});
        QVERIFY(settled());
        // Counting over the whole window also catches remains at cells that the ring passed on its
        // way.
        QCOMPARE(Test::countPixels(Test::shownOnScreen(window), theme->superSelectedColor()), 0);
    }

    void tellsAndShowsWhereADropLands_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<BrowserItemInsertHoverType>("type");
        QTest::addColumn<QPoint>("marked");
        // In a cell 200 wide, 45 still means before and 46 already means onto, while 155 means
        // after. The last column is a pixel on the edge that the matching marker paints.
        QTest::newRow("left") << 45 << BrowserItemInsertHoverType::Before << QPoint(0, 100);
        QTest::newRow("middle") << 46 << BrowserItemInsertHoverType::Onto << QPoint(100, 2);
        QTest::newRow("right") << 155 << BrowserItemInsertHoverType::After << QPoint(199, 100);
    }

    void tellsAndShowsWhereADropLands()
    {
        QFETCH(int, x);
        QFETCH(BrowserItemInsertHoverType, type);
        QFETCH(QPoint, marked);
        CellBench bench;
        bench.place(CellBench::item("a", kKindless));
        bench.cell->setDragHovering(type, true);
        QCOMPARE(bench.render().pixelColor(marked), bench.theme->selectedColor());

        // With the cell moved away from the origin, the event's position must be mapped into it:
        // 345 in the event is 45 in the cell.
        bench.cell->setPos(300, 0);
        QDragMoveEvent move({300 + x, 50}, Qt::CopyAction, nullptr, {}, {});
        QCOMPARE(bench.cell->determineDropType(&move), type);
    }

    void staysHoveredWhileAMenuIsOpen()
    {
        CellBench bench;
        bench.place(CellBench::item("a"));
        bench.hover();
        bench.cell->setIgnoreHoverLeaveEvents(true);
        bench.leave();
        QVERIFY(bench.cell->hovering());
        // The artificial leave gets past the flag that made the cell ignore the real one, and it
        // needs no event.
        bench.cell->artificialHoverLeave(nullptr);
        QVERIFY(!bench.cell->hovering());
    }

    void aPressInTheQuickViewActsAtOnce()
    {
        CellBench bench(Style::PresetTile, VKGVMode::QuickView);
        const QSignalSpy activated(&bench.controller, &VeskBrowserController::activateItemSignal);
        bench.place(CellBench::item("preset"));
        bench.click({100, 100});
        bench.place(CellBench::item("category", kExploreItemFolder));
        bench.click({100, 100});

        // The counts cover both clicks: the preset is activated without opening anything, the
        // folder is opened without being activated, and neither click selects the cell.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(bench.controller.log, {"open category"});
        QVERIFY(!bench.cell->isSelected());
    }

    void dragsOnlyItselfUnlessItIsSelected()
    {
        CellBench bench;
        bench.place(CellBench::item("a"));
        bench.select({VXExploreKey("other")});
        // A way of 6 and 5 pixels is too short, while 6 and 6 is just enough. The null result with
        // drags disabled is therefore due to the switch and not to the distance.
        QVERIFY(!dragBy(bench, {6, 5}));

        bench.cell->setEnableDrags(false);
        QVERIFY(!dragBy(bench, {6, 6}));
        bench.cell->setEnableDrags(true);
        const QDrag* drag = dragBy(bench, {6, 6});
        QVERIFY(drag);
        QCOMPARE(keysIn(drag), Keys{bench.cell->getCacheKey()});
        QCOMPARE(drag->supportedActions(), Qt::CopyAction | Qt::MoveAction);
        QVERIFY(!drag->pixmap().isNull());
        // The model has no path for this key, so the drag carries keys but no files, and moving is
        // allowed beside copying.
        QVERIFY(!drag->mimeData()->hasUrls());
    }

    void dragsTheSelectedFilesWithTheirSidecars_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a few, asked for one by one") << 3;
        QTest::newRow("many, from a listing") << Test::CellModel::kPhotoCount;
    }

    void dragsTheSelectedFilesWithTheirSidecars()
    {
        QFETCH(int, count);
        const Test::PhotoFolder folder;
        CellBench bench;
        bench.controller.open();

        QList<VXExploreKey> keys;
        QList<QUrl> expected;
        for (int number = 0; number < count; ++number) {
            keys << Test::CellModel::photoKey(number);
            const QString name = QString("shot.%1").arg(number);
            // The assignment inside stores the path in the model, and its result supplies the
            // expected URL. For a count of 3 the list is shot.0.dng, shot.1.dng, shot.1.vx9,
            // shot.1.xmp, shot.2.dng, shot.2.xmp. The inner dot matters: a base name cut at the
            // first dot would miss the sidecars.
            expected << (bench.model.paths[keys.last()] = folder.addFile(name + ".dng")).makeQUrl();
            if (number == 1)
                expected << folder.addFile(name + ".vx9").makeQUrl();
            if (number >= 1)
                expected << folder.addFile(name + ".xmp").makeQUrl();
        }
        // The last photo's file stays in the expected list although its path is set as excluded.
        bench.controller.setExcludedPath(bench.model.paths[keys.last()]);
        // The pressed cell shows the second selected photo, yet the drag must keep the order of
        // the selection.
        bench.place(CellBench::item(Test::CellController::name(keys[1])));
        bench.select(keys);

        const QDrag* drag = dragBy(bench, {20, 0});
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->urls(), expected);
        QCOMPARE(keysIn(drag), Keys(keys.begin(), keys.end()));
        QCOMPARE(drag->supportedActions(), Qt::CopyAction);
    }

    void dragsAStackAsItsTopPhotoAndAVersionWithoutAFile()
    {
        const Test::PhotoFolder folder;
        const Test::PhotoServices services;
        const VXQtPath topPath = folder.addPhoto("top.jpg");
        const Keys members{services.scan(topPath), services.scan(folder.addPhoto("other.jpg"))};
        VXExploreKey stack;
        QCOMPARE(VXExploreService::sharedInstance()->createStack(members, stack), kVXSuccess);

        // Makes the cell's addUrlsToMimeData callable, so the URLs can be checked without a mouse
        // drag.
        struct Cell : BrowserItem
        {
            using BrowserItem::addUrlsToMimeData;
            using BrowserItem::BrowserItem;
        };
        CellBench bench;
        const VXExploreKey version("version", kExploreItemVersion);
        bench.model.paths = {{members[0], topPath}, {version, topPath}};

        QMimeData mimeData;
        Keys keys{version, stack};
        QVERIFY(!Cell(stack, &bench.controller).addUrlsToMimeData(&mimeData, keys));
        // The list is changed in place: the stack gives way to its first member and the version
        // keeps its position. Just one URL results, though the model has a path for both keys.
        QCOMPARE(keys, (Keys{version, members[0]}));
        QCOMPARE(mimeData.urls(), {topPath.makeQUrl()});
    }
};

} // namespace

// The moc output has to follow the class, because a Q_OBJECT class declared in a source file is
// known nowhere else.
VX_TEST_SUITE(BrowserItemTest)
#include "BrowserItemTest.moc"
