#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QSize>

#include <QString>
#include <memory>

namespace Test {

/// A paint device that draws nothing and writes down what is painted on it: each text with where it starts and the
/// font it is drawn in, and where each pixmap goes, in painting order. For tests of what a painter says rather than
/// of the pixels it leaves.
class PaintRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF position;
        QFont font;
    };

    explicit PaintRecorder(const QSize& inSize);
    ~PaintRecorder() override;

    QList<Text> texts;
    QList<QRectF> pixmaps;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric inMetric) const override;

private:
    class Engine;

    QSize mSize;
    std::unique_ptr<Engine> mEngine;
};

} // namespace Test
