#include "Targets.h"

#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr int kSide = 250;
constexpr int kSteps = 64;

/// Where a drag round the disc is at a step: on a circle inside the rim, so that hue and saturation both change.
QPointF dragPoint(const QPointF& inCentre, int inStep)
{
    const double angle = 2.0 * std::numbers::pi * (inStep % kSteps) / kSteps;
    const double distance = 30.0 + 40.0 * (inStep % 5) / 5.0;
    return inCentre + QPointF(distance * std::cos(angle), distance * std::sin(angle));
}

/// Each frame of a drag: one move of the mouse, and the wheel painted anew.
void repaintColorWheelDuringDrag(benchmark::State& ioState)
{
    VeskStyleTheme::loadGlobalConfig(QStringLiteral("dark"), QStringLiteral("blue"));
    VeskFont::loadApplicationFonts();
    QWidget window;
    auto* wheel = new VeskColorWheelWidget(&window);
    wheel->setScaleFactor(double(kSide) / wheel->minimumSizeHint().width());
    window.show();
    QCoreApplication::processEvents();

    // A drag starts with the pointer on the wheel.
    QEnterEvent enter(QPointF(), QPointF(), wheel->mapToGlobal(QPointF()));
    QCoreApplication::sendEvent(wheel, &enter);
    const QPointF centre = wheel->colorWheelRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, wheel->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(wheel, &press);
    QImage canvas(wheel->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : ioState) {
        const QPointF point = dragPoint(centre, ++step);
        QMouseEvent move(QEvent::MouseMove, point, wheel->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(wheel, &move);
        wheel->render(&canvas);
    }
}

/// The same disc filled once with the same two gradients and kept, as a careful widget keeps it, then drawn at each
/// frame, and nothing else.
void drawCachedWheelDisc(benchmark::State& ioState)
{
    const QRect disc(13, 13, kSide - 26, kSide - 26);
    const QPointF centre = QRectF(QPointF(), disc.size()).center();
    QConicalGradient hues(centre, 0.0);
    for (int i = 0; i < 360; ++i)
        hues.setColorAt(i / 360.0, QColor::fromHsvF(float(i) / 360.0f, 1.0f, 1.0f, 1.0f));
    QRadialGradient fade(centre, disc.width() / 2.0);
    for (int i = 0; i < 100; ++i)
        fade.setColorAt(i / 100.0, QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(100 - i) / 100.0f));
    QPixmap cached(disc.size());
    cached.fill(Qt::transparent);
    {
        QPainter painter(&cached);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hues);
        painter.drawEllipse(QRect(QPoint(), disc.size()));
        painter.setBrush(fade);
        painter.drawEllipse(QRect(QPoint(), disc.size()));
    }

    QImage canvas(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : ioState) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(disc.topLeft(), cached);
    }
    benchmark::DoNotOptimize(canvas.constBits());
}

BENCHMARK(repaintColorWheelDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawCachedWheelDisc)->Unit(benchmark::kMicrosecond);

const Bench::Target kWheelDrag{"Repainting a 250 px colour wheel during a drag against drawing its disc from a copy",
                               "repaintColorWheelDuringDrag", "drawCachedWheelDisc", 1.3};

} // namespace
