#include <vxwidgets/editors/histogram/VeskZonesWidget.h>

#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>

#include <QPainter>

namespace {

/// The zones from here on are light enough to need dark numbers.
constexpr int kFirstLightZone = 6;

} // namespace

VeskZonesWidget::VeskZonesWidget(QWidget* inParent)
    : QWidget(inParent)
{
}

VeskZonesWidget::~VeskZonesWidget() = default;

QSize VeskZonesWidget::sizeHint() const
{
    return {QWidget::sizeHint().width(), QFontMetrics(font()).height()};
}

QSize VeskZonesWidget::minimumSizeHint() const
{
    return {QWidget::minimumSizeHint().width(), QFontMetrics(font()).height()};
}

void VeskZonesWidget::paintEvent(QPaintEvent* inEvent)
{
    const QRect area = rect();
    // The remainder of the division stays blank at the right, so that every zone is equally wide.
    const int cellWidth = area.width() / kZoneCount;

    QPainter painter(this);
    QLinearGradient ramp(area.topLeft(), area.bottomRight());
    ramp.setStops(VeskSliderGradientFactory::blackAndWhiteColors());
    painter.fillRect(area, ramp);
    painter.setFont(font());
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const QRect cell = QRect(area.topLeft(), QSize(cellWidth, area.height())).translated(zone * cellWidth, 0);
        painter.setPen(zone < kFirstLightZone ? Qt::white : Qt::black);
        painter.drawText(cell, Qt::AlignCenter, QStringLiteral("%1").arg(zone));
    }
    painter.end();
    QWidget::paintEvent(inEvent);
}

#include "moc_VeskZonesWidget.cpp"
