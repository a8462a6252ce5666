/*
 * Checks preset tiles both through a live cell and by calling their kind directly. Tile joins a
 * window, view, controller, model and cell, so that mouse events take the real path and their
 * effect can be read from the slider and the model's favourite flag. PlainKind is built on a Tile
 * whose own cell has no kind, and its paint and event handlers are called without the view.
 * Previews of one colour, or green with a blue rim, let a few pixels tell which part of a picture
 * was drawn. A test sets the model's picture or name first and then takes its shot.
 */
#include "CellBench.h"

#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/cells/IVeskMasterOpacityHost.h>
#include <vxwidgets/cells/kinds/VeskPresetBrowserItem.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsSceneEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using Style = VeskBrowserCellStyle;

// Away from the scene's origin, so that a mix-up between scene and tile coordinates changes the
// result. kMiddle is in the tile's own coordinates and corresponds to (130, 100) in the scene.
constexpr QRect kCell(30, 20, 200, 160);
constexpr QPoint kMiddle(100, 80);

// Ignores the key it is asked about: one name and one favourite flag serve for any item, which is
// enough with a single tile.
struct PresetModel : Test::CellModel
{
    QString labelForItem(const VXExploreKey&, VeskBrowserLabelType) override { return name; }
    bool needsFavoriteIcon(const VXExploreKey&) override { return isFavorite; }
    void toggleFavorite(const VXExploreKey&) override { isFavorite = !isFavorite; }

    QString name = "Matte";
    bool isFavorite = false;
};

struct FadingController : Test::CellController, IVeskMasterOpacityHost
{
    using CellController::CellController;

    VeskHSliderEditWidgetBase* masterOpacitySlider() const override { return slider; }
    QStackedWidget* stackedViewContainer() const override { return container; }
    // Hands back a valid argument, and its own opacity for a negative one. With 0.53 stored, 1
    // gives 1 and -1 gives 0.53. A negative stored opacity is returned whatever the argument,
    // which means that there is nothing to fade.
    float initMasterOpacity(float inOpacity) override { return opacity >= 0 && inOpacity >= 0 ? inOpacity : opacity; }

    VeskHSliderEditWidget* slider = nullptr;
    QStackedWidget* container = nullptr;
    float opacity = 0.53f;
};

/// One tile, away from the corner of a view that is itself away from the corner of its window. Positions are the
/// tile's own.
struct Tile
{
    /// A cell with another style than PresetTile has no kind.
    explicit Tile(ExploreItemType inType = kExploreItemPhoto, Style inStyle = Style::PresetTile)
    {
        // Without a frame, aligned to the top left and with a fixed scene rectangle at the origin,
        // the view shows scene point (30, 20) at viewport pixel (30, 20). The helpers below rely
        // on this and convert nothing. The fixed rectangle also keeps the cell from enlarging the
        // scene and making the view scroll.
        view->setFrameShape(QFrame::NoFrame);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setSceneRect(0, 0, 10, 10);
        controller.container = new QStackedWidget(&window);
        controller.container->addWidget(view);
        controller.container->setGeometry(5, 40, 300, 240);
        controller.slider = new VeskHSliderEditWidget(&window);
        controller.slider->hide();
        controller.mIsPresetMode = true;
        controller.activate();

        // The style must be set before finishItemInit, because the theme decides which kind the
        // cell gets.
        cell.setCellStyle(themeOf(inStyle).get());
        controller.finishItemInit(&cell, Test::CellBench::item("preset", inType).get());
        cell.setGeometry(kCell);
        scene.addItem(&cell);
        window.show();
        QCoreApplication::processEvents();
    }

