/*
 * Shows stock menus, item views, tabs and group boxes on one sheet, filled with sample data that
 * covers their checked, disabled, highlighted and current states. The same fill functions serve
 * the menus of a real menu bar and the MenuPreview widgets, which paint an open menu in place with
 * its shadow. One table of names and colours feeds both the label menu and the top of the list,
 * and several fixed row and action numbers depend on its order. createPage builds everything when
 * it is called and returns the sheet.
 */
#include "Page.h"

#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace Gallery;

constexpr int kColumnWidth = 230;
constexpr int kViewHeight = 170;

/// Shows in place what a menu looks like when it has popped up over a window that can be translucent, shadow
/// included.
class MenuPreview : public QWidget
{
public:
    // Callers fill the menu through this reference. The size hints are worked out from the menu at
    // each request, so actions added later are counted too.
    QMenu& menu() { return mMenu; }
    QSize sizeHint() const override { return panelSize().grownBy(kShadow); }
    // Squeezed, a menu would show a clipped line or two of itself: the page scrolls instead.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Draws the shadow first and the menu over it. The menu is never popped up, so it gets its
    // size here before it is grabbed.
    void paintEvent(QPaintEvent*) override
    {
        // The menu has the shadow's room of its own where it pops up as a translucent window.
        mMenu.resize(mMenu.sizeHint());
        const QRect panel(QPoint(kShadow.left(), kShadow.top()), panelSize());
        QPainter painter(this);
        VeskPopupShadow::paint(painter, panel, VeskStyleTheme::instance().menuItemRadius());
        // Skips the menu's own margins in the grab, because this widget has already left room for
        // the shadow; otherwise the menu would sit too far in and lose its right and bottom edges.
        painter.drawPixmap(panel.topLeft(), mMenu.grab(QRect(QPoint() + offset(), panel.size())));
    }

private:
    static constexpr QMargins kShadow{VeskPopupShadow::kSize, VeskPopupShadow::kSize, VeskPopupShadow::kSize,
                                      VeskPopupShadow::kSize};

    QPoint offset() const
    {
        const QMargins room = VeskPopupShadow::margins(&mMenu);
        return {room.left(), room.top()};
    }
    // The menu's hint without its own shadow room: 200 by 150 with margins of 10 gives 180 by 130.
    // With no margins the hint is used as it is.
    QSize panelSize() const { return mMenu.sizeHint().shrunkBy(VeskPopupShadow::margins(&mMenu)); }

    // A member that also has this widget as its parent. It is destroyed before the QWidget base
    // and leaves the parent's child list then, so it isn't deleted twice.
    QMenu mMenu{this};
};

QIcon dot(const QColor& inColor)
{
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined contents, so it has to be cleared before the dot is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inColor);
    // Leaves 6 pixels free on each side, so the dot is 20 of 32 pixels wide, or 10 when the icon
    // is shown at 16.
    painter.drawEllipse(pixmap.rect().adjusted(6, 6, -6, -6));
    // Painting has to end before the pixmap is copied into the returned icon.
    painter.end();
    return pixmap;
}

// The order and number of entries matter: fillLabelMenu ticks entry 2, and the rows that list sets
// up by number come right after these four.
const std::pair<const char*, QColor> kLabels[] = {{"Rejected", {214, 84, 78}},
                                                  {"To review", {224, 184, 64}},
                                                  {"Approved", {92, 176, 104}},
                                                  {"Published", {78, 142, 224}}};

void fillPhotoMenu(QMenu& ioMenu)
{
    ioMenu.addAction("&Open", QKeySequence("Ctrl+O"));
    ioMenu.addAction("&Export…", QKeySequence("Ctrl+Shift+E"));
    ioMenu.addAction("&Paste Settings", QKeySequence("Ctrl+V"))->setEnabled(false);
    ioMenu.addSeparator();
    // One ticked and one unticked action, so that both forms of the check mark's column can be
    // seen.
    checked(ioMenu.addAction("Show &Clipping"));
    ioMenu.addAction("Show &Grid")->setCheckable(true);
    ioMenu.addSeparator();
    ioMenu.addMenu("&Rotate")->addAction("Clockwise");
    VXWidgetsInitStyledMenu(ioMenu);
}

void fillLabelMenu(QMenu& ioMenu)
{
    for (const auto& [name, color] : kLabels)
        ioMenu.addAction(dot(color), name)->setCheckable(true);
    // Ticks "Approved". The actions are in no exclusive group, so each can be ticked on its own.
    ioMenu.actions().at(2)->setChecked(true);
    VXWidgetsInitStyledMenu(ioMenu);
}

