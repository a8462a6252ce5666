/*
 * Opens menus and combo box lists twice, first with window translucency overridden off and then
 * on, and checks that the visible card lands in the same place and looks the same although the
 * window round it has grown by the shadow. The comparing tests keep the first pass's result and
 * hold the second against it, so the order {false, true} matters. The remaining tests paint the
 * shadow alone into an image to check its fade, press on it, and unpolish a menu to see its
 * margins go.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// QRect's right and bottom are the last pixels inside, so each result still lies on the screen:
// one of 1920x1080 at the origin gives (1919, 1079) for the bottom right.
QPoint corner(Qt::Corner inCorner)
{
    const QRect screen = screenArea();
    switch (inCorner) {
    case Qt::TopLeftCorner:
        return screen.topLeft();
    case Qt::TopRightCorner:
        return screen.topRight();
    case Qt::BottomLeftCorner:
        return screen.bottomLeft();
    case Qt::BottomRightCorner:
        return screen.bottomRight();
    }
    return {};
}

/// The part of a window that is not its shadow.
QRect card(const QWidget& inWindow)
{
    // Without a shadow the margins are null and this is the whole window. With 8 on each side, a
    // window of 116x96 at (192, 192) has its card at (200, 200), 100x80 in size.
    return inWindow.geometry() - VeskPopupShadow::margins(&inWindow);
}

// Tests reach these entries by position: the separator is at index 2 and the submenu is the last
// action. New entries must keep both in place.
void fill(QMenu& ioMenu)
{
    ioMenu.addAction(QStringLiteral("Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    ioMenu.addAction(QStringLiteral("Export Now"));
    ioMenu.addSeparator();
    ioMenu.addMenu(QStringLiteral("Rotate"))->addAction(QStringLiteral("Clockwise"));
}

/// Where a context menu opened at the corner lies: the whole window without translucency, its card with it.
QRect openContextMenu(Qt::Corner inCorner, bool inTranslucent)
{
    // Declared ahead of the menu, so that it is in force before the menu is built and outlives it.
    const VXQtSysInfo::WindowOpacityOverride translucency(inTranslucent);
    QMenu menu;
    fill(menu);
    QCursor::setPos(corner(inCorner));
    menu.popup(corner(inCorner));
    // On a timeout the null rectangle tells the caller that no menu appeared.
    if (!QTest::qWaitFor([&] { return menu.isVisible(); }))
        return {};
    return card(menu);
}

/// A combo box in a window at one corner of the screen, with its list open.
struct OpenCombo
{
    explicit OpenCombo(Qt::Corner inCorner)
    {
        // The window owns the combo box, which goes when the window member is destroyed.
        combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Black & White"), QStringLiteral("Colour"), QStringLiteral("Sepia")});
        (new QVBoxLayout(&window))->addWidget(combo);
        // Without margins the combo box reaches the window's edges, and so lies right in the
        // corner of the screen.
        window.layout()->setContentsMargins(0, 0, 0, 0);
        // The size must be settled here, since the placement below is worked out from it. A window
        // of 120x30 at the bottom right of a 1920x1080 screen goes to (1800, 1050).
        window.adjustSize();
        const QRect placed = QStyle::alignedRect(
            Qt::LeftToRight,
            (inCorner == Qt::TopLeftCorner || inCorner == Qt::BottomLeftCorner ? Qt::AlignLeft : Qt::AlignRight)
                | (inCorner == Qt::TopLeftCorner || inCorner == Qt::TopRightCorner ? Qt::AlignTop : Qt::AlignBottom),
            window.size(), screenArea());
        window.move(placed.topLeft());
        shown = Test::showAndActivate(window);
        combo->showPopup();
        // A failed activation skips the wait. The outcome is only recorded here, so a test has to
        // verify it before it uses the list.
        shown = shown && QTest::qWaitFor([&] { return list().isVisible(); });
    }

    // The popup window round the view, not the view itself, since the shadow's margins are asked
    // of the window.
    QWidget& list() const { return *combo->view()->window(); }
    QRect comboRect() const { return {combo->mapToGlobal(QPoint()), combo->size()}; }

    QWidget window;
    QComboBox* combo = nullptr;
    bool shown = false;
};

// One format for both passes, as images of different formats never compare equal, and with alpha
// that is not multiplied into the colours, so that they can be read as they are.
QImage grabbed(QWidget& inWindow)
{
    return inWindow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class PopupShadowTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void corners_data()
    {
        QTest::addColumn<Qt::Corner>("at");
        QTest::newRow("top left") << Qt::TopLeftCorner;
        QTest::newRow("top right") << Qt::TopRightCorner;
        QTest::newRow("bottom left") << Qt::BottomLeftCorner;
        QTest::newRow("bottom right") << Qt::BottomRightCorner;
    }

    // Qt Test finds the rows by the test's name with _data added, so the two must be renamed
    // together.
    void contextMenuCardLiesWhereTheUnshadowedMenuLies_data() { corners_data(); }

    void contextMenuCardLiesWhereTheUnshadowedMenuLies()
    {
        QFETCH(Qt::Corner, at);
        const QRect plain = openContextMenu(at, false);
        const QRect shadowed = openContextMenu(at, true);
        // Two menus that both failed to open would give equal null rectangles and pass the
        // comparison.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(shadowed, plain);
        QVERIFY(screenArea().contains(shadowed));
    }

    void comboListCardLiesWhereTheUnshadowedListLies_data() { corners_data(); }

    void comboListCardLiesWhereTheUnshadowedListLies()
    {
        QFETCH(Qt::Corner, at);
        std::optional<QRect> plain;
        for (const bool translucent : {false, true}) {
            const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
            const OpenCombo open(at);
            QVERIFY(open.shown);
            // Proves that the override took effect, without which both passes would compare the
            // same thing.
            QCOMPARE(VeskPopupShadow::margins(&open.list()).isNull(), !translucent);
            const QRect list = card(open.list());
            // Only the card has to fit on the screen; its shadow may reach past the edge.
            QVERIFY(screenArea().contains(list));
            if (plain)
                QCOMPARE(list, *plain);
            plain = list;
        }
    }

    void subMenuAndMenuBarMenuMeetWhatTheyOpenFrom()
    {
        std::optional<std::pair<QRect, QRect>> plain;
        for (const bool translucent : {false, true}) {
            const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
            QWidget window;
            auto* bar = new QMenuBar(&window);
            // A native menu bar would lie outside the window, where its item geometry says nothing
            // about where the menu opens.
            bar->setNativeMenuBar(false);
            QMenu* menu = bar->addMenu(QStringLiteral("Photo"));
            fill(*menu);
            window.resize(300, 200);
            // A fixed place makes the rectangles of the two passes comparable.
            window.move(100, 100);
            QVERIFY(Test::showAndActivate(window));

            bar->setActiveAction(menu->menuAction());
            QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
            QMenu* sub = menu->actions().last()->menu();
            menu->setActiveAction(menu->actions().last());
            QTest::keyClick(menu, Qt::Key_Right);
            QVERIFY(QTest::qWaitFor([&] { return sub->isVisible(); }));

            const QRect item(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).topLeft()),
                             bar->actionGeometry(menu->menuAction()).size());
            // bottomLeft() is still inside the item, so the card starts one pixel below it: an
            // item at 100 that is 22 high ends at 121, and the card's top is 122.
            QCOMPARE(card(*menu).topLeft(), item.bottomLeft() + QPoint(0, 1));
            QCOMPARE(card(*sub).left(), card(*menu).right() + 1);
            const std::pair found(card(*menu), card(*sub));
            if (plain)
                QCOMPARE(found, *plain);
            plain = found;
            menu->hide();
        }
    }

    void grabsShowTheShadowOnlyWhereWindowsCanBeTranslucent()
    {
        std::optional<QImage> plain;
        for (const bool translucent : {false, true}) {
            const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
            QMenu menu;
            fill(menu);
            menu.popup(QPoint(200, 200));
            QVERIFY(QTest::qWaitFor([&] { return menu.isVisible(); }));
            const QImage image = grabbed(menu);
            const QRect panel = menu.rect() - VeskPopupShadow::margins(&menu);
            QCOMPARE(panel.size(), translucent ? menu.size() - QSize(16, 16) : menu.size());

            // The panel looks the same either way, up to its rounded corners.
            const QRect inner = QRect(QPoint(), panel.size()).adjusted(0, 8, 0, -8);
            // The first copy moves the panel to the origin, the second drops 8 rows at the top and
            // bottom, where the corners are round. In the first pass the panel is the whole image,
            // so the same inner rectangle fits the stored one.
            const QImage body = image.copy(panel).copy(inner);
            if (plain) {
                QCOMPARE(body, plain->copy(inner));
                // Darkest next to the panel, fading to nothing at the window's edge.
                const QPoint below(panel.center().x(), panel.bottom() + 2);
                QVERIFY(qAlpha(image.pixel(below)) > 20);
                QVERIFY(qGray(image.pixel(below)) < 40);
                QVERIFY(qAlpha(image.pixel(panel.center().x(), menu.height() - 1)) < 10);
                QCOMPARE(qAlpha(image.pixel(panel.center().x(), 0)), 0);
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            }
            plain = image;
        }
    }

    void comboListShowsTheSameCardOverItsShadow()
    {
        std::optional<QImage> plain;
        for (const bool translucent : {false, true}) {
            const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
            const OpenCombo open(Qt::TopLeftCorner);
            QVERIFY(open.shown);
            const QImage image = grabbed(open.list());
            const QRect list = open.list().rect() - VeskPopupShadow::margins(&open.list());
            if (plain) {
                // The stored image is the bare list without margins, so here the whole card has to
                // match, corners included.
                QCOMPARE(image.copy(list), *plain);
                QVERIFY(qAlpha(image.pixel(list.center().x(), list.bottom() + 2)) > 20);
                QVERIFY(qAlpha(image.pixel(list.right() + 2, list.center().y())) > 20);
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            }
            plain = image;
        }
    }

    void theShadowFadesSmoothlyFromTheThemesColour_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light") << QStringLiteral("light");
    }

    void theShadowFadesSmoothlyFromTheThemesColour()
    {
        // Set up before the theme changes, because a failing check returns early and would leave
        // its theme to later tests.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        QFETCH(QString, look);
        Test::applyTheme(look);
        const QColor ink = VeskStyleTheme::instance().dropShadowColor();

        // At twice the density, where shadows made of whole-pixel layers show their steps.
        constexpr int kRatio = 2;
        // Leaves 20 units free on every side of the 100x70 surface for the shadow to fade out in.
        const QRect card(20, 20, 60, 30);
        QImage image(QSize(100, 70) * kRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kRatio);
        image.fill(Qt::transparent);
        {
            // The painter has its own scope, so that it has finished before the image is converted
            // and read.
            QPainter painter(&image);
            VeskPopupShadow::paint(painter, card, 5);
        }
        image = image.convertToFormat(QImage::Format_ARGB32);

        QCOMPARE(qAlpha(image.pixel(card.center() * kRatio)), 0);
        // From the card's edge outwards below it, beside it and above it.
        const QPoint middle = card.center() * kRatio;
        // Painting uses logical units but pixels are read at twice that, hence the factors. The
        // walks start at row 102 below the card, column 160 beside it and row 39 above it.
        const std::pair<QPoint, QPoint> walks[] = {
            {{middle.x(), (card.bottom() + 2) * kRatio}, {0, 1}},
            {{(card.right() + 1) * kRatio, middle.y()}, {1, 0}},
            {{middle.x(), card.top() * kRatio - 1}, {0, -1}},
        };
        for (const auto& [from, step] : walks) {
            const QColor first = image.pixelColor(from);
            // Storing colours multiplied by alpha rounds them, so a channel may be off by a
            // little.
            QVERIFY(qAbs(first.red() - ink.red()) <= 2 && qAbs(first.blue() - ink.blue()) <= 2);
            QVERIFY(first.alpha() <= ink.alpha() && first.alpha() > ink.alpha() * 2 / 3);
            int previous = first.alpha();
            for (int distance = 1; distance <= (VeskPopupShadow::kSize + 1) * kRatio; ++distance) {
                const int alpha = qAlpha(image.pixel(from + step * distance));
                // Each device pixel must be fainter than the one before, so 40 followed by 40
                // fails. At 2 or less, rounding may repeat a value.
                QVERIFY2(alpha < previous || alpha <= 2,
                         qPrintable(QStringLiteral("%1 after %2").arg(alpha).arg(previous)));
                previous = alpha;
            }
            QCOMPARE(previous, 0);
        }
    }

    void aPressOnTheShadowIsAPressOutside()
    {
        const VXQtSysInfo::WindowOpacityOverride translucency(true);
        QMenu menu;
        fill(menu);
        QMenu* sub = menu.actions().last()->menu();
        menu.popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitFor([&] { return menu.isVisible(); }));
        // The separator lies on the panel but triggers nothing, so a press there must leave the
        // menu open.
        QTest::mousePress(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(2)).center());
        QVERIFY(menu.isVisible());

        menu.setActiveAction(menu.actions().last());
        QTest::keyClick(&menu, Qt::Key_Right);
        QVERIFY(QTest::qWaitFor([&] { return sub->isVisible(); }));
        // The third column from the right lies within the 8 pixels of shadow: in a window 116 wide
        // it is 113, while the panel ends at 107. The press must close the parent menu as well as
        // the submenu.
        QTest::mousePress(sub, Qt::LeftButton, {}, QPoint(sub->width() - 3, sub->height() / 2));
        QVERIFY(!sub->isVisible());
        QVERIFY(!menu.isVisible());
    }

    void unpolishTakesTheRoomBack()
    {
        const VXQtSysInfo::WindowOpacityOverride translucency(true);
        QMenu menu;
        // Lets the style polish the menu without showing it.
        menu.ensurePolished();
        QCOMPARE(menu.contentsMargins(), QMargins(8, 8, 8, 8));
        menu.style()->unpolish(&menu);
        QCOMPARE(menu.contentsMargins(), QMargins());
        QVERIFY(VeskPopupShadow::margins(&menu).isNull());
    }
};

} // namespace

VX_TEST_SUITE(PopupShadowTest)
#include "PopupShadowTest.moc"
