/*
 * Sends mouse, key, wheel, drag and enter events to a VeskGraphicsView and checks what comes out:
 * signals and their order, the scroll bar's value, the accepted flag and the painted pixels. Tests
 * of the view alone build a bare one; those that need photos or something to scroll use
 * Test::Browser, whose controller lays out cells in the view. A slot ending in _data fills a
 * table, and Qt Test runs its namesake without the suffix once per row. Views last for one test,
 * while the theme is changed through a free function and so has to be set again afterwards.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>

namespace {

using View = VeskGraphicsView;
using Gesture = std::function<void(QWidget*)>;

class GraphicsViewTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // An expected entry is the signal's short name, the x of the reported point and, if
    // shouldToggleZoom() held during the signal, "zoom"; "clear" carries no point. The list is
    // compared as a whole, so it fixes the order too and rules out extra signals.
    void turnsButtonsIntoSignals_data()
    {
        QTest::addColumn<VKGVMode>("mode");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QStringList>("expected");

        // The returned gesture runs after this function has ended, so it holds copies of the
        // button, keys and point.
        const auto click = [](Qt::MouseButton inButton, Qt::KeyboardModifiers inKeys = {}, QPoint inAt = {50, 40}) {
            return Gesture([=](QWidget* inPort) { QTest::mouseClick(inPort, inButton, inKeys, inAt); });
        };
        // Moved from x 50 to 90, a drag is expected as "single 50": the point of the press,
        // without a zoom.
        const Gesture drag = [](QWidget* inPort) { Test::dragMouse(inPort, {50, 40}, {90, 40}); };
        // The event goes to the native window, in its coordinates, and not straight to the
        // viewport. Its row expects a complete single click first and the double click after it.
        const Gesture doubleClick = [](QWidget* inPort) {
            QTest::mouseDClick(inPort->window()->windowHandle(), Qt::LeftButton, {}, {50, 40});
        };
        // On macOS Qt reports the Control key as MetaModifier. The override is a local object that
        // lives through sendEvent(), which delivers the press before it returns. No release
        // follows, so the press alone must yield "right 50".
        const Gesture macMenuPress = [](QWidget* inPort) {
            const VXQtSysInfo::PlatformOverride mac(VXQtSysInfo::Platform::Mac);
            QMouseEvent press(QEvent::MouseButtonPress, {50, 40}, {50, 40}, Qt::RightButton, Qt::RightButton,
                              Qt::MetaModifier);
            QCoreApplication::sendEvent(inPort, &press);
        };
        using enum VKGVMode;
        QTest::newRow("click") << Photos << click(Qt::LeftButton) << QStringList{"single 50 zoom"};
        QTest::newRow("drag") << Photos << drag << QStringList{"single 50"};
        QTest::newRow("shift") << Photos << click(Qt::LeftButton, Qt::ShiftModifier) << QStringList{"shift 50 zoom"};
        QTest::newRow("control") << Photos << click(Qt::LeftButton, Qt::ControlModifier)
                                 << QStringList{"single 50 zoom", "clear"};
        QTest::newRow("double") << Photos << doubleClick << QStringList{"single 50 zoom", "double 50 zoom"};
        QTest::newRow("right") << Photos << click(Qt::RightButton) << QStringList{"right 50"};
        QTest::newRow("shift right") << Photos << click(Qt::RightButton, Qt::ShiftModifier)
                                     << QStringList{"shift right 50"};
        QTest::newRow("control-click on macOS") << Photos << macMenuPress << QStringList{"right 50"};
        QTest::newRow("middle") << Photos << click(Qt::MiddleButton) << QStringList{};
        // In QuickView a right click comes out as a single click without zoom, and a left click at
        // x 0 reports nothing.
        QTest::newRow("quick view") << QuickView << click(Qt::RightButton) << QStringList{"single 50"};
        QTest::newRow("quick view's edge") << QuickView << click(Qt::LeftButton, {}, {0, 5}) << QStringList{};
    }

    void turnsButtonsIntoSignals()
    {
        QFETCH(VKGVMode, mode);
        QFETCH(Gesture, gesture);
        View view;
        view.setMode(mode);
        // The double-click gesture needs the window's native handle, which is null until the
        // window has been created.
        QVERIFY(Test::showAndActivate(view));

        QStringList reported;
        // The slot runs during the emission, so shouldToggleZoom() is read as a receiver would see
        // it. The name is copied because the argument is a temporary, gone by the time a signal
        // fires.
        const auto record = [&](void (View::*inSignal)(QPoint), const QString& inName) {
            connect(&view, inSignal, this, [&, inName](QPoint inAt) {
                reported << QString("%1 %2%3").arg(inName).arg(inAt.x()).arg(view.shouldToggleZoom() ? " zoom" : "");
            });
        };
        record(&View::singleClickedItemPos, "single");
        record(&View::shiftClickedItemPos, "shift");
        record(&View::doubleClickedItemPos, "double");
        record(&View::rightClickSignal, "right");
        record(&View::shiftRightClickSignal, "shift right");
        connect(&view, &View::clearMetaDataPanelSignal, this, [&] { reported << "clear"; });

        gesture(view.viewport());
        QTEST(reported, "expected");
        // No gesture may leave a drag start behind, not even the macOS press that is never
        // released.
        QCOMPARE(view.getDragStartPosition(), QPoint());
    }

    void leavesScrollKeysToTheController()
    {
        Test::Browser browser;
        browser.show();

        QTest::keyClick(&browser.view, Qt::Key_Down);
        QCOMPARE(browser.bar()->value(), 0);
        QTest::keyClick(&browser.view, Qt::Key_PageDown);
        QCOMPARE(browser.bar()->value(), browser.bar()->pageStep());

        // The view now stands one page down, so PageUp would have room to move the bar; in
        // QuickView it must not.
        browser.view.setMode(VKGVMode::QuickView);
        QTest::keyClick(&browser.view, Qt::Key_PageUp);
        QCOMPARE(browser.bar()->value(), browser.bar()->pageStep());
    }

    void scrollsAStripWithAVerticalWheel()
    {
        // The cells run to the right while the wheel turns vertically, and the bar must move all
        // the same. The distance is not fixed here, so the second turn is compared with the value
        // left by the first.
        Test::Browser browser({.columns = 1, .size{640, 100}, .gridMode = GridMode::HorizontalStrip});
        browser.show();

        Test::turnWheel(browser.view.viewport(), -1);
        const int value = browser.bar()->value();
        QVERIFY(value > 0);

        browser.view.setIgnoreWheelEvents(true);
        Test::turnWheel(browser.view.viewport(), -1);
        QCOMPARE(browser.bar()->value(), value);
    }

    void acceptsOnlyKnownDrags_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        // The rows send the same bytes under different formats, so nothing but the format's name
        // can decide.
        QTest::newRow("files") << "text/uri-list" << true;
        QTest::newRow("photos") << "vx9/explore_key" << true;
        QTest::newRow("keyword") << "vx9/keyword" << true;
        QTest::newRow("text") << "text/plain" << false;
    }

    void acceptsOnlyKnownDrags()
    {
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        View view;
        view.setAcceptDrops(true);
        view.show();
        // The spies must know the events' types to record them.
        qRegisterMetaType<QDragMoveEvent*>();
        qRegisterMetaType<QDropEvent*>();
        const QSignalSpy hovered(&view, &View::dragHovering);
        const QSignalSpy dropped(&view, &View::urlsDroppedSignal);

        QMimeData data;
        data.setData(format, "file:///photo.jpg");
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDragMoveEvent move({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
        // Enter, move and drop come in the order of a real drag. The first two classes derive from
        // QDropEvent, which lets one loop send all three.
        for (QDropEvent* event : std::initializer_list<QDropEvent*>{&enter, &move, &drop}) {
            QCoreApplication::sendEvent(view.viewport(), event);
            QCOMPARE(event->isAccepted(), accepted);
        }
        // The spies are added up: an accepted drag gives two signals for its three events, a
        // refused one none.
        QCOMPARE(hovered.size() + dropped.size(), accepted ? 2 : 0);
    }

    void takesTheFocusUnlessTextIsBeingEdited()
    {
        // Declared first, the window is destroyed last, when its children on the stack have
        // already left it; otherwise it would try to delete them.
        QWidget window;
        QLineEdit edit(&window);
        View view(&window);
        // hasFocus() is false for every widget while the application has no active window.
        QVERIFY(Test::showAndActivate(window));

        edit.setFocus();
        Test::sendEnter(&view);
        QVERIFY(edit.hasFocus());
        edit.clearFocus();
        Test::sendEnter(&view);
        QVERIFY(view.hasFocus());
    }

    void saysWhyItIsEmpty()
    {
        Test::Browser browser({.photos = 0});
        browser.show();
        View& view = browser.view;
        const auto look = [&](const QRect& inPart = {0, 0, 640, 60}) {
            return view.viewport()->grab(inPart).toImage();
        };

        const QImage blank = look();
        QVERIFY(!view.setShowNoSearchResultMessage(true));
        const QImage noResults = look();
        view.setShowNoSelectionMessage(true);
        const QImage noSelection = look();
        QVERIFY(noResults != blank && noSelection != noResults);
        // Text set directly must replace the selection message and match the built-in one pixel
        // for pixel.
        view.setMessage("No Results");
        QCOMPARE(look(), noResults);

        // A partial repaint draws the text where the whole one did.
        const QRect part(300, 0, 200, 60);
        // Grabbing x 300 to 499 alone must equal the same piece cut from the full grab; text
        // placed by the exposed rectangle would be shifted.
        QCOMPARE(look(part), noResults.copy(part));
    }

    void paintsTheCellsColourWhereverItIsPlaced_data()
    {
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<QString>("targetView");

        QTest::newRow("in a window of its own") << false << QString();
        QTest::newRow("inside a window") << true << QString();
        QTest::newRow("preset tiles inside a window") << true << QString("preset.browser");
    }

    void paintsTheCellsColourWhereverItIsPlaced()
    {
        QFETCH(bool, inWindow);
        QFETCH(QString, targetView);

        // A window of a colour that no theme has, which would show through wherever the view leaves it.
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        // With the view at (30, 30) and 640 x 400 in size, this leaves a margin of 30 pixels on
        // all sides.
        window.resize(700, 460);
        Test::Browser browser({.photos = 6});
        if (inWindow) {
            // The view stays a member of the browser, which is declared after the window and so
            // destroyed before it. Reparenting also hides a widget, hence the show() calls that
            // follow.
            browser.view.setParent(&window);
            browser.view.move(30, 30);
            window.show();
        }
        browser.controller.getCellStyle()->setTargetView(targetView);
        browser.show();

        // Two rows of four square cells 158 high, one pixel apart: the gap between them, and all that lies below.
        QWidget* shown = inWindow ? &window : &browser.view;
        const QPoint origin = browser.view.viewport()->mapTo(shown, QPoint());
        const QList<QRect> bare{{0, 158, 640, 1}, {0, 318, 640, 400 - 318}};
        const auto isBare = [&](const QColor& inColor) {
            // A screen grab contains what really reached the window, including a parent's colour
            // behind the view.
            const QImage screen =
                shown->screen()->grabWindow(shown->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            return std::ranges::all_of(bare, [&](const QRect& inPart) {
                return Test::countPixels(screen.copy(inPart.translated(origin)), inColor)
                       == inPart.width() * inPart.height();
            });
        };
        const QColor dark = browser.controller.getCellStyle()->backgroundColor();
        // Without this, a view that had laid out nothing would pass as bare. Painting happens in
        // the event loop, so the colour check is retried.
        QVERIFY(browser.cell(5));
        QTRY_VERIFY(isBare(dark));

        Test::applyTheme("light");
        const QColor light = browser.controller.getCellStyle()->backgroundColor();
        // If both themes had the same colour, the next check would pass without any repaint.
        QVERIFY(light != dark);
        QTRY_VERIFY(isBare(light));
        Test::applyTheme();
    }

    void announcesTheRoomThatAScrollBarTakes()
    {
        View view;
        view.resize(400, 300);
        view.show();
        QScrollBar* bar = view.verticalScrollBar();
        bar->installEventFilter(&view);
        QList<int> widths;
        connect(&view, &View::resizeViewport, this, [&](QResizeEvent* inEvent) { widths << inEvent->size().width(); });

        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // This constructor makes a list of two equal values, not the elements 2 and a width: with
        // a bar 12 wide it is {388, 388}. One change of policy is thus expected to be announced
        // twice.
        QCOMPARE(widths, QList<int>(2, 400 - bar->width()));
    }
};

} // namespace

VX_TEST_SUITE(GraphicsViewTest)
#include "GraphicsViewTest.moc"
