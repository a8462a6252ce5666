/*
 * Lays out the stock Qt controls in rows that show their states side by side, so that a style can
 * be judged without touching anything. States that normally need a mouse, a key press or an open
 * pop-up are faked: by attributes and properties where Qt has them, by subclasses that alter the
 * style option where it has none, and by preview widgets that paint a grabbed picture of a menu or
 * list. Small factories return a new widget for each call, wrappers such as hovered and pressed
 * take a widget and return it so that they can be nested, and the add functions append one section
 * each to the sheet that createPage owns until it returns it.
 */
#include "Page.h"

#include <vxwidgets/theme/VeskPopupShadow.h>

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace Gallery;

// Shared by the fields, sliders and bars so that they line up, and also the least width of the
// open list in ComboListPreview.
constexpr int kFieldWidth = 150;

// Fakes hovering through the attribute from which Qt derives State_MouseOver when it fills a style
// option. Qt keeps the attribute up to date itself, so the look lasts until the real pointer has
// entered and left the widget.
template <typename Widget>
Widget* hovered(Widget* inWidget)
{
    inWidget->setAttribute(Qt::WA_UnderMouse);
    return inWidget;
}

// Fakes a held mouse button. setDown changes only the look and emits neither pressed nor clicked,
// so a button with a menu doesn't open it. The hover is added because a real press happens with
// the pointer over the button.
template <typename Button>
Button* pressed(Button* inButton)
{
    inButton->setDown(true);
    return hovered(inButton);
}

/// A control that draws itself as it does when the keyboard has moved the focus to it, which only one control of a
/// window can really have.
template <typename Widget, typename Option>
class ShownFocused : public Widget
{
public:
    using Widget::Widget;

protected:
    // Qt's own painting calls this virtual method, so the extra flags reach the style while the
    // widget's real focus stays as it is. Option must be the exact type that the base's
    // initStyleOption takes, or the override doesn't compile. The base has to run first, because
    // it assigns the state that the flags are then added to.
    void initStyleOption(Option* outOption) const override
    {
        Widget::initStyleOption(outOption);
        outOption->state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        // Qt marks a combo box without an editor as selected while it has the focus.
        if constexpr (std::is_base_of_v<QComboBox, Widget>) {
            // The branch is compiled for combo boxes only, as the other widgets have no
            // isEditable. The this-> is required because the method comes from a base that depends
            // on a template parameter.
            if (!this->isEditable())
                outOption->state |= QStyle::State_Selected;
        }
    }
};

using FocusedPushButton = ShownFocused<QPushButton, QStyleOptionButton>;
using FocusedCheckBox = ShownFocused<QCheckBox, QStyleOptionButton>;
using FocusedRadioButton = ShownFocused<QRadioButton, QStyleOptionButton>;
using FocusedToolButton = ShownFocused<QToolButton, QStyleOptionToolButton>;
using FocusedLineEdit = ShownFocused<QLineEdit, QStyleOptionFrame>;
using FocusedComboBox = ShownFocused<QComboBox, QStyleOptionComboBox>;
using FocusedSpinBox = ShownFocused<QSpinBox, QStyleOptionSpinBox>;

/// A scroll bar that draws itself as it does while its handle is held for a drag, which only a press on it can make.
class HeldScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    // Replaces the stock painting, which takes the held part from private state that a subclass
    // can't set. The option is filled first and then changed, since initStyleOption would
    // overwrite the changes.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        // All parts are drawn, but only the handle is marked active, so the sunken state applies
        // to the handle and not to the arrows or the groove.
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_ScrollBarSlider;
        option.state |= QStyle::State_Sunken;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
};

// Passing Qt::PartiallyChecked also makes the box tristate, which Qt does within setCheckState, so
// the mixed state needs no further call.
QCheckBox* checkBox(const QString& inText, Qt::CheckState inState)
{
    return with(new QCheckBox(inText), [=](auto* inBox) { inBox->setCheckState(inState); });
}

