#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDial>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;
using Group = VeskPalette::PaletteGroup;
using Role = VeskPalette::PaletteRole;

QString themeFile(const QString& inName)
{
    return ":/VXWidgets/Themes/" + inName + ".json";
}

QString describe(Group inGroup, Role inRole)
{
    return QString("%1 (%2)").arg(QMetaEnum::fromType<Role>().valueToKey(inRole),
                                  QMetaEnum::fromType<Group>().valueToKey(inGroup));
}

/// The groups in which the library asks for a role.
QList<Group> groupsAskedFor(Role inRole)
{
    const auto within = [inRole](Role inFirst, Role inLast) { return inRole >= inFirst && inRole <= inLast; };
    if (inRole == ViewItemBackground)
        return {Disabled, Highlighted};
    if (inRole == BrowserBackground || inRole == PresetBrowserListBackground)
        return {Normal, Highlighted};
    if (QList{DropShadow, SplashScreenText, SliderHandleBorder, ScrollBarPressed}.contains(inRole)
        || within(BrowserText, PresetBrowserBand) || within(HistogramBackground, HistogramWhiteClip))
        return {Normal};
    if (inRole == SliderGrove || within(FrameBackground, FrameOverlayLine)
        || within(ProgressBarGroove, AlternateProgressBarContents))
        return {Normal, Disabled};
    return {Normal, Disabled, Highlighted};
}

/// Roles of text, and the roles of all that those may be painted on.
const QList<std::pair<QList<Role>, QList<Role>>> kTextOnBackgrounds{
    {{WindowText, HighlightedText, ButtonText, ToolButtonText, ToolButtonNormalText, ModuleToolButtonText, ViewItemText,
      PaneHeaderText, ListPaneHeaderText, SubPaneHeaderText, GroupBoxText, TabButtonText, TabBarText},
     {WindowBackground, PaneBackground, FrameSunkenBackground, FrameOverlayBackground}},
    {{HighlightedText}, {HighlightedTextBackground, BrowserBackground}},
    {{ButtonText}, {ButtonBackground}},
    {{SegmentedButtonText}, {SegmentedButtonBackground, SegmentedButtonSelection}},
    {{AlternateButtonText}, {AlternateButtonBackground}},
    {{AccentButtonText, TobButtonText},
     {AccentButtonBackground, TobButtonBackground, BlueAccentButtonBackground, GreenAccentButtonBackground,
      OrangeAccentButtonBackground, PurpleAccentButtonBackground, RedAccentButtonBackground,
      YellowAccentButtonBackground}},
    {{ToolButtonText, ToolButtonNormalText}, {CardButtonBackground}},
    {{MenuBarText}, {MenuBarBackground}},
    {{MenuItemText, Checkmark}, {MenuBackground, OverlayMenuBackground}},
    {{SpinBoxText, LineEditText}, {SpinBoxBackground, LineEditBackground, TokenBoxBackground}},
    {{ComboBoxText}, {ComboBoxBackground}},
    {{ViewItemText}, {ViewItemBackground, CategoryViewItemBackground}},
    {{SubPaneHeaderText, WindowText}, {SubPaneAccentSelection}},
    {{BrowserText}, {BrowserBackground, BrowserExpandedStackBackground}},
    {{PresetBrowserText}, {PresetBrowserBackground, PresetBrowserBand, PresetBrowserListBackground}},
};

