#pragma once

#include <QPainter>

#include <functional>

/// One frame of a tool tip's loop, with the moves from which the gestures are composed.
class Shot
{
public:
    using Shape = std::function<void(QPainter&)>;

    /// inTime runs from 0 to 1 over the loop.
    Shot(QPainter& ioPainter, qreal inTime);

    QPainter& painter() const { return mPainter; }

    /// Eases from 0 to 1 while the loop's time goes from inFrom to inTo.
    qreal phase(qreal inFrom = 0.1, qreal inTo = 0.75) const;
    QPointF travel(QPointF inStart, QPointF inEnd, qreal inFrom = 0.1, qreal inTo = 0.75) const;

    void show(const QImage& inPicture, qreal inOpacity = 1);
    /// Shows a picture only where inMask paints.
    void showThrough(const QImage& inPicture, const Shape& inMask);
    /// Brushes a picture in along a path, and returns where the brush is.
    QPointF brushIn(const QImage& inPicture, const QPainterPath& inPath, qreal inRadius, qreal inFrom = 0.1,
                    qreal inTo = 0.75);

    void outline(const QPainterPath& inPath, Qt::PenStyle inStyle = Qt::SolidLine);
    void ring(QPointF inCentre, qreal inRadius, Qt::PenStyle inStyle = Qt::SolidLine);
    void handle(QPointF inCentre);
    void pointer(QPointF inTip);
    /// The ripple of a click made at the given time.
    void click(QPointF inPoint, qreal inAt);

private:
    QPainter& mPainter;
    qreal mTime;
};

/// A smooth stroke through the given points.
QPainterPath strokeThrough(const QList<QPointF>& inPoints);
QPainterPath pathOf(const QPolygonF& inPolygon);

/// The picture with a colour laid over it.
QImage tinted(const QImage& inPicture, const QColor& inColor,
              QPainter::CompositionMode inMode = QPainter::CompositionMode_SourceOver);

/// The picture with the pixels near inCentre moved by inPush and magnified by inSwell, less so towards inRadius.
QImage warped(const QImage& inPicture, QPointF inCentre, qreal inRadius, QPointF inPush, qreal inSwell);
