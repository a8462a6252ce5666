/*
 * QPainter calls on the device end up in a private engine, which appends texts and pixmap targets
 * to the device's public lists and drops paths and polygons. The device owns the engine and the
 * engine refers back to the device, so both share one lifetime. Nothing here empties the lists
 * between two paintings.
 */
#include <support/PaintRecorder.h>

#include <QTextItem>

#include <climits>

namespace Test {

class PaintRecorder::Engine : public QPaintEngine
{
public:
    explicit Engine(PaintRecorder& inDevice)
        : QPaintEngine(AllFeatures)
        , mDevice(inDevice)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are ignored, the transform among them, so positions and rectangles are
    // recorded just as the engine receives them.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF& inTarget, const QPixmap&, const QRectF&) override { mDevice.pixmaps << inTarget; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& inPosition, const QTextItem& inItem) override
    {
        mDevice.texts << Text{inItem.text(), inPosition, inItem.font()};
    }
    Type type() const override { return User; }

private:
    PaintRecorder& mDevice;
};

PaintRecorder::PaintRecorder(const QSize& inSize)
    : mSize(inSize)
    , mEngine(std::make_unique<Engine>(*this))
{
}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const
{
    return mEngine.get();
}

int PaintRecorder::metric(PaintDeviceMetric inMetric) const
{
    switch (inMetric) {
    case PdmWidth:
        return mSize.width();
    case PdmHeight:
        return mSize.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    // Qt expects the ratio multiplied by this scale, so the scale by itself means a ratio of 1.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    default:
        return 1;
    }
}

} // namespace Test
