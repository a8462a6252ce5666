/*
 * Draws the landscape and the portrait from plain vector shapes in stage coordinates, where y
 * grows downwards. Both go through paint, which prepares the canvas and hands a painter to a
 * drawing function. The sky, balloon and tree outlines are also available by themselves and come
 * from the same shapes as the picture, so they line up with it. Landscapes are kept after their
 * first drawing, one for each combination of props, while a portrait is drawn anew at each call.
 */
#include "Scenery.h"

#include <QPainter>

#include <map>

namespace Scenery {

namespace {

QPainterPath ellipse(QPointF inCentre, qreal inRadiusX, qreal inRadiusY)
{
    QPainterPath path;
    path.addEllipse(inCentre, inRadiusX, inRadiusY);
    return path;
}

QPainterPath polygon(const QPolygonF& inPoints)
{
    QPainterPath path;
    path.addPolygon(inPoints);
    path.closeSubpath();
    return path;
}

QPainterPath mountainShape()
{
    // The peak at (92, 46) and the notch at (122, 72) are repeated in the shaded face and the snow
    // cap of drawLand, so they have to be moved together. The shape reaches the bottom of the
    // stage across its full width, which skyShape relies on.
    return polygon({{0, 80},
                    {28, 62},
                    {52, 74},
                    {92, 46},
                    {122, 72},
                    {140, 66},
                    {172, 86},
                    {208, 64},
                    {240, 80},
                    {240, 135},
                    {0, 135}});
}

QPainterPath hillShape(qreal inLeft, qreal inRight)
{
    QPainterPath path({0, inLeft});
    // The control points lift the left part and lower the right, which makes a gentle wave. For
    // hillShape(100, 90) the edge starts at 100, is pulled towards 84 and then 104, and ends at
    // 90.
    path.cubicTo(80, inLeft - 16, 150, inRight + 14, 240, inRight);
    path.lineTo(kStage.bottomRight());
    path.lineTo(kStage.bottomLeft());
    return path;
}

void drawLand(QPainter& ioPainter)
{
    QLinearGradient sky(0, 0, 0, 90);
    sky.setStops({{0, QColor(0x5b9bd5)}, {1, QColor(0xd9e8ee)}});
    // Layers go from back to front: the face and the snow lie on the mountains, and the hills then
    // cover the mountains' feet.
    ioPainter.fillRect(kStage, sky);
    ioPainter.fillPath(ellipse({30, 26}, 10, 10), QColor(0xfff3cf));
    ioPainter.fillPath(mountainShape(), QColor(0x64789b));
    ioPainter.fillPath(polygon({{92, 46}, {122, 72}, {104, 100}, {98, 68}}), QColor(0x56698b));
    ioPainter.fillPath(polygon({{92, 46}, {105, 57.3}, {98, 56}, {93, 61}, {87, 55}, {78, 55.8}}), QColor(0xf2f5f8));
    ioPainter.fillPath(hillShape(100, 90), QColor(0x5c8f62));
    ioPainter.fillPath(hillShape(118, 106), QColor(0x7fae5f));
}

void drawBalloon(QPainter& ioPainter)
{
    ioPainter.fillPath(balloonShape(), QColor(0xf0a23c));
    ioPainter.fillPath(ellipse(kBalloonCentre + QPointF(0, 2), 8, 17), QColor(0xfbe7c0));
    ioPainter.fillPath(ellipse(kBalloonCentre + QPointF(0, 2), 3, 17), QColor(0xd9653b));
    // The basket's top edge, 21 below the centre and 6 wide, meets the flat lower end of
    // balloonShape.
    ioPainter.fillRect(QRectF(kBalloonCentre + QPointF(-3, 21), QSizeF(6, 5)), QColor(0x6b4a32));
}

void drawSign(QPainter& ioPainter)
{
    ioPainter.fillRect(QRectF(kSignCentre + QPointF(-1, -10), QSizeF(2, 24)), QColor(0x4a4a4a));
    ioPainter.fillPath(polygon(QPolygonF({{0, -16}, {8, -8}, {0, 0}, {-8, -8}}).translated(kSignCentre)),
                       QColor(0xf4cf3e));
}

} // namespace

QImage paint(const std::function<void(QPainter&)>& inDraw)
{
    QImage image(kStage.size().toSize() * kDensity, QImage::Format_ARGB32_Premultiplied);
    // The image has 480 by 270 pixels, but with this ratio the painter works in stage units of 240
    // by 135. It has to be set before the painter is created.
    image.setDevicePixelRatio(kDensity);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    inDraw(painter);
    painter.end();
    return image;
}

const QImage& landscape(int inProps)
{
    static std::map<int, QImage> sLandscapes;
    // The lookup inserts a null image for a new combination, which marks it as still to be drawn.
    // A std::map does not move its elements, so references returned earlier stay valid when others
    // are added.
    QImage& image = sLandscapes[inProps];
    if (image.isNull()) {
        image = paint([inProps](QPainter& ioPainter) {
            drawLand(ioPainter);
            if (inProps & Balloon)
                drawBalloon(ioPainter);
            if (inProps & Tree)
                drawTree(ioPainter);
            if (inProps & Sign)
                drawSign(ioPainter);
            for (const QPointF spot : inProps& Dust ? kDustSpots : QList<QPointF>())
                ioPainter.fillPath(ellipse(spot, 3.5, 3), QColor(40, 50, 70, 150));
        });
    }
    return image;
}

QImage portrait(bool inBlemished)
{
    return paint([inBlemished](QPainter& ioPainter) {
        const QColor hair(0x3d2b24);
        const QColor shade(0xc08a66);
        ioPainter.fillRect(kStage, QColor(0x8fa3ad));
        // From here on, coordinates are relative to the face's centre, those of kBlemishes
        // included. The background is filled before the move because it covers the stage.
        ioPainter.translate(kFaceCentre);
        // The order matters: this ellipse is the hair behind the head, the face covers most of it
        // and the neck's top, and the fringe goes over the forehead.
        ioPainter.fillPath(ellipse({0, 2}, 36, 44), hair);
        ioPainter.fillPath(ellipse({0, 80}, 56, 36), QColor(0x35596b));
        ioPainter.fillPath(ellipse({0, 36}, 11, 18), shade);
        ioPainter.fillPath(ellipse({0, 2}, 26, 33), QColor(0xdca882));
        ioPainter.fillPath(ellipse({-9, -25}, 21, 11), hair);
        for (const qreal side : {-10.0, 10.0})
            ioPainter.fillPath(ellipse({side, -1}, 2.4, 2.8), hair);
        ioPainter.setPen(QPen(QColor(0xa8524c), 2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc from
        // 205 to 335 degrees passes the lowest point at 270, which makes a smile.
        ioPainter.drawArc(QRectF(-9, 9, 18, 12), 205 * 16, 130 * 16);
        if (inBlemished) {
            for (const QPointF blemish : kBlemishes)
                ioPainter.fillPath(ellipse(blemish, 1.8, 1.8), QColor(0xb86a58));
        }
    });
}

QPainterPath skyShape()
{
    // The hills need no cut of their own, since they stay below the ridge and thus inside the
    // mountain shape. Other props are not cut out.
    return polygon(kStage).subtracted(mountainShape()).subtracted(balloonShape());
}

QPainterPath balloonShape()
{
    QPainterPath path({-3, 21});
    path.cubicTo(-7, 13, -15, 9, -15, 0);
    // The arc starts at (-15, 0), where the curve before it ends, and runs clockwise over the top
    // to (15, 0), so the outline has no gap or extra line.
    path.arcTo(QRectF(-15, -15, 30, 30), 180, -180);
    path.cubicTo(15, 9, 7, 13, 3, 21);
    path.closeSubpath();
    return path.translated(kBalloonCentre);
}

QPainterPath treeShape()
{
    // The points run from the tip down the right side and back up the left as a mirror image, so a
    // change on one side needs its counterpart on the other.
    const QPolygonF outline{{0, -26}, {9, -11}, {5, -11},  {13, 3}, {8, 3},   {17, 18},  {2, 18},  {2, 25},
                            {-2, 25}, {-2, 18}, {-17, 18}, {-8, 3}, {-13, 3}, {-5, -11}, {-9, -11}};
    return polygon(outline.translated(kTreeCentre));
}

void drawTree(QPainter& ioPainter)
{
    ioPainter.fillPath(treeShape(), QColor(0x28523f));
}

} // namespace Scenery
