/*
 * Renders a histogram chart in the background and paints the last finished one. Changes go through
 * invalidate(), which sets mDirty and tries to start a render; renderHistogramIfNeeded() starts
 * one only if the view is shown, has a source and a size, and no job is running. The job's
 * callback emits a signal that is queued to the view, where the result is stored, the job released
 * and the dirty flag looked at again. So mDirty remembers work still to do, while mJobInFlight and
 * mCurrentJob hold the one job under way.
 */
#include <vxwidgets/editors/histogram/VeskHistogramView.h>

#include <vxcore/base/VXCoreUtils.h>
#include <vxcore/base/VXLog.h>
#include <vxcore/render/VXCoreFilterBlend.h>
#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxcore/render/VXCoreFilterSpotColor.h>
#include <vxcore/render/VXCoreImageUtils.h>
#include <vxcore/render/VXCorePixelCreator.h>
#include <vxcore/render/VXGPUDeviceMgr.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

_VXVec4F vectorOf(const QColor& inColor)
{
    return VXVec4FMake(float(inColor.redF()), float(inColor.greenF()), float(inColor.blueF()), float(inColor.alphaF()));
}

_VXVec4F paletteVector(VeskPalette::PaletteRole inRole)
{
    return vectorOf(VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, inRole));
}

// Not rounded, unlike the chart's extent: a width of 101 at a ratio of 1.5 gives 151.5 here and
// 152 there.
_VXRectF deviceRectOf(const QWidget& inWidget)
{
    const qreal ratio = inWidget.devicePixelRatioF();
    return VXRectFMake(0, 0, float(inWidget.width() * ratio), float(inWidget.height() * ratio));
}

/// What a histogram needs of its context: the filters split their counting over every core.
_VXCoreContextDesc histogramContextDesc()
{
    // The values are matched by position, so the processor count must stay sixth.
    return {0, 0, 0, 2, 1, VXProcessGetNumProcessors(), 16, 4, 1, 0, false};
}

} // namespace

VeskHistogramView::VeskHistogramView()
    : QWidget(nullptr)
    , mBlitter(std::make_unique<VXRhiBlitter>(this))
{
    // Queued, so that the slot runs on the view's thread whichever thread emits. It also runs
    // after renderHistogramIfNeeded() has set mJobInFlight, even if the job ends at once; a direct
    // call could clear the flag too early and leave it set for good.
    connect(this, &VeskHistogramView::histogramRenderFinished, this, &VeskHistogramView::onHistogramRenderFinished,
            Qt::QueuedConnection);
}

VeskHistogramView::~VeskHistogramView()
{
    // The callback holds a plain pointer to the view.
    if (mCurrentJob)
        mCurrentJob->cancelCB();
}

void VeskHistogramView::setShadowClippingButtonRect(const QRect& inRect)
{
    if (inRect == mShadowClippingButtonRect)
        return;
    mShadowClippingButtonRect = inRect;
    // The clipping marks are part of the rendered chart, so a moved rectangle takes a new render
    // and not just a repaint.
    invalidate();
}

void VeskHistogramView::setHighlightClippingButtonRect(const QRect& inRect)
{
    if (inRect == mHighlightClippingButtonRect)
        return;
    mHighlightClippingButtonRect = inRect;
    invalidate();
}

// Only stores the source; the chart on show stays until something calls invalidate().
void VeskHistogramView::setSource(VXCoreImageSource* inSource)
{
    mSource.reset(inSource);
}

void VeskHistogramView::invalidate()
{
    // Set before the attempt, so a request that cannot run now, because the view is hidden or a
    // job is running, is kept for later.
    mDirty = true;
    renderHistogramIfNeeded();
}

void VeskHistogramView::displayChanged(const QString& inDisplayProfileName)
{
    const _VXRectF rect = deviceRectOf(*this);
    // Both values are compared before anything is rendered, so a change of profile and size
    // together costs one invalidate().
    bool changed = false;
    if (inDisplayProfileName != mDisplayProfileName) {
        mDisplayProfileName = inDisplayProfileName;
        changed = true;
    }
    if (!VXRectFEqual(rect, mViewRect)) {
        mViewRect = rect;
        changed = true;
    }
    if (changed)
        invalidate();
}

bool VeskHistogramView::event(QEvent* inEvent)
{
    const bool result = QWidget::event(inEvent);
    // The theme's colours are baked into the chart, so a repaint alone would show the old ones.
    if (inEvent->type() == QEvent::PaletteChange || inEvent->type() == QEvent::StyleChange)
        invalidate();
    return result;
}

void VeskHistogramView::paintEvent(QPaintEvent*)
{
    // mTargetRatio starts at 0, so the first paint also comes here if no resize has set up the
    // target before it.
    if (devicePixelRatioF() != mTargetRatio)
        initializeTarget();

    VXRhiBlitter::RenderInfo info;
    if (mShownImage) {
        const _VXRectF bounds = mShownImage->extent();
        // The whole chart is fitted to the current view, so after a resize the old chart is
        // stretched until the new one arrives.
        info.addItem(bounds, bounds, mViewRect, mShownImage.get());
    }
    mBlitter->setBackgroundColor(VeskStyleTheme::instance().histogramBackgroundColor(VeskPalette::Normal));
    QPainter painter(this);
    mBlitter->willRender(painter, info);
    mBlitter->render(painter, info);
    mBlitter->didRender();
}

