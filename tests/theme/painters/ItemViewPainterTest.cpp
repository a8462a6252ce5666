/*
 * Checks how the style and the delegates measure, place and draw the rows of lists, trees, tables
 * and menus. The tests come in by three ways: calls to the style with an option filled by hand, a
 * delegate painting into a bare image, and real views that are shown and grabbed. What they expect
 * is mostly another picture or measurement, such as a row with text, text drawn with room to
 * spare, Qt's Fusion style or a full repaint. Tests that change the theme or the font size put it
 * back through a scope guard, because a failed check returns at once and later tests share that
 * state.
 */
#include "PainterSuite.h"

#include <support/Input.h>
#include <support/Pixels.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/painters/VeskComboBoxStyleItemDelegate.h>

#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTreeView>

namespace {

class ItemViewPainterTest : public PainterSuite
{
    Q_OBJECT

    static VeskStyleOptionViewItem row(int inWidth = 200)
    {
        // The decoration size alone shows nothing. A test has to set the icon and the matching
        // feature flags before the row has a decoration or a check box.
        auto option = enabledOption<VeskStyleOptionViewItem>(inWidth, 24);
        option.decorationSize = {16, 16};
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        return option;
    }

    // Paints one row as a view would, through the delegate, so that what the delegate passes on to
    // the style is part of the result. The image has the size of the option's rectangle but not
    // its offset, so the rectangle should start at the origin.
    static QImage paintRow(const QAbstractItemDelegate& inDelegate, const QStyleOptionViewItem& inOption,
                           const QModelIndex& inIndex)
    {
        QImage image(inOption.rect.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Clear ones also let the bounds of the ink leave out
        // whatever the delegate did not paint.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        inDelegate.paint(&painter, inOption, inIndex);
        painter.end();
        return image;
    }

private Q_SLOTS:
    void piecesRunFromLeftToRight()
    {
        auto option = row();
        // Both lambdas hold the option by reference, so each call measures it as it stands at that
        // moment, with the text, icon and features set so far.
        const auto rectOf = [&](QStyle::SubElement inPiece) { return style().subElementRect(inPiece, &option); };
        const auto width = [&] {
            return style().sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, nullptr).width();
        };
        option.text = "Lisbon";
        const int textAlone = width();
        const int padding = theme().viewItemPadding().left();
        QCOMPARE(rectOf(QStyle::SE_ItemViewItemText).left(), padding);
        // Without the HasDecoration flag the style must give an invalid rectangle, not an empty
        // place that would push the text aside.
        QVERIFY(!rectOf(QStyle::SE_ItemViewItemDecoration).isValid());

        option.icon = QPixmap(16, 16);
        option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
        const QRect check = rectOf(QStyle::SE_ItemViewItemCheckIndicator);
        // The icon of 16 gets a place 22 wide, and in a row 24 high it starts at (24 - 16) / 2 =
        // 4.
        QCOMPARE(rectOf(QStyle::SE_ItemViewItemDecoration), QRect(padding, 4, 22, 16));
        // Distances run from the last column inside a piece. The icon's place ends at padding +
        // 21, and 4 more gives padding + 25. The text follows the check box by the same step.
        QCOMPARE(check.left(), padding + 25);
        QCOMPARE(rectOf(QStyle::SE_ItemViewItemText).left(), check.right() + 4);
        // The width of the text alone already includes the padding, so the icon and the check box
        // add only their own widths and a gap of 4 each.
        QCOMPARE(width(), 22 + 4 + check.width() + 4 + textAlone);
    }

    void rowsWithoutTextAreAsTallAsRowsOfText_data()
    {
        QTest::addColumn<QString>("viewKind");
        QTest::addColumn<bool>("withDisplayData");

        // An empty string and no display data at all are different answers from a model, and a
        // style may measure them differently. Three views with either case make six rows.
        for (const char* kind : {"list", "tree", "table"}) {
            QTest::addRow("%s of empty strings", kind) << QString(kind) << true;
            QTest::addRow("%s without display data", kind) << QString(kind) << false;
        }
    }

