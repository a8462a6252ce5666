/*
 * Paints a photo at a scale and origin counted in device pixels, then the tool layers over it. The
 * setters only store state and call update(); the copy that is really drawn is remade at the next
 * paint, when mDrawnDirty or a new scale calls for it. The order of mTools is the stacking order:
 * painting runs through it forwards, mouse events and lookups by name backwards, so the last tool
 * is on top.
 */
#include <vxcore/view/VXCoreView.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

/// Below this a photo is scaled down once, smoothly, rather than at each paint; above it pixels are drawn as squares.
constexpr float kLargestSmoothedScale = 1.0f;

} // namespace

VXCoreView::VXCoreView(QWidget* inParent)
    : QWidget(inParent)
    , mDefaultLayer(makeRef<VXCoreViewLayer>())
{
    mDefaultLayer->attach(this, QString());
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent() has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

VXCoreView::~VXCoreView()
{
    // Layers are reference counted and may outlive the view, so each is detached from it here.
    for (const VXRef<VXCoreViewOverlayTool>& tool : mTools)
        tool->attach(nullptr, QString());
    mDefaultLayer->attach(nullptr, QString());
}

void VXCoreView::setImage(const QImage& inImage)
{
    mImage = inImage;
    mDrawnDirty = true;
    update();
}

void VXCoreView::setTransform(float inScale, _VXPointF inOrigin)
{
    // Written as a negation so that NaN is turned away too.
    if (!(inScale > 0.0f))
        return;
    // A new origin alone keeps the drawn copy, so panning does not rescale the photo.
    if (inScale != mScale)
        mDrawnDirty = true;
    mScale = inScale;
    mOrigin = inOrigin;
    update();
}

QSizeF VXCoreView::pixelSize() const
{
    // A widget of 400 by 300 at a ratio of 1.5 gives 600 by 450.
    return QSizeF(size()) * devicePixelRatioF();
}

void VXCoreView::setClippingDisplay(bool inShow)
{
    if (std::exchange(mClippingDisplay, inShow) == inShow)
        return;
    mDrawnDirty = true;
    update();
}

void VXCoreView::addLayer(VXCoreViewOverlayTool* inTool, const QString& inName)
{
    if (!inTool)
        return;
    // Held while it moves, for the list may hold the last reference.
    const VXRef<VXCoreViewOverlayTool> tool(inTool);
    std::erase_if(mTools, [inTool](const VXRef<VXCoreViewOverlayTool>& inEach) { return inEach.get() == inTool; });
    // The other view must let go before attach() below, for its removeLayer() detaches the tool
    // and would undo the new attachment.
    if (VXCoreView* previous = inTool->view(); previous && previous != this)
        previous->removeLayer(inTool);
    inTool->attach(this, inName);
    mTools.push_back(tool);
    update();
}

void VXCoreView::removeLayer(VXCoreViewOverlayTool* inTool)
{
    const auto found = std::ranges::find_if(
        mTools, [inTool](const VXRef<VXCoreViewOverlayTool>& inEach) { return inEach.get() == inTool; });
    if (found == mTools.end())
        return;
    // Detached before the erase, which may drop the last reference.
    inTool->attach(nullptr, QString());
    mTools.erase(found);
    update();
}

VXCoreViewOverlayTool* VXCoreView::layer(const QString& inName) const
{
    const auto found = std::ranges::find_if(mTools.rbegin(), mTools.rend(),
                                            [&inName](const auto& inEach) { return inEach->name() == inName; });
    return found == mTools.rend() ? nullptr : found->get();
}

QList<VXCoreViewOverlayTool*> VXCoreView::toolLayers() const
{
    QList<VXCoreViewOverlayTool*> tools;
    for (const VXRef<VXCoreViewOverlayTool>& tool : mTools)
        tools << tool.get();
    return tools;
}

QImage VXCoreView::clippingMarked() const
{
    // RGB32 makes each pixel one QRgb, as the cast below needs. Writing through scanLine()
    // detaches the copy, so mImage keeps its pixels.
    QImage marked = mImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < marked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(marked.scanLine(y));
        for (int x = 0; x < marked.width(); ++x) {
            // The mask drops the alpha byte, so only the three colour channels are compared.
            const QRgb pixel = row[x] & RGB_MASK;
            if (pixel == RGB_MASK)
                row[x] = qRgb(255, 0, 0);
            else if (pixel == 0)
                row[x] = qRgb(0, 0, 255);
        }
    }
    return marked;
}

const QImage& VXCoreView::drawnImage()
{
    if (!mDrawnDirty && mDrawnScale == mScale)
        return mDrawn;
    // Marked at full size, before scaling, since smoothing would blend a lone clipped pixel with
    // its neighbours.
    mDrawn = mClippingDisplay ? clippingMarked() : mImage;
    if (mScale < kLargestSmoothedScale && !mDrawn.isNull()) {
        // At least one pixel each way: a height of 3 at a scale of 0.1 would round to 0 and leave
        // nothing to draw.
        const QSize size(std::max(1, qRound(mDrawn.width() * mScale)), std::max(1, qRound(mDrawn.height() * mScale)));
        mDrawn = mDrawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    mDrawnScale = mScale;
    mDrawnDirty = false;
    return mDrawn;
}

void VXCoreView::paintEvent(QPaintEvent*)
{
    Q_EMIT aboutToCompose();
    if (devicePixelRatioF() != mPaintedRatio) {
        // The ratio starts at 0, so the first paint only records it and sends no signal.
        const bool first = mPaintedRatio == 0;
        mPaintedRatio = devicePixelRatioF();
        if (!first)
            Q_EMIT pixelSizeChanged();
    }

    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // From here on in device pixels, the coordinates of the transform and of the layers.
    const qreal ratio = devicePixelRatioF();
    painter.scale(1.0 / ratio, 1.0 / ratio);

    const QImage& drawn = drawnImage();
    if (!drawn.isNull()) {
        // Measured from mImage, for the drawn copy may already be scaled down.
        const QRectF target(mOrigin.x, mOrigin.y, mImage.width() * mScale, mImage.height() * mScale);
        // The smaller copy already has its final size and needs only a position; otherwise the
        // painter stretches the photo into the target.
        if (mScale < kLargestSmoothedScale)
            painter.drawImage(target.topLeft(), drawn);
        else
            painter.drawImage(target, drawn);
    }
    for (const VXRef<VXCoreViewOverlayTool>& tool : mTools)
        tool->paint(painter);
}

void VXCoreView::resizeEvent(QResizeEvent* inEvent)
{
    QWidget::resizeEvent(inEvent);
    Q_EMIT pixelSizeChanged();
}

void VXCoreView::dispatchMouseEvent(QMouseEvent* inEvent)
{
    // Held, for a tool may take itself or another out of the view while it handles the event.
    const std::vector<VXRef<VXCoreViewOverlayTool>> tools(mTools.rbegin(), mTools.rend());
    // Goes from the topmost tool down, and skips one that an earlier tool has just removed from
    // this view.
    for (const VXRef<VXCoreViewOverlayTool>& tool : tools) {
        if (tool->view() == this)
            tool->handleMouseEvent(inEvent);
    }
}

void VXCoreView::mousePressEvent(QMouseEvent* inEvent)
{
    dispatchMouseEvent(inEvent);
}

void VXCoreView::mouseMoveEvent(QMouseEvent* inEvent)
{
    dispatchMouseEvent(inEvent);
}

void VXCoreView::mouseReleaseEvent(QMouseEvent* inEvent)
{
    dispatchMouseEvent(inEvent);
}

void VXCoreView::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    dispatchMouseEvent(inEvent);
}
