#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QScopeGuard>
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