    static VXRef<VeskBrowserTheme> themeOf(Style inStyle)
    {
        const auto theme = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createPresetBrowserDefaultTheme());
        theme->setImplementation(inStyle);
        return theme;
    }

    void select() { controller.clearAndSetBrowserSelection({{cell.getCacheKey(), kVXMostSelected}}); }
    void hover(const QPoint& inPos) { Test::moveMouse(view->viewport(), kCell.topLeft() + inPos); }
    // Lands at (20, 10) in the viewport, which is outside the tile but still inside the view, so
    // the cell gets an ordinary hover leave.
    void leave() { hover({-10, -10}); }
    void click(const QPoint& inPos)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, kCell.topLeft() + inPos);
    }
    bool keepsClick(const QPoint& inPos) const { return cell.ignoreMouseClick(kCell.topLeft() + inPos); }
    // Grabs just the tile's rectangle, so a pixel position in the picture is a position in the
    // tile.
    QImage shot() const { return view->viewport()->grab(kCell).toImage(); }

    // The order of these members matters, since they are destroyed from the last to the first. The
    // cell goes before the scene, which would otherwise delete an item that is not on the heap.
    // The window takes the container, view and slider with it while scene and model still exist.
    // The controller is given pointers to the two members above it.
    PresetModel model;
    VeskGraphicsView controllerView;
    FadingController controller{VKGVMode::Presets, 1, &controllerView, &model};
    QGraphicsScene scene;
    QWidget window;
    QGraphicsView* const view = new QGraphicsView(&scene);
    BrowserItem cell;
};

/// What a host would derive. No cell makes one, so the test stands in for the cell.
struct PlainKind : VeskPresetBrowserItem
{
    // Needs a Tile made with a style that gives its cell no kind; otherwise two kinds would share
    // one cell and one layout.
    PlainKind(Tile& ioTile, Style inStyle, const QRect& inGeometry = kCell)
        : VeskPresetBrowserItem(&ioTile.cell, Tile::themeOf(inStyle).get(),
                                static_cast<QGraphicsLinearLayout*>(ioTile.cell.layout()))
    {
        // The cell gets its size first, because render() takes the size of its picture from the
        // cell. The calls after it build the controls, fill in the text, lay them out and show
        // them; activateLayouts then applies the layout at once instead of waiting for the event
        // loop.
        ioTile.cell.setGeometry(inGeometry);
        init(nullptr);
        updateText(false);
        setGeometry(inGeometry);
        updateControlVisibility(true);
        activateLayouts();
    }

    void onMetadataModified(const QString&) override {}
    using VeskPresetBrowserItem::heartSize;
    using VeskPresetBrowserItem::setInsertMarkerPosition;

    QImage render()
    {
        QImage image(mBrowserItem->size().toSize(), QImage::Format_RGB32);
        // Magenta occurs in none of the previews, so whatever is still magenta afterwards was not
        // painted.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        paint(&painter);
        return image;
    }
    // Returns whether the kind took the press. The position is the tile's own, and the event
    // carries nothing else, not even a button.
    bool press(const QPoint& inPos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setPos(inPos);
        return mousePressEvent(&event);
    }
    void hover()
    {
        QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverEnter);
        hoverEnterEvent(&event);
    }
};