void VeskHistogramView::resizeEvent(QResizeEvent* inEvent)
{
    QWidget::resizeEvent(inEvent);
    initializeTarget();
}

void VeskHistogramView::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    // Must come before invalidate(), which renders nothing while mShown is false.
    mShown = true;
    // Dirty as well: a job that finished while the view was hidden leaves an image that may be out of date.
    if (!mShownImage || mDirty)
        invalidate();
}

void VeskHistogramView::hideEvent(QHideEvent* inEvent)
{
    QWidget::hideEvent(inEvent);
    // A running job is left alone: mJobInFlight and mCurrentJob stay set until its completion
    // arrives. mDirty need not be set, as showEvent() also renders when there is no image.
    mShown = false;
    mContext.reset();
    mShownImage.reset();
}

void VeskHistogramView::onHistogramRenderFinished(VXCorePixelJob* inJob)
{
    // The pointer is compared before it is used, so a completion that does not belong to the
    // current job is never dereferenced.
    if (inJob && inJob == mCurrentJob.get()) {
        // A job without a texture leaves the previous chart on show.
        if (VXGPUTexture* texture = inJob->texture()) {
            auto image = VXRef<VXCoreImage>::adopt(
                VXCoreImage::imageFromVXGPUTexture(texture, VXRectFToVXRectFISQ(texture->extent())));
            if (image) {
                mShownImage = std::move(image);
                update();
            }
        }
        // Cleared before the call below, which would otherwise return at its in-flight test. The
        // job is let go only after the image has been made from its texture.
        mJobInFlight = false;
        mCurrentJob.reset();
    }
    // However many invalidate() calls came during the job, they left one dirty flag and so lead to
    // one more render.
    renderHistogramIfNeeded();
}

void VeskHistogramView::initializeTarget()
{
    // Recorded first, so that the next paint finds the ratios equal and does not set the target up
    // again.
    mTargetRatio = devicePixelRatioF();
    mViewRect = deviceRectOf(*this);
    // Looked up once and kept; while the lookup fails, each later call tries again.
    if (!mGPUObject) {
        std::shared_ptr<VXGPUObject> object;
        if (logIfError(VXGPUDeviceMgr::defaultDevice()->sharedGPUObject(object)) == kVXSuccess)
            mGPUObject = object.get();
    }
    mBlitter->setGPUObject(mGPUObject);
    logIfError(mBlitter->initialize(this, VXRhiBlitter::kContextSmooth));
    invalidate();
}

VXErrorStatus VeskHistogramView::renderHistogramIfNeeded()
{
    // Having nothing to do counts as success, and mDirty is left as it was.
    if (!mShown || !mSource || !mDirty || mJobInFlight || width() <= 0 || height() <= 0)
        return kVXSuccess;

    const _VXRectF bounds = mSource->bounds();
    const float most = float(VXCoreFilterHistogram2D::kScaleDownSize);
    // The smaller ratio makes both sides fit: a source four times the limit wide and twice the
    // limit high gives min(1/4, 1/2) = 1/4.
    float scale = std::min(most / bounds.width, most / bounds.height);
    // Small sources are not enlarged. Written as a negation, the test also turns a NaN into 1, as
    // it does the infinity that empty bounds give.
    if (!(scale < 1.0f))
        scale = 1.0f;
    scale = std::clamp(scale, 0.0f, 1.0f);

    VXCoreStackCreateImageParams params;
    params.scale = scale;
    params.name = QStringLiteral("Histogram");
    params.imageKey = QStringLiteral("full_stack");
    params.keepAlpha = false;
    params.highBitDepth = false;
    params.fastScaling = true;
    // The display profile goes into the image that is counted, which is why displayChanged() has
    // to render anew.
    params.setApplyDisplayProfile(true);
    params.setDisplayProfileName(mDisplayProfileName);

    VXRef<VXCoreImage> image;
    // An error here or in the next step returns with mDirty still set, so the next call tries
    // again.
    if (const VXErrorStatus status = mSource->createImage(params, *image.out()))
        return logIfError(status);
    if (const VXErrorStatus status = updateHistogramImage(image.get()))
        return logIfError(status);
    // Cleared only once the job is queued. An invalidate() during the job sets it again, and the
    // completion slot then sees it.
    mDirty = false;
    mJobInFlight = true;
    return kVXSuccess;
}

// hideEvent() drops the context, so the first render after that makes a new one here.
VXErrorStatus VeskHistogramView::makeContext()
{
    auto context = makeRef<VXCoreContext>();
    if (const VXErrorStatus status = context->initializeWithDesc(histogramContextDesc()))
        return status;
    context->setName(QStringLiteral("Histogram"));
    mContext = std::move(context);
    return kVXSuccess;
}

