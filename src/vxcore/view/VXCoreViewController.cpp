/*
 * Keeps one rendering of the source's photo in mPhoto and a zoom made of mScale and mCenterRI, and
 * pushes both to the view. A new source or new pixels first replace mPhoto in renderPhoto and then
 * pass through the zoom code, which needs the new size. Scale and centre are written only in
 * applyTransform, which also sets the view's transform and decides which signals to emit. mFit
 * tells reapplyZoom whether to fit the photo again or to keep the scale. All this state is kept
 * without a view, and setView applies it to the next one.
 */
#include <vxcore/view/VXCoreViewController.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels per photo pixel. At the smallest scale a photo 6400 pixels wide still takes 100
// device pixels.
constexpr float kSmallestScale = 1.0f / 64.0f;
constexpr float kLargestScale = 64.0f;

// A failed status and a missing image both come back as a null QImage.
QImage renderedImage(VXCoreImageSource& inSource, const VXCoreStackCreateImageParams& inParams)
{
    VXRef<VXCoreImage> image;
    if (inSource.createImage(inParams, *image.out()) != kVXSuccess || !image)
        return {};
    return image->render(nullptr, kVXGPUDeviceTypeRaster);
}

VXCoreStackCreateImageParams fullStack(const char* inName)
{
    VXCoreStackCreateImageParams params;
    params.name = QLatin1String(inName);
    params.imageKey = QStringLiteral("full_stack");
    return params;
}

} // namespace

VXCoreViewController::VXCoreViewController() = default;

VXCoreViewController::~VXCoreViewController()
{
    // The view is not owned and may outlive the controller, so the tool layers are taken off it
    // while mTools still holds them.
    setView(nullptr);
}

VXCoreView* VXCoreViewController::view() const
{
    return mView;
}

void VXCoreViewController::setView(VXCoreView* inView)
{
    if (inView == mView)
        return;
    if (mView) {
        mView->disconnect(this);
        for (const Tool& each : mTools)
            mView->removeLayer(each.tool.get());
    }
    mView = inView;
    if (!mView)
        return;
    for (const Tool& each : mTools)
        mView->addLayer(each.tool.get(), each.name);
    connect(mView, &VXCoreView::pixelSizeChanged, this, &VXCoreViewController::onViewResized);
    mView->setClippingDisplay(mClippingDisplayState);
    // mView must be set by now, since renderForView asks it for its screen. The photo is converted
    // again because the new screen may have another profile; mPhoto itself stays.
    mView->setImage(renderForView());
    reapplyZoom();
}

void VXCoreViewController::setSource(VXCoreImageSource* inSource)
{
    mSource.reset(inSource);
    // The photo comes before the zoom, because fitScale reads its size. photoChanged comes last,
    // so its listeners find the new photo and zoom in place, though roiChangedRI may reach them
    // earlier from within zoomToFit.
    renderPhoto();
    zoomToFit(true);
    Q_EMIT photoChanged(true);
}

void VXCoreViewController::invalidate()
{
    renderPhoto();
    reapplyZoom();
    Q_EMIT photoChanged(false);
}

void VXCoreViewController::updateView(const VXCoreViewUpdateInfo& inInfo)
{
    if (inInfo.rerender) {
        invalidate();
        return;
    }
    if (mView)
        mView->setImage(renderForView());
}

void VXCoreViewController::renderPhoto()
{
    // After a failed render mPhoto is null; the previous photo is not kept.
    mPhoto = mSource ? renderedImage(*mSource, fullStack("view photo")) : QImage();
    if (mView)
        mView->setImage(renderForView());
}

QImage VXCoreViewController::renderForView() const
{
    if (!mView || !mSource || mPhoto.isNull())
        return mPhoto;
    const QString profile = VXColorProfileNameForScreen(mView->screen());
    // An sRGB screen is given mPhoto as it is, which saves a second render of the stack.
    if (profile == QLatin1String(kVXColorProfileDisplayNameSRGB))
        return mPhoto;
    VXCoreStackCreateImageParams params = fullStack("view display");
    params.setApplyDisplayProfile(true);
    params.setDisplayProfileName(profile);
    const QImage converted = renderedImage(*mSource, params);
    return converted.isNull() ? mPhoto : converted;
}