void addMenus(Sheet& ioSheet)
{
    ioSheet.addSection("Menus");
    auto* bar = new QMenuBar;
    // Where the platform has a global menu bar, as macOS does, the bar would otherwise move there
    // and be missing from the sheet.
    bar->setNativeMenuBar(false);
    fillPhotoMenu(*bar->addMenu("&Photo"));
    fillLabelMenu(*bar->addMenu("&Label"));
    bar->addMenu("&Window")->setEnabled(false);
    ioSheet.addWide(bar);

    auto* photo = new MenuPreview;
    fillPhotoMenu(photo->menu());
    // Highlights "Export…", the second action, as if the pointer were on it.
    photo->menu().setActiveAction(photo->menu().actions().at(1));
    auto* label = new MenuPreview;
    fillLabelMenu(label->menu());
    ioSheet.addRow("Pop-up", {photo, label});
}

QWidget* list()
{
    auto* view = new QListWidget;
    for (const auto& [name, color] : kLabels)
        view->addItem(new QListWidgetItem(dot(color), name));
    view->addItems({"Landscapes", "Portraits", "Street", "Travel", "Weddings", "Wildlife"});
    // The four labels take rows 0 to 3, so row 4 is "Landscapes", ticked, row 5 "Portraits",
    // unticked, and row 6 "Street", disabled below by having no flags. Only items with a check
    // state get a box.
    view->item(4)->setCheckState(Qt::Checked);
    view->item(5)->setCheckState(Qt::Unchecked);
    view->setIconSize({16, 16});
    view->item(6)->setFlags(Qt::NoItemFlags);
    view->setCurrentRow(1);
    return view;
}

/// A list in icon mode, which shows each text under its icon.
QWidget* iconList()
{
    auto* view = sized(new QListWidget, 2 * kColumnWidth, kViewHeight);
    view->setViewMode(QListView::IconMode);
    for (int item = 1; item <= 8; ++item) {
        // Items 3 and 6 get a file icon and the other six a folder.
        const auto icon = item % 3 == 0 ? QStyle::SP_FileIcon : QStyle::SP_DirIcon;
        view->addItem(new QListWidgetItem(view->style()->standardIcon(icon), QString("Item %1").arg(item)));
    }
    view->setCurrentRow(1);
    return view;
}

QWidget* tree()
{
    auto* view = new QTreeWidget;
    view->setHeaderHidden(true);
    for (const char* year : {"2023", "2024"}) {
        auto* folder = new QTreeWidgetItem(view, {year});
        // The folder derives its check state from its children, so none is set on it here.
        folder->setFlags(folder->flags() | Qt::ItemIsAutoTristate);
        for (const char* trip : {"Iceland", "Lisbon", "Kyoto"})
            (new QTreeWidgetItem(folder, {trip}))->setCheckState(0, Qt::Unchecked);
    }
    view->setCurrentItem(view->topLevelItem(1)->child(1));
    // One of three trips is ticked, so "2024" shows as partly checked while "2023" stays
    // unchecked.
    view->topLevelItem(1)->child(0)->setCheckState(0, Qt::Checked);
    return view;
}

QWidget* table()
{
    const QList<QStringList> rows{{"Aperture", "f/2.8"}, {"Shutter", "1/250 s"}, {"ISO", "400"}, {"Lens", "35 mm"}};
    auto* view = new QTableWidget(int(rows.size()), 2);
    view->setHorizontalHeaderLabels({"Field", "Value"});
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells are read by row and column number, so each entry of rows needs as many texts as
    // the table has columns.
    for (int row = 0; row < view->rowCount(); ++row) {
        for (int column = 0; column < view->columnCount(); ++column)
            view->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
    view->selectRow(2);
    return view;
}

QWidget* tabs()
{
    auto* bar = new QTabBar;
    for (const char* title : {"Develop", "Effects", "Portrait", "Local"})
        bar->addTab(title);
    bar->setCurrentIndex(1);
    return bar;
}

QGroupBox* group(const QString& inTitle)
{
    auto* box = sized(new QGroupBox(inTitle), kColumnWidth);
    auto* column = new QVBoxLayout(box);
    column->addWidget(checked(new QCheckBox("Remove fringes")));
    column->addWidget(new QCheckBox("Correct distortion"));
    return box;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    addMenus(*sheet);

    sheet->addSection("Views");
    auto* splitter = new QSplitter;
    // The order here is the order from left to right, and the splitter becomes the parent of each
    // view.
    for (QWidget* view : {list(), tree(), table()})
        splitter->addWidget(view);
    splitter->setFixedHeight(kViewHeight);
    sheet->addWide(splitter);
    sheet->addRow("Icon mode", {iconList()});

    sheet->addSection("Containers");
    // Two calls to tabs, since the enabled and the disabled bar must be separate widgets.
    sheet->addRow("Tabs", {tabs(), disabled(tabs())});
    sheet->addRow("Group box", {group("Lens"), checked(group("Optional")), disabled(group("Disabled"))});
    return sheet;
}

const Page kPage(Area::Theme, "Stock menus and views", createPage);

} // namespace
