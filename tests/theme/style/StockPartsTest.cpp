#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxwidgets/controls/containers/VeskTabWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <array>

namespace {

/// A main window with a closable, floatable dock widget and a tool bar too narrow for its actions.
struct StockChrome
{
    StockChrome()
    {
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        dock->setWidget(new QLabel("Histogram"));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        for (const QString name : {"Crop", "Straighten", "Heal", "Clone", "Mask", "Gradient", "Radial", "Text"})
            bar->addAction(name);
        window.addToolBar(bar);
        window.setCentralWidget(new QLabel("Photo"));
        window.resize(260, 200);
    }

    /// The button and the widget on whose surface it lies.
    std::pair<QAbstractButton*, QWidget*> part(const QString& inName) const
    {
        if (inName == "extension")
            return {bar->findChild<QToolButton*>("qt_toolbar_ext_button"), bar};
        for (auto* button : dock->findChildren<QAbstractButton*>()) {
            const bool closes = button->objectName() == "qt_dockwidget_closebutton";
            if (button->inherits("QDockWidgetTitleButton") && closes == (inName == "close"))
                return {button, dock};
        }
        return {};
    }

    QMainWindow window;
    QDockWidget* dock = new QDockWidget("Histogram");
    QToolBar* bar = new QToolBar("Tools");
};

/// An MDI area with two labelled sub-windows side by side, the second one active.
struct SubWindows
{
    /// Inside a scroll area, as on a page that scrolls, or on its own.
    explicit SubWindows(bool inScrolled = false)
    {
        if (inScrolled) {
            scroller = std::make_unique<QScrollArea>();
            scroller->setWidget(&area);
        }
        area.resize(420, 220);
        harbour->setWindowTitle("Harbour");
        dunes->setWindowTitle("Dunes");
        harbour->setGeometry(0, 0, 200, 120);
        dunes->setGeometry(210, 0, 200, 120);
    }

    [[nodiscard]] bool show()
    {
        if (!Test::showAndActivate(scroller ? *static_cast<QWidget*>(scroller.get()) : area))
            return false;
        area.setActiveSubWindow(dunes);
        // Away from every button of the title bars.
        QWidget* window = area.window();
        QTest::mouseMove(window->windowHandle(), QPoint(window->width() - 2, window->height() - 2));
        return QTest::qWaitFor([&] { return area.activeSubWindow() == dunes; });
    }

    std::unique_ptr<QScrollArea> scroller;
    QMdiArea area;
    QMdiSubWindow* harbour = area.addSubWindow(new QLabel("Harbour at dawn"));
    QMdiSubWindow* dunes = area.addSubWindow(new QLabel("Dunes at noon"));
};

/// The button as it shows on its surface, with what lies under it.
QImage lookOf(QAbstractButton* inButton, QWidget* inSurface)
{
    return inSurface->grab(QRect(inButton->mapTo(inSurface, QPoint()), inButton->size())).toImage();
}

/// How strongly the ink of an image stands out from the surface that shows at its corner.
double inkContrast(const QImage& inImage)
{
    return Test::strongestContrast(inImage, inImage.pixelColor(0, 0));
}

/// What of a glyph shows at full strength, and whether its middle is cut out of it.
struct GlyphShape
{
    /// Of the pixels that differ from the surface, the share in the glyph's own colour. A glyph smoothed to another
    /// size spreads its lines into pale pixels and keeps few at full strength.
    double fullInk = 0;
    /// Whether the middle of the glyph's ink shows a colour that stands out from the ink by 3:1, as a cross cut out of
    /// a disc does.
    bool hollowMiddle = false;
};

GlyphShape shapeOf(const QImage& inImage, const QColor& inInk)
{
    constexpr int kTolerance = 8;
    const QImage image = inImage.convertToFormat(QImage::Format_RGB32);
    const int differing = image.width() * image.height() - Test::countPixels(image, image.pixelColor(0, 0), kTolerance);
    GlyphShape shape;
    shape.fullInk = differing ? double(Test::countPixels(image, inInk, kTolerance)) / differing : 0;
    const QRect ink = Test::differingArea(image, Test::filled(image.size(), image.pixelColor(0, 0)));
    shape.hollowMiddle = ink.isValid() && Test::contrast(image.pixelColor(ink.center()), inInk) >= 3.0;
    return shape;
}

/// Where the image differs from the surface at its corner.
QRect inkArea(const QImage& inImage)
{
    return Test::differingArea(inImage, Test::filled(inImage.size(), inImage.pixelColor(0, 0), inImage.format()));
}

/// The runs of columns, first and last, in which something stands out from the surface, by default the one at the
/// image's corner.
QList<std::pair<int, int>> inkRuns(const QImage& inImage, QColor inSurface = {})
{
    const QColor surface = inSurface.isValid() ? inSurface : inImage.pixelColor(0, 0);
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < inImage.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < inImage.height() && !inked; ++y)
            inked = Test::contrast(inImage.pixelColor(x, y), surface) >= 2.0;
        if (!inked)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

/// Where something stands out from the surface at the start of its row, which a tool bar shades from top to bottom.
QRect rowInk(const QImage& inImage)
{
    QRect ink;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x) {
            if (Test::contrast(inImage.pixelColor(x, y), inImage.pixelColor(0, y)) >= 2.0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The colour of a button's face, beside its label.
QColor faceOf(const QImage& inLook)
{
    return inLook.pixelColor(int(3 * inLook.devicePixelRatio()), inLook.height() / 2);
}

QToolButton* menuButton(QWidget* inParent, QToolButton::ToolButtonPopupMode inMode, bool inIcon)
{
    auto* button = new QToolButton(inParent);
    if (inIcon) {
        button->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setText("Export");
    }
    auto* menu = new QMenu(button);
    menu->addAction("As JPEG");
    menu->addAction("As TIFF");
    button->setMenu(menu);
    button->setPopupMode(inMode);
    return button;
}

/// A row for each theme and each setting of one switch, named by the theme and by what the setting shows.
void addThemedSwitchRows(const char* inSwitch, const char* inOff, const char* inOn)
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>(inSwitch);
    for (const char* theme : {"dark", "light"}) {
        QTest::addRow("%s%s", theme, inOff) << theme << false;
        QTest::addRow("%s%s", theme, inOn) << theme << true;
    }
}

class StockPartsTest : public Test::ThemedSuite
{
    Q_OBJECT

protected:
    void tearDown() override { Test::applyTheme(); }

private Q_SLOTS:

    void textOnlyToolBarButtonsFitTheirLine_data()
    {
        addThemedSwitchRows("textOnly", " action without icon", " text only");
    }

    void textOnlyToolBarButtonsFitTheirLine()
    {
        QFETCH(QString, theme);
        QFETCH(bool, textOnly);
        Test::applyTheme(theme);
        QMainWindow window;
        auto* bar = new QToolBar("Tools");
        bar->addAction(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon), "Open");
        bar->addAction("Straighten");
        if (textOnly)
            bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        window.addToolBar(bar);
        window.setCentralWidget(new QLabel("Photo"));
        QVERIFY(Test::showAndActivate(window));
        QWindow* handle = window.windowHandle();
        QTest::mouseMove(handle, window.centralWidget()->geometry().center());

        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(textOnly ? 0 : 1)));
        QVERIFY(button);
        const QFontMetrics metrics(button->font());
        QVERIFY2(button->height() >= metrics.height() + 4,
                 qPrintable(QString("%1 for a line of %2").arg(button->height()).arg(metrics.height())));

