/*
 * Puts the application style through its paces: it asks every question a QStyle can be asked with
 * bare and with extended options, then checks metrics, menu masks, polishing and unpolishing,
 * theme switches, animation and proxies. The helpers at the top walk Qt's own enums, so they keep
 * up with the Qt version in use. Drawing is judged by comparing or sampling grabbed images. Many
 * tests change the application style or the shared theme, and tearDown applies the default theme
 * again so that the next test does not inherit the change.
 */
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskProxyStyle.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// Reads the values from Qt's meta-object data. Keys that end in CustomBase, such as PE_CustomBase,
// mark where custom values begin and name no element, so they are left out. Keys that share a
// value each add an entry, so the list can hold duplicates; that merely repeats a question.
template <typename Enum>
QList<Enum> allOf()
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<Enum>();
    QList<Enum> values;
    for (int index = 0; index < metaEnum.keyCount(); ++index) {
        if (!QByteArrayView(metaEnum.key(index)).endsWith("CustomBase"))
            values << Enum(metaEnum.value(index));
    }
    return values;
}

// Draws each element into a throwaway image. The option's rectangle needs a size, because an empty
// one gives a null image on which no painter can begin; askEverythingWith therefore sets it first.
void drawEverything(const QStyle& inStyle, const QStyleOption& inOption)
{
    QImage image(inOption.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    for (const auto element : allOf<QStyle::PrimitiveElement>())
        inStyle.drawPrimitive(element, &inOption, &painter);
    for (const auto element : allOf<QStyle::ControlElement>())
        inStyle.drawControl(element, &inOption, &painter);
    // Complex controls demand a QStyleOptionComplex. For a simple option the cast gives null and
    // this part is left out.
    if (const auto* complex = qstyleoption_cast<const QStyleOptionComplex*>(&inOption)) {
        for (const auto control : allOf<QStyle::ComplexControl>())
            inStyle.drawComplexControl(control, complex, &painter);
    }
}

// The answers are dropped: what counts is that the style gives one at all without a widget. Unlike
// drawEverything, this also takes an option whose rectangle is still empty.
void measureEverything(const QStyle& inStyle, const QStyleOption& inOption)
{
    for (const auto element : allOf<QStyle::SubElement>())
        inStyle.subElementRect(element, &inOption);
    for (const auto type : allOf<QStyle::ContentsType>())
        inStyle.sizeFromContents(type, &inOption, inOption.rect.size(), nullptr);
    for (const auto metric : allOf<QStyle::PixelMetric>())
        inStyle.pixelMetric(metric, &inOption);
    for (const auto hint : allOf<QStyle::StyleHint>())
        inStyle.styleHint(hint, &inOption);

    // Null for a simple option, in which case the loop below skips each control.
    const auto* complex = qstyleoption_cast<const QStyleOptionComplex*>(&inOption);
    for (const auto control : allOf<QStyle::ComplexControl>()) {
        // Qt has no geometry for a dial, and warns when asked.
        if (!complex || control == QStyle::CC_Dial)
            continue;
        inStyle.hitTestComplexControl(control, complex, inOption.rect.center());
        // Each sub-control is tried with each control, including pairs that do not belong
        // together, so the style has to cope with a part it does not know for that control.
        for (const auto subControl : allOf<QStyle::SubControl>())
            inStyle.subControlRect(control, complex, subControl);
    }
}

/// Puts every question that a style can be asked, without a widget and with options that nobody has filled in.
template <typename... Options>
void askEverythingWith(const QStyle& inStyle)
{
    // Taken by value, so setting the rectangle changes a private copy. The option is measured once
    // exactly as constructed, then again at 120 by 40, and is drawn only at that size.
    const auto ask = [&](auto inOption) {
        measureEverything(inStyle, inOption);
        inOption.rect = {0, 0, 120, 40};
        measureEverything(inStyle, inOption);
        drawEverything(inStyle, inOption);
    };
    (ask(Options()), ...);
}

// The one list of extended option types for the tests that go through them all. A new type gets
// that coverage once it is named here.
void askEverythingWithExtendedOptions(const QStyle& inStyle)
{
    askEverythingWith<VeskStyleOptionButton, VeskStyleOptionCheckbox, VeskStyleOptionComboBox, VeskStyleOptionFrame,
                      VeskStyleOptionFramePane, VeskStyleOptionGroupBox, VeskStyleOptionLineEdit,
                      VeskStyleOptionMenuItem, VeskStyleOptionProgressBar, VeskStyleOptionSlider,
                      VeskStyleOptionSpinBox, VeskStyleOptionTab, VeskStyleOptionTextEdit, VeskStyleOptionToolButton,
                      VeskStyleOptionViewItem>(inStyle);
}

// Builds a small form of stock widgets with fixed contents and a fixed size, so that two forms
// made under the same theme give images that can be compared pixel by pixel. The layout is
// installed on the form, so the added widgets become its children and go with it.
std::unique_ptr<QWidget> stockForm()
{
    auto form = std::make_unique<QGroupBox>("Export");
    auto* combo = new QComboBox;
    combo->addItem("JPEG");
    auto* progress = new QProgressBar;
    progress->setValue(40);
    auto* column = new QVBoxLayout(form.get());
    for (QWidget* widget : QWidgetList{new QLabel("Format"), new QPushButton("Start"), new QLineEdit("Harbour"),
                                       new QSpinBox, new QTableWidget(9, 2), combo, progress})
        column->addWidget(widget);
    form->setFixedSize(300, 400);
    return form;
}

/// Asks the style for the time whenever it paints, as a busy indicator does.
class AnimatedWidget : public QWidget
{
public:
    // Minus one marks that no paint has stored a time yet, which tells a missing repaint from an
    // answer of zero.
    std::chrono::milliseconds time = -1ms;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Under a style of another class the cast gives null and the stored time stays as it was.
        if (const auto* themed = qobject_cast<VeskStyle*>(style()))
            time = themed->animationTime(this);
    }
};

