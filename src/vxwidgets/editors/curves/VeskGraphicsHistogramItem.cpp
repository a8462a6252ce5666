/*
 * Paints the histogram pixmap of a channel and lays a three-stop tint over it. The owning widget
 * supplies the extent and the channel at each paint, so a channel switch needs a repaint but no
 * call that hands the item its new colours.
 */
#include <vxwidgets/editors/curves/VeskGraphicsHistogramItem.h>

#include <vxwidgets/editors/curves/VeskBezierWidget.h>

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>

VeskGraphicsHistogramItem::VeskGraphicsHistogramItem(const QPixmap& inPixmap)
    : QGraphicsPixmapItem(inPixmap)
{
}

VeskGraphicsHistogramItem::~VeskGraphicsHistogramItem() = default;

// The extent is the widget's rectangle, not the pixmap's, because the tint may reach past the
// pixmap. It dereferences the owner, which must therefore be set before a scene asks for the
// extent.
QRectF VeskGraphicsHistogramItem::boundingRect() const
{
    return QRectF(mOwningBezierWidget->rect());
}

void VeskGraphicsHistogramItem::paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget)
{
    QGraphicsPixmapItem::paint(inPainter, inOption, inWidget);

    const QRectF area(mOwningBezierWidget->rect());
    QColor start;
    QColor end;
    getGradientStops(mOwningBezierWidget->getCurrentCurveType(), start, end);
    QLinearGradient gradient(QPointF(0, 0), area.bottomRight());
    gradient.setColorAt(0.0, start);
    // Alpha 20 of 255 in the middle lets the histogram show through between the stronger corners.
    gradient.setColorAt(0.5, QColor(255, 255, 255, 20));
    gradient.setColorAt(1.0, end);
    // The view shows whatever lies beside its scene when it is the larger, so the gradient, which spans the whole
    // widget, is laid only on the square.
    const QRectF square = scene() ? scene()->sceneRect() : area;
    inPainter->fillRect(area & square, gradient);
}

void VeskGraphicsHistogramItem::getGradientStops(VXBezierCurveType inCurveType, QColor& outStart, QColor& outEnd)
{
    switch (inCurveType) {
    case kVXBezierCurveRed:
        outStart = QColor(135, 31, 28, 192);
        outEnd = QColor(57, 127, 115, 192);
        break;
    case kVXBezierCurveGreen:
        outStart = QColor(62, 99, 49, 192);
        outEnd = QColor(101, 32, 104, 192);
        break;
    case kVXBezierCurveBlue:
        outStart = QColor(37, 84, 145, 192);
        outEnd = QColor(141, 138, 47, 192);
        break;
    // Whatever is not one of the three colour channels runs from white to black.
    default:
        outStart = QColor(255, 255, 255, 128);
        outEnd = QColor(0, 0, 0, 128);
        break;
    }
}

#include "moc_VeskGraphicsHistogramItem.cpp"