    // Compares a view of blank rows with one of the same kind whose rows have text, first by the
    // height of a row and then by a click, which shows that the rows also add up to the same
    // positions.
    void rowsWithoutTextAreAsTallAsRowsOfText()
    {
        QFETCH(QString, viewKind);
        QFETCH(bool, withDisplayData);

        constexpr int kRows = 6;
        const auto makeView = [&](const QString& inText, bool inWithData) {
            auto* model = new QStandardItemModel;
            for (int row = 0; row < kRows; ++row) {
                auto* item = new QStandardItem;
                // An item whose text is never set has no display data, which is the second case of
                // the table above.
                if (inWithData)
                    item->setText(inText);
                model->appendRow(item);
            }
            std::unique_ptr<QAbstractItemView> view;
            if (viewKind == "list")
                view = std::make_unique<QListView>();
            else if (viewKind == "tree")
                view = std::make_unique<QTreeView>();
            else
                view = std::make_unique<QTableView>();
            // A view does not own the model it is given. As the view's child, the model lives as
            // long as the view that the lambda returns.
            model->setParent(view.get());
            view->setModel(model);
            // A table's rows follow their items only once sized to them, and not below the header's least height.
            if (auto* table = qobject_cast<QTableView*>(view.get())) {
                table->verticalHeader()->setMinimumSectionSize(1);
                table->resizeRowsToContents();
            }
            view->resize(200, 300);
            return view;
        };
        const auto text = makeView("Lisbon", true);
        const auto blank = makeView(QString(), withDisplayData);
        const int rowHeight = text->visualRect(text->model()->index(0, 0)).height();
        QCOMPARE(blank->visualRect(blank->model()->index(0, 0)).height(), rowHeight);

        QVERIFY(Test::showAndActivate(*blank));
        const QModelIndex third = blank->model()->index(2, 0);
        // The place comes from the view with text and is clicked in the blank one. For rows of
        // height h it lies at 2.5 h. If blank rows were only half as high, the click would land on
        // row 5 instead of row 2.
        const QPoint place = text->visualRect(text->model()->index(2, 0)).center();
        QTest::mouseClick(blank->viewport(), Qt::LeftButton, {}, place);
        QCOMPARE(blank->selectionModel()->selectedIndexes(), QModelIndexList{third});
    }

    void aDecorationOrALargerFontMakesAnItemWithoutTextTaller()
    {
        auto option = row();
        const auto height = [&] {
            return style().sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, nullptr).height();
        };
        option.text = "Lisbon";
        const int line = height();
        option.text.clear();
        // An item without text still keeps the height of a line, so clearing the text must change
        // nothing.
        QCOMPARE(height(), line);

        option.icon = QPixmap(32, 32);
        option.decorationSize = {32, 32};
        option.features = QStyleOptionViewItem::HasDecoration;
        QVERIFY(height() > line);
        // The icon is now taller than the line, so it sets the height, and the theme's padding is
        // added above and below it.
        QCOMPARE(height(), 32 + theme().viewItemPadding().top() + theme().viewItemPadding().bottom());

        // The user's larger text reaches items through the theme's font.
        option = row();
        // Set up before the size is changed, so that a failing check below cannot leave the larger
        // font to later tests.
        const auto restore = qScopeGuard([] { VeskFont::setUserSelectedFontPointSizeModifier(0); });
        VeskFont::setUserSelectedFontPointSizeModifier(4);
        QVERIFY(height() > line);
    }

    void theModelsBackgroundWinsOverTheSelectionInTheLibrarysRows()
    {
        auto option = row();
        // A plain row paints no background, so the bounds that follow come from the selection or
        // the brush and not from the row itself.
        QCOMPARE(inkBounds(paint(QStyle::CE_ItemViewItem, option)), QRect());
        option.state |= QStyle::State_Selected;
        QCOMPARE(inkBounds(paint(QStyle::CE_ItemViewItem, option)), option.rect);
        option.backgroundBrush = Qt::green;
        QCOMPARE(boundsOf(paint(QStyle::CE_ItemViewItem, option), Qt::green), option.rect);

        // Qt's own views, which know nothing of the library's option, show the selection over the background.
        QStyleOptionViewItem stock = option;
        // The copy into Qt's own option type drops the library's fields but keeps the state and
        // the green brush. The style therefore has the same row to draw and only the type of the
        // option to choose by.
        const QImage selected = paint(QStyle::CE_ItemViewItem, stock);
        QVERIFY(boundsOf(selected, Qt::green).isEmpty());
        QCOMPARE(selected.pixelColor(1, 1), theme().viewItemBrush(&option).color());
    }

