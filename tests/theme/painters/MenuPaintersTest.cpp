/*
 * Draws menu bar items, pop-up panels and menu rows into transparent images and checks which
 * pixels carry ink. The options come from item(), and a test then changes a field or two between
 * paints, so a later picture also carries the earlier changes. The tests of menu rows hand a live
 * QMenu to the style as well, because its actions have a say in where the shortcuts are placed.
 */
#include "PainterSuite.h"

#include <QMenu>

namespace {

class MenuPaintersTest : public PainterSuite
{
    Q_OBJECT

    static VeskStyleOptionMenuItem item(const QString& inText, int inWidth = 300)
    {
        // With the default width the picture spans x 0 to 299 and y 0 to 23. The pixel positions
        // in the tests below rest on these numbers.
        auto option = enabledOption<VeskStyleOptionMenuItem>(inWidth, 24);
        option.extraInitialized = true;
        option.text = inText;
        return option;
    }

private Q_SLOTS:
    void aMenuBarItemHasAFaceOnlyWhileItsMenuIsOpen()
    {
        auto option = item({}, 60);
        option.state |= QStyle::State_Selected;
        // Selection alone must paint nothing, and a picture without ink yields a null rectangle.
        QCOMPARE(inkBounds(paint(QStyle::CE_MenuBarItem, option)), QRect());

        option.state |= QStyle::State_Sunken;
        const QImage open = paint(QStyle::CE_MenuBarItem, option);
        // The top left corner is rounded away while the bottom left one is filled, so the open
        // item meets its menu with a square edge.
        QCOMPARE(open.pixelColor(0, 0).alpha(), 0);
        QVERIFY(open.pixelColor(0, 23).alpha() > 0);
    }

    void aPopUpFromAMenuBarIsJoinedToItsItem()
    {
        auto option = item({});
        const QImage alone = paint(QStyle::PE_PanelMenu, option);
        // Column 30 lies clear of the corners, so the top row there is pure border, and row 12 is
        // the middle of the panel.
        const QRgb border = alone.pixel(30, 0);
        const QRgb fill = alone.pixel(30, 12);
        QVERIFY(border != fill);
        QCOMPARE(alone.pixelColor(0, 0).alpha(), 0);

        option.menuBarPopup = true;
        option.menuBarPopupAnchorWidth = 60;
        const QImage joined = paint(QStyle::PE_PanelMenu, option);
        QVERIFY(joined.pixelColor(0, 0).alpha() > 0);
        // An anchor 60 wide opens the border from x 1 to 59. At x 60 the border is back.
        QCOMPARE((QList{joined.pixel(1, 0), joined.pixel(59, 0), joined.pixel(60, 0)}), (QList{fill, fill, border}));
    }

    void anOpeningAsWideAsThePopUpKeepsItsRightCorner_data()
    {
        QTest::addColumn<int>("anchorWidth");
        QTest::newRow("a little narrower") << 298;
        QTest::newRow("as wide") << 300;
        QTest::newRow("wider") << 420;
    }

    void anOpeningAsWideAsThePopUpKeepsItsRightCorner()
    {
        QFETCH(int, anchorWidth);
        auto option = item({});
        option.menuBarPopup = true;
        const QImage closed = paint(QStyle::PE_PanelMenu, option);
        // Only the anchor width differs between the two pictures, so closed shows what the corner
        // looks like without an opening.
        option.menuBarPopupAnchorWidth = anchorWidth;
        const QImage joined = paint(QStyle::PE_PanelMenu, option);
        QCOMPARE(closed.pixelColor(299, 0).alpha(), 0);

        // The top row is open up to the bend of the corner, and from there on it is what the corner alone draws.
        const int bend = 299 - theme().menuItemRadius(&option);
        const QRgb fill = closed.pixel(150, 12);
        for (int x = 1; x <= 299; ++x) {
            // The opening ends at the bend or at the anchor's last pixel, whichever comes first.
            // With a radius of 4 the bend would be 295, which is less than 297, 299 and 419, so
            // the three rows would open equally far.
            const QRgb expected = x <= std::min(bend, anchorWidth - 1) ? fill : closed.pixel(x, 0);
            QVERIFY2(joined.pixel(x, 0) == expected, qPrintable(QString("at x %1").arg(x)));
        }
    }

    void aSeparatorIsOneThinLine()
    {
        QMenu menu;
        auto option = item("Ignored");
        option.menuItemType = QStyleOptionMenuItem::Separator;
        QCOMPARE(style().sizeFromContents(QStyle::CT_MenuItem, &option, {}, &menu), QSize(2, 2));
        // The line keeps one pixel free at both ends of the 300, and the text leaves no ink.
        QCOMPARE(inkBounds(paint(QStyle::CE_MenuItem, option, &menu)), QRect(1, 11, 298, 1));
    }

    void theCheckColumnShowsAMarkOnlyWhenChecked()
    {
        QMenu menu;
        auto option = item("Grid");
        const QRect plain = inkBounds(paint(QStyle::CE_MenuItem, option, &menu));
        option.checkType = QStyleOptionMenuItem::NonExclusive;
        QCOMPARE(inkBounds(paint(QStyle::CE_MenuItem, option, &menu)), plain);
        option.checked = true;
        const QRect checked = inkBounds(paint(QStyle::CE_MenuItem, option, &menu));
        // The mark stands left of the text, and the unchanged right edge shows that the text did
        // not move to make way for it.
        QVERIFY(checked.left() < plain.left() - 10);
        QCOMPARE(checked.right(), plain.right());
    }

    void shortcutsLineUpWithTheWidestAsActionsChange()
    {
        QMenu menu;
        // Nothing stands before the tab character, so the leftmost ink is the shortcut itself.
        const auto shortcutLeft = [&] { return inkBounds(paint(QStyle::CE_MenuItem, item("\tF1"), &menu)).left(); };
        const int alone = shortcutLeft();
        QVERIFY(alone < 290);

        QAction* action = menu.addAction("Export", QKeySequence("Ctrl+E"));
        const int besideShort = shortcutLeft();
        QVERIFY(besideShort < alone);
        action->setShortcut(QKeySequence("Ctrl+Shift+E"));
        QVERIFY(shortcutLeft() < besideShort);
        delete action;
        // A deleted action leaves its menu, so the column must shrink back and not remember the
        // widest shortcut it has seen.
        QCOMPARE(shortcutLeft(), alone);
    }

    /// A shortcut that ran to the edge would crowd it, with a text column indented on the left.
    void aShortcutKeepsClearOfTheRightEdge()
    {
        QMenu menu;
        const QImage image = paint(QStyle::CE_MenuItem, item("Export\tCtrl+Shift+E"), &menu);
        // The last column is 299, so ink that ends at 287 leaves exactly the 12 empty columns
        // asked for.
        QCOMPARE_GE(image.width() - 1 - inkBounds(image).right(), 12);
    }
};

} // namespace

VX_TEST_SUITE(MenuPaintersTest)
#include "MenuPaintersTest.moc"
