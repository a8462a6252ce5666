#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/curves/VXBezierCurve.h>

#include <QGraphicsPixmapItem>
#include <QObject>

class VeskBezierWidget;

/// The bottom of a VeskBezierWidget's scene: the histogram of the channel on show, under a translucent diagonal
/// gradient in the channel's colours that runs from high output at the top left to low at the bottom right.
class VXWIDGETS_EXPORT VeskGraphicsHistogramItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit VeskGraphicsHistogramItem(const QPixmap& inPixmap);
    ~VeskGraphicsHistogramItem() override;

    /// Set it before the item is painted: its extent and its colours come from the owner.
    void setOwningBezierWidget(VeskBezierWidget* inOwner) { mOwningBezierWidget = inOwner; }

    QRectF boundingRect() const override;
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

    /// The colours at the two ends of a channel's gradient.
    static void getGradientStops(VXBezierCurveType inCurveType, QColor& outStart, QColor& outEnd);

private:
    VeskBezierWidget* mOwningBezierWidget = nullptr;
};