// Radio buttons with the same parent exclude each other by default. With that turned off, one row
// can hold both "On" and "Disabled on" checked, where otherwise checking the second would clear
// the first.
template <typename Radio = QRadioButton>
QRadioButton* radio(const QString& inText)
{
    return with(new Radio(inText), [](auto* inButton) { inButton->setAutoExclusive(false); });
}

QPushButton* withMenu(QPushButton* inButton)
{
    // The button is the menu's parent because setMenu doesn't take ownership; without a parent the
    // menu would leak.
    auto* menu = new QMenu(inButton);
    menu->addAction("JPEG");
    menu->addAction("TIFF");
    inButton->setMenu(menu);
    return inButton;
}

/// Shows in place what a stock menu with checkable items looks like: the chosen one of an exclusive group beside a
/// ticked option.
class MenuPreview : public QWidget
{
public:
    // Although it has this widget as its parent, the menu remains a pop-up window of its own, so
    // it doesn't appear when the preview is shown. It serves only as the source of the picture.
    MenuPreview()
        : mMenu(new QMenu(this))
    {
        auto* group = new QActionGroup(mMenu);
        for (const QString name : {"Grid", "Loupe", "Compare"}) {
            // The action belongs to the menu, which displays it, and also to the group, which is
            // exclusive by default and so lets only one of the three be checked.
            QAction* action = group->addAction(mMenu->addAction(name));
            action->setCheckable(true);
            action->setChecked(name == "Grid");
        }
        mMenu->addSeparator();
        // These two stay outside the group, so ticking one leaves the other as it is.
        for (const QString name : {"Show filenames", "Show ratings"}) {
            QAction* action = mMenu->addAction(name);
            action->setCheckable(true);
            action->setChecked(name == "Show filenames");
        }
    }

    QSize sizeHint() const override { return mMenu->sizeHint(); }
    // Keeps a layout from squeezing the preview, which would cut off part of the picture.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The menu is never popped up, so nothing else gives it its size. It must be resized
        // before grab, which renders the widget at the size it has at that moment.
        mMenu->resize(mMenu->sizeHint());
        QPainter(this).drawPixmap(0, 0, mMenu->grab());
    }

private:
    QMenu* mMenu;
};

// The template argument lets a row ask for FocusedToolButton, while the plain QToolButton return
// type lets flat and the icon helper take either kind.
template <typename Button = QToolButton>
QToolButton* toolButton(const QString& inText)
{
    return with(new Button, [&](auto* inButton) { inButton->setText(inText); });
}

// An auto-raised button shows its frame only when it is hovered, pressed or checked, which is why
// these states get a row of their own beside the ordinary tool buttons.
QToolButton* flat(QToolButton* inButton)
{
    inButton->setAutoRaise(true);
    return inButton;
}

// The icon comes from the style in use at the time of the call, so a button keeps the icon of the
// style that was active when the page was built.
QIcon folderIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
}

/// A tool button that opens a menu of recent folders in the mode, with an icon when inStyle shows one.
QToolButton* menuButton(const QString& inText, QToolButton::ToolButtonPopupMode inMode,
                        Qt::ToolButtonStyle inStyle = Qt::ToolButtonTextOnly)
{
    auto* button = toolButton(inText);
    // As with the push buttons, the parent is what deletes the menu, since the button doesn't own
    // a menu that it is given.
    auto* menu = new QMenu(button);
    for (const QString name : {"Harbour", "Lighthouse", "Dunes"})
        menu->addAction(name);
    button->setMenu(menu);
    button->setPopupMode(inMode);
    button->setToolButtonStyle(inStyle);
    if (inStyle != Qt::ToolButtonTextOnly)
        button->setIcon(folderIcon());
    return button;
}

// Adding items to an empty combo box selects the first one, so inFirst is both the caption seen in
// the closed box and row 0 of its list. The other five entries are the same for each combo.
template <typename Box = QComboBox>
QComboBox* combo(const QString& inFirst)
{
    auto* box = new Box;
    box->addItems({inFirst, "Daylight", "Cloudy", "Shade", "Tungsten", "Fluorescent"});
    return sized(box, kFieldWidth);
}

