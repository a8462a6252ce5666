#include "Targets.h"

#include <support/HistogramProvider.h>
#include <support/Input.h>

#include <vxwidgets/editors/curves/VeskBezierGraphicsView.h>
#include <vxwidgets/editors/curves/VeskBezierWidget.h>
#include <vxwidgets/editors/curves/VeskGraphicsHistogramItem.h>
#include <vxwidgets/theme/VXTheme.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <vector>

namespace {

constexpr int kSize = 210;
/// The five points of both frames: the ends and three between.
constexpr _VXPoint kPoints[] = {{0, 209}, {52, 170}, {105, 86}, {157, 40}, {209, 0}};
constexpr int kSlots[] = {0, 3, 5, 7, 10};
constexpr int kDraggedPoint = 2;

QImage samplePhoto()
{
    QImage photo(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 320, (x + y) * 255 / 520, y * 255 / 200));
    }
    return photo;
}

VXBezierCurve fivePointCurve()
{
    VXBezierCurve curve(kVXBezierCurveComposite, kSize, 11);
    for (int index = 0; index < 5; ++index)
        curve.setControlPoint(kSlots[index], kPoints[index]);
    curve.setSelectedControlPoint(kSlots[kDraggedPoint]);
    return curve;
}

/// A step of a drag of the middle point, up and down by turns: the mouse move, then the repaint that follows it.
void dragCurveStep(benchmark::State& ioState)
{
    Test::HistogramProvider provider(samplePhoto());
    VeskBezierWidget widget;
    widget.setFixedSize(kSize, kSize);
    widget.setHistogramProvider(&provider);
    widget.show();
    VXBezierCurve curve = fivePointCurve();
    widget.updateCurve(kVXBezierCurveComposite, curve);
    VeskGraphicsHistogramItem* histogram = nullptr;
    for (QGraphicsItem* item : widget.scene()->items())
        histogram = histogram ? histogram : dynamic_cast<VeskGraphicsHistogramItem*>(item);
    const bool ready = QTest::qWaitForWindowExposed(&widget) && QTest::qWaitFor([&] {
                           return histogram->pixmap().toImage().pixelColor(100, 100).alpha() == 255;
                       });
    if (!ready) {
        ioState.SkipWithError("The histogram did not arrive");
        return;
    }

    auto* view = widget.findChild<VeskBezierGraphicsView*>();
    QWidget* viewport = view->viewport();
    const QPointF grip(kPoints[kDraggedPoint].x, kPoints[kDraggedPoint].y);
    Test::moveMouse(viewport, view->mapFromScene(grip));
    QTest::mousePress(viewport, Qt::LeftButton, {}, view->mapFromScene(grip));

    int step = 0;
    for (auto _ : ioState) {
        const QPointF to = grip + QPointF(0, (step++ % 2 == 0) ? -20 : 0);
        Test::moveMouse(viewport, view->mapFromScene(to), Qt::LeftButton);
        viewport->repaint();
        // The deferred notifications of each step, as the event loop would run them.
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, view->mapFromScene(grip));
    widget.setHistogramProvider(nullptr);
}

/// The same frame drawn straight into an image, as a careful widget would draw it: background, histogram, gradient and
/// grid drawn once and kept, and at each frame that copy, the curve and the markers.
void drawCurveFrame(benchmark::State& ioState)
{
    const QPixmap histogram =
        QPixmap::fromImage(Test::HistogramProvider::chart(samplePhoto(), kVXBezierCurveComposite, {kSize, kSize}));
    VXBezierCurve curve = fivePointCurve();
    curve.calculateCurve();
    std::vector<std::uint8_t> samples;
    curve.getSamplePoints(samples);
    std::vector<QLineF> segments;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        segments.emplace_back(double(i), samples[i], double(i + 1), samples[i + 1]);
    std::vector<QLineF> grid;
    for (int i = 1; i < 32; ++i) {
        const double position = i * kSize / 32.0;
        grid.emplace_back(position, 0, position, kSize);
        grid.emplace_back(0, position, kSize, position);
    }
    grid.emplace_back(0, kSize, kSize, 0);
    const QPen pen(QBrush(VXTheme::CURVES_COMPOSITE_PEN_COLOR), VXTheme::CURVES_PEN_WIDTH, Qt::SolidLine, Qt::SquareCap,
                   Qt::BevelJoin);

    QPixmap backdrop(kSize, kSize);
    {
        QPainter painter(&backdrop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(backdrop.rect(), VXTheme::CURVES_BACKGROUND_COLOR);
        painter.drawPixmap(0, 0, histogram);
        QLinearGradient gradient(QPointF(0, 0), QPointF(kSize, kSize));
        gradient.setColorAt(0.0, QColor(255, 255, 255, 128));
        gradient.setColorAt(0.5, QColor(255, 255, 255, 20));
        gradient.setColorAt(1.0, QColor(0, 0, 0, 128));
        painter.fillRect(backdrop.rect(), gradient);
        painter.setPen(QPen(VXTheme::CURVES_GRID_PEN_COLOR));
        painter.drawLines(grid.data(), int(grid.size()));
    }

    QImage frame(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : ioState) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, backdrop);
        painter.setPen(pen);
        painter.drawLines(segments.data(), int(segments.size()));
        for (int index = 0; index < 5; ++index) {
            painter.setBrush(index == kDraggedPoint ? QBrush(pen.color()) : QBrush());
            painter.drawEllipse(QRectF(kPoints[index].x - 6, kPoints[index].y - 6, 12, 12));
        }
    }
    benchmark::DoNotOptimize(frame.constBits());
}

BENCHMARK(dragCurveStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawCurveFrame)->Unit(benchmark::kMicrosecond);

const Bench::Target kCurveDrag{"A curve drag step with a histogram and five points, against QPainter drawing the frame",
                               "dragCurveStep", "drawCurveFrame", 2};

} // namespace