        // The text is drawn in the font that the button reports, by which a host measures it.
        QTRY_VERIFY(!button->underMouse());
        const QImage rest = lookOf(button, bar);
        QImage reference(rest.size(), QImage::Format_RGB32);
        reference.setDevicePixelRatio(rest.devicePixelRatio());
        reference.fill(Qt::white);
        {
            QPainter painter(&reference);
            painter.setFont(button->font());
            painter.drawText(QRect(QPoint(), button->size()), Qt::AlignCenter, button->text());
        }
        const QSize ink = rowInk(rest).size();
        const QSize expected = rowInk(reference).size();
        QVERIFY2(std::abs(ink.height() - expected.height()) <= rest.devicePixelRatio()
                     && std::abs(ink.width() - expected.width()) <= 2 * rest.devicePixelRatio(),
                 qPrintable(QString("%1x%2 against %3x%4")
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(expected.width())
                                .arg(expected.height())));

        // Under the mouse the face takes the whole button.
        QTest::mouseMove(handle, button->mapTo(&window, button->rect().center()));
        QTRY_VERIFY(button->underMouse());
        const QRect face = Test::differingArea(lookOf(button, bar), rest);
        const int edge = int(2 * rest.devicePixelRatio());
        QVERIFY2(
            face.width() >= rest.width() - edge && face.height() >= rest.height() - edge,
            qPrintable(
                QString("%1x%2 in %3x%4").arg(face.width()).arg(face.height()).arg(rest.width()).arg(rest.height())));
    }

    void stockToolButtonStatesLookApart_data() { addThemedSwitchRows("autoRaise", "", " auto-raise"); }

    void stockToolButtonStatesLookApart()
    {
        QFETCH(QString, theme);
        QFETCH(bool, autoRaise);
        Test::applyTheme(theme);
        QWidget window;
        auto* button = new QToolButton;
        button->setText("Straighten");
        button->setCheckable(true);
        button->setAutoRaise(autoRaise);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(button);
        layout->addStretch();
        window.resize(240, 60);
        QVERIFY(Test::showAndActivate(window));
        QWindow* handle = window.windowHandle();
        const QPoint away = button->geometry().bottomRight() + QPoint(40, 0);

        QTest::mouseMove(handle, away);
        QTRY_VERIFY(!button->underMouse());
        const QImage rest = lookOf(button, &window);
        QTest::mouseMove(handle, button->geometry().center());
        QTRY_VERIFY(button->underMouse());
        const QImage hovered = lookOf(button, &window);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        QVERIFY(button->isDown());
        const QImage pressed = lookOf(button, &window);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10));
        QVERIFY(!button->isChecked());
        QTest::mouseMove(handle, away);
        QTRY_VERIFY(!button->underMouse());
        // Held down from the keyboard or by the host, away from the mouse.
        button->setDown(true);
        const QImage held = lookOf(button, &window);
        button->setDown(false);
        button->setChecked(true);
        const QImage checked = lookOf(button, &window);

        const QList<std::pair<const char*, QImage>> looks{
            {"rest", rest}, {"hovered", hovered}, {"pressed", pressed}, {"held", held}, {"checked", checked}};
        for (qsizetype first = 0; first < looks.size(); ++first) {
            for (qsizetype second = first + 1; second < looks.size(); ++second) {
                if (QByteArray(looks[first].first) != "pressed" || QByteArray(looks[second].first) != "held")
                    QVERIFY2(looks[first].second != looks[second].second,
                             qPrintable(QString("%1 and %2").arg(looks[first].first, looks[second].first)));
            }
        }

        // A press sinks the face one step deeper than the mouse raises it, with the text standing out on it.
        const QColor surface = rest.pixelColor(0, 0);
        const double hover = Test::contrast(faceOf(hovered), surface);
        QVERIFY2(hover >= 1.5, qPrintable(QString::number(hover)));
        QVERIFY2(Test::contrast(faceOf(pressed), surface) > hover, qPrintable(faceOf(pressed).name()));
        QVERIFY2(Test::contrast(faceOf(pressed), faceOf(hovered)) >= 1.2, qPrintable(faceOf(pressed).name()));
        QCOMPARE(faceOf(held), faceOf(pressed));
        for (const QImage& look : {pressed, held})
            QVERIFY2(Test::strongestContrast(look, faceOf(look)) >= 4.5, qPrintable(faceOf(look).name()));
        // Checked is another plate, ringed so that it shows on any surface.
        QVERIFY2(Test::contrast(faceOf(checked), faceOf(pressed)) >= 1.2, qPrintable(faceOf(checked).name()));
        const QColor ring = checked.pixelColor(0, checked.height() / 2);
        QVERIFY2(Test::contrast(ring, surface) >= 3.0, qPrintable(ring.name()));
    }

    void aStockToolButtonOnItsOwnHasAFace_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addRow("dark") << "dark";
        QTest::addRow("light") << "light";
    }

    /// In a dialog or a form, a tool button that does not rise only under the mouse shows a push button's face at
    /// rest, enabled or not, with an edge that marks it out on the surface; under the mouse it rises to another.
    /// Buttons that rise, as those of tool bars do, show their label alone.
    void aStockToolButtonOnItsOwnHasAFace()
    {
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        const auto add = [&](bool inAutoRaise, bool inEnabled) {
            auto* button = new QToolButton;
            button->setText("Straighten");
            button->setAutoRaise(inAutoRaise);
            button->setEnabled(inEnabled);
            layout->addWidget(button);
            return button;
        };
        QToolButton* plain = add(false, true);
        QToolButton* disabled = add(false, false);
        QToolButton* raising = add(true, true);
        layout->addStretch();
        window.resize(360, 60);
        QVERIFY(Test::showAndActivate(window));
        QWindow* handle = window.windowHandle();
        const QPoint away(window.width() - 5, window.height() - 5);
        QTest::mouseMove(handle, away);
        QTRY_VERIFY(!plain->underMouse());

        const QImage rest = lookOf(plain, &window);
        const qreal ratio = rest.devicePixelRatio();
        const QColor surface = window.grab(QRect(away, QSize(1, 1))).toImage().pixelColor(0, 0);
        const QImage bare = Test::filled(rest.size(), surface, rest.format());
        const auto coversTheButton = [&](const QImage& inLook) {
            const QRect face = Test::differingArea(inLook, bare);
            return face.width() >= inLook.width() - qRound(ratio) && face.height() >= inLook.height() - qRound(ratio);
        };
        QVERIFY(coversTheButton(rest));
        QVERIFY(coversTheButton(lookOf(disabled, &window)));
        QVERIFY(lookOf(disabled, &window) != rest);
        const QColor edge = rest.pixelColor(rest.width() / 2, 0);
        QVERIFY2(Test::contrast(edge, surface) >= 1.5, qPrintable(edge.name()));
        QVERIFY2(Test::strongestContrast(rest, faceOf(rest)) >= 4.5, qPrintable(faceOf(rest).name()));

        const QImage raisingRest = lookOf(raising, &window);
        QCOMPARE_LT(Test::differingArea(raisingRest, bare).width(), raisingRest.width() - qRound(8 * ratio));

        QTest::mouseMove(handle, plain->geometry().center());
        QTRY_VERIFY(plain->underMouse());
        const QImage hovered = lookOf(plain, &window);
        int changed = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x)
                changed += hovered.pixel(x, y) != rest.pixel(x, y);
        }
        QVERIFY2(changed >= rest.width() * rest.height() / 2, qPrintable(QString::number(changed)));
        QVERIFY(coversTheButton(hovered));
    }

    void splitToolButtonClicksApartFromItsMenu()
    {
        QWidget window;
        QToolButton* button = menuButton(&window, QToolButton::MenuButtonPopup, false);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(button);
        layout->addStretch();
        QVERIFY(Test::showAndActivate(window));

        QStyleOptionToolButton option;
        option.initFrom(button);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QStyle* style = button->style();
        const QRect part = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button);
        const QRect menuPart = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
        QCOMPARE(part.united(menuPart), button->rect());
        QCOMPARE(menuPart.left(), part.right() + 1);
        QVERIFY2(menuPart.width() >= 12 && part.width() > menuPart.width(),
                 qPrintable(QString("%1 beside %2").arg(part.width()).arg(menuPart.width())));

        QSignalSpy clicked(button, &QToolButton::clicked);
        bool opened = false;
        connect(button->menu(), &QMenu::aboutToShow, this, [&] {
            opened = true;
            QMetaObject::invokeMethod(button->menu(), &QMenu::close, Qt::QueuedConnection);
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, part.center());
        QCOMPARE(clicked.size(), 1);
        QVERIFY(!opened);
        QTest::mousePress(button, Qt::LeftButton, {}, menuPart.center());
        QTRY_VERIFY(opened);
        QTRY_VERIFY(!button->menu()->isVisible());
        QCOMPARE(clicked.size(), 1);

        // The library's own tool buttons are one part wherever they are pressed.
        VeskToolButton own(nullptr);
        own.setPopupMode(QToolButton::MenuButtonPopup);
        option.rect = QRect(0, 0, 60, 24);
        QCOMPARE(style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &own), option.rect);
    }

    void stockMenuToolButtonsShowTheirArrow_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QToolButton::ToolButtonPopupMode>("mode");
        QTest::addColumn<bool>("icon");
        const QList<std::pair<const char*, QToolButton::ToolButtonPopupMode>> modes{
            {"instant", QToolButton::InstantPopup},
            {"delayed", QToolButton::DelayedPopup},
            {"split", QToolButton::MenuButtonPopup}};
        for (const char* theme : {"dark", "light"}) {
            for (const auto& [name, mode] : modes) {
                QTest::addRow("%s %s text", theme, name) << theme << mode << false;
                QTest::addRow("%s %s icon", theme, name) << theme << mode << true;
            }
        }
    }

    void stockMenuToolButtonsShowTheirArrow()
    {
        QFETCH(QString, theme);
        QFETCH(QToolButton::ToolButtonPopupMode, mode);
        QFETCH(bool, icon);
        Test::applyTheme(theme);
        QWidget window;
        QToolButton* button = menuButton(&window, mode, icon);
        QToolButton* plain = menuButton(&window, QToolButton::DelayedPopup, icon);
        plain->setMenu(nullptr);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(plain);
        layout->addStretch();
        QVERIFY(Test::showAndActivate(window));
        QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 5, window.height() - 5));
        QTRY_VERIFY(!button->underMouse());

        // The arrow takes room of its own beside the label, and never lies under it.
        QVERIFY2(button->sizeHint().width() >= plain->sizeHint().width() + 12,
                 qPrintable(QString("%1 beside %2").arg(button->sizeHint().width()).arg(plain->sizeHint().width())));
        // On the face that such a button has at rest in a form.
        const QImage look = lookOf(button, &window);
        const qreal ratio = look.devicePixelRatio();
        const QColor face = faceOf(look);
        const QList<std::pair<int, int>> runs = inkRuns(look, face);
        QVERIFY2(runs.size() >= 2, qPrintable(QString::number(runs.size())));
        const auto [first, last] = runs.last();
        QRect arrow;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = first; x <= last; ++x) {
                if (Test::contrast(look.pixelColor(x, y), face) >= 2.0)
                    arrow |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(arrow.width() >= 4 * ratio && arrow.width() <= 16 * ratio && arrow.height() <= arrow.width(),
                 qPrintable(QString("%1x%2").arg(arrow.width()).arg(arrow.height())));
        QVERIFY2(look.width() - 1 - arrow.right() >= 2 * ratio, qPrintable(QString::number(arrow.right())));
    }
    void titleAndToolBarButtonsShowTheirGlyph_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("part");
        for (const char* theme : {"dark", "light"}) {
            for (const char* part : {"float", "close", "extension"})
                QTest::addRow("%s %s", theme, part) << theme << part;
        }
    }

    void titleAndToolBarButtonsShowTheirGlyph()
    {
        QFETCH(QString, theme);
        QFETCH(QString, part);
        Test::applyTheme(theme);
        StockChrome chrome;
        QVERIFY(Test::showAndActivate(chrome.window));
        const auto [button, surface] = chrome.part(part);
        QVERIFY(button && button->isVisible());

        // The pointer may still lie where the last test left it.
        QWindow* window = chrome.window.windowHandle();
        QTest::mouseMove(window, chrome.window.centralWidget()->geometry().center());
        QTRY_VERIFY(!button->underMouse());
        const QImage rest = lookOf(button, surface);
        QVERIFY2(inkContrast(rest) >= 3.0, qPrintable(QString::number(inkContrast(rest))));
        QVERIFY(!Test::showsMissingColor(rest));
        // The glyph keeps its size, and is not squeezed into a dot.
        const QSizeF glyph = inkArea(rest).size() / rest.devicePixelRatio();
        QVERIFY2(std::min(glyph.width(), glyph.height()) * 2 >= std::min(button->width(), button->height()) - 4,
                 qPrintable(QString("%1 in %2x%3").arg(glyph.width()).arg(button->width()).arg(button->height())));
        // The extension's glyph, which lies off the middle of its own picture, stands in the middle of the button,
        // with room on either side. Qt sizes a dock widget's title buttons to their glyph.
        const QRect ink = rowInk(rest);
        const int left = ink.left();
        const int right = rest.width() - 1 - ink.right();
        if (part == "extension")
            QVERIFY2(std::abs(left - right) <= rest.devicePixelRatio()
                         && std::min(left, right) >= 2 * rest.devicePixelRatio(),
                     qPrintable(QString("%1 from the left, %2 from the right").arg(left).arg(right)));

        const QPoint centre = button->rect().center();
        QTest::mouseMove(window, button->mapTo(&chrome.window, centre));
        QTRY_VERIFY(button->underMouse());
        const QImage hovered = lookOf(button, surface);
        QVERIFY(hovered != rest);

        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        // Let go outside, so that nothing closes or floats, and whatever the outcome.
        const auto release = qScopeGuard([&] { QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10)); });
        QVERIFY(button->isDown());
        const QImage pressed = lookOf(button, surface);
        QVERIFY(pressed != rest);
        QVERIFY(pressed != hovered);
    }

    void otherStockPartsCanBeSeen_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("part");
        const QStringList parts{"information",     "warning",          "critical",        "question",
                                "clear button",    "tab close button", "backButton",      "toParentButton",
                                "newFolderButton", "listModeButton",   "detailModeButton"};
        for (const char* theme : {"dark", "light"}) {
            for (const QString& part : parts)
                QTest::addRow("%s %s", theme, qPrintable(part)) << theme << part;
        }
    }

    void otherStockPartsCanBeSeen()
    {
        QFETCH(QString, theme);
        QFETCH(QString, part);
        Test::applyTheme(theme);

        const std::unique_ptr<QWidget> window = stockWindow(part);
        QVERIFY(Test::showAndActivate(*window));
        QWidget* shown = partOf(*window, part);
        QVERIFY(shown && shown->isVisible());
        if (auto* dialog = qobject_cast<QFileDialog*>(window.get())) {
            // Back has somewhere to go once the dialog has been elsewhere.
            dialog->setDirectory(QDir(dialog->directory().filePath("Trips")));
            QTRY_VERIFY(shown->isEnabled());
        }
        QWidget* surface = shown->parentWidget();
        const auto contrast = [&] { return inkContrast(surface->grab(shown->geometry()).toImage()); };
        // The clear button fades in.
        QTRY_VERIFY2(contrast() >= 3.0, qPrintable(QString::number(contrast())));
    }

    void tintedGlyphsKeepTheirShape_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("hollow");
        for (const char* theme : {"dark", "light"}) {
            QTest::addRow("%s float", theme) << theme << "float" << true;
            QTest::addRow("%s close", theme) << theme << "close" << false;
            QTest::addRow("%s clear button", theme) << theme << "clear button" << true;
            // Two chevrons, with the surface between them.
            QTest::addRow("%s extension", theme) << theme << "extension" << true;
        }
    }

    /// The base style's glyphs take the theme's colour, and keep the lines and the cut-outs that they are drawn with.
    void tintedGlyphsKeepTheirShape()
    {
        QFETCH(QString, theme);
        QFETCH(QString, part);
        QFETCH(bool, hollow);
        Test::applyTheme(theme);
        const QColor ink =
            VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::ToolButtonText);

        StockChrome chrome;
        const std::unique_ptr<QWidget> field = part == "clear button" ? stockWindow(part) : nullptr;
        QWidget& window = field ? *field : chrome.window;
        QVERIFY(Test::showAndActivate(window));
        QWidget* button = field ? partOf(window, part) : chrome.part(part).first;
        QVERIFY(button && button->isVisible());
        QTest::mouseMove(window.windowHandle(), QPoint(1, 1));
        QTRY_VERIFY(!button->underMouse());

        QWidget* surface = button->parentWidget();
        const auto look = [&] { return surface->grab(button->geometry()).toImage(); };
        // The clear button fades in.
        QTRY_VERIFY(Test::countPixels(look(), ink, 8) > 0);
        const GlyphShape shape = shapeOf(look(), ink);
        QVERIFY2(shape.fullInk >= 0.5, qPrintable(QString::number(shape.fullInk)));
        QCOMPARE(shape.hollowMiddle, hollow);
    }

    void glyphsAreDrawnAtTheDevicesResolution_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<int>("side");
        const QList<std::tuple<const char*, QStyle::StandardPixmap, int>> glyphs{
            {"dock float", QStyle::SP_TitleBarNormalButton, 16},
            {"dock close", QStyle::SP_DockWidgetCloseButton, 16},
            {"sub-window close", QStyle::SP_TitleBarCloseButton, 16},
            {"clear button", QStyle::SP_LineEditClearButton, 16},
        };
        for (const char* theme : {"dark", "light"}) {
            for (const auto& [name, glyph, side] : glyphs)
                QTest::addRow("%s %s", theme, name) << theme << int(glyph) << side;
        }
    }

    /// At ratio 2 a glyph is not its picture at ratio 1 with each pixel doubled: its slanted lines and round corners
    /// run smoothly at the finer pixels, while it keeps its place, its size and its lines at full strength.
    void glyphsAreDrawnAtTheDevicesResolution()
    {
        QFETCH(QString, theme);
        QFETCH(int, glyph);
        QFETCH(int, side);
        Test::applyTheme(theme);
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(glyph));
        const auto inkAt = [&](qreal inRatio) {
            QImage image = icon.pixmap(QSize(side, side), inRatio).toImage().convertToFormat(QImage::Format_ARGB32);
            image.setDevicePixelRatio(1);
            return image.copy(inkArea(image));
        };
        const QImage one = inkAt(1);
        const QImage two = inkAt(2);
        QVERIFY(!one.isNull() && !two.isNull());
        QVERIFY2(std::abs(two.width() - 2 * one.width()) <= 2 && std::abs(two.height() - 2 * one.height()) <= 2,
                 qPrintable(
                     QString("%1x%2 and %3x%4").arg(one.width()).arg(one.height()).arg(two.width()).arg(two.height())));

        int blocks = 0;
        int mixed = 0;
        int apart = 0;
        int full = 0;
        for (int y = 0; y + 1 < two.height(); y += 2) {
            for (int x = 0; x + 1 < two.width(); x += 2) {
                const std::array<QRgb, 4> block{two.pixel(x, y), two.pixel(x + 1, y), two.pixel(x, y + 1),
                                                two.pixel(x + 1, y + 1)};
                ++blocks;
                mixed += !std::ranges::all_of(block, [&](QRgb inPixel) { return inPixel == block[0]; });
                // Each block, taken together, shows about what the pixel at ratio 1 shows.
                int alpha = 0;
                for (const QRgb pixel : block) {
                    alpha += qAlpha(pixel);
                    full += qAlpha(pixel) == 255;
                }
                const QPoint at(std::min(x / 2, one.width() - 1), std::min(y / 2, one.height() - 1));
                apart += std::abs(alpha / 4 - qAlpha(one.pixel(at))) > 160;
            }
        }
        QVERIFY2(mixed * 8 >= blocks, qPrintable(QString("%1 of %2 blocks mixed").arg(mixed).arg(blocks)));
        QVERIFY2(apart * 10 <= blocks, qPrintable(QString("%1 of %2 blocks apart").arg(apart).arg(blocks)));
        // Whole lines keep a core at full strength, four pixels for each of ratio 1's but where they run slanted.
        int fullAtOne = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                fullAtOne += qAlpha(one.pixel(x, y)) == 255;
        }
        QVERIFY2(full >= 2 * fullAtOne, qPrintable(QString("%1 pixels full, %2 at ratio 1").arg(full).arg(fullAtOne)));
    }

    void rightAnglesStaySquareAtRatio2_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<int>("corners");
        // The glyphs that the base style has only at ratio 1, which are doubled: the float glyph's two squares, the
        // bar of the minimise glyph, and those that are all slants and round corners.
        QTest::newRow("dock float") << int(QStyle::SP_TitleBarNormalButton) << 12;
        QTest::newRow("minimise") << int(QStyle::SP_TitleBarMinButton) << 4;
        QTest::newRow("dock close") << int(QStyle::SP_DockWidgetCloseButton) << 0;
        QTest::newRow("sub-window close") << int(QStyle::SP_TitleBarCloseButton) << 0;
        QTest::newRow("clear button") << int(QStyle::SP_LineEditClearButton) << 0;
    }

    /// Where a glyph's lines meet at a right angle at ratio 1, the corner stays square at ratio 2, inside and out:
    /// the pixels there keep the ink, or the surface, that they have at ratio 1, so that a square does not turn into a
    /// circle, nor a frame into a "D".
    void rightAnglesStaySquareAtRatio2()
    {
        QFETCH(int, glyph);
        QFETCH(int, corners);
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(glyph));
        const auto inkAt = [&](qreal inRatio) {
            QImage image = icon.pixmap(QSize(16, 16), inRatio).toImage().convertToFormat(QImage::Format_ARGB32);
            image.setDevicePixelRatio(1);
            return image.copy(inkArea(image));
        };
        const QImage one = inkAt(1);
        const QImage two = inkAt(2);
        QCOMPARE(two.size(), one.size() * 2);

        const auto alphaAt = [&](int inX, int inY) {
            return one.rect().contains(inX, inY) ? qAlpha(one.pixel(inX, inY)) : 0;
        };
        const auto isInk = [&](int inX, int inY) { return alphaAt(inX, inY) == 255; };
        const auto isBare = [&](int inX, int inY) { return alphaAt(inX, inY) == 0; };
        // A corner of a square at ratio 1 is where two straight arms meet: its pixel and its neighbours along both
        // arms are of one kind, and what lies outside the corner, and beside it along both arms, is of the other.
        const auto isCorner = [&](int inX, int inY, int inDx, int inDy, bool inInk) {
            const auto same = [&](int inAtX, int inAtY) { return inInk ? isInk(inAtX, inAtY) : isBare(inAtX, inAtY); };
            const auto other = [&](int inAtX, int inAtY) { return inInk ? isBare(inAtX, inAtY) : isInk(inAtX, inAtY); };
            return same(inX, inY) && same(inX - inDx, inY) && same(inX, inY - inDy) && other(inX + inDx, inY)
                   && other(inX, inY + inDy) && other(inX + inDx, inY + inDy) && other(inX + inDx, inY - inDy)
                   && other(inX - inDx, inY + inDy);
        };
        int found = 0;
        QStringList rounded;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                    for (const bool ink : {true, false}) {
                        if (!isCorner(x, y, dx, dy, ink))
                            continue;
                        ++found;
                        const int expected = ink ? 255 : 0;
                        for (const auto& [blockX, blockY] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                            if (qAlpha(two.pixel(2 * x + blockX, 2 * y + blockY)) != expected) {
                                rounded << QString("%1 %2,%3").arg(ink ? "corner" : "inner corner").arg(x).arg(y);
                                break;
                            }
                        }
                    }
                }
            }
        }
        QVERIFY2(found >= corners, qPrintable(QString("%1 corners at ratio 1").arg(found)));
        QVERIFY2(rounded.isEmpty(), qPrintable(rounded.join(", ")));
    }

    void glyphsBelowTheirPictureStaySharp_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 2.0}) {
            // A sub-window's minimise glyph where a title bar is small, and the maximise glyph of its menu, which
            // lies between two of the base style's pictures.
            QTest::addRow("minimise 10 at %g", ratio) << int(QStyle::SP_TitleBarMinButton) << 10 << ratio;
            QTest::addRow("maximise 20 at %g", ratio) << int(QStyle::SP_TitleBarMaxButton) << 20 << ratio;
            QTest::addRow("extension 20 at %g", ratio)
                << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 20 << ratio;
        }
    }

    /// A glyph asked for at a size that none of its pictures has keeps its lines whole and at full strength, and is
    /// not squeezed into a dot.
    void glyphsBelowTheirPictureStaySharp()
    {
        QFETCH(int, glyph);
        QFETCH(int, side);
        QFETCH(double, ratio);
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(glyph));
        const QImage image = icon.pixmap(QSize(side, side), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(side, side) * ratio);
        int inked = 0;
        int full = 0;
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                inked += alpha > 0;
                full += alpha == 255;
                if (alpha > 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(inked > 0);
        QVERIFY2(full >= 0.6 * inked, qPrintable(QString("%1 of %2").arg(full).arg(inked)));
        QVERIFY2(std::max(ink.width(), ink.height()) >= side * ratio / 2,
                 qPrintable(QString("%1x%2").arg(ink.width()).arg(ink.height())));
    }

    void closableTabsShowACross_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("own");
        for (const char* theme : {"dark", "light"}) {
            QTest::addRow("%s current tab", theme) << theme << 0 << false;
            QTest::addRow("%s other tab", theme) << theme << 1 << false;
            QTest::addRow("%s library's tab widget", theme) << theme << 0 << true;
        }
    }

    /// A tab's close button is a cross in the text colour of tool buttons, of lines at full strength, and rises under
    /// the mouse and sinks while it is held.
    void closableTabsShowACross()
    {
        QFETCH(QString, theme);
        QFETCH(int, tab);
        QFETCH(bool, own);
        Test::applyTheme(theme);
        const QColor ink =
            VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::ToolButtonText);
        QTabBar stock;
        VeskTabWidget tabs;
        QWidget& window = own ? static_cast<QWidget&>(tabs) : stock;
        QTabBar& bar = own ? *tabs.tabBar() : stock;
        for (const QString name : {"Tone", "Colour"}) {
            if (own)
                tabs.addTab(new QLabel(name), name);
            else
                stock.addTab(name);
        }
        if (own)
            tabs.setTabsClosable(true);
        else
            stock.setTabsClosable(true);
        QVERIFY(Test::showAndActivate(window));
        const auto side = QTabBar::ButtonPosition(bar.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition));
        QWidget* button = bar.tabButton(tab, side);
        QVERIFY(button && button->isVisible());
        QTest::mouseMove(window.windowHandle(), QPoint(1, 1));
        QTRY_VERIFY(!button->underMouse());
        const auto look = [&] { return bar.grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32); };

        const QImage rest = look();
        const qreal ratio = rest.devicePixelRatio();
        const GlyphShape shape = shapeOf(rest, ink);
        QVERIFY2(shape.fullInk >= 0.5, qPrintable(QString::number(shape.fullInk)));
        // Two strokes that cross in the middle of their square, not a square filled round a cut-out cross.
        QRect strokes;
        int inked = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                if (Test::contrast(rest.pixelColor(x, y), ink) < 1.1) {
                    strokes |= QRect(x, y, 1, 1);
                    ++inked;
                }
            }
        }
        QVERIFY2(strokes.width() >= 5 * ratio && std::abs(strokes.width() - strokes.height()) <= ratio,
                 qPrintable(QString("%1x%2").arg(strokes.width()).arg(strokes.height())));
        QVERIFY2(inked <= strokes.width() * strokes.height() / 2, qPrintable(QString::number(inked)));
        const auto inkAt = [&](QPoint inAt) { return Test::contrast(rest.pixelColor(inAt), ink) < 1.1; };
        QVERIFY(inkAt(strokes.center()) && inkAt(strokes.topLeft()) && inkAt(strokes.bottomRight()));
        QVERIFY(!inkAt(QPoint(strokes.center().x(), strokes.top())));

        QTest::mouseMove(window.windowHandle(), button->mapTo(&window, button->rect().center()));
        QTRY_VERIFY(look() != rest);
        const QImage hovered = look();
        const QPoint beside(int(ratio), rest.height() / 2);
        const QColor face = hovered.pixelColor(beside);
        QVERIFY2(face != rest.pixelColor(beside), "no face under the mouse");
        QVERIFY(Test::strongestContrast(hovered, face) >= 3.0);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        // Let go outside, so that the tab stays.
        const auto release = qScopeGuard([&] { QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10)); });
        QTRY_VERIFY(look() != hovered);
        const QImage pressed = look();
        QVERIFY(pressed.pixelColor(beside) != face);
        QVERIFY(Test::strongestContrast(pressed, pressed.pixelColor(beside)) >= 3.0);
        QCOMPARE(bar.count(), 2);
    }

    void subWindowsReadInBothThemes_data() { addThemedSwitchRows("active", " inactive", " active"); }

    /// A sub-window's title and its buttons can be read on its title bar, active or not.
    void subWindowsReadInBothThemes()
    {
        QFETCH(QString, theme);
        QFETCH(bool, active);
        Test::applyTheme(theme);
        SubWindows windows;
        QVERIFY(windows.show());
        QMdiSubWindow* sub = active ? windows.dunes : windows.harbour;

        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = sub->windowState() | (active ? QStyle::State_Active : QStyle::State_None);
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, sub->width(), sub->widget()->geometry().top());
        const QImage title = sub->grab(bar.rect).toImage();
        const QColor face = title.pixelColor(title.width() / 2, 1);
        const auto rectOf = [&](QStyle::SubControl inPart) {
            return sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, inPart, sub);
        };

        for (const QStyle::SubControl button :
             {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton}) {
            const QRect rect = rectOf(button);
            QVERIFY(rect.isValid() && bar.rect.contains(rect));
            const QImage glyph = sub->grab(rect).toImage();
            const double contrast = Test::strongestContrast(glyph, face);
            QVERIFY2(contrast >= 3.0, qPrintable(QString("button %1: %2").arg(button).arg(contrast)));
            // A glyph, neither a dot nor a face that fills the button.
            const QSizeF ink = Test::differingArea(glyph, Test::filled(glyph.size(), face, glyph.format())).size()
                               / glyph.devicePixelRatio();
            const int side = std::min(rect.width(), rect.height());
            QVERIFY2(std::max(ink.width(), ink.height()) * 3 >= side && std::max(ink.width(), ink.height()) < side,
                     qPrintable(QString("button %1: %2x%3 in %4x%5")
                                    .arg(button)
                                    .arg(ink.width())
                                    .arg(ink.height())
                                    .arg(rect.width())
                                    .arg(rect.height())));
        }
        const double titleContrast =
            Test::strongestContrast(sub->grab(rectOf(QStyle::SC_TitleBarLabel)).toImage(), face);
        QVERIFY2(titleContrast >= 4.5, qPrintable(QString::number(titleContrast)));

        // Under the mouse and pressed, the close button shows it, and its glyph still reads.
        const QRect close = rectOf(QStyle::SC_TitleBarCloseButton);
        const QImage rest = sub->grab(close).toImage();
        QWindow* window = sub->window()->windowHandle();
        QTest::mouseMove(window, sub->mapTo(sub->window(), close.center()));
        QTRY_VERIFY(sub->grab(close).toImage() != rest);
        const QImage hovered = sub->grab(close).toImage();
        QVERIFY(Test::strongestContrast(hovered, hovered.pixelColor(1, hovered.height() / 2)) >= 3.0);
        QTest::mousePress(window, Qt::LeftButton, {}, sub->mapTo(sub->window(), close.center()));
        // Let go outside, so that nothing closes, whatever the outcome.
        const auto release = qScopeGuard([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(1, 1)); });
        QTRY_VERIFY(sub->grab(close).toImage() != hovered);
        const QImage pressed = sub->grab(close).toImage();
        QVERIFY(pressed != rest);
        QVERIFY(Test::strongestContrast(pressed, pressed.pixelColor(1, pressed.height() / 2)) >= 3.0);
    }

    void subWindowsHaveASurfaceOfTheirOwn_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("scrolled");
        for (const char* theme : {"dark", "light"}) {
            for (const bool scrolled : {false, true}) {
                const char* where = scrolled ? "in a scroll area" : "alone";
                QTest::addRow("%s active %s", theme, where) << theme << true << scrolled;
                QTest::addRow("%s inactive %s", theme, where) << theme << false << scrolled;
            }
        }
    }

    /// What a sub-window holds lies on the sub-window, not on the area round the windows.
    void subWindowsHaveASurfaceOfTheirOwn()
    {
        QFETCH(QString, theme);
        QFETCH(bool, active);
        QFETCH(bool, scrolled);
        Test::applyTheme(theme);
        SubWindows windows(scrolled);
        QVERIFY(windows.show());
        QMdiSubWindow* sub = active ? windows.dunes : windows.harbour;
        QWidget* label = sub->widget();
        QWidget* viewport = windows.area.viewport();
        const double contrast =
            inkContrast(viewport->grab(QRect(label->mapTo(viewport, QPoint()), label->size())).toImage());
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

private:
    static std::unique_ptr<QWidget> stockWindow(const QString& inPart)
    {
        static const QMap<QString, QMessageBox::Icon> kIcons{{"information", QMessageBox::Information},
                                                             {"warning", QMessageBox::Warning},
                                                             {"critical", QMessageBox::Critical},
                                                             {"question", QMessageBox::Question}};
        if (kIcons.contains(inPart))
            return std::make_unique<QMessageBox>(kIcons[inPart], "Export", "The folder is read-only.");
        if (inPart == "clear button") {
            auto window = std::make_unique<QWidget>();
            auto* edit = new QLineEdit("Harbour at dawn", window.get());
            edit->setClearButtonEnabled(true);
            (new QVBoxLayout(window.get()))->addWidget(edit);
            return window;
        }
        if (inPart == "tab close button") {
            auto bar = std::make_unique<QTabBar>();
            bar->setTabsClosable(true);
            bar->addTab("Tone");
            bar->addTab("Colour");
            return bar;
        }
        static const QTemporaryDir sFolder;
        QDir(sFolder.path()).mkdir("Trips");
        auto dialog = std::make_unique<QFileDialog>(nullptr, "Open", sFolder.path());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog;
    }

    static QWidget* partOf(const QWidget& inWindow, const QString& inPart)
    {
        if (qobject_cast<const QMessageBox*>(&inWindow))
            return inWindow.findChild<QLabel*>("qt_msgboxex_icon_label");
        if (inPart == "clear button") {
            for (auto* button : inWindow.findChildren<QToolButton*>()) {
                if (button->inherits("QLineEditIconButton"))
                    return button;
            }
            return nullptr;
        }
        if (const auto* bar = qobject_cast<const QTabBar*>(&inWindow))
            return bar->tabButton(0, QTabBar::RightSide);
        return inWindow.findChild<QToolButton*>(inPart);
    }
};

} // namespace

VX_TEST_SUITE(StockPartsTest)
#include "StockPartsTest.moc"