/// Each kind of stock control in each of its states: normal, under the mouse, pressed, checked, partly checked,
/// selected, focused and disabled.
std::unique_ptr<QWidget> stockControlsInEveryState()
{
    auto form = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(form.get());
    const auto addRow = [&](const QWidgetList& inWidgets) {
        const int row = grid->count() ? grid->rowCount() : 0;
        for (int column = 0; column < inWidgets.size(); ++column)
            grid->addWidget(inWidgets[column], row, column);
    };
    const auto hovered = [](QWidget* inWidget) {
        inWidget->setAttribute(Qt::WA_UnderMouse);
        return inWidget;
    };
    const auto disabled = [](QWidget* inWidget) {
        inWidget->setEnabled(false);
        return inWidget;
    };
    const auto checked = [](QAbstractButton* inButton) {
        inButton->setCheckable(true);
        inButton->setChecked(true);
        return inButton;
    };

    auto* pressed = new QPushButton("Pressed");
    pressed->setDown(true);
    auto* byDefault = new QPushButton("Default");
    byDefault->setDefault(true);
    auto* toggle = new QPushButton("Toggle");
    toggle->setCheckable(true);
    auto* flat = new QPushButton("Flat");
    flat->setFlat(true);
    addRow({new QPushButton("Push"), hovered(new QPushButton("Hovered")), pressed, byDefault, toggle,
            checked(new QPushButton("On")), flat, disabled(checked(new QPushButton("Off")))});

    auto* menuButton = new QToolButton;
    menuButton->setText("Menu");
    menuButton->setPopupMode(QToolButton::MenuButtonPopup);
    menuButton->setMenu(new QMenu(menuButton));
    auto* raised = new QToolButton;
    raised->setText("Raised");
    raised->setAutoRaise(true);
    auto* arrow = new QToolButton;
    arrow->setArrowType(Qt::DownArrow);
    auto* partly = new QCheckBox("Partly");
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    addRow({menuButton, hovered(raised), checked(new QToolButton), arrow, new QCheckBox("Box"),
            hovered(checked(new QCheckBox("On"))), partly, disabled(checked(new QCheckBox("Off")))});

    auto* focused = new QLineEdit("Focused");
    auto* placeholder = new QLineEdit;
    placeholder->setPlaceholderText("Caption");
    auto* readOnly = new QLineEdit("Read only");
    readOnly->setReadOnly(true);
    auto* editable = new QComboBox;
    editable->setEditable(true);
    editable->addItem("Editable");
    auto* combo = new QComboBox;
    combo->addItem("Combo");
    addRow({new QRadioButton("Radio"), hovered(checked(new QRadioButton("On"))), disabled(new QRadioButton("Off")),
            focused, placeholder, readOnly, editable, hovered(combo)});

    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    auto* progress = new QProgressBar;
    progress->setValue(40);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    auto* scrollBar = new QScrollBar(Qt::Vertical);
    scrollBar->setValue(30);
    addRow({new QSpinBox, disabled(new QSpinBox), new QDateEdit(QDate(2024, 10, 28)), progress, busy,
            disabled(new QProgressBar), slider, disabled(new QSlider(Qt::Vertical)), hovered(scrollBar), new QDial,
            disabled(new QComboBox)});

    auto* list = new QListWidget;
    list->addItems({"Rejected", "Approved", "Published"});
    list->item(0)->setCheckState(Qt::Checked);
    list->item(1)->setSelected(true);
    list->item(2)->setFlags(Qt::NoItemFlags);
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({"Folder", "Photos"});
    auto* year = new QTreeWidgetItem(tree, {"2024", "12"});
    new QTreeWidgetItem(year, {"Lisbon", "3"});
    year->setExpanded(true);
    year->setSelected(true);
    auto* table = new QTableWidget(3, 2);
    table->setHorizontalHeaderLabels({"Field", "Value"});
    table->selectRow(1);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel("<a href='#'>Link</a>"), "Develop");
    tabs->addTab(new QWidget, "Effects");
    tabs->setTabEnabled(1, false);
    auto* group = new QGroupBox("Group");
    group->setCheckable(true);
    (new QVBoxLayout(group))->addWidget(new QPlainTextEdit("Text"));
    auto* splitter = new QSplitter;
    splitter->addWidget(new QPlainTextEdit("Left"));
    splitter->addWidget(disabled(new QPlainTextEdit("Right")));
    addRow({list, tree, table, tabs, group, splitter, disabled(new QGroupBox("Off"))});

    auto* menuBar = new QMenuBar;
    menuBar->addMenu("Photo");
    menuBar->addMenu("Label")->setEnabled(false);
    addRow({menuBar, new QLabel("Label"), disabled(new QLabel("Off"))});
    focused->setFocus();
    return form;
}

/// A menu with each kind of item.
std::unique_ptr<QMenu> menuOfEveryKind()
{
    auto menu = std::make_unique<QMenu>();
    menu->addAction("Open")->setShortcut(QKeySequence::Open);
    menu->addAction("Paste")->setEnabled(false);
    menu->addSeparator();
    QAction* clipping = menu->addAction("Show Clipping");
    clipping->setCheckable(true);
    clipping->setChecked(true);
    menu->addMenu("Rotate")->addAction("Left");
    menu->setActiveAction(clipping);
    return menu;
}

