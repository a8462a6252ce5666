/*
 * Drives a filter browser with hand-made pointer events and checks what it tells its host about
 * the style under the pointer. The scene plays the host: it logs a show report, adds a description
 * to the options and passes them to the preview window, and it hides that window on a close
 * report. Hover reports need the setting switched on and an enter event on the browser's stacked
 * container before the moves. Further tests cover the order of reports on a click, the absence of
 * context menus, and the limits the main window sets on the preview's position.
 */
#include "../browser/PresetBrowserScene.h"
#include "../kvr/PresetCatalogue.h"

#include <support/Input.h>
#include <support/PresetStore.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/filter/VeskFilterBrowser.h>
#include <vxwidgets/presets/filter/VeskFilterStylePreview.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

/// A main window holding a filter browser whose categories, the filter styles, show as a list, and a preview window
/// that the host fills from each report.
struct FilterScene
{
    Test::PresetCatalogue catalogue;
    QMainWindow window;
    VeskFilterBrowser* browser;
    std::unique_ptr<VeskFilterStylePreview> preview;
    QStringList log;

    // The model goes in after the controller, and the list view is chosen before the browser
    // becomes the central widget. Each category gets one preset, so "Matte" holds "Matte look".
    // The setting starts off here, as the false passed to the browser shows.
    FilterScene()
    {
        for (const char* name : {"Favorites", "Vintage", "Matte", "Antique"}) {
            const VXExploreKey style = catalogue.addCategory(name);
            catalogue.addPreset(QStringLiteral("%1 look").arg(name), style);
        }
        browser = new VeskFilterBrowser(nullptr, {}, false);
        browser->setController(new VeskPresetBrowserController(2, browser->view(), &catalogue, false, browser));
        browser->addModel(&catalogue, VeskGroupButtonsWidget::Filters, false, false, {}, {});
        browser->setListView();
        window.setCentralWidget(browser);
        window.setGeometry(100, 100, 320, 600);
        preview = std::make_unique<VeskFilterStylePreview>(&window, 40);

        // The options arrive by non-const reference, so the host completes them in place before
        // showing them. The log entry comes first, which lets a test check the report apart from
        // the window.
        QObject::connect(browser, &VeskFilterBrowser::showStylePreview, browser,
                         [this](VeskFilterStylePreview::Options& ioOptions) {
                             log << "show " + ioOptions.name;
                             ioOptions.description = ioOptions.name + " in a few words";
                             preview->showAndPosition(ioOptions);
                         });
        QObject::connect(browser, &VeskFilterBrowser::closeStylePreview, browser, [this] {
            log << "close";
            preview->closeAndReset();
        });
        QObject::connect(browser, &VeskPresetBrowser::categoryChanged, browser, [this](const VXExploreKey& inKey) {
            if (inKey.isValid())
                log << "open " + catalogue.labelForItem(inKey, {});
        });
    }

    // Members go in reverse order, so the log and the preview would be gone before the window
    // deleted its central widget. Deleting the browser here also takes it out of the window, so it
    // is not deleted twice.
    ~FilterScene()
    {
        // The browser reports its end to the preview, which must still be there.
        delete browser;
    }

    QStackedWidget* stack() const { return browser->findChild<QStackedWidget*>("mStackedViewContainer"); }
    VeskKVRCategoryListWidget* list() const { return browser->presetBrowserViewController()->categoryListWidget(); }