    /// A list in icon mode asks for the icon above the text, and each text shows whole under its icon.
    void anIconViewShowsEachTextWholeUnderItsIcon()
    {
        // A green that text and ground do not come near, so that the pixels of the icon can be
        // told from those of the text by colour alone.
        constexpr QColor kSwatch(20, 220, 60);
        QPixmap swatch(32, 32);
        swatch.fill(kSwatch);
        QStandardItemModel model;
        for (int item = 1; item <= 4; ++item)
            model.appendRow(new QStandardItem(QIcon(swatch), QString("Item %1").arg(item)));
        QListView view;
        view.setViewMode(QListView::IconMode);
        // A view with the focus frames its current item, which is neither icon nor text.
        view.setFocusPolicy(Qt::NoFocus);
        view.setModel(&model);
        view.resize(400, 200);
        QVERIFY(Test::showAndActivate(view));

        const QImage shot = view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Four items leave the bottom right corner of the view empty, so its pixel is the ground
        // that text is measured against.
        const QColor ground = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            // Cut to the image, because pixelColor() must not be asked for a place outside it.
            const QRect cell = view.visualRect(index) & shot.rect();
            QRect icon;
            QRect text;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    // Only the exact colour counts as icon. A blend at its edge is greener than it
                    // is red by 60 or more and counts as neither: half swatch over black is about
                    // (10, 110, 30), a difference of 100. What remains and contrasts with the
                    // ground is text.
                    if (pixel == kSwatch)
                        icon |= QRect(x, y, 1, 1);
                    else if (pixel.green() - pixel.red() < 60 && Test::contrast(pixel, ground) > 2.0)
                        text |= QRect(x, y, 1, 1);
                }
            }
            // One pixel less than the 32 of the swatch is allowed on each side, since a blended
            // edge is not counted.
            QVERIFY(icon.width() >= 31 && icon.height() >= 31);
            QVERIFY2(icon.bottom() < text.top(), qPrintable(QString("row %1").arg(row)));
            QVERIFY(qAbs(icon.center().x() - text.center().x()) <= 2);

            // The same text with room to spare.
            QImage free(cell.size() * 2, QImage::Format_ARGB32);
            free.fill(Qt::black);
            QPainter painter(&free);
            painter.setFont(view.font());
            painter.setPen(Qt::white);
            painter.drawText(free.rect(), Qt::AlignCenter, index.data().toString());
            painter.end();
            // The area that differs from plain black is the extent of the text when nothing cuts
            // it short. The text in the view may be one pixel narrower, as a faint edge can miss
            // the contrast asked for above.
            const QRect whole = Test::differingArea(free, Test::filled(free.size(), Qt::black, free.format()));
            QVERIFY2(text.width() >= whole.width() - 1,
                     qPrintable(QString("row %1: %2 of %3").arg(row).arg(text.width()).arg(whole.width())));
        }
    }

    // The style goes by the type of the widget it is given. For the same unchecked item a list
    // must leave no ink and a tree must draw its box, and once the item is checked the list has to
    // show something too.
    void aListIsTickedWithoutBoxes()
    {
        QListView list;
        QTreeView tree;
        auto option = row();
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        QVERIFY(inkBounds(paint(QStyle::CE_ItemViewItem, option, &list)).isEmpty());
        QVERIFY(!inkBounds(paint(QStyle::CE_ItemViewItem, option, &tree)).isEmpty());
        option.checkState = Qt::Checked;
        QVERIFY(!inkBounds(paint(QStyle::CE_ItemViewItem, option, &list)).isEmpty());
    }

    // A leaf draws nothing, a closed parent draws the arrow to the right and an open one the arrow
    // down. The arrows are painted from the same option, so size and state cannot make the images
    // differ.
    void aBranchPointsAtItsChildren()
    {
        auto option = row(24);
        QVERIFY(inkBounds(paint(QStyle::PE_IndicatorBranch, option)).isEmpty());
        option.state |= QStyle::State_Children;
        QCOMPARE(paint(QStyle::PE_IndicatorBranch, option), paint(QStyle::PE_IndicatorArrowRight, option));
        option.state |= QStyle::State_Open;
        QCOMPARE(paint(QStyle::PE_IndicatorBranch, option), paint(QStyle::PE_IndicatorArrowDown, option));
    }

    void delegatesChooseTheElision()
    {
        const QStringListModel model({"A caption that is far too long for its row"});
        auto option = row(100);
        // Paints the expected image by calling the style directly, with the text filled in by hand
        // as a delegate would fill it from the model.
        const auto elided = [&](Qt::TextElideMode inMode) {
            VeskStyleOptionViewItem direct = option;
            direct.text = model.stringList().first();
            direct.textElideMode = inMode;
            return paint(QStyle::CE_ItemViewItem, direct);
        };
        // The caption must really be too long for 100 pixels. If the modes looked alike here, the
        // comparisons below would pass whatever mode a delegate chose.
        QVERIFY(elided(Qt::ElideNone) != elided(Qt::ElideRight));

        VeskStyledItemDelegate delegate;
        QCOMPARE(paintRow(delegate, option, model.index(0)), elided(Qt::ElideNone));
        delegate.setElideModeOverride(Qt::ElideRight);
        QCOMPARE(paintRow(delegate, option, model.index(0)), elided(Qt::ElideRight));
        // The delegate for combo boxes elides in the middle without being told to.
        QCOMPARE(paintRow(VeskComboBoxStyleItemDelegate(), option, model.index(0)), elided(Qt::ElideMiddle));
    }

    // A delegate receives its option as Qt's base type, so it has to find the library's fields
    // behind that reference and hand them on. A category row is indented, which makes the loss of
    // those fields visible.
    void theDelegateCarriesExtendedFieldsToTheStyle()
    {
        const QStringListModel model({"Landscapes"});
        auto category = row();
        category.categoryRow = true;
        // The copy has the base type and no longer knows that it is a category. It shows where the
        // text of an ordinary row begins, and the other must lie further right by exactly the
        // theme's indent.
        const QStyleOptionViewItem sliced = category;

        const VeskStyledItemDelegate delegate;
        QCOMPARE(inkBounds(paintRow(delegate, category, model.index(0))).left(),
                 inkBounds(paintRow(delegate, sliced, model.index(0))).left() + theme().viewItemIndent(&category));
    }

    // Qt lets a style tint an icon for the selected state. Here the centre of the icon must keep
    // its exact colour in each of the four combinations of selection and hover.
    void anIconKeepsItsColoursUnderSelectionAndHover()
    {
        // A colour label's dot, which means its colour.
        const QColor yellow(224, 184, 64);
        QPixmap dot(16, 16);
        dot.fill(yellow);
        QListView list;
        auto option = row();
        option.icon = dot;
        option.features = QStyleOptionViewItem::HasDecoration;
        // Taken from inside the flat area, away from the edges, where smoothing could blend the
        // colour with the row behind it.
        const QPoint centre = style().subElementRect(QStyle::SE_ItemViewItemDecoration, &option).center();

        const QStyle::State states[] = {QStyle::State_None, QStyle::State_Selected, QStyle::State_MouseOver,
                                        QStyle::State_Selected | QStyle::State_MouseOver};
        for (const QStyle::State state : states) {
            VeskStyleOptionViewItem shown = option;
            shown.state |= state;
            QCOMPARE(paint(QStyle::CE_ItemViewItem, shown, &list).pixelColor(centre), yellow);
        }
    }

    void aBitmapIconTakesTheRoomThatFusionGivesIt_data()
    {
        QTest::addColumn<QString>("viewKind");
        QTest::addColumn<bool>("withTwin");
        // Four kinds of view, each with and without a second bitmap for dense screens, make eight
        // rows.
        for (const char* kind : {"tree", "list", "icon list", "menu"}) {
            QTest::addRow("%s", kind) << QString(kind) << false;
            QTest::addRow("%s, with a denser twin", kind) << QString(kind) << true;
        }
    }
    /// The suite runs this once more on a dense screen.
    void aBitmapIconTakesTheRoomThatFusionGivesIt()
    {
        // A bitmap of 32 pixels with a clear rim of 2, and no denser twin, in views whose icons are 32 wide.
        QFETCH(QString, viewKind);
        QFETCH(bool, withTwin);
        constexpr QColor kInk(20, 220, 60);
        // Draws the same picture at a given density. For a ratio of 2 the bitmap is 64 x 64 with
        // ink of 56 x 56 from (4, 4), which in logical pixels is still 32 with ink of 28.
        const auto bitmapAt = [&](int inRatio) {
            QImage bitmap(QSize(32, 32) * inRatio, QImage::Format_ARGB32);
            bitmap.fill(Qt::transparent);
            // The painter is a temporary that ends with this statement, so the bitmap is complete
            // when the next line reads it.
            QPainter(&bitmap).fillRect(QRect(QPoint(2, 2) * inRatio, QSize(28, 28) * inRatio), kInk);
            QPixmap pixmap = QPixmap::fromImage(bitmap);
            pixmap.setDevicePixelRatio(inRatio);
            return pixmap;
        };
        QIcon bitmap(bitmapAt(1));
        if (withTwin)
            bitmap.addPixmap(bitmapAt(2));
        QStandardItemModel model;
        model.appendRow(new QStandardItem(bitmap, "Lisbon"));

        // Filled in by drawnIcon() from the image it grabs, so it can be used only after a first
        // call. All grabs of one run are taken to have the same ratio.
        qreal ratio = 0;
        // Shows the icon in a new view or menu under the style given, or under the application's
        // own for null, and returns the bounds of its ink. No grey can pass the colour test in
        // here, as its green would have to exceed twice its red, while the full ink passes with
        // 220 against 100.
        const auto drawnIcon = [&](QStyle* inStyle) {
            const auto inkOf = [&](const QImage& inShot) {
                ratio = inShot.devicePixelRatio();
                // Where the icon covers at least half of a pixel, in the screen's pixels.
                return boundsWhere(inShot,
                                   [&](const QColor& inPixel) { return inPixel.green() > 2 * inPixel.red() + 60; });
            };
            if (viewKind == "menu") {
                // Menus take their icons from the same place.
                QMenu menu;
                if (inStyle)
                    menu.setStyle(inStyle);
                menu.addAction(bitmap, "Lisbon");
                menu.show();
                // The menu is laid out and painted by events, so these must run before the grab.
                QCoreApplication::processEvents();
                return inkOf(menu.grab().toImage().convertToFormat(QImage::Format_ARGB32));
            }
            std::unique_ptr<QAbstractItemView> view;
            if (viewKind == "tree") {
                view = std::make_unique<QTreeView>();
            } else {
                auto list = std::make_unique<QListView>();
                if (viewKind == "icon list")
                    list->setViewMode(QListView::IconMode);
                view = std::move(list);
            }
            if (inStyle)
                view->setStyle(inStyle);
            // A view with the focus frames its current item, which is not the icon.
            view->setFocusPolicy(Qt::NoFocus);
            view->setIconSize({32, 32});
            view->setModel(&model);
            view->resize(300, 200);
            // A list lays its items out once it is shown.
            view->show();
            QCoreApplication::processEvents();
            return inkOf(view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32));
        };
        // Setting a style on a widget does not hand over ownership. The views and menus live only
        // within a call of drawnIcon(), so this style outlives them.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        // Fusion sets the measure: ink of 28 logical pixels, which is 56 on a screen with a ratio
        // of 2. A menu draws it at half that size, so 14 and 28.
        const QRect fusionIcon = drawnIcon(fusion.get());
        const QRect icon = drawnIcon(nullptr);
        // Logical pixels times the ratio, as Fusion draws it.
        QCOMPARE(fusionIcon.size(), QSize(28, 28) * ratio / (viewKind == "menu" ? 2 : 1));
        // A menu's column of icons is wider than Fusion's, which its icon fills.
        if (viewKind == "menu")
            QVERIFY(icon.width() > fusionIcon.width() && icon.width() == icon.height());
        else
            QCOMPARE(icon.size(), fusionIcon.size());
    }

    // The last column does two jobs. It says whether the view keeps its frame, and also whether
    // its viewport is expected to paint itself opaquely. The view with a style sheet therefore
    // carries false as well, and loses its frame too.
    void aViewShowsItsFrameThroughItsRowsAndScrollsWithoutTrace_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("viewKind");
        QTest::addColumn<bool>("framed");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind : {"icon list", "tree"})
                QTest::addRow("%s, %s", kind, theme) << QString(theme) << QString(kind) << true;
            // Both show what lies behind their viewports, which the style cannot paint for them.
            QTest::addRow("tree without a frame, %s", theme) << QString(theme) << QString("tree") << false;
            QTest::addRow("tree with a style sheet, %s", theme) << QString(theme) << QString("sheet") << false;
        }
    }
    /// A viewport that lies on a frame of one opaque colour paints that colour itself, which lets Qt scroll it by
    /// moving what it shows. It looks as it did when the frame showed through it, hovered and selected rows included,
    /// and every frame after a scroll is the one that painting it whole gives. The suite runs this once more on a
    /// dense screen.
    void aViewShowsItsFrameThroughItsRowsAndScrollsWithoutTrace()
    {
        QFETCH(QString, theme);
        QFETCH(QString, viewKind);
        QFETCH(bool, framed);
        Test::applyTheme(theme);
        // Without an argument applyTheme() goes back to the default. The guard does so even when
        // one of the checks below returns early.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });

        QStandardItemModel model;
        for (int item = 0; item < 60; ++item) {
            QPixmap swatch(24, 24);
            // Each item has its own hue, so content left behind or moved to the wrong place by a
            // scroll shows up as a different image.
            swatch.fill(QColor::fromHsv(item * 6, 160, 220));
            model.appendRow(new QStandardItem(QIcon(swatch), QString("Item %1").arg(item)));
        }
        QWidget window;
        window.resize(360, 260);
        std::unique_ptr<QAbstractItemView> owned;
        if (viewKind == "icon list") {
            auto list = std::make_unique<QListView>();
            list->setViewMode(QListView::IconMode);
            list->setMovement(QListView::Static);
            owned = std::move(list);
        } else {
            owned = std::make_unique<QTreeView>();
        }
        // From here the window owns the view, through the parent set on the next line, so the
        // smart pointer has to let go of it.
        QAbstractItemView* const view = owned.release();
        view->setParent(&window);
        if (viewKind == "sheet")
            view->setStyleSheet("QTreeView { background: #804020; }");
        view->setGeometry(20, 20, 320, 220);
        if (!framed)
            static_cast<QFrame*>(view)->setFrameShape(QFrame::NoFrame);
        // Positions on the scroll bar are then pixels and not items, so the view can stop in the
        // middle of a row.
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setModel(&model);
        QVERIFY(Test::showAndActivate(window));
        // One row is selected and another hovered, so both kinds of highlight are in the pictures
        // compared below.
        view->selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
        Test::moveMouse(view->viewport(), view->visualRect(model.index(2, 0)).center());

        // grab() renders the window anew from top to bottom, while the other lambda takes what is
        // already shown. The two differ if a scroll moved old pixels and left some of them wrong.
        const auto paintedWhole = [&] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const auto onScreen = [&] { return Test::shownOnScreen(window); };
        // Painting on screen follows the events with a delay, so the comparison is repeated until
        // it holds or the time runs out.
        QTRY_VERIFY(onScreen() == paintedWhole());
        // The attribute tells Qt that the viewport covers itself completely, and Qt can then
        // scroll by moving pixels. It must not be set where something else has to show through.
        QCOMPARE(view->viewport()->testAttribute(Qt::WA_OpaquePaintEvent), framed);
        if (viewKind == "sheet")
            QCOMPARE(paintedWhole().pixelColor(view->geometry().bottomRight() - QPoint(8, 8)), QColor(0x804020));
        // Goes down by 37, down by 43 and back up by 77. Each step is shorter than the view is
        // high, so part of the old picture can be moved and only a strip needs painting.
        for (const int position : {37, 80, 3}) {
            view->verticalScrollBar()->setValue(position);
            QTRY_VERIFY2(onScreen() == paintedWhole(), qPrintable(QString("at %1").arg(position)));
        }

        // The same frame as it looked with the frame showing through.
        const QImage filled = onScreen();
        // The style does its filling from an event filter on the viewport. With the filter gone
        // and the attribute cleared, the frame behind shows through again. Both are needed, since
        // a viewport that still claims to be opaque would not have its background painted.
        view->viewport()->removeEventFilter(&style());
        view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        window.repaint();
        // repaint() paints at once, so the images can be compared without waiting. The filled
        // viewport must match this one pixel for pixel.
        QCOMPARE(onScreen(), filled);
    }

    void aComboBoxSeparatorIsALine()
    {
        QComboBox combo;
        combo.addItems({"Above", "Below"});
        // Goes between the two entries, so "Below" moves on to row 2 and the separator takes row
        // 1.
        combo.insertSeparator(1);
        const QModelIndex separator = combo.model()->index(1, 0);

        const VeskComboBoxStyleItemDelegate delegate;
        // The options passed are alike for both rows, so the delegate has to recognise the
        // separator from the index. It is 5 pixels high, and an ordinary entry must be higher.
        QCOMPARE(delegate.sizeHint(row(), separator).height(), 5);
        QVERIFY(delegate.sizeHint(row(), separator.siblingAtRow(0)).height() > 5);
        const QRect line = inkBounds(paintRow(delegate, row(), separator));
        // The line spans nearly all of the 200 pixels of the row and is at most 2 thick, so
        // neither text nor a filled background can pass for it.
        QVERIFY(line.width() > 190 && line.height() <= 2);
    }
};

} // namespace

VX_TEST_SUITE(ItemViewPainterTest)
#include "ItemViewPainterTest.moc"