/// A widget of each family, in a state that shows its nested parts.
std::unique_ptr<QWidget> sampleOf(QByteArrayView inFamily)
{
    // The names here must match the row names of the proxy test, which passes its data tag
    // straight in. A name that fits no branch falls through to the menu at the end.
    if (inFamily == "tool button") {
        auto button = std::make_unique<QToolButton>();
        button->setText("Crop");
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The arrow is there for the sake of the test: it makes the button ask for
        // PE_IndicatorArrowDown.
        button->setArrowType(Qt::DownArrow);
        return button;
    }
    if (inFamily == "check box")
        return std::make_unique<QCheckBox>("Vignette");
    if (inFamily == "push button")
        return std::make_unique<QPushButton>("Export");
    if (inFamily == "combo box") {
        auto combo = std::make_unique<QComboBox>();
        combo->addItem("JPEG");
        return combo;
    }
    if (inFamily == "spin box")
        return std::make_unique<QSpinBox>();
    if (inFamily == "slider")
        return std::make_unique<QSlider>(Qt::Horizontal);
    if (inFamily == "scroll bar")
        return std::make_unique<QScrollBar>(Qt::Horizontal);
    if (inFamily == "progress bar") {
        auto bar = std::make_unique<QProgressBar>();
        bar->setValue(40);
        return bar;
    }
    if (inFamily == "group box") {
        auto box = std::make_unique<QGroupBox>("Export");
        // A checkable group box has an indicator in its title, which the proxy test expects to see
        // asked for.
        box->setCheckable(true);
        return box;
    }
    if (inFamily == "tab bar") {
        auto bar = std::make_unique<QTabBar>();
        bar->addTab("Basic");
        return bar;
    }
    if (inFamily == "item view") {
        auto table = std::make_unique<QTableWidget>(1, 1);
        table->setItem(0, 0, new QTableWidgetItem("Harbour"));
        return table;
    }
    if (inFamily == "frame") {
        auto frame = std::make_unique<QFrame>();
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    auto menu = std::make_unique<QMenu>();
    QAction* grid = menu->addAction("Grid");
    // The checked entry brings out the check mark and the sub-menu below brings out the right
    // arrow, the two indicators expected of a menu.
    grid->setCheckable(true);
    grid->setChecked(true);
    menu->addMenu("Sort");
    return menu;
}

/// Notes every question that reaches it, as a host's proxy over the style would see them.
class RecordingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Each override notes the request and then forwards it, so the picture comes out as without
    // the recorder. Requests that the base style makes of itself arrive here too, provided it
    // makes them through proxy(), which QProxyStyle points at itself.
    void drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                       const QWidget* inWidget) const override
    {
        note(inElement);
        QProxyStyle::drawPrimitive(inElement, inOption, inPainter, inWidget);
    }
    void drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* inPainter,
                     const QWidget* inWidget) const override
    {
        note(inElement);
        QProxyStyle::drawControl(inElement, inOption, inPainter, inWidget);
    }
    void drawItemText(QPainter* inPainter, const QRect& inRect, int inFlags, const QPalette& inPalette, bool inEnabled,
                      const QString& inText, QPalette::ColorRole inRole) const override
    {
        // There is no enum value for drawing text, so the method's own name is recorded.
        mAsked.insert(QStringLiteral("drawItemText"));
        QProxyStyle::drawItemText(inPainter, inRect, inFlags, inPalette, inEnabled, inText, inRole);
    }
    QRect subElementRect(SubElement inElement, const QStyleOption* inOption, const QWidget* inWidget) const override
    {
        note(inElement);
        return QProxyStyle::subElementRect(inElement, inOption, inWidget);
    }
    /// Sub-controls of different controls share their values, so they are named with their control.
    static QString nameOf(ComplexControl inControl, SubControl inSubControl)
    {
        // For example, SC_SpinBoxUp and SC_ScrollBarAddLine both have the value 1; with the
        // control in front they become "CC_SpinBox 1" and "CC_ScrollBar 1".
        return QStringLiteral("%1 %2")
            .arg(QMetaEnum::fromType<ComplexControl>().valueToKey(inControl))
            .arg(inSubControl);
    }

    QRect subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inSubControl,
                         const QWidget* inWidget) const override
    {
        mAsked.insert(nameOf(inControl, inSubControl));
        return QProxyStyle::subControlRect(inControl, inOption, inSubControl, inWidget);
    }

    // Lets a test drop what was asked during set-up, so that the record holds the painting alone.
    void forget() { mAsked.clear(); }
    const QSet<QString>& recorded() const { return mAsked; }