VXErrorStatus VeskHistogramView::updateHistogramImage(VXCoreImage* inImage)
{
    const qreal ratio = devicePixelRatioF();
    // Rounded to whole device pixels, as the filters render into an extent of this size.
    const _VXRectF extent =
        VXRectFMake(0, 0, float(std::lround(width() * ratio)), float(std::lround(height() * ratio)));
    if (!inImage)
        return kVXErrorBadArgument;

    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    const QColor background = theme.histogramBackgroundColor(VeskPalette::Normal);

    const auto ground = makeRef<VXCoreFilterSpotColor>();
    // The alpha is forced to 1, so the ground is opaque whatever the theme's colour says.
    ground->setColor(VXVec4FMake(float(background.redF()), float(background.greenF()), float(background.blueF()), 1));
    ground->setExtent(extent);
    const auto groundImage = VXRef<VXCoreImage>::adopt(ground->outputImage());

    const auto chart = makeRef<VXCoreFilterHistogram2D>();
    chart->setInputImage(inImage);
    chart->setExtent(extent);
    // The button rectangles are in the view's coordinates and the chart is in device pixels: at a
    // ratio of 1.5, (10, 4, 16, 16) becomes (15, 6, 24, 24).
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    chart->shadowClippingRect = VXCoreImageUtils::QRectFToVXRectF(toDevice.mapRect(QRectF(mShadowClippingButtonRect)));
    chart->highlightClippingRect =
        VXCoreImageUtils::QRectFToVXRectF(toDevice.mapRect(QRectF(mHighlightClippingButtonRect)));
    chart->redColor = paletteVector(VeskPalette::HistogramRed);
    chart->greenColor = paletteVector(VeskPalette::HistogramGreen);
    chart->blueColor = paletteVector(VeskPalette::HistogramBlue);
    chart->redGreenColor = paletteVector(VeskPalette::HistogramRedGreen);
    chart->redBlueColor = paletteVector(VeskPalette::HistogramRedBlue);
    chart->greenBlueColor = paletteVector(VeskPalette::HistogramGreenBlue);
    chart->redGreenBlueColor = paletteVector(VeskPalette::HistogramRedGreenBlue);
    chart->redLineColor = paletteVector(VeskPalette::HistogramRedLine);
    chart->greenLineColor = paletteVector(VeskPalette::HistogramGreenLine);
    chart->blueLineColor = paletteVector(VeskPalette::HistogramBlueLine);
    chart->blackClipColor = paletteVector(VeskPalette::HistogramBlackClip);
    chart->whiteClipColor = paletteVector(VeskPalette::HistogramWhiteClip);
    chart->lineWidth = float(theme.histogramLineWidth() * ratio);
    VXCoreImageDesc chartDesc;
    chartDesc.setToRGBA16();
    chart->setOutputImageDesc(chartDesc);
    const auto chartImage = VXRef<VXCoreImage>::adopt(chart->outputImage());

    const auto blend = makeRef<VXCoreFilterBlend>();
    blend->setAmount(1.0f);
    blend->setInputAboveImage(chartImage.get());
    blend->setInputBelowImage(groundImage.get());
    const auto blendImage = VXRef<VXCoreImage>::adopt(blend->outputImage());

    // A context that failed to initialise is dropped, so that the next render tries a new one rather than queue jobs
    // that cannot run.
    if (!mContext) {
        if (const VXErrorStatus status = makeContext())
            return status;
    }

    const VXGPUDeviceType engine = VXGPUDeviceMgr::graphicsEngine();
    mCurrentJob = makeRef<VXCorePixelJob>();
    mCurrentJob->setImage(blendImage.get());
    mCurrentJob->setRenderMode(VXCorePixelJob::kRenderModeWhole);
    mCurrentJob->setOutputMode(VXCorePixelJob::kOutputModeScreen);
    // Only these two engines are handed the view's own context; for the others the job keeps its
    // defaults.
    if (engine == kVXGPUDeviceTypeReference || engine == kVXGPUDeviceTypeRaster) {
        mCurrentJob->setGPUCapture(false);
        mCurrentJob->setRunMainThread(false);
        mCurrentJob->setContext(mContext.get());
    }
    mCurrentJob->setGraphicsEngine(engine);
    // Set before addJob(), since the job may finish as soon as it is queued.
    mCurrentJob->setCB(
        [this](VXCorePixelJobBase* inJob) { Q_EMIT histogramRenderFinished(static_cast<VXCorePixelJob*>(inJob)); });

    if (const VXErrorStatus status = VXCorePixelCreator::sharedInstance()->addJob(mCurrentJob.get())) {
        // A job that was not queued will not report back, so it is dropped here. The caller then
        // returns without setting mJobInFlight, which would block every later render.
        mCurrentJob.reset();
        return status;
    }
    return kVXSuccess;
}

#include "moc_VeskHistogramView.cpp"
