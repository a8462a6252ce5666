#pragma once

#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace Bench {

constexpr QSize kViewSize(1620, 1000);
constexpr int kColumns = 8;
/// What a rectangle cell of that grid asks its model for.
constexpr QSize kThumbnailBounds(195, 135);

/// Qt hands some of its painting and scaling to other threads, and that has to count.
inline void onAllThreads(benchmark::internal::Benchmark* ioBenchmark)
{
    ioBenchmark->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

/// A themed window of the size in which every view is measured.
struct Window
{
    Window()
    {
        Test::applyTheme();
        window.resize(kViewSize);
    }

    /// Returns once the view has been painted.
    void present(QWidget& ioView)
    {
        ioView.setParent(&window);
        ioView.resize(kViewSize);
        window.show();
        QCoreApplication::processEvents();
    }

    QWidget window;
};

/// A browser that is on screen, and empty until open() is called.
template <typename Model = Test::SyntheticBrowserModel>
struct BrowserWindow : Window, Test::Browser<Test::BrowserController, Model>
{
    explicit BrowserWindow(qint64 inPhotos, VeskBrowserCellStyle inStyle = VeskBrowserCellStyle::Rectangle)
        : BrowserWindow::Browser({.photos = int(inPhotos), .columns = kColumns, .size = kViewSize})
    {
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(inStyle);
        this->controller.setCellStyle(style.get());
        present(this->view);
    }

    /// Returns once the first frame has been painted.
    void open()
    {
        this->show();
        QCoreApplication::processEvents();
    }
};

} // namespace Bench