private:
    template <typename Enum>
    void note(Enum inValue) const
    {
        mAsked.insert(QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(inValue)));
    }

    // Mutable because the QStyle methods that record into it are const. Being a set, it tells
    // whether something was asked, not how often or in what order.
    mutable QSet<QString> mAsked;
};

class StyleTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { Test::applyTheme(); }

private Q_SLOTS:
    void answersAnyOptionWithoutAWidget()
    {
        const QStyle& style = *QApplication::style();
        // Plain Qt options come first: the style has to answer these without any of its extended
        // fields.
        askEverythingWith<QStyleOption, QStyleOptionComplex, QStyleOptionButton, QStyleOptionFrame,
                          QStyleOptionToolButton>(style);
        askEverythingWithExtendedOptions(style);

        // Here even the option is null, as both the option and the widget default to null in these
        // calls.
        for (const auto metric : allOf<QStyle::PixelMetric>())
            style.pixelMetric(metric);
        for (const auto hint : allOf<QStyle::StyleHint>())
            style.styleHint(hint);
    }

    void paintsWithAbsurdMetrics_data()
    {
        QTest::addColumn<QString>("number");
        // The text serves both as the row name and as the number. The values cover negative sizes,
        // zero as a divisor, the smallest positive size and one far larger than the 120 by 40
        // option.
        for (const char* number : {"-1000", "0", "1", "1000"})
            QTest::newRow(number) << number;
    }

    /// Every number of the base file is replaced, the duration by which a busy bar divides among them.
    void paintsWithAbsurdMetrics()
    {
        QFETCH(QString, number);
        QTemporaryFile base;
        QVERIFY(base.open());
        // The pattern takes digits and points together, so a fraction such as 0.5 is one match and
        // becomes a single "1000" rather than "1000.1000".
        base.write(
            VXWidgetsGetString(":/VXWidgets/Themes/base.json").replace(QRegularExpression("[0-9.]+"), number).toUtf8());
        // Closing flushes the text to disk before the theme reads the file by name. The file
        // itself lasts as long as the QTemporaryFile object.
        base.close();
        // The instance is handed out as const, and loading changes it for the whole process. This
        // is one of the changes that tearDown has to put right.
        QVERIFY(const_cast<VeskStyleTheme&>(VeskStyleTheme::instance()).loadConfig(base.fileName(), {}));
        // Reads one number back to prove that the replaced file was really loaded; otherwise the
        // drawing below could pass with the usual metrics.
        QCOMPARE(VeskStyleTheme::instance().progressBarAnimationDuration().count(), number.toInt());

        askEverythingWithExtendedOptions(*QApplication::style());
    }

    void metricsDependOnWhoAsks()
    {
        const QStyle& style = *QApplication::style();
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QMenu menu;
        // With a menu as the asker the style gives its own numbers. Asked for the same overlap
        // without a widget, it must answer as Fusion does.
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuVMargin, nullptr, &menu), 4);
        QCOMPARE(style.pixelMetric(QStyle::PM_SubMenuOverlap, nullptr, &menu), 0);
        QCOMPARE(style.pixelMetric(QStyle::PM_SubMenuOverlap), fusion->pixelMetric(QStyle::PM_SubMenuOverlap));

        VeskStyleOptionCheckbox option;
        option.presentationMode = VeskCheckBoxKinds::SwitchMode;
        // Marks the option as complete, so that the mode set above is taken from it as it stands.
        option.extraInitialized = true;
        // The switch widens only the ordinary indicator, to 34. The exclusive one keeps its 16
        // although the same option is passed.
        QCOMPARE(style.pixelMetric(QStyle::PM_IndicatorWidth, &option), 34);
        QCOMPARE(style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option), 16);

        const QStyleOptionSpinBox spinBox;
        // Compares with Fusion instead of a fixed position, so the test pins just the shift of 8
        // pixels to the left.
        QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &spinBox, QStyle::SC_SpinBoxUp).left(),
                 fusion->subControlRect(QStyle::CC_SpinBox, &spinBox, QStyle::SC_SpinBoxUp).left() - 8);
    }

    void withoutTranslucencyAMenuIsCutToItsPanel_data()
    {
        QTest::addColumn<bool>("hangsFromBar");
        QTest::newRow("context menu") << false;
        QTest::newRow("menu of a menu bar") << true;
    }

    void withoutTranslucencyAMenuIsCutToItsPanel()
    {
        // The check concerns opaque windows, so it has nothing to say where translucent ones are
        // supported.
        if (VXQtSysInfo::windowOpacitySupported())
            QSKIP("This platform shows translucent windows as they are");
        QFETCH(bool, hangsFromBar);
        const VXQtSysInfo::WindowMaskOverride masks(true);
        QMenu menu;
        // Set before the menu opens, because the shape of the mask depends on it.
        menu.setProperty("menuBarPopup", hangsFromBar);
        menu.addAction(QStringLiteral("Export Now"));
        menu.popup(QPoint(200, 200));
        // The mask may arrive only after the menu has been laid out, so the check polls.
        QTRY_VERIFY(!menu.mask().isEmpty());

        const QRect panel = menu.rect();
        QVERIFY(menu.mask().contains(panel.center()));
        QCOMPARE(menu.mask().boundingRect(), panel);
        // bottomRight() is the last pixel inside the rectangle, and one step further in still lies
        // outside the mask, so that corner is rounded. The bounding rectangle above equals the
        // whole panel, which shows that the mask trims corners and not sides. At the top left, the
        // same step falls inside the mask when the menu hangs from a bar, as that corner stays
        // square, and outside it for a context menu.
        QVERIFY(!menu.mask().contains(panel.bottomRight() - QPoint(1, 1)));
        QCOMPARE(menu.mask().contains(panel.topLeft() + QPoint(1, 1)), hangsFromBar);
    }

    void aMenuAsksForNoMaskThatTheSystemCannotMake_data()
    {
        QTest::addColumn<bool>("translucent");
        QTest::newRow("opaque windows") << false;
        QTest::newRow("translucent windows") << true;
    }

    /// Where the system cannot cut a window, a mask would only make Qt warn each time the menu is laid out.
    void aMenuAsksForNoMaskThatTheSystemCannotMake()
    {
        QFETCH(bool, translucent);
        const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
        const VXQtSysInfo::WindowMaskOverride masks(false);
        // Turns a matching Qt warning into a failure. It has to be set before the menu is made, or
        // a warning from its first layout would go unnoticed.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("window masks")));
        QMenu menu;
        menu.addAction(QStringLiteral("Export Now"));
        menu.addAction(QStringLiteral("Export As"));
        menu.popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(menu.mask().isEmpty());
        QStyleHintReturnMask mask;
        QStyleOption option;
        option.initFrom(&menu);
        // Asks the style directly as well: a false answer tells the caller that there is no mask
        // to apply, whether windows are translucent or not.
        QVERIFY(!menu.style()->styleHint(QStyle::SH_Menu_Mask, &option, &menu, &mask));
        menu.hide();
    }

    void switchingAwayUndoesThePolish()
    {
        // Starts from Fusion to learn the plain palette and drag distance, against which the
        // lambda below compares.
        QApplication::setStyle(QStringLiteral("Fusion"));
        const QPalette plainPalette = QApplication::palette();
        const int plainDragDistance = QApplication::startDragDistance();
        QWidget window;
        QMenu menu(&window);
        QListView list(&window);
        QLineEdit edit(&window);
        // The menu is not shown in this test, so it is polished by hand; the list and the line
        // edit are polished when their window is shown.
        menu.ensurePolished();
        window.show();
        // Each entry is worded so that true means themed, which is why autoFillBackground is
        // negated. A list of nothing but true then stands for full polish. Events are processed
        // first so that pending style and palette changes have reached the widgets.
        const auto themedTraits = [&] {
            QCoreApplication::processEvents();
            return QList({menu.windowFlags().testFlag(Qt::FramelessWindowHint),
                          menu.testAttribute(Qt::WA_TranslucentBackground), list.hasMouseTracking(),
                          !list.viewport()->autoFillBackground(), edit.testAttribute(Qt::WA_Hover),
                          QApplication::startDragDistance() != plainDragDistance, window.palette() != plainPalette,
                          QToolTip::palette().toolTipBase() != plainPalette.toolTipBase()});
        };
        // Taken as found rather than assumed to be all false, so a trait that Fusion sets as well
        // does not upset the later comparison.
        const QList<bool> before = themedTraits();

        // The application owns the style it is given and deletes it when another is set. The
        // guarded pointer turns null at that moment, which is checked further down.
        const QPointer style = new VeskStyle;
        QApplication::setStyle(style);
        QCOMPARE(themedTraits(), QList<bool>(before.size(), true));

        QApplication::setStyle(QStringLiteral("Fusion"));
        QVERIFY(style.isNull());
        QCOMPARE(themedTraits(), before);

        // A second, fresh style checks that unpolishing left nothing behind that would keep the
        // widgets from being polished again.
        QApplication::setStyle(new VeskStyle);
        QCOMPARE(themedTraits(), QList<bool>(before.size(), true));
    }

    void anotherThemeReachesExistingWidgets()
    {
        // The reference stays good through the switch because applyTheme changes this same
        // instance. The expected colours below are thus those of the new theme.
        const VeskStyleTheme& theme = VeskStyleTheme::instance();
        QWidget window;
        QLabel label(&window);
        // The label gets a colour of its own here, so it cannot simply inherit the new one from
        // the window; the switch has to reach it separately.
        theme.adjustFontAndTextColor(VeskPalette::Normal, VeskPalette::PaneHeaderText, &label);
        window.show();
        // The text colour under the starting theme, not a dark colour: it is light, and the last
        // check expects the light theme's text to be darker.
        const QColor darkText = label.palette().color(label.foregroundRole());

        Test::applyTheme(QStringLiteral("light"));
        QCoreApplication::processEvents();
        QCOMPARE(window.palette().color(QPalette::Window), theme.windowBackgroundColor(QPalette::Active));
        QCOMPARE(window.palette().color(QPalette::PlaceholderText), theme.windowTextColor(QPalette::Disabled));
        QCOMPARE(window.palette().color(QPalette::AlternateBase), theme.paneBackgroundColor(VeskPalette::Normal));
        QVERIFY(label.palette().color(label.foregroundRole()).lightness() < darkText.lightness());
    }

    void linksFollowASwitchOfTheme()
    {
        // Full block characters fill their cells, so the picture has solid areas in the exact link
        // colour. Thin letters might leave nothing but blended edge pixels for countPixels to
        // search.
        QLabel label(QStringLiteral("<a href='#'>\u2588\u2588\u2588</a>"));
        label.show();
        for (const char* name : {"dark", "light"}) {
            Test::applyTheme(name);
            // Fetched anew on each pass, after the switch, so the link colour looked for belongs
            // to the theme just applied.
            const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();
            const QColor link = colors.color(VeskPalette::Highlighted, VeskPalette::MenuItemText);
            QVERIFY2(Test::countPixels(label.grab().toImage(), link) > 0, name);
        }
    }

    void aSwitchOfThemeLeavesNoStaleColor()
    {
        // This form lives through the switch, and its first grab gives any cached colour or
        // picture a chance to form.
        const auto switched = stockForm();
        const QImage before = switched->grab().toImage();
        Test::applyTheme(QStringLiteral("light"), QStringLiteral("orange"));
        QCoreApplication::processEvents();

        const QImage after = switched->grab().toImage();
        // Guards the next check: if the switch had done nothing, both forms would look alike for
        // the wrong reason.
        QVERIFY(after != before);
        // A form built after the switch cannot hold an old colour. If the surviving form matches
        // it pixel for pixel, nothing stale is left in that one either.
        QCOMPARE(after, stockForm()->grab().toImage());
    }

    void aComboBoxListStandsOutFromTheWindow()
    {
        QComboBox combo;
        // The second entry is wider than the box, so the list has to grow beyond it to show the
        // text in full.
        combo.addItems({"One", "Far wider than the box"});
        combo.show();
        combo.showPopup();
        QVERIFY(combo.view()->viewport()->width() >= combo.view()->sizeHintForColumn(0));
        const QImage list = combo.view()->window()->grab().toImage();
        // The corner pixel lies on the frame and the one 4 pixels further in on the list's face.
        // The two must differ, and the face must differ from the window colour too, or the list
        // would blend into what is behind it.
        const QColor edge = list.pixelColor(list.rect().bottomRight());
        const QColor face = list.pixelColor(list.rect().bottomRight() - QPoint(4, 4));
        QVERIFY(edge != face);
        QVERIFY(face != QApplication::palette().color(QPalette::Window));
    }

    void aComboBoxListLeavesRoomRoundItsRows()
    {
        QComboBox combo;
        combo.addItems({"One", "Two", "Three"});
        combo.show();
        combo.showPopup();
        const QAbstractItemView* view = combo.view();
        auto* list = qobject_cast<QFrame*>(view->window());
        QTRY_VERIFY(list->isVisible());

        // Item rectangles are relative to the viewport. Mapping them to the list window lets them
        // be compared with its height and frame.
        const auto rowIn = [&](int inRow) {
            const QRect row = view->visualRect(view->model()->index(inRow, 0));
            return QRect(view->viewport()->mapTo(list, row.topLeft()), row.size());
        };
        QCOMPARE_GE(rowIn(0).top() - list->frameWidth(), 4);
        // QRect::bottom() is the last pixel row inside the item, hence the added 1. With a height
        // of 100, a frame of 1 and a bottom of 94, the gap is 100 - 1 - 95 = 4, which just passes.
        QCOMPARE_GE(list->height() - list->frameWidth() - (rowIn(2).bottom() + 1), 4);
        const QImage picture = list->grab().toImage();
        // The middle of the top edge and the middle of the left edge must have one colour, so the
        // frame runs round the added space as well.
        QCOMPARE(picture.pixelColor(list->width() / 2, 0), picture.pixelColor(0, list->height() / 2));
        combo.hidePopup();
    }

    void animationRunsUntilWidgetOrStyleGoes()
    {
        // Owned by the test and not by the application, so that it can be destroyed while a widget
        // still uses it.
        auto style = std::make_unique<VeskStyle>();
        QCOMPARE(style->animationTime(nullptr), 0ms);

        AnimatedWidget survivor;
        auto doomed = std::make_unique<AnimatedWidget>();
        // The first request for a widget starts its clock and gives zero. This widget is then
        // deleted while the style is still animating, so the style has to drop it rather than
        // touch it on the next tick.
        QCOMPARE(style->animationTime(doomed.get()), 0ms);
        survivor.setStyle(style.get());
        survivor.show();
        doomed.reset();
        // The time is stored only by a paint, so a value above 100 ms shows that the style goes on
        // asking for repaints and that the other widget's end did not stop them.
        QTRY_VERIFY(survivor.time > 100ms);

        // Unpolishing forgets the widget's start time, so the next request counts from zero again.
        style->unpolish(&survivor);
        QCOMPARE(style->animationTime(&survivor), 0ms);

        // A widget does not own the style set on it. Once this one is gone, Qt falls back to the
        // application's style, which has no clock for the widget yet and answers zero. Setting the
        // time to minus one first proves that the repaint really took place.
        style.reset();
        survivor.time = -1ms;
        survivor.repaint();
        QCOMPARE(survivor.time, 0ms);
    }

    void aProxyOverTheStyleSeesWhatItAsksOfItself_data()
    {
        // A short name for the helper, so that expected sub-controls are spelt exactly as the
        // recorder spells them. Each row name doubles as the family that sampleOf builds, so the
        // two have to be changed together.
        const auto sub = &RecordingStyle::nameOf;
        QTest::addColumn<QStringList>("nested");
        QTest::newRow("tool button") << QStringList{"PE_PanelButtonTool", "CE_ToolButtonLabel", "drawItemText",
                                                    "PE_IndicatorArrowDown"};
        QTest::newRow("check box") << QStringList{"SE_CheckBoxIndicator", "PE_IndicatorCheckBox", "SE_CheckBoxContents",
                                                  "CE_CheckBoxLabel", "drawItemText"};
        QTest::newRow("push button") << QStringList{"CE_PushButtonBevel", "SE_PushButtonContents", "CE_PushButtonLabel",
                                                    "drawItemText"};
        QTest::newRow("combo box") << QStringList{"PE_PanelButtonTool", "drawItemText", "PE_IndicatorArrowDown"};
        QTest::newRow("spin box") << QStringList{sub(QStyle::CC_SpinBox, QStyle::SC_SpinBoxUp), "PE_IndicatorSpinUp",
                                                 "PE_IndicatorSpinDown"};
        QTest::newRow("slider") << QStringList{sub(QStyle::CC_Slider, QStyle::SC_SliderHandle)};
        QTest::newRow("scroll bar") << QStringList{sub(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider),
                                                   "CE_ScrollBarSlider"};
        QTest::newRow("progress bar") << QStringList{"SE_ProgressBarGroove", "CE_ProgressBarGroove",
                                                     "SE_ProgressBarContents", "CE_ProgressBarContents"};
        // Lists each part of the group box with the element drawn in it: the frame, the check box
        // and the title. A style that worked out one of these places by itself would leave its
        // entry unrecorded.
        QTest::newRow("group box") << QStringList{
            sub(QStyle::CC_GroupBox, QStyle::SC_GroupBoxFrame),    "PE_FrameGroupBox",
            sub(QStyle::CC_GroupBox, QStyle::SC_GroupBoxCheckBox), "PE_IndicatorCheckBox",
            sub(QStyle::CC_GroupBox, QStyle::SC_GroupBoxLabel),    "drawItemText"};
        QTest::newRow("tab bar") << QStringList{"CE_TabBarTabShape", "CE_TabBarTabLabel", "drawItemText"};
        QTest::newRow("item view") << QStringList{"PE_PanelItemViewItem", "SE_ItemViewItemText", "drawItemText"};
        QTest::newRow("menu") << QStringList{"PE_PanelMenu", "PE_IndicatorArrowRight", "PE_IndicatorMenuCheckMark"};
        QTest::newRow("frame") << QStringList{"CE_ShapedFrame", "PE_Frame"};
    }

    void aProxyOverTheStyleSeesWhatItAsksOfItself()
    {
        QFETCH(QStringList, nested);
        // The recorder owns the style under it and the application owns the recorder, so neither
        // is deleted here. The widget is made afterwards and meets the proxy from the start.
        auto* recording = new RecordingStyle(new VeskStyle);
        QApplication::setStyle(recording);
        const std::unique_ptr<QWidget> widget = sampleOf(QTest::currentDataTag());
        // Takes the larger value in each direction, so a size hint of 80 by 24 would become 120 by
        // 60. That leaves the nested parts room to be drawn.
        widget->resize(widget->sizeHint().expandedTo({120, 60}));
        widget->ensurePolished();
        // The size hint and the polishing have asked questions too. They are dropped here so that
        // the record holds what grab() causes.
        recording->forget();
        widget->grab();

        // Looks for each expected name and ignores further ones, so a style may ask for more
        // without breaking the test.
        for (const QString& element : nested)
            QVERIFY2(recording->recorded().contains(element), qPrintable(element));
    }

    void proxyStyleChangesMannersOnly()
    {
        // Even with the full style underneath, the proxy must not let it replace the palette: the
        // one passed in comes back unchanged.
        VeskProxyStyle style(new VeskStyle);
        QPalette palette(Qt::darkGreen);
        style.polish(palette);
        QCOMPARE(palette, QPalette(Qt::darkGreen));

        // Another base style shows that the hints come from the proxy itself and do not depend on
        // what it wraps.
        const VeskProxyStyle overWindows(QStyleFactory::create(QStringLiteral("Windows")));
        QCOMPARE(overWindows.styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 0);
        QCOMPARE(overWindows.styleHint(QStyle::SH_ToolButton_PopupDelay), 300);

        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Copied before anything is painted, to compare with afterwards.
        const QImage blank = image.copy();
        QStyleOptionFocusRect focus;
        focus.rect = image.rect();
        // Marks focus as coming from the keyboard, the state in which a focus rectangle would be
        // expected. The proxy must still draw nothing.
        focus.state = QStyle::State_KeyboardFocusChange;
        QPainter painter(&image);
        overWindows.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
        // Ends the painting before the image is read, so that the comparison sees the finished
        // picture.
        painter.end();
        QCOMPARE(image, blank);
    }
};

} // namespace

VX_TEST_SUITE(StyleTest)
#include "StyleTest.moc"
