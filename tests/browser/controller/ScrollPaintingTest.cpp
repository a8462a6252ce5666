#include <support/Input.h>
#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QGraphicsRectItem>
#include <QPaintEvent>
#include <QRandomGenerator>
#include <QScreen>

namespace {

constexpr int kSteps = 80;

/// Photos whose thumbnails come only when the test lets them: until then their cells show none.
class LateModel : public Test::SyntheticBrowserModel
{
public:
    using SyntheticBrowserModel::SyntheticBrowserModel;

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inForDrag) override
    {
        if (mArrived.contains(inKey))
            return SyntheticBrowserModel::imageForItem(inKey, inContext, inSize, inForDrag);
        mWaiting.insert(inKey);
        return {};
    }

    /// Lets about half of the thumbnails that were asked for arrive, or all of them without a generator.
    void deliver(QRandomGenerator* ioRandom = nullptr)
    {
        for (const VXExploreKey& key : std::exchange(mWaiting, {})) {
            if (!ioRandom || ioRandom->bounded(2) == 0) {
                mArrived.insert(key);
                Q_EMIT itemImageReadySignal(key);
            }
        }
    }

private:
    QSet<VXExploreKey> mArrived;
    QSet<VXExploreKey> mWaiting;
};

/// Where two images of one size differ; empty where they agree.
QRect differenceBetween(const QImage& inOne, const QImage& inOther)
{
    QRect difference;
    for (int y = 0; y < inOne.height(); ++y) {
        for (int x = 0; x < inOne.width(); ++x) {
            if (inOne.pixel(x, y) != inOther.pixel(x, y))
                difference |= QRect(x, y, 1, 1);
        }
    }
    return difference;
}

/// Counts the paints that a widget gets while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget* ioWidget, int& outPaints)
        : mPaints(outPaints)
    {
        ioWidget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        if (inEvent->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }

private:
    int& mPaints;
};

/// Gathers where a widget is painted while it lives.
class PaintRecorder : public QObject
{
public:
    PaintRecorder(QWidget* ioWidget, QRegion& outPainted)
        : mPainted(outPainted)
    {
        ioWidget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        if (inEvent->type() == QEvent::Paint)
            mPainted += static_cast<QPaintEvent*>(inEvent)->region();
        return false;
    }

private:
    QRegion& mPainted;
};

/// The layouts whose scrolling is checked frame by frame: both grids of cells, and the strip.
void addGridsAndStrip()
{
    QTest::addColumn<GridMode>("gridMode");
    QTest::addColumn<VeskBrowserCellStyle>("style");

    QTest::newRow("square cells") << GridMode::VerticalGrid << VeskBrowserCellStyle::Square;
    QTest::newRow("rectangle cells") << GridMode::VerticalGrid << VeskBrowserCellStyle::Rectangle;
    QTest::newRow("strip") << GridMode::HorizontalStrip << VeskBrowserCellStyle::Square;
}

/// A browser in a window, whose every frame on screen must be the one that painting it whole gives.
struct Window
{
    Window(GridMode inGridMode, VeskBrowserCellStyle inStyle)
        : browser({.photos = 3000,
                   .columns = inGridMode == GridMode::HorizontalStrip ? 1 : 5,
                   .size = inGridMode == GridMode::HorizontalStrip ? QSize(700, 150) : QSize(700, 460),
                   .gridMode = inGridMode})
    {
        window.resize(760, 520);
        browser.view.setParent(&window);
        browser.view.move(20, 30);
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(inStyle);
        browser.controller.setCellStyle(style.get());
        browser.controller.findChild<QTimer*>("mItemUpdateTimer")->setInterval(0);
        window.show();
        browser.show();
    }

    QImage onScreen() const
    {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage paintedWhole() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// How far a cell reaches along the direction of scrolling.
    int cellLength() const
    {
        const QSizeF size = browser.controller.usedCells().front()->size();
        return int(browser.controller.isHorizontalScroll() ? size.width() : size.height());
    }

    /// Waits for what is queued to be painted, and says where and after what the frame still differs from a whole
    /// paint; empty when it doesn't. A frame that went wrong stays wrong, so the wait is only long for a loaded
    /// machine, on which the queued repaints and the hover timer run late.
    QString faultAfter(const QString& inHistory)
    {
        if (QTest::qWaitFor([&] { return onScreen() == paintedWhole(); }, 5000))
            return {};
        const QRect wrong = differenceBetween(onScreen(), paintedWhole());
        return QString("(%1, %2) to (%3, %4) differ after")
                   .arg(wrong.left())
                   .arg(wrong.top())
                   .arg(wrong.right())
                   .arg(wrong.bottom())
               + inHistory;
    }

    // The window comes first, so that it is still there when the view leaves it.
    QWidget window;
    Test::Browser<Test::BrowserController, LateModel> browser;
};

class ScrollPaintingTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void framesAfterScrollsHoversAndArrivalsAreThoseOfAWholePaint_data()
    {
        QTest::addColumn<GridMode>("gridMode");
        QTest::addColumn<VeskBrowserCellStyle>("style");
        QTest::addColumn<quint32>("seed");

