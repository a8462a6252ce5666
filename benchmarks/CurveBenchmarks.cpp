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
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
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

/// Counts the paint events that a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        count += inEvent->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// The middle point's place at a step of the drag: up and down by turns.
QPointF dragTarget(int inStep)
{
    return QPointF(kPoints[kDraggedPoint].x, kPoints[kDraggedPoint].y) + QPointF(0, (inStep % 2 == 0) ? -20 : 0);
}

/// The steps of a drag as a user makes them: a move of the mouse, then the event loop, which paints what it asked
/// for. The loop runs a few rounds, as a real one would before the next move arrives, since some repaints are asked
/// for only once the move's own deferred work has run. A side that does not paint exactly once a step is not
/// compared.
void runDrag(benchmark::State& ioState, QWidget* inTarget, const std::function<QPoint(QPointF)>& inToWidget)
{
    const auto runLoop = [] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    // Whatever the press left to paint is painted before the first step.
    runLoop();
    PaintCounter painted;
    inTarget->installEventFilter(&painted);
    int step = 0;
    int unevenSteps = 0;
    for (auto _ : ioState) {
        const int before = painted.count;
        Test::moveMouse(inTarget, inToWidget(dragTarget(step++)), Qt::LeftButton);
        runLoop();
        unevenSteps += painted.count - before == 1 ? 0 : 1;
    }
    inTarget->removeEventFilter(&painted);
    if (unevenSteps > 0) {
        const std::string message = std::to_string(unevenSteps) + " of " + std::to_string(step)
                                    + " steps did not paint exactly once (" + std::to_string(painted.count)
                                    + " paints)";
        ioState.SkipWithError(message.c_str());
    }
}

/// A step of a drag of the middle point, up and down by turns.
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

    runDrag(ioState, viewport, [&](QPointF inScene) { return view->mapFromScene(inScene); });
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, view->mapFromScene(grip));
    widget.setHistogramProvider(nullptr);
}

/// The same editor as a careful plain widget would be: background, histogram, gradient and grid drawn once into a
/// kept picture; a move of the mouse moves the point and works the curve out anew, as the editor must; the paint draws
/// the kept picture, the curve and the markers.
class PlainCurve : public QWidget
{
public:
    PlainCurve()
        : mCurve(fivePointCurve())
        , mPen(QBrush(VXTheme::CURVES_COMPOSITE_PEN_COLOR), VXTheme::CURVES_PEN_WIDTH, Qt::SolidLine, Qt::SquareCap,
               Qt::BevelJoin)
    {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
        std::copy(std::begin(kPoints), std::end(kPoints), mPoints);
        recalculate();
    }

protected:
    void resizeEvent(QResizeEvent*) override { mBackdrop = QPixmap(); }

    void mouseMoveEvent(QMouseEvent* inEvent) override
    {
        if (!inEvent->buttons().testFlag(Qt::LeftButton))
            return;
        const QPoint to = inEvent->position().toPoint();
        mPoints[kDraggedPoint] = {std::clamp(to.x(), 0, kSize - 1), std::clamp(to.y(), 0, kSize - 1)};
        mCurve.setControlPoint(kSlots[kDraggedPoint], mPoints[kDraggedPoint]);
        recalculate();
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        if (mBackdrop.isNull())
            drawBackdrop();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, mBackdrop);
        painter.setPen(mPen);
        painter.drawLines(mLine.data(), int(mLine.size()));
        for (int index = 0; index < 5; ++index) {
            painter.setBrush(index == kDraggedPoint ? QBrush(mPen.color()) : QBrush());
            painter.drawEllipse(QRectF(mPoints[index].x - 6, mPoints[index].y - 6, 12, 12));
        }
    }

private:
    void recalculate()
    {
        mCurve.calculateCurve();
        mCurve.getSamplePoints(mSamples);
        mLine.clear();
        for (std::size_t i = 0; i + 1 < mSamples.size(); ++i)
            mLine.emplace_back(double(i), mSamples[i], double(i + 1), mSamples[i + 1]);
    }

    void drawBackdrop()
    {
        mBackdrop = QPixmap(size());
        QPainter painter(&mBackdrop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), VXTheme::CURVES_BACKGROUND_COLOR);
        painter.drawPixmap(
            0, 0, QPixmap::fromImage(Test::HistogramProvider::chart(samplePhoto(), kVXBezierCurveComposite, size())));
        QLinearGradient gradient(QPointF(0, 0), QPointF(kSize, kSize));
        gradient.setColorAt(0.0, QColor(255, 255, 255, 128));
        gradient.setColorAt(0.5, QColor(255, 255, 255, 20));
        gradient.setColorAt(1.0, QColor(0, 0, 0, 128));
        painter.fillRect(rect(), gradient);
        painter.setPen(QPen(VXTheme::CURVES_GRID_PEN_COLOR));
        for (int i = 1; i < 32; ++i) {
            const double position = i * kSize / 32.0;
            painter.drawLine(QLineF(position, 0, position, kSize));
            painter.drawLine(QLineF(0, position, kSize, position));
        }
        painter.drawLine(QLineF(0, kSize, kSize, 0));
    }

    VXBezierCurve mCurve;
    _VXPoint mPoints[5];
    std::vector<std::uint8_t> mSamples;
    std::vector<QLineF> mLine;
    QPen mPen;
    QPixmap mBackdrop;
};

/// The plain widget dragged in the same steps.
void dragPlainCurveStep(benchmark::State& ioState)
{
    PlainCurve widget;
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        ioState.SkipWithError("The widget was not shown");
        return;
    }
    const QPoint grip(kPoints[kDraggedPoint].x, kPoints[kDraggedPoint].y);
    QTest::mousePress(&widget, Qt::LeftButton, {}, grip);

    runDrag(ioState, &widget, [](QPointF inPoint) { return inPoint.toPoint(); });
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, grip);
}

BENCHMARK(dragCurveStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(dragPlainCurveStep)->Unit(benchmark::kMicrosecond);

const Bench::Target kCurveDrag{"A curve drag step with a histogram and five points, against a plain widget's step",
                               "dragCurveStep", "dragPlainCurveStep", 2};

} // namespace
