#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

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

class StockPartsTest : public Test::ThemedSuite
{
    Q_OBJECT

protected:
    void tearDown() override { Test::applyTheme(); }

private Q_SLOTS:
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

    void subWindowsReadInBothThemes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("active");
        for (const char* theme : {"dark", "light"}) {
            QTest::addRow("%s active", theme) << theme << true;
            QTest::addRow("%s inactive", theme) << theme << false;
        }
    }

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