/// Green, with a blue rim of that width at the left and right, and of that height at the top and bottom.
QImage rimmed(const QSize& inSize, const QSize& inRim)
{
    QImage image(inSize, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // For 900 x 300 with a rim of 240 x 0, green runs from x 240 to 659 over the full height. A
    // rim of zero gives a picture that is all green.
    QPainter(&image).fillRect(image.rect().adjusted(inRim.width(), inRim.height(), -inRim.width(), -inRim.height()),
                              Qt::green);
    return image;
}

class PresetTilesTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void previewIsCroppedToItsMiddle_data()
    {
        QTest::addColumn<QImage>("preview");
        QTest::addColumn<bool>("showsRim");
        // Each rim here is a little narrower than what a centred crop removes. At the proportions
        // of the 380 x 300 request, 900 x 300 loses 260 on either side, 440 x 400 loses about 26
        // at top and bottom, and 300 x 900 about 331. A crop that is off centre therefore lets
        // blue in.
        QTest::newRow("landscape") << rimmed({900, 300}, {240, 0}) << false;
        QTest::newRow("landscape, but less so than the tile") << rimmed({440, 400}, {0, 24}) << false;
        QTest::newRow("portrait") << rimmed({300, 900}, {0, 320}) << false;
        // The exception: a square preview keeps its rim, although a crop like the others would
        // remove about 42 at top and bottom.
        QTest::newRow("square") << rimmed({400, 400}, {0, 20}) << true;
    }

    void previewIsCroppedToItsMiddle()
    {
        QFETCH(QImage, preview);
        QFETCH(bool, showsRim);
        Tile tile;
        tile.model.picture = preview;

        const QImage shot = tile.shot();
        QCOMPARE(tile.model.lastRequest, QSize(380, 300));
        QCOMPARE(Test::countPixels(shot, Qt::blue) > 0, showsRim);
        // The picture spans x 10 to 189 of a tile 200 wide, so it has a margin of 10 on both
        // sides.
        QCOMPARE(shot.pixelColor(10, 60), Qt::green);
        QCOMPARE(shot.pixelColor(189, 60), Qt::green);
        QVERIFY(shot.pixelColor(9, 60) != Qt::green);
        // The rounded corner, and the band.
        QCOMPARE(shot.pixel(10, 10), shot.pixel(5, 5));
        QVERIFY(shot.pixelColor(180, 130) != Qt::green);
    }

    void heartTakesClicksOnlyWhereItCanShow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasHeart");
        QTest::newRow("preset") << int(kExploreItemPhoto) << "Matte" << true;
        QTest::newRow("nameless") << int(kExploreItemPhoto) << "" << false;
        QTest::newRow("category") << int(kExploreItemFolder) << "Matte" << false;
    }

    void heartTakesClicksOnlyWhereItCanShow()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, hasHeart);
        Tile tile{ExploreItemType(type)};
        tile.model.name = name;
        // The constructor has already set the cell up under the model's default name, so a new
        // name shows only after the text is updated.
        tile.cell.updateText(true);
        const QRect heart(161, 15, 24, 16);
        const auto corner = [&] { return tile.shot().copy(heart); };
        const QImage bare = corner();

        tile.hover(kMiddle);
        QCOMPARE(corner() != bare, hasHeart);
        tile.leave();
        QCOMPARE(corner(), bare);

        // The heart answers to clicks up to 3 outside its area: (158, 12) still counts, (157, 15)
        // no longer does.
        QCOMPARE(tile.keepsClick(heart.topLeft() - QPoint(3, 3)), hasHeart);
        QVERIFY(!tile.keepsClick(heart.topLeft() - QPoint(4, 0)));
        tile.click(heart.center());
        // With the pointer gone only a favourite still shows its heart, so the last comparison
        // sees the new state and not the hover.
        tile.leave();
        QCOMPARE(tile.model.isFavorite, hasHeart);
        QCOMPARE(corner() != bare, hasHeart);
    }

    void sliderLiesOverTheSelectedTile()
    {
        Tile tile;
        tile.model.picture = rimmed({300, 200}, {0, 0});
        const VeskHSliderEditWidget* slider = tile.controller.slider;
        tile.hover(kMiddle);
        QVERIFY(slider->isHidden());
        QCOMPARE(tile.shot().pixelColor(10, 60), QColor(170, 170, 170));
        tile.leave();

        tile.select();
        tile.hover({100, 30});
        QVERIFY(slider->isVisible());
        // The slider is a child of the window, so its place adds up the container's offset, the
        // cell's position and the inset in the tile: x is 5 + 30 + 18 = 53 and y is 40 + 20 + 64 -
        // 9 = 115. With 18 free on both sides, 164 of the 200 remain as width.
        QCOMPARE(slider->pos(), QPoint(5 + 30 + 18, 40 + 20 + 64 - 9));
        QCOMPARE(slider->width(), 164);
        QCOMPARE(slider->value(), 53);
        // Half of full green, because the preview is darkened while the slider lies over it. The
        // point at y 30 is well above the slider, which starts at 55.
        QCOMPARE(tile.shot().pixelColor(100, 30), QColor(0, 127, 0));
        QCOMPARE(tile.shot().pixelColor(10, 60), Qt::white);

        // Moving onto the slider makes the view report that the pointer left the cell, though it
        // is still within the tile's bounds. Hiding the slider then would take it away just as it
        // is reached for.
        QGraphicsSceneHoverEvent ontoSlider(QEvent::GraphicsSceneHoverLeave);
        ontoSlider.setPos({100, 64});
        tile.cell.artificialHoverLeave(&ontoSlider);
        QVERIFY(slider->isVisible());
        tile.leave();
        QVERIFY(slider->isHidden());
        QCOMPARE(tile.shot().pixelColor(100, 30), Qt::green);
    }

    void clickStartsAFadeAtFullStrength()
    {
        Tile tile;
        tile.hover({100, 30});
        tile.select();
        tile.click({100, 30});
        QVERIFY(tile.controller.slider->isVisible());
        // Hovering alone would start at the controller's 53; the click asks for full opacity,
        // which initMasterOpacity hands back.
        QCOMPARE(tile.controller.slider->value(), 100);
    }

    void noSliderWithNothingToFade()
    {
        for (const ExploreItemType type : {kExploreItemPhoto, kExploreItemFolder}) {
            Tile tile(type);
            // Each round lacks one thing only: the photo has no opacity to fade, while the folder
            // has a valid one but is no preset.
            tile.controller.opacity = type == kExploreItemFolder ? 1 : -1;
            tile.select();
            tile.hover(kMiddle);
            tile.click(kMiddle);
            QVERIFY(tile.controller.slider->isHidden());
        }
    }

    void plainTileFitsOrFills()
    {
        Tile tile(kExploreItemPhoto, Style::None);
        tile.model.picture = rimmed({900, 300}, {240, 0});
        {
            // The kind is a temporary and is gone by the end of the statement, so the next one
            // finds the cell free. The whole 3:1 preview is fitted here, blue ends included, which
            // leaves the ground bare above and below it.
            const QImage fitted = PlainKind(tile, Style::PresetTile).render();
            QCOMPARE(fitted.pixelColor(4, 70), Qt::blue);
            QCOMPARE(fitted.pixelColor(3, 70), Qt::magenta);
            QCOMPARE(fitted.pixelColor(100, 20), Qt::magenta);
        }
        {
            const QImage filled = PlainKind(tile, Style::Square).render();
            QCOMPARE(filled.pixelColor(2, 2), Qt::green);
            // A fifth of full green (255 / 5 = 51): the label's band covers the picture here but
            // lets some of it through.
            QCOMPARE(filled.pixelColor(100, 150), QColor(0, 51, 0));
        }
        {
            // Smaller than the tile both ways, so it has to be enlarged as well as cropped. Drawn
            // whole, it would show its blue ends.
            tile.model.picture = rimmed({180, 60}, {36, 0});
            const QImage small = PlainKind(tile, Style::Square).render();
            QCOMPARE(small.pixelColor(100, 70), Qt::green);
            QCOMPARE(Test::countPixels(small, Qt::blue), 0);
        }

        // This style is neither of the two that the kind draws, so all 200 x 160 pixels stay
        // untouched and presses are refused.
        PlainKind empty(tile, Style::Recent);
        empty.hover();
        QCOMPARE(Test::countPixels(empty.render(), Qt::magenta), kCell.width() * kCell.height());
        QVERIFY(!empty.press({0, 0}));
    }

    void selectedTileKeepsAnEdgeOnALightGround()
    {
        // A white frame alone would meet a light ground, and a bright preview inside it, at little more than 1:1.
        Test::applyTheme("light");
        // A failed comparison leaves the slot at once, so only a guard restores the default theme
        // for the tests that follow.
        const auto darkTheme = qScopeGuard([] { Test::applyTheme(); });
        Tile tile;
        tile.model.picture = Test::filled({400, 300}, Qt::white);
        tile.view->setBackgroundBrush(VeskStyleTheme::instance().windowBackgroundColor());
        const int edge = int(VeskStyleTheme::instance().presetBrowserRadius());
        const auto across = [&] {
            const QImage shot = tile.shot();
            // Three samples across the left side: the ground, the outline just outside the frame,
            // and the frame itself.
            return QList{shot.pixelColor(edge - 4, 80), shot.pixelColor(edge - 1, 80), shot.pixelColor(edge + 1, 80)};
        };
        const QList<QColor> atRest = across();
        QCOMPARE(atRest.at(1), atRest.at(0));

        tile.select();
        const QList<QColor> selected = across();
        QCOMPARE(selected.at(2), Qt::white);
        // The outline has to stand out from both neighbours, since white frame and light ground
        // hardly differ from each other.
        QCOMPARE_GE(Test::contrast(selected.at(1), selected.at(0)), 3.0);
        QCOMPARE_GE(Test::contrast(selected.at(1), selected.at(2)), 3.0);
    }

    void fittedPreviewFillsItsAreaAndNoMore_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("preview");
        // Near square either way, so that the side the fitting goes by comes out longer than the area's other side.
        QTest::newRow("landscape in a wide tile") << kCell << QSize(400, 360);
        QTest::newRow("portrait in a narrow tile") << QRect(30, 20, 120, 300) << QSize(360, 400);
    }

    void fittedPreviewFillsItsAreaAndNoMore()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, preview);
        Tile tile(kExploreItemPhoto, Style::None);
        tile.model.picture = Test::filled(preview, Qt::green);
        PlainKind kind(tile, Style::PresetTile, geometry);
        const QImage shot = kind.render();

        const QGraphicsWidget* area = nullptr;
        for (QGraphicsItem* child : tile.cell.childItems()) {
            // The preview's area has no other handle than its minimum width of 80. If that value
            // changes, nothing is found and the check below fails.
            if (auto* widget = dynamic_cast<QGraphicsWidget*>(child); widget && widget->minimumWidth() == 80)
                area = widget;
        }
        QVERIFY(area);
        // A picture pushed out past the area's near edge would leave as wide a strip of it empty on the far side.
        const QRect drawn = Test::differingArea(shot, Test::filled(shot.size(), Qt::magenta));
        QVERIFY(!drawn.isEmpty());
        // Compares the empty strip behind the picture with the one before it. In an area 200 wide,
        // a picture from 4 to 195 leaves 200 - 195 - 1 = 4 behind and 4 in front. One pixel more
        // is allowed, as an odd remainder cannot be halved.
        const QSize spare(int(area->size().width()) - drawn.right() - 1,
                          int(area->size().height()) - drawn.bottom() - 1);
        QCOMPARE_LE(spare.width(), drawn.left() + 1);
        QCOMPARE_LE(spare.height(), drawn.top() + 1);
    }

    void squareTileShowsItsHeartWithItsPicture()
    {
        Tile tile(kExploreItemPhoto, Style::None);
        tile.model.picture = QImage();
        PlainKind kind(tile, Style::Square);
        const auto heartOf = [&](bool inFavorite) {
            tile.model.isFavorite = inFavorite;
            return kind.render();
        };
        const QImage waiting = heartOf(true);
        // While there is no picture the favourite flag makes no difference to what is drawn, and
        // the heart's place takes no press.
        QCOMPARE(waiting, heartOf(false));
        QVERIFY(!kind.press({kCell.width() - 12, 10}));

        tile.model.picture = Test::filled({400, 400}, Qt::green);
        // Just inside the picture's top right corner, which lies 2 inside the cell's.
        const QSize size = PlainKind::heartSize();
        const QRect corner(QPoint(kCell.width() - 4 - size.width(), 3), size);
        const QImage favorite = heartOf(true);
        // The two renderings differ in nothing but the flag, so the area of difference is the
        // heart. heartOf(false) also leaves the flag cleared, which is why the press below must
        // turn it on.
        const QRect heart = Test::differingArea(favorite, heartOf(false));
        QVERIFY(corner.contains(heart));
        QCOMPARE_GT(heart.width(), size.width() / 2);
        QVERIFY(kind.press(heart.center()));
        QVERIFY(tile.model.isFavorite);
    }

    void plainTileReactsBeforeItsPreviewComes()
    {
        Tile tile(kExploreItemPhoto, Style::None);
        tile.model.picture = QImage();
        PlainKind kind(tile, Style::PresetTile);
        const QSignalSpy inserts(&tile.controller, &VeskBrowserController::insertPreset);
        kind.setInsertMarkerPosition(QPoint(40, 40));
        kind.render();

        // Unlike the square style, this one offers its heart even before a preview has come.
        QVERIFY(kind.press({180, 10}));
        QVERIFY(tile.model.isFavorite);
        QVERIFY(!kind.press({50, 50}));

        tile.select();
        kind.hover();
        QCOMPARE(tile.controller.slider->width(), kCell.width() - 16);
        // The very point that was refused above. Once the tile is selected and hovered, a press
        // there is taken and announces the insertion, exactly once over both presses.
        QVERIFY(kind.press({50, 50}));
        QCOMPARE(inserts.size(), 1);
    }
};

} // namespace

VX_TEST_SUITE(PresetTilesTest)
#include "PresetTilesTest.moc"