        QTest::newRow("square cells") << GridMode::VerticalGrid << VeskBrowserCellStyle::Square << 1u;
        QTest::newRow("rectangle cells") << GridMode::VerticalGrid << VeskBrowserCellStyle::Rectangle << 2u;
        QTest::newRow("strip") << GridMode::HorizontalStrip << VeskBrowserCellStyle::Square << 3u;
    }

    void framesAfterScrollsHoversAndArrivalsAreThoseOfAWholePaint()
    {
        QFETCH(GridMode, gridMode);
        QFETCH(VeskBrowserCellStyle, style);
        QFETCH(quint32, seed);

        Window window(gridMode, style);
        QRandomGenerator random(seed);
        QWidget* port = window.browser.view.viewport();
        QScrollBar* bar = window.browser.bar();
        QString history;
        for (int step = 0; step < kSteps; ++step) {
            const int action = random.bounded(10);
            if (action < 5) {
                history += " scroll";
                bar->setValue(bar->value() + random.bounded(-120, 121));
            } else if (action < 6) {
                history += " jump";
                bar->setValue(random.bounded(bar->maximum() + 1));
            } else if (action < 8) {
                history += " hover";
                const QPoint position(random.bounded(port->width()), random.bounded(port->height()));
                QCursor::setPos(port->mapToGlobal(position));
                Test::moveMouse(port, position);
            } else {
                history += " arrive";
                window.browser.model.deliver(&random);
            }
            if (const QString fault = window.faultAfter(history); !fault.isEmpty())
                QFAIL(qPrintable(fault));
        }
    }

    /// A cell's parts may sit between device pixels, and the band that comes into view, like the view itself, may end
    /// at any row or column of them. Scrolling a pixel at a time, a cell and its gap each way, brings every part of a
    /// cell to both edges of the view.
    void framesWhileScrollingAPixelAtATimeAreThoseOfAWholePaint_data() { addGridsAndStrip(); }

    void framesWhileScrollingAPixelAtATimeAreThoseOfAWholePaint()
    {
        QFETCH(GridMode, gridMode);
        QFETCH(VeskBrowserCellStyle, style);

        Window window(gridMode, style);
        QScrollBar* bar = window.browser.bar();
        // A pixel more, for a step across a gap may move the cells by two.
        const int length = window.cellLength() + window.browser.controller.mCellSpacing + 1;
        bar->setValue(bar->maximum() / 2);
        for (int step = -1; step < 2 * length; ++step) {
            if (step >= 0)
                bar->setValue(bar->value() + (step < length ? 1 : -1));
            window.browser.model.deliver();
            if (const QString fault = window.faultAfter(QString(" scrolling to %1").arg(bar->value()));
                !fault.isEmpty())
                QFAIL(qPrintable(fault));
        }
    }

    /// A scroll step is one frame. With the pointer resting on the view, steps bring other cells under it now and
    /// then, and what that changes is painted with the frame, not once more after it.
    void eachScrollStepIsPaintedOnce_data() { addGridsAndStrip(); }

    void eachScrollStepIsPaintedOnce()
    {
        QFETCH(GridMode, gridMode);
        QFETCH(VeskBrowserCellStyle, style);

        Window window(gridMode, style);
        QWidget* port = window.browser.view.viewport();
        QScrollBar* bar = window.browser.bar();
        const int length = window.cellLength();
        int paints = 0;
        PaintCounter counter(port, paints);
        for (const QPoint pointer : {port->rect().center(), QPoint(10, 10)}) {
            QCursor::setPos(port->mapToGlobal(pointer));
            bar->setValue(bar->maximum() / 2);
            window.browser.model.deliver();
            QVERIFY(window.faultAfter(" scrolling").isEmpty());

            constexpr int kStep = 13;
            for (int step = 0; step < 3 * length / kStep; ++step) {
                bar->setValue(bar->value() + kStep);
                // What the timers do once scrolling has paused is not part of a frame.
                window.browser.controller.stopAllTimers();
                paints = 0;
                Test::runUntilIdle();
                QVERIFY2(paints == 1, qPrintable(QString("%1 paints at %2 with the pointer at (%3, %4)")
                                                     .arg(paints)
                                                     .arg(bar->value())
                                                     .arg(pointer.x())
                                                     .arg(pointer.y())));
            }
            QVERIFY(window.faultAfter(" the last step").isEmpty());
        }
    }

