#include "Targets.h"

#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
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

/// Presses on the centre, then at each frame moves the mouse round the disc and renders the widget into a canvas.
void dragAndRender(benchmark::State& ioState, QWidget* inWheel, const QPointF& inCentre)
{
    QMouseEvent press(QEvent::MouseButtonPress, inCentre, inWheel->mapToGlobal(inCentre), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(inWheel, &press);
    QImage canvas(inWheel->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : ioState) {
        const QPointF point = dragPoint(inCentre, ++step);
        QMouseEvent move(QEvent::MouseMove, point, inWheel->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(inWheel, &move);
        inWheel->render(&canvas);
    }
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
    dragAndRender(ioState, wheel, centre);
}

/// What a careful plain widget doing the same job would be: a move of the mouse turns the point, held to the disc,
/// into a hue and a saturation, reports them and asks for a repaint; the paint draws the disc, filled once with the
/// same two gradients and kept until the size changes, then the handle, the centre and the swatch of the hue.
class PlainWheel : public QWidget
{
public:
    std::function<void(double, double)> onChange;

    explicit PlainWheel(QWidget* inParent)
        : QWidget(inParent)
    {
        setFixedSize(kSide, kSide);
    }

    QRect disc() const { return rect().adjusted(kInset, kInset, -kInset, -kInset); }

protected:
    void resizeEvent(QResizeEvent*) override { mDisc = QPixmap(); }

    void mouseMoveEvent(QMouseEvent* inEvent) override
    {
        const QPointF offset = inEvent->position() - QRectF(disc()).center();
        const double radius = disc().width() / 2.0;
        const double distance = std::min(std::hypot(offset.x(), offset.y()), radius);
        double hue = std::atan2(-offset.y(), offset.x()) * 180.0 / std::numbers::pi;
        if (hue < 0.0)
            hue += 360.0;
        mHue = hue;
        mSaturation = distance / radius;
        if (onChange)
            onChange(mHue, mSaturation * 100.0);
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        const QRect wheel = disc();
        if (mDisc.isNull())
            fillDisc(wheel.size());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(wheel.topLeft(), mDisc);

        const QPointF centre = QRectF(wheel).center();
        const double radius = wheel.width() / 2.0;
        const double radians = mHue * std::numbers::pi / 180.0;
        const QPointF handle = centre + QPointF(std::cos(radians), -std::sin(radians)) * (radius * mSaturation);
        painter.setPen(QPen(QBrush(Qt::gray), kRing, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(handle, kHandle, kHandle);

        painter.translate(centre);
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::gray);
        painter.drawRect(QRectF(0, 0, 1, 1));

        painter.rotate(360.0 - mHue);
        painter.translate(kHandle + radius + kRing / 2.0 + 2.0, -kHandle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsvF(float(mHue / 360.0), float(mSaturation), 0.5f));
        painter.drawEllipse(QRectF(0, 0, kSwatch, kSwatch));
    }

private:
    static constexpr int kInset = 13;
    static constexpr double kRing = 4.0;
    static constexpr double kHandle = 5.0;
    static constexpr double kSwatch = 10.0;

    void fillDisc(const QSize& inSize)
    {
        const QPointF centre = QRectF(QPointF(), inSize).center();
        QConicalGradient hues(centre, 0.0);
        for (int i = 0; i < 360; ++i)
            hues.setColorAt(i / 360.0, QColor::fromHsvF(float(i) / 360.0f, 1.0f, 1.0f, 1.0f));
        QRadialGradient fade(centre, inSize.width() / 2.0);
        for (int i = 0; i < 100; ++i)
            fade.setColorAt(i / 100.0, QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(100 - i) / 100.0f));
        mDisc = QPixmap(inSize);
        mDisc.fill(Qt::transparent);
        QPainter painter(&mDisc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hues);
        painter.drawEllipse(QRect(QPoint(), inSize));
        painter.setBrush(fade);
        painter.drawEllipse(QRect(QPoint(), inSize));
    }

    QPixmap mDisc;
    double mHue = 0.0;
    double mSaturation = 0.0;
};

/// The plain widget driven as the wheel is: the same moves, each followed by the widget rendered into a canvas.
void repaintPlainWheelDuringDrag(benchmark::State& ioState)
{
    QWidget window;
    auto* wheel = new PlainWheel(&window);
    double reported = 0.0;
    wheel->onChange = [&](double inHue, double inSaturation) { reported += inHue + inSaturation; };
    window.show();
    QCoreApplication::processEvents();

    const QPointF centre = QRectF(wheel->disc()).center();
    dragAndRender(ioState, wheel, centre);
    benchmark::DoNotOptimize(reported);
}

BENCHMARK(repaintColorWheelDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaintPlainWheelDuringDrag)->Unit(benchmark::kMicrosecond);

const Bench::Target kWheelDrag{"A colour wheel drag frame at 250 px against a plain widget that keeps its disc",
                               "repaintColorWheelDuringDrag", "repaintPlainWheelDuringDrag", 1.3};

} // namespace