    // The event goes to the stacked container and not to the list, since that is where the browser
    // learns that the pointer came in.
    void enter()
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(stack(), &enter);
    }

    // Sends a move with no button held, in viewport coordinates. The global position is mapped
    // from the same point so that both agree, and delivery is synchronous, so the log can be read
    // right after the call.
    void moveTo(const QPoint& inPosition)
    {
        QMouseEvent move(QEvent::MouseMove, inPosition, list()->viewport()->mapToGlobal(inPosition), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &move);
    }

    QPoint rowCentre(int inRow) const { return list()->visualItemRect(list()->item(inRow)).center(); }
};

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the rows for
// the test of the same name. Tests build their own widgets, so no setting or log entry passes from
// one to the next through a scene.
class FilterBrowserTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void hoveringAStyleShowsItBesideItsRow()
    {
        FilterScene scene;
        QVERIFY(Test::showAndActivate(scene.window));
        QVERIFY(scene.list() && scene.list()->isVisible());
        QSignalSpy settings(scene.browser, &VeskFilterBrowser::filterStylePreviewSettingChanged);
        scene.browser->setFilterStylePreviewEnabled(true);
        QCOMPARE(settings, (QList<QVariantList>{{true}}));
        scene.enter();

        const int row = 1;
        // The name is read from the list, so the test does not depend on how the rows are sorted.
        const QString name = scene.list()->item(row)->text();
        scene.moveTo(scene.rowCentre(row));
        QCOMPARE(scene.log, QStringList{"show " + name});
        QVERIFY(scene.preview->isVisible());
        QCOMPARE(scene.preview->currentName(), name);
        // Centred on the row, whatever height the list gives its rows, as far as the main window allows.
        const QRect rowRect = scene.list()->visualItemRect(scene.list()->item(row));
        const int rowTop = scene.list()->viewport()->mapToGlobal(rowRect.topLeft()).y();
        const QMargins margins = scene.preview->layout()->contentsMargins();
        const int height = scene.preview->height();
        // For a row 28 high and a preview 200 high this is rowTop - margins.top() - 86, as 100 -
        // 14 = 86. The margin is taken off because the window's top edge lies above its contents
        // by that much.
        const int wanted = rowTop - margins.top() - (height / 2 - rowRect.height() / 2);
        const QRect main = scene.window.geometry();
        // With the main window at y 100 and 600 high, a preview 200 high may start no lower than
        // 500 + margins.bottom() and no higher than 140 - margins.top(). The outer max lets the
        // upper limit win if both cannot be met.
        const int top = std::max(std::min(wanted, main.y() + main.height() + margins.bottom() - height),
                                 main.y() + 40 - margins.top());
        QCOMPARE(scene.preview->y(), top);
        // The left margin overlaps the stack, so the preview's contents begin exactly at the
        // stack's right edge.
        QCOMPARE(scene.preview->x(),
                 scene.stack()->mapToGlobal(QPoint()).x() + scene.stack()->width() - margins.left());

        // Within the row nothing moves.
        const QRect shown = scene.preview->geometry();
        scene.moveTo(scene.rowCentre(row) + QPoint(0, 3));
        QCOMPARE(scene.preview->geometry(), shown);

        // Below the last row, and at a leave, the preview goes.
        scene.log.clear();
        const QRect last = scene.list()->visualItemRect(scene.list()->item(scene.list()->count() - 1));
        scene.moveTo(QPoint(10, last.bottom() + 20));
        QCOMPARE(scene.log, QStringList{"close"});
        QVERIFY(!scene.preview->isVisible());

        // A style that the list gained after it was hooked shows too.
        scene.catalogue.addCategory("Sepia");
        scene.browser->presetBrowserViewController()->reshowCurrentView(false);
        QCOMPARE(scene.list()->count(), 5);
        scene.log.clear();
        // Row 4 is the fifth row, the one just added. No second enter event is sent: the hook on
        // the list must survive the refill.
        scene.moveTo(scene.rowCentre(4));
        QCOMPARE(scene.log, QStringList{"show Sepia"});
        QVERIFY(scene.preview->isVisible());
    }

    void theFavoritesRowShowsNoStyle()
    {
        FilterScene scene;
        QVERIFY(Test::showAndActivate(scene.window));
        scene.browser->setFilterStylePreviewEnabled(true);
        scene.enter();
        const auto favorites = scene.list()->findItems("Favorites", Qt::MatchExactly);
        QCOMPARE(favorites.size(), 1);
        scene.moveTo(scene.list()->visualItemRect(favorites.first()).center());
        QVERIFY(!scene.preview->isVisible());
        // The empty name shows that the preview was never filled, not merely hidden again.
        QVERIFY(scene.preview->currentName().isEmpty());
    }

    void theSwitchStopsTheReports()
    {
        FilterScene scene;
        QVERIFY(Test::showAndActivate(scene.window));
        // Started on, the setting waits for the switch before anything is reported.
        VeskFilterBrowser quiet(nullptr, {}, true);
        QVERIFY(quiet.filterStylePreviewEnabled());

        // The setting is still off, so a move over a style row must leave the log empty.
        scene.moveTo(scene.rowCentre(2));
        QVERIFY(scene.log.isEmpty());
        scene.browser->toggleFilterStylePreview();
        scene.enter();
        scene.moveTo(scene.rowCentre(2));
        QCOMPARE(scene.log.size(), 1);

        // Created after the first toggle, so it holds just the change to false.
        QSignalSpy settings(scene.browser, &VeskFilterBrowser::filterStylePreviewSettingChanged);
        scene.log.clear();
        scene.browser->toggleFilterStylePreview();
        QCOMPARE(settings, (QList<QVariantList>{{false}}));
        QCOMPARE(scene.log, QStringList{"close"});
        // A move to another row would add a "show" entry if reports still came; the log must keep
        // its single "close".
        scene.moveTo(scene.rowCentre(3));
        QCOMPARE(scene.log, QStringList{"close"});
    }

    void aClickOnAStyleClosesThePreviewFirst()
    {
        FilterScene scene;
        QVERIFY(Test::showAndActivate(scene.window));
        scene.browser->setFilterStylePreviewEnabled(true);
        scene.enter();
        scene.moveTo(scene.rowCentre(2));
        // Drops the "show" from the hover, so the first entry left is one that the click caused.
        scene.log.clear();
        const QString name = scene.list()->item(2)->text();
        QTest::mouseClick(scene.list()->viewport(), Qt::LeftButton, {}, scene.rowCentre(2));
        QVERIFY(QTest::qWaitFor([&] { return scene.log.contains("open " + name); }));
        QCOMPARE(scene.log.first(), "close");
    }

    void noContextMenuOfItsOwn_data()
    {
        QTest::addColumn<bool>("filters");
        QTest::addColumn<int>("menus");
        // The test makes two right clicks, one on a category and one on a preset, so a plain
        // preset browser opens two menus.
        QTest::newRow("a preset browser") << false << 2;
        QTest::newRow("the filter browser") << true << 0;
    }

    void noContextMenuOfItsOwn()
    {
        QFETCH(bool, filters);
        QFETCH(int, menus);
        Test::PresetStore store;
        const std::string vintage = store.addCategory("Vintage");
        const VXExploreKey look = VXNDModelAdapter::uuidToKey(store.addPreset("Sepia", vintage));
        VXNDModelAdapter adapter(nullptr);
        // The browser is handed a bare pointer, so this reference keeps the context alive, and
        // being declared earlier it outlasts the browser.
        const auto context = makeRef<Test::MenuContext>();
        // The browser goes before the model that it asks.
        std::unique_ptr<VeskPresetBrowser> browser(filters ? new VeskFilterBrowser : new VeskPresetBrowser);
        auto* controller = new VeskPresetBrowserController(2, browser->view(), &adapter, false, browser.get());
        browser->setController(controller);
        browser->addModel(&adapter, VeskGroupButtonsWidget::Filters, false, false, {}, {});
        browser->setMenuClientContext(context.get());
        QVERIFY(Test::showAndActivate(*browser));

        Test::MenuScript script;
        QPoint where(10, 10);
        browser->onSubviewRightClick(VXNDModelAdapter::uuidToKey(vintage), where);
        // A right click on a preset is given in two signals, first the key and then the point, and
        // counts as one request for a menu.
        Q_EMIT controller->rightClickedItemKey(look);
        Q_EMIT controller->rightClickSignal(where);
        QCOMPARE(script.menus.size(), menus);
    }

    void thePreviewKeepsWithinTheMainWindow_data()
    {
        QTest::addColumn<int>("rowTop");
        QTest::addColumn<bool>("nearBottom");
        // The main window spans y 100 to 700. A preview centred on the row at 105 would start
        // above the limit of 140, and one centred on the row at 690 would run past 700.
        QTest::newRow("near the top") << 105 << false;
        QTest::newRow("near the bottom") << 690 << true;
    }

    void thePreviewKeepsWithinTheMainWindow()
    {
        QFETCH(int, rowTop);
        QFETCH(bool, nearBottom);
        QMainWindow window;
        window.setGeometry(100, 100, 400, 600);
        QVERIFY(Test::showAndActivate(window));
        VeskFilterStylePreview preview(&window, 40);
        VeskFilterStylePreview::Options options;
        // No central widget is set here, so the window itself is the anchor.
        options.anchorWidget = window.centralWidget() ? window.centralWidget() : &window;
        options.name = "Vintage";
        options.rowCount = 30;
        options.rowHeight = 28;
        options.listHeight = 30 * 28;
        options.pos = QPoint(10, 14);
        // The row is given in screen coordinates: x 120 is 20 pixels inside a window placed at x
        // 100.
        options.itemRect = QRect(120, rowTop, 200, 28);
        preview.showAndPosition(options);
        QVERIFY(preview.isVisible());
        const QMargins margins = preview.layout()->contentsMargins();
        const QRect main = window.geometry();
        // QRect::bottom() is the last row of pixels inside, 699 for a window from 100 with height
        // 600, hence the + 1 on both sides to compare true edges.
        if (nearBottom)
            QCOMPARE(preview.geometry().bottom() + 1, main.bottom() + 1 + margins.bottom());
        else
            QCOMPARE(preview.y(), main.y() + 40 - margins.top());
    }
};

} // namespace

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// in the same file.
VX_TEST_SUITE(FilterBrowserTest)
#include "FilterBrowserTest.moc"