    /// The scene fills the viewport in the cells' opaque background, so the window under it need not be painted first:
    /// a jump of the scroll bar repaints the whole viewport, and would have the window painted under all of it.
    void theWindowUnderTheViewIsNotPaintedAgain_data() { addGridsAndStrip(); }

    void theWindowUnderTheViewIsNotPaintedAgain()
    {
        QFETCH(GridMode, gridMode);
        QFETCH(VeskBrowserCellStyle, style);

        Window window(gridMode, style);
        QWidget* port = window.browser.view.viewport();
        QScrollBar* bar = window.browser.bar();
        window.browser.model.deliver();
        QVERIFY(window.faultAfter(" opening").isEmpty());

        const QRect underView(port->mapTo(&window.window, QPoint()), port->size());
        QRegion painted;
        PaintRecorder recorder(&window.window, painted);
        for (const int value : {bar->maximum(), bar->maximum() / 2, 0}) {
            bar->setValue(value);
            window.browser.model.deliver();
            Test::runUntilIdle();
            QVERIFY2(!painted.intersects(underView),
                     qPrintable(QString("painted under the view after a jump to %1").arg(value)));
            QVERIFY(window.faultAfter(QString(" a jump to %1").arg(value)).isEmpty());
            painted = {};
        }
    }

    /// A part may reach out of its cell, into the gap beside it. Painting only where the part reaches, as a scroll
    /// frame does when that gap comes into view, must show the part although its cell lies outside.
    void partsThatReachOutOfTheirCellsArePaintedWithoutTheirCells_data()
    {
        QTest::addColumn<GridMode>("gridMode");

        QTest::newRow("grid") << GridMode::VerticalGrid;
        QTest::newRow("strip") << GridMode::HorizontalStrip;
    }

    void partsThatReachOutOfTheirCellsArePaintedWithoutTheirCells()
    {
        QFETCH(GridMode, gridMode);

        Window window(gridMode, VeskBrowserCellStyle::Square);
        const bool isStrip = gridMode == GridMode::HorizontalStrip;
        constexpr int kReach = 12;
        // A gap wider than the reach, so that no neighbour covers the part.
        window.browser.controller.mCellSpacing = 2 * kReach;
        QScrollBar* bar = window.browser.bar();
        bar->setValue(bar->maximum() / 2);
        window.browser.model.deliver();
        QVERIFY(window.faultAfter(" scrolling").isEmpty());

        const QSizeF size = window.browser.controller.usedCells().front()->size();
        const QRectF part =
            isStrip ? QRectF(size.width() - 4, 20, 4 + kReach, 30) : QRectF(20, size.height() - 4, 30, 4 + kReach);
        // Where the part lies out of its cell, clear of the margin that a cell's painting is given.
        const QRectF outside = isStrip ? part.adjusted(4 + 4, 0, 0, 0) : part.adjusted(0, 4 + 4, 0, 0);
        QWidget* port = window.browser.view.viewport();
        const auto bandOf = [&](const BrowserItem* inCell) {
            return window.browser.view.mapFromScene(inCell->mapRectToScene(outside)).boundingRect();
        };
        const auto cells = window.browser.controller.usedCells();
        const auto inView =
            std::ranges::find_if(cells, [&](BrowserItem* inCell) { return port->rect().contains(bandOf(inCell)); });
        QVERIFY(inView != cells.end());
        BrowserItem* cell = *inView;
        auto* reaching = new QGraphicsRectItem(part, cell);
        reaching->setPen(Qt::NoPen);
        reaching->setBrush(Qt::magenta);
        QVERIFY(window.faultAfter(" adding a part").isEmpty());

        const QRect band = bandOf(cell);
        // Each of the two paints only the band, the second from a paint of the whole viewport.
        const auto painted = [&](const QRegion& inArea) {
            QImage image(port->size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            port->render(&image, inArea.boundingRect().topLeft(), inArea);
            return image.copy(band);
        };
        const QImage bandAlone = painted(QRegion(band));
        QCOMPARE(bandAlone.pixelColor(band.width() / 2, band.height() / 2), QColor(Qt::magenta));
        QCOMPARE(bandAlone, painted(QRegion(port->rect())));
    }
};

} // namespace

VX_TEST_SUITE(ScrollPaintingTest)
#include "ScrollPaintingTest.moc"