float VXCoreViewController::fitScale() const
{
    if (!mView || mPhoto.isNull())
        return 1.0f;
    const QSizeF area = mView->pixelSize();
    // The smaller ratio wins, so both sides fit: 6000 x 4000 in a view of 1200 x 900 gives 0.2 and
    // 0.225, and at 0.2 the photo takes 1200 x 800. A view without size gives 0, which the clamp
    // lifts to the smallest scale.
    const float scale = float(std::min(area.width() / mPhoto.width(), area.height() / mPhoto.height()));
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

void VXCoreViewController::zoomToFit(bool inCentered)
{
    mFit = true;
    mFitCentered = inCentered;
    const float scale = fitScale();
    if (inCentered || !mView) {
        applyTransform(scale, {mPhoto.width() / 2.0f, mPhoto.height() / 2.0f});
        return;
    }
    // The photo's corner at the view's: the centre lies half a view from it.
    const QSizeF area = mView->pixelSize();
    // Not clamped, since clampedCenter would move the photo back to the middle where there is room
    // to spare. A view of 1200 x 900 at 0.2 gives the centre (3000, 2250), which puts the photo's
    // corner at (0, 0).
    applyTransform(scale, {float(area.width() / (2 * scale)), float(area.height() / (2 * scale))}, false);
}

void VXCoreViewController::zoomToScale(float inScale, bool inKeepCenter)
{
    // Written as a negation so that NaN is turned away too; std::clamp would let it through.
    if (!(inScale > 0.0f))
        return;
    mFit = false;
    const _VXPointF center = inKeepCenter ? mCenterRI : _VXPointF{mPhoto.width() / 2.0f, mPhoto.height() / 2.0f};
    applyTransform(std::clamp(inScale, kSmallestScale, kLargestScale), center);
}

void VXCoreViewController::centerOnPointRI(_VXPointF inPointRI)
{
    // Panning ends the fit, so a later resize keeps this scale and centre instead of fitting the
    // photo again.
    mFit = false;
    applyTransform(mScale, inPointRI);
}

_VXPointF VXCoreViewController::clampedCenter(float inScale, _VXPointF inCenterRI) const
{
    if (!mView || mPhoto.isNull())
        return inCenterRI;
    const QSizeF area = mView->pixelSize();
    const auto clampAxis = [inScale](float inCenter, float inPhoto, qreal inView) {
        // Half the view in photo pixels. For a photo 6000 wide in a view 1200 wide, scale 0.5
        // gives 1200 and keeps the centre between 1200 and 4800; scale 0.1 gives 6000, the photo
        // is narrower than the view, and the centre becomes 3000.
        const float halfView = float(inView / (2 * inScale));
        if (inPhoto <= 2 * halfView)
            return inPhoto / 2;
        return std::clamp(inCenter, halfView, inPhoto - halfView);
    };
    return {clampAxis(inCenterRI.x, float(mPhoto.width()), area.width()),
            clampAxis(inCenterRI.y, float(mPhoto.height()), area.height())};
}

void VXCoreViewController::applyTransform(float inScale, _VXPointF inCenterRI, bool inClamped)
{
    const VXPreviewScene before = scene();
    mScale = inScale;
    mCenterRI = inClamped ? clampedCenter(inScale, inCenterRI) : inCenterRI;
    if (mView) {
        const QSizeF area = mView->pixelSize();
        // The second argument is where the photo's (0, 0) lands in the view: the view's middle
        // less the scaled centre.
        mView->setTransform(
            mScale, {float(area.width() / 2 - mCenterRI.x * mScale), float(area.height() / 2 - mCenterRI.y * mScale)});
    }
    const VXPreviewScene after = scene();
    if (!VXRectFEqual(before.visibleRect, after.visibleRect))
        Q_EMIT roiChangedRI(after.visibleRect);
    if (!(before.center == after.center))
        Q_EMIT viewCenterChangedRI(after.center);
}

void VXCoreViewController::onViewResized()
{
    reapplyZoom();
}

void VXCoreViewController::reapplyZoom()
{
    if (mFit)
        zoomToFit(mFitCentered);
    else
        applyTransform(mScale, mCenterRI);
}

VXPreviewScene VXCoreViewController::scene() const
{
    VXPreviewScene scene;
    scene.documentBounds = VXRectFMake(0, 0, float(mPhoto.width()), float(mPhoto.height()));
    scene.scale = mScale;
    scene.center = mCenterRI;
    if (mView && !mPhoto.isNull()) {
        const QSizeF area = mView->pixelSize() / mScale;
        const QRectF shown(mCenterRI.x - area.width() / 2, mCenterRI.y - area.height() / 2, area.width(),
                           area.height());
        // The view may reach past the photo. With 6000 x 4000 centred at 0.2 in 1200 x 900, it
        // covers 4500 rows from -250, of which the photo's 4000 remain.
        const QRectF visible = shown.intersected(scene.documentBounds.toQRectF());
        scene.visibleRect =
            VXRectFMake(float(visible.x()), float(visible.y()), float(visible.width()), float(visible.height()));
    }
    return scene;
}

void VXCoreViewController::emitROIChangedRI()
{
    Q_EMIT roiChangedRI(roiRI());
}

void VXCoreViewController::setClippingDisplayState(bool inShow)
{
    // The new state is stored even without a view; setView hands it to the next one.
    if (std::exchange(mClippingDisplayState, inShow) == inShow)
        return;
    if (mView)
        mView->setClippingDisplay(inShow);
    Q_EMIT clippingDisplayStateChanged(inShow);
}

void VXCoreViewController::addToolLayer(VXCoreViewOverlayTool* inTool, const QString& inName)
{
    if (!inTool)
        return;
    // Keeps a tool from being listed twice: adding it again moves it to the end under the new
    // name.
    removeToolLayer(inTool);
    mTools.push_back({VXRef<VXCoreViewOverlayTool>(inTool), inName});
    if (mView)
        mView->addLayer(inTool, inName);
}

void VXCoreViewController::removeToolLayer(VXCoreViewOverlayTool* inTool)
{
    const auto found =
        std::ranges::find_if(mTools, [inTool](const Tool& inEach) { return inEach.tool.get() == inTool; });
    if (found == mTools.end())
        return;
    // Held until the view has let go, for the list may hold the last reference.
    const VXRef<VXCoreViewOverlayTool> tool = found->tool;
    mTools.erase(found);
    if (mView)
        mView->removeLayer(inTool);
}

// In the order of adding. The pointers carry no reference, so a caller that keeps one must take
// its own.
std::vector<VXCoreViewOverlayTool*> VXCoreViewController::toolLayers() const
{
    std::vector<VXCoreViewOverlayTool*> tools;
    for (const Tool& each : mTools)
        tools.push_back(each.tool.get());
    return tools;
}

bool VXCoreViewController::sampleColorAtWorld(_VXPointF inWorld, int& outRed, int& outGreen, int& outBlue) const
{
    VXColor color;
    if (!sampleColorAtWorld(inWorld, color))
        return false;
    outRed = color.red();
    outGreen = color.green();
    outBlue = color.blue();
    return true;
}

bool VXCoreViewController::sampleColorAtWorld(_VXPointF inWorld, VXColor& outColor) const
{
    // Compared as floats first: a point far off the photo has no whole-pixel form.
    if (mPhoto.isNull() || !(inWorld.x >= 0 && inWorld.x < float(mPhoto.width()))
        || !(inWorld.y >= 0 && inWorld.y < float(mPhoto.height())))
        return false;
    // Truncation picks the pixel that contains the point: 10.9 reads column 10.
    const int x = std::min(int(inWorld.x), mPhoto.width() - 1);
    const int y = std::min(int(inWorld.y), mPhoto.height() - 1);
    // Read from mPhoto, not from the picture converted for the screen, so the values do not depend
    // on the screen's profile.
    const QColor pixel = mPhoto.pixelColor(x, y);
    outColor = VXColor(pixel.red(), pixel.green(), pixel.blue(), pixel.alpha());
    return true;
}