/// Shows in place what a combo box's list looks like when it is open over a window that can be translucent, shadow
/// included.
class ComboListPreview : public QWidget
{
public:
    // Takes ownership of the combo box, which is only a source for the list and is hidden
    // explicitly so that it doesn't appear along with the preview.
    explicit ComboListPreview(QComboBox* inCombo)
        : mCombo(inCombo)
    {
        mCombo->setParent(this);
        mCombo->hide();
        // Highlights row 1, "Daylight", in the list alone. The combo box itself keeps row 0 as its
        // current item, so the picture shows a highlight that has moved away from the chosen
        // entry.
        mCombo->view()->setCurrentIndex(mCombo->model()->index(1, 0));
    }

    // Reserves the shadow's room on all four sides around the list, whether or not the list's own
    // window has such room too.
    QSize sizeHint() const override { return listSize().grownBy(kShadow); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Two coordinate systems meet here. In this widget the card starts at kShadow; in the list's
    // window the same card starts at that window's own margins, which may differ. The shadow is
    // painted here first, and the list is then drawn over it without its own margins, so there is
    // exactly one shadow's worth of room.
    void paintEvent(QPaintEvent*) override
    {
        QWidget* list = mCombo->view()->window();
        // The list has never been opened, so it is given the size that it would have, its own
        // shadow margins included. Without this the grab would catch a list of the wrong size.
        list->resize(listSize().grownBy(VeskPopupShadow::margins(list)));
        const QRect card(QPoint(kShadow.left(), kShadow.top()), listSize());
        const QMargins room = VeskPopupShadow::margins(list);
        QPainter painter(this);
        VeskPopupShadow::paint(painter, card, 0);
        painter.drawPixmap(card.topLeft(), list->grab(QRect(QPoint(room.left(), room.top()), card.size())));
    }

private:
    static constexpr QMargins kShadow{VeskPopupShadow::kSize, VeskPopupShadow::kSize, VeskPopupShadow::kSize,
                                      VeskPopupShadow::kSize};

    /// The size that the list takes when it opens, less any room of its own for the shadow.
    QSize listSize() const
    {
        // Adds up the height of every row, so a long list is measured at full length and not cut
        // at the combo box's limit of visible items. Six rows of 20 with 2 of padding above and
        // below and a frame width of 1 give 120 + 4 + 2 = 126. The width is that of the combo box
        // but at least kFieldWidth, so a hint of 130 becomes 150.
        const QAbstractItemView* view = mCombo->view();
        const QWidget* list = view->window();
        int rows = 0;
        for (int row = 0; row < mCombo->count(); ++row)
            rows += view->sizeHintForRow(row);
        // The frame counts twice, for its top and bottom lines, and is 0 if the window is not a
        // QFrame.
        const auto* frame = qobject_cast<const QFrame*>(list);
        const int lines = frame ? 2 * frame->frameWidth() : 0;
        // Only padding is left once the shadow margins are taken off; paintEvent adds those again
        // when it resizes the window.
        const QMargins padding = list->contentsMargins() - VeskPopupShadow::margins(list);
        return {std::max(mCombo->sizeHint().width(), kFieldWidth), rows + padding.top() + padding.bottom() + lines};
    }

    QComboBox* mCombo;
};

// The placeholder is set on each field but is visible only in an empty one, which is what
// lineEdit({}) is there to show.
template <typename Edit = QLineEdit>
QLineEdit* lineEdit(const QString& inText)
{
    return with(sized(new Edit(inText), kFieldWidth), [](auto* inEdit) { inEdit->setPlaceholderText("Caption"); });
}

template <typename Box = QSpinBox>
QSpinBox* spinBox(int inValue)
{
    auto* box = new Box;
    // The range must precede the value: a new QSpinBox ends at 99, so a value of 100 would be cut
    // to 99.
    box->setRange(0, 100);
    box->setSuffix(" %");
    box->setValue(inValue);
    return box;
}

// With the calendar pop-up the edit has a drop-down arrow in place of the up and down buttons that
// the plain QDateEdit in the spin box row has.
QDateEdit* dateWithCalendar()
{
    return with(new QDateEdit(QDate(2024, 10, 15)), [](auto* inEdit) { inEdit->setCalendarPopup(true); });
}

// Sets the range before the value, because the value is checked against the range in force. A new
// slider runs from 0 to 99, so -50 set too early would become 0 and 100 would become 99.
template <typename Ranged>
Ranged* ranged(Ranged* inWidget, int inMinimum, int inMaximum, int inValue)
{
    inWidget->setRange(inMinimum, inMaximum);
    inWidget->setValue(inValue);
    return sized(inWidget, kFieldWidth);
}

void addButtons(Sheet& ioSheet)
{
    ioSheet.addSection("Buttons");
    const auto byDefault = [](QPushButton* inButton) { inButton->setDefault(true); };
    // Makes the button a toggle but leaves it off, so that it can be compared with the checked
    // ones in the same row.
    const auto checkable = [](QPushButton* inButton) { inButton->setCheckable(true); };
    ioSheet.addRow("Push",
                   {new QPushButton("Normal"), hovered(new QPushButton("Hovered")), pressed(new QPushButton("Pressed")),
                    disabled(new QPushButton("Disabled")), new FocusedPushButton("Focused")});
    ioSheet.addRow("Default",
                   {with(new QPushButton("Normal"), byDefault), hovered(with(new QPushButton("Hovered"), byDefault)),
                    pressed(with(new QPushButton("Pressed"), byDefault)),
                    disabled(with(new QPushButton("Disabled"), byDefault)),
                    with(new FocusedPushButton("Focused"), byDefault)});
    ioSheet.addRow("Toggle",
                   {with(new QPushButton("Off"), checkable), hovered(with(new QPushButton("Hovered"), checkable)),
                    checked(new QPushButton("On")), disabled(checked(new QPushButton("Disabled")))});
    const auto flatPush = [](QPushButton* inButton) { inButton->setFlat(true); };
    ioSheet.addRow("Flat",
                   {with(new QPushButton("Normal"), flatPush), hovered(with(new QPushButton("Hovered"), flatPush)),
                    pressed(with(new QPushButton("Pressed"), flatPush)), checked(with(new QPushButton("On"), flatPush)),
                    disabled(with(new QPushButton("Disabled"), flatPush)),
                    with(new FocusedPushButton("Focused"), flatPush)});
    ioSheet.addRow("With a menu",
                   {withMenu(new QPushButton("Export")), hovered(withMenu(new QPushButton("Hovered"))),
                    pressed(withMenu(new QPushButton("Pressed"))), disabled(withMenu(new QPushButton("Disabled")))});
    ioSheet.addRow("Tool", {toolButton("Normal"), hovered(toolButton("Hovered")), pressed(toolButton("Pressed")),
                            checked(toolButton("On")), disabled(toolButton("Disabled")),
                            toolButton<FocusedToolButton>("Focused")});
    ioSheet.addRow("Flat tool",
                   {flat(toolButton("Normal")), hovered(flat(toolButton("Hovered"))),
                    pressed(flat(toolButton("Pressed"))), checked(flat(toolButton("On"))),
                    disabled(flat(toolButton("Disabled"))), flat(toolButton<FocusedToolButton>("Focused"))});
    // As a form's browse button is: an icon alone, with a face at rest.
    const auto iconOnly = [](QToolButton* inButton) {
        // The text stays set on the button but isn't drawn in this tool button style.
        inButton->setIcon(folderIcon());
        inButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return inButton;
    };
    ioSheet.addRow("Tool icon",
                   {iconOnly(toolButton("Open")), hovered(iconOnly(toolButton("Open"))),
                    pressed(iconOnly(toolButton("Open"))), checked(iconOnly(toolButton("Open"))),
                    disabled(iconOnly(toolButton("Open"))), iconOnly(toolButton<FocusedToolButton>("Open"))});
    using enum QToolButton::ToolButtonPopupMode;
    // Both modes here keep the button in one piece: an instant menu opens on the press, a delayed
    // one when the button is held. The next row uses MenuButtonPopup, which splits off a separate
    // arrow part.
    ioSheet.addRow("Tool menu", {menuButton("Instant", InstantPopup), menuButton("Delayed", DelayedPopup),
                                 menuButton("Open", InstantPopup, Qt::ToolButtonTextBesideIcon),
                                 menuButton({}, DelayedPopup, Qt::ToolButtonIconOnly),
                                 disabled(menuButton("Disabled", InstantPopup))});
    ioSheet.addRow("Split tool", {menuButton("Split", MenuButtonPopup), hovered(menuButton("Hovered", MenuButtonPopup)),
                                  pressed(menuButton("Pressed", MenuButtonPopup)),
                                  menuButton("Open", MenuButtonPopup, Qt::ToolButtonTextBesideIcon),
                                  flat(menuButton({}, MenuButtonPopup, Qt::ToolButtonIconOnly))});
    ioSheet.addRow("Check box", {checkBox("Off", Qt::Unchecked), hovered(checkBox("Hovered", Qt::Unchecked)),
                                 pressed(checkBox("Pressed", Qt::Unchecked)), checkBox("On", Qt::Checked),
                                 checkBox("Mixed", Qt::PartiallyChecked), disabled(checkBox("Disabled", Qt::Unchecked)),
                                 new FocusedCheckBox("Focused")});
    // Adds the states that the row above leaves out for a ticked box; its plain "On" is already
    // there.
    ioSheet.addRow("Checked box", {hovered(checkBox("Hovered", Qt::Checked)), pressed(checkBox("Pressed", Qt::Checked)),
                                   disabled(checkBox("Disabled", Qt::Checked))});
    ioSheet.addRow("Radio", {radio("Off"), hovered(radio("Hovered")), pressed(radio("Pressed")), checked(radio("On")),
                             disabled(radio("Disabled")), disabled(checked(radio("Disabled on"))),
                             radio<FocusedRadioButton>("Focused")});
    ioSheet.addRow("Checked radio", {hovered(checked(radio("Hovered"))), pressed(checked(radio("Pressed")))});
    ioSheet.addRow("Menu", {new MenuPreview});
}

void addFields(Sheet& ioSheet)
{
    ioSheet.addSection("Fields");
    ioSheet.addRow("Line edit", {lineEdit("Harbour at dawn"), hovered(lineEdit("Hovered")), lineEdit({}),
                                 disabled(lineEdit("Disabled")), lineEdit<FocusedLineEdit>("Focused")});
    // The box is made editable after its items are added, so the line edit that Qt creates starts
    // with the current item's text.
    ioSheet.addRow("Combo box", {combo("Black & White"), hovered(combo("Hovered")),
                                 with(combo("Editable"), [](auto* inBox) { inBox->setEditable(true); }),
                                 disabled(combo("Disabled")), combo<FocusedComboBox>("Focused")});
    ioSheet.addRow("Open list", {new ComboListPreview(combo("As Shot"))});
    ioSheet.addRow("Spin box", {spinBox(35), hovered(spinBox(60)), spinBox(100), disabled(spinBox(35)),
                                spinBox<FocusedSpinBox>(50), new QDateEdit(QDate(2024, 10, 28))});
    // A function and not a shared widget, since a widget can stand in only one place and the row
    // needs two.
    const auto textEdit = [] {
        return sized(new QPlainTextEdit("Fishing boats leave the harbour at dawn."), kFieldWidth, 60);
    };
    ioSheet.addRow("Calendar pop-up", {dateWithCalendar(), hovered(dateWithCalendar()), disabled(dateWithCalendar())});
    // The calendar that the pop-up opens, shown in place at its own size.
    ioSheet.addRow("Calendar", {with(new QCalendarWidget, [](auto* inCalendar) {
                       // A new calendar selects today, so the fixed date keeps the page the same
                       // from one day to the next.
                       inCalendar->setSelectedDate(QDate(2024, 10, 15));
                       inCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
                   })});
    ioSheet.addRow("Text edit", {textEdit(), disabled(textEdit())});
    ioSheet.addRow("Label",
                   {new QLabel("Plain"),
                    with(new QLabel("With a tool tip"), [](QLabel* inLabel) { inLabel->setToolTip("Shot at f/2.8"); }),
                    new QLabel("With a <a href='#'>link</a>"), disabled(new QLabel("Disabled"))});
}

void addRanges(Sheet& ioSheet)
{
    ioSheet.addSection("Ranges");
    // The maximum is fixed at 100. The range from -100 with a value of -50 puts the handle a
    // quarter of the way along, since 50 of 200 steps lie before it.
    const auto slider = [](int inMinimum, int inValue) {
        return ranged(new QSlider(Qt::Horizontal), inMinimum, 100, inValue);
    };
    // A maximum of 0 makes the range 0 to 0, which Qt treats as a busy indicator without a known
    // end.
    const auto progress = [](int inMaximum, int inValue) { return ranged(new QProgressBar, 0, inMaximum, inValue); };
    // The default argument is evaluated anew for each call, so calls without a bar don't share
    // one. Values run from 0 to 20, which puts scrollBar(20) at the far end.
    const auto scrollBar = [](int inValue, QScrollBar* inBar = new QScrollBar(Qt::Horizontal)) {
        return ranged(inBar, 0, 20, inValue);
    };
    ioSheet.addRow("Slider", {slider(0, 30), slider(-100, -50), slider(0, 100), disabled(slider(0, 60))});
    ioSheet.addRow("Progress", {progress(100, 30), progress(100, 100), progress(0, 0), disabled(progress(100, 60))});
    ioSheet.addRow("Scroll bar", {scrollBar(0), hovered(scrollBar(10)),
                                  hovered(scrollBar(20, new HeldScrollBar(Qt::Horizontal))), disabled(scrollBar(10))});
}

// Gives each tab a centred label as its page; the tab widget becomes the parent of the pages.
QTabWidget* tabWidget(QTabWidget::TabPosition inPosition, const QStringList& inNames, int inHeight = 130)
{
    auto* tabs = sized(new QTabWidget, 260, inHeight);
    tabs->setTabPosition(inPosition);
    for (const QString& name : inNames) {
        auto* page = new QLabel(name + " settings");
        page->setAlignment(Qt::AlignCenter);
        tabs->addTab(page, name);
    }
    // Done after the loop, when the count is final, so that each set also shows one disabled tab:
    // "Detail" of the short list, "Calibration" of the long one.
    tabs->setTabEnabled(tabs->count() - 1, false);
    return tabs;
}

void addTabs(Sheet& ioSheet)
{
    ioSheet.addSection("Tabs");
    const QStringList few{"Tone", "Colour", "Detail"};
    const QStringList many{"Tone", "Colour", "Detail", "Effects", "Optics", "Geometry", "Calibration"};
    ioSheet.addRow("Top and bottom", {tabWidget(QTabWidget::North, few), tabWidget(QTabWidget::South, few)});
    ioSheet.addRow("Sides", {tabWidget(QTabWidget::West, few, 200), tabWidget(QTabWidget::East, few, 200)});
    // Seven tabs on a side 160 high need more room than there is, so the tab bar has to scroll.
    // The two widgets in the row differ in side and in tab shape.
    auto* triangular = tabWidget(QTabWidget::East, many, 160);
    triangular->setTabShape(QTabWidget::Triangular);
    ioSheet.addRow("Too many to fit", {tabWidget(QTabWidget::West, many, 160), triangular});
    const auto closable = [](QTabWidget* inTabs, bool inWithIcons) {
        inTabs->setTabsClosable(true);
        // inWithIcons is part of the loop condition, so without icons the loop ends before its
        // first pass.
        for (int index = 0; inWithIcons && index < inTabs->count(); ++index)
            inTabs->setTabIcon(index, inTabs->style()->standardIcon(QStyle::SP_DirIcon));
        return inTabs;
    };
    ioSheet.addRow("Closable", {closable(tabWidget(QTabWidget::North, few), false),
                                closable(tabWidget(QTabWidget::North, few), true),
                                closable(tabWidget(QTabWidget::West, few, 240), true)});
}

/// A window with a closable, floatable dock widget; the look wraps one of its title's buttons.
template <typename Look>
QMainWindow* dockWindow(bool inCloseButton, Look inLook)
{
    auto* window = sized(new QMainWindow, 220, 110);
    auto* dock = new QDockWidget("Histogram");
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(with(new QLabel("Levels"), [](QLabel* inLabel) { inLabel->setAlignment(Qt::AlignCenter); }));
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    // These are the object names that Qt itself gives the two title buttons, which have no public
    // accessor. If a lookup finds nothing, the dock widget is shown without the look instead of
    // failing.
    const char* name = inCloseButton ? "qt_dockwidget_closebutton" : "qt_dockwidget_floatbutton";
    if (auto* button = dock->findChild<QAbstractButton*>(name))
        inLook(button);
    return window;
}

/// A tool bar too narrow for its actions, which puts the rest behind its extension button.
template <typename Look>
QToolBar* crowdedToolBar(Look inLook)
{
    // Eight actions don't fit into 150 pixels, which is what makes the extension button appear.
    auto* bar = sized(new QToolBar, 150);
    for (const QString name : {"Crop", "Straighten", "Heal", "Clone", "Mask", "Gradient", "Radial", "Text"})
        bar->addAction(name);
    // Found by Qt's internal object name, as in dockWindow, and likewise skipped if there is no
    // such button.
    if (auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button"))
        inLook(extension);
    return bar;
}

/// A tool bar with an action that has an icon, one that has none, and a split button.
QToolBar* mixedToolBar()
{
    auto* bar = new QToolBar;
    bar->addAction(folderIcon(), "Open");
    bar->addAction("Straighten");
    // Qt makes the buttons for plain actions auto-raised but leaves an added widget as it is, so
    // flat makes this one match its neighbours.
    bar->addWidget(flat(menuButton("Export", QToolButton::MenuButtonPopup)));
    return bar;
}

/// An MDI area with two sub-windows, the second one active.
QMdiArea* subWindows()
{
    auto* area = sized(new QMdiArea, 420, 130);
    QMdiSubWindow* active = nullptr;
    for (const QString name : {"Harbour", "Dunes"}) {
        active = area->addSubWindow(new QLabel(name + " at dawn"));
        active->setWindowTitle(name);
        // The new window is already in the list, so the size is 1 for the first, at x = 0, and 2
        // for the second, at x = 210. At 200 wide they end at 200 and 410, side by side within the
        // area's 420.
        active->setGeometry(area->subWindowList().size() == 1 ? 0 : 210, 0, 200, 120);
    }
    // After the loop the pointer holds the window added last, "Dunes".
    area->setActiveSubWindow(active);
    return area;
}

void addChrome(Sheet& ioSheet)
{
    ioSheet.addSection("Window parts");
    // The looks take a QAbstractButton, the common base of the dock widget's title buttons and the
    // tool bar's extension button, so the same three serve both rows. This one changes nothing and
    // gives the state at rest.
    const auto asIs = [](QAbstractButton*) {};
    const auto hover = [](QAbstractButton* inButton) { hovered(inButton); };
    const auto press = [](QAbstractButton* inButton) { pressed(inButton); };
    ioSheet.addRow("Dock widget", {dockWindow(false, asIs), dockWindow(false, hover), dockWindow(true, press)});
    ioSheet.addRow("Tool bar", {crowdedToolBar(asIs), crowdedToolBar(hover), crowdedToolBar(press)});
    ioSheet.addRow("Text and icons", {mixedToolBar()});
    ioSheet.addRow("Sub-windows", {subWindows()});
    auto* field = sized(new QLineEdit("Harbour at dawn"), kFieldWidth);
    // Qt shows the clear button only while the field has text, so the field must not be empty.
    field->setClearButtonEnabled(true);
    ioSheet.addRow("Clear button", {field});
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    addButtons(*sheet);
    addFields(*sheet);
    addRanges(*sheet);
    addTabs(*sheet);
    addChrome(*sheet);
    return sheet;
}

// The sibling pages use the names kPage and createPage too, and one has another MenuPreview. The
// unnamed namespace keeps them apart at link time.
const Page kPage(Area::Theme, "Stock controls", createPage);

} // namespace