class ShippedThemesTest : public Test::Suite
{
    Q_OBJECT

    /// A theme of its own, so that nothing that an earlier load left behind can fill a gap.
    static VeskStyleTheme loadTheme()
    {
        QFETCH_GLOBAL(QString, look);
        QFETCH_GLOBAL(QString, accent);
        VeskStyleTheme theme;
        theme.loadConfig(themeFile("base"), themeFile(look), themeFile(accent));
        return theme;
    }

    static VeskColorPalette loadPair() { return loadTheme().colorPalette(); }

private Q_SLOTS:
    void cleanupTestCase() { Test::applyTheme(); }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("accentName");
        for (const QString accent : {"blue", "green", "orange", "purple", "red"}) {
            QTest::addRow("dark %s", qPrintable(accent)) << "dark" << accent << accent;
            QTest::addRow("light %s", qPrintable(accent)) << "light"
                                                          << "light_" + accent << accent;
        }
    }

    void definesEveryColorThatIsAskedFor()
    {
        const VeskColorPalette colors = loadPair();
        QStringList missing;
        for (int role = DefaultRole + 1; role < VeskPalette::kRoleCount; ++role) {
            for (const Group group : groupsAskedFor(Role(role))) {
                if (!colors.contains(group, Role(role)))
                    missing << describe(group, Role(role));
            }
        }
        QCOMPARE(missing.join(", "), QString());
    }

    /// What the table above cannot see: a painter that asks for a pair which no one listed.
    void stockControlsPaintNoMissingColor()
    {
        QFETCH_GLOBAL(QString, look);
        QFETCH_GLOBAL(QString, accentName);
        Test::applyTheme(look, accentName);

        const auto form = stockControlsInEveryState();
        const auto menu = menuOfEveryKind();
        menu->popup({});
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!Test::showsMissingColor(form->grab().toImage()));
        QVERIFY(!Test::showsMissingColor(menu->grab().toImage()));
    }

    void losesNoRowToAMisspeltName()
    {
        QFile base(themeFile("base"));
        QVERIFY(base.open(QIODevice::ReadOnly));
        QJsonObject loaded;
        loadPair().saveConfig(loaded);
        QCOMPARE(loaded["color_palette"].toArray().size(),
                 QJsonDocument::fromJson(base.readAll())["color_palette"].toArray().size());
    }

    void keepsTextLegible()
    {
        const VeskColorPalette colors = loadPair();
        QStringList faint;
        const auto check = [&](Group inTextGroup, Role inText, Group inGroup, Role inBackground) {
            if (!colors.contains(inGroup, inBackground))
                return;
            const Group textGroup = colors.contains(inTextGroup, inText) ? inTextGroup : Normal;
            const double ratio = Test::contrast(colors.color(textGroup, inText), colors.color(inGroup, inBackground));
            if (ratio < 4.5)
                faint << describe(textGroup, inText) + " on " + describe(inGroup, inBackground)
                             + QString(": %1").arg(ratio);
        };

        for (const auto& [texts, backgrounds] : kTextOnBackgrounds) {
            for (const Role text : texts) {
                for (const Role background : backgrounds) {
                    for (const Group group : {Normal, Highlighted, Targeted})
                        check(group, text, group, background);
                }
            }
        }
        check(Highlighted, ToolButtonText, Highlighted, ToolButtonIconBackground);
        check(Normal, Checkmark, Normal, Checkbox);
        // An item under the mouse has no background of its own.
        check(Highlighted, MenuItemText, Normal, MenuBackground);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// Qt writes placeholders in the disabled window text. A placeholder is read, so it needs the contrast of text,
    /// and it must not pass for the text of a disabled field.
    void keepsPlaceholdersLegibleAndApartFromDisabledText()
    {
        const VeskColorPalette colors = loadPair();
        const QColor placeholder = colors.color(Disabled, WindowText);
        QStringList faint;
        for (const Role background : {LineEditBackground, TokenBoxBackground, WindowBackground, PaneBackground}) {
            for (const Group group : {Normal, Highlighted, Targeted}) {
                if (const double ratio = Test::contrast(placeholder, colors.color(group, background)); ratio < 4.5)
                    faint << describe(group, background) + QString(": %1").arg(ratio);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
        QCOMPARE_GE(Test::contrast(placeholder, colors.color(Disabled, LineEditText)), 1.3);
    }

    /// A groove is the track that a handle runs along: it must show as a control on every surface it stands on, and
    /// the part that shows the value must stand apart from the rest of it.
    void keepsSliderGroovesVisible()
    {
        const VeskColorPalette colors = loadPair();
        const QColor groove = colors.color(Normal, SliderGrove);
        QStringList faint;
        const auto check = [&](const QString& inWhat, const QColor& inColor, const QColor& inBackground,
                               double inAtLeast) {
            if (const double ratio = Test::contrast(inColor, inBackground); ratio < inAtLeast)
                faint << inWhat + QString(": %1").arg(ratio);
        };
        for (const Role surface : {WindowBackground, PaneBackground, FrameSunkenBackground}) {
            for (const Group group : {Normal, Targeted})
                check("groove on " + describe(group, surface), groove, colors.color(group, surface), 3);
        }
        for (const Group group : {Normal, Highlighted})
            check(describe(group, SliderValue) + " on the groove", colors.color(group, SliderValue), groove, 2);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// A scroll bar has no groove: its handle alone shows where the view stands, on whatever surface the bar lies.
    /// Under the mouse and held for a drag, the handle changes, each time to a colour of its own.
    void keepsScrollBarHandlesVisibleAndItsStatesApart()
    {
        const VeskColorPalette colors = loadPair();
        const std::pair<QString, QColor> handles[] = {{"at rest", colors.color(Normal, ScrollBar)},
                                                      {"under the mouse", colors.color(Highlighted, ScrollBar)},
                                                      {"held", colors.color(Normal, ScrollBarPressed)}};
        const std::pair<Group, Role> surfaces[] = {
            {Normal, WindowBackground},      {Normal, PaneBackground},    {Targeted, PaneBackground},
            {Normal, FrameSunkenBackground}, {Normal, BrowserBackground}, {Highlighted, BrowserBackground},
        };
        QStringList faint;
        for (const auto& [state, handle] : handles) {
            for (const auto& [group, surface] : surfaces) {
                if (const double ratio = Test::contrast(handle, colors.color(group, surface)); ratio < 3)
                    faint << "handle " + state + " on " + describe(group, surface) + QString(": %1").arg(ratio);
            }
        }
        for (int first = 0; first < 3; ++first) {
            for (int second = first + 1; second < 3; ++second) {
                if (const double ratio = Test::contrast(handles[first].second, handles[second].second); ratio < 1.4)
                    faint << "handle " + handles[first].first + " and " + handles[second].first
                                 + QString(": %1").arg(ratio);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// An unchecked box is drawn in the disabled colour of its role, so that colour is the edge of every enabled box
    /// that is not checked, on whatever surface the box stands.
    void keepsUncheckedBoxesVisible()
    {
        const VeskColorPalette colors = loadPair();
        const QColor edge = colors.color(Disabled, Checkbox);
        QStringList faint;
        const std::pair<Group, Role> surfaces[] = {
            {Normal, WindowBackground},           {Normal, PaneBackground},        {Highlighted, PaneBackground},
            {Targeted, PaneBackground},           {Normal, FrameSunkenBackground}, {Normal, FrameOverlayBackground},
            {Normal, GroupBoxContentsBackground}, {Normal, LineEditBackground},
        };
        for (const auto& [group, surface] : surfaces) {
            if (const double ratio = Test::contrast(edge, colors.color(group, surface)); ratio < 3)
                faint << describe(group, surface) + QString(": %1").arg(ratio);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// A round button of the tool bars shows its icon as a hole in its disc, through which the window shows.
    void keepsPunchedOutIconsVisible()
    {
        const VeskColorPalette colors = loadPair();
        const QColor window = colors.color(Normal, WindowBackground);
        QStringList faint;
        for (const Role disc : {TobButtonBackground, AccentButtonBackground}) {
            for (const Group group : {Normal, Highlighted}) {
                if (const double ratio = Test::contrast(colors.color(group, disc), window); ratio < 3)
                    faint << describe(group, disc) + QString(": %1").arg(ratio);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// An off switch and a disabled one run on the same track, so only their thumbs can tell them apart. The disabled
    /// thumb must still show on the track, lighter than it as the enabled thumb is, and stand out less than that one.
    void setsADisabledSwitchApartFromAnOffOne()
    {
        const VeskStyleTheme theme = loadTheme();
        QStyleOption enabled;
        enabled.state = QStyle::State_Enabled | QStyle::State_Off;
        QStyleOption disabled;
        disabled.state = QStyle::State_Off;
        const QColor track = theme.switchTrackColor(&enabled);
        QCOMPARE(theme.switchTrackColor(&disabled), track);

        const QColor thumb = theme.switchThumbColor(&enabled);
        const QColor disabledThumb = theme.switchThumbColor(&disabled);
        QCOMPARE_GE(Test::contrast(thumb, disabledThumb), 1.5);
        QCOMPARE_GE(Test::contrast(disabledThumb, track), 1.5);
        QCOMPARE_GT(disabledThumb.lightnessF(), track.lightnessF());
        QCOMPARE_LT(Test::contrast(disabledThumb, track), Test::contrast(thumb, track));
    }

    /// The outline of a selected or targeted pane marks it out among the panes, on its own fill and on the window
    /// around it.
    void keepsPaneOutlinesVisible()
    {
        const VeskColorPalette colors = loadPair();
        QStringList faint;
        for (const Group group : {Highlighted, Targeted}) {
            const QColor outline = colors.color(group, PaneBorder);
            for (const auto& [surfaceGroup, surface] : {std::pair{group, PaneBackground}, {Normal, WindowBackground}}) {
                if (const double ratio = Test::contrast(outline, colors.color(surfaceGroup, surface)); ratio < 3)
                    faint << describe(group, PaneBorder) + " on " + describe(surfaceGroup, surface)
                                 + QString(": %1").arg(ratio);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// A selected row is filled with a tint of the accent, on which the colour of an empty box fades.
    void keepsUncheckedBoxesVisibleOnSelectedRows()
    {
        QFETCH_GLOBAL(QString, look);
        QFETCH_GLOBAL(QString, accentName);
        Test::applyTheme(look, accentName);

        QTreeWidget tree;
        tree.setHeaderHidden(true);
        tree.setRootIsDecorated(false);
        tree.setFocusPolicy(Qt::NoFocus);
        auto* item = new QTreeWidgetItem(&tree);
        item->setCheckState(0, Qt::Unchecked);
        item->setSelected(true);
        tree.resize(200, 80);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        const QRect row = tree.visualItemRect(item).translated(tree.viewport()->pos());
        const QImage image = tree.grab().toImage();
        const QColor selection = image.pixelColor(row.right() - 2, row.center().y());
        QCOMPARE(selection, VeskStyleTheme::instance().colorPalette().color(Highlighted, ViewItemBackground));
        QCOMPARE_GE(Test::strongestContrast(image, selection, row), 3);
    }

    /// The captions of square cells lie on the browser's background at half opacity, over the picture. At that
    /// opacity the dark look's veil can bring white text to 3.5:1 at best over a white picture, so only the pictures
    /// that the veil lets reach 4.5:1 are checked: dark ones in both looks, bright ones in the light look.
    void keepsCellCaptionsLegibleOverPictures()
    {
        QFETCH_GLOBAL(QString, look);
        const VeskColorPalette colors = loadPair();
        const QColor veil = colors.color(Normal, BrowserBackground);
        const auto over = [&](int inPicture) {
            const auto mix = [&](int inVeil) { return (inVeil + inPicture) / 2; };
            return QColor(mix(veil.red()), mix(veil.green()), mix(veil.blue()));
        };
        QList<int> pictures{0, 40};
        if (look == "light")
            pictures << 255;
        for (const int picture : pictures)
            QCOMPARE_GE(Test::contrast(colors.color(Normal, BrowserText), over(picture)), 4.5);
    }
};

} // namespace

VX_TEST_SUITE(ShippedThemesTest)
#include "ShippedThemesTest.moc"
