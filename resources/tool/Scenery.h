#pragma once

#include <QImage>
#include <QPainterPath>

#include <functional>

/// The small pictures on which the animated tool tips show their gestures. They are drawn on a stage of fixed size.
namespace Scenery {

constexpr QRectF kStage(0, 0, 240, 135);
constexpr int kDensity = 2;

constexpr QPointF kBalloonCentre(166, 42);
constexpr QPointF kTreeCentre(46, 92);
constexpr QPointF kSignCentre(150, 108);
constexpr QPointF kFaceCentre(120, 62);
inline const QList<QPointF> kDustSpots{{70, 24}, {104, 40}, {214, 22}};
inline const QList<QPointF> kBlemishes{{-16, 10}, {14, 12}, {18, 6}, {9, -12}};

/// What stands in the landscape.
enum Prop { NoProps = 0, Balloon = 1, Tree = 2, Sign = 4, Dust = 8 };

/// Paints a stage-sized picture, which starts out transparent.
QImage paint(const std::function<void(QPainter&)>& inDraw);

const QImage& landscape(int inProps = Balloon | Tree);
QImage portrait(bool inBlemished);

QPainterPath skyShape();
QPainterPath balloonShape();
QPainterPath treeShape();
void drawTree(QPainter& ioPainter);

} // namespace Scenery
