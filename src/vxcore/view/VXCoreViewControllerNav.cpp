/*
 * Shows the main controller's photo in a small view, keeps it fitted there, and lays a tool over
 * it that draws the frame and takes the mouse. A pan travels in a circle: the tool's callback
 * moves the main controller, whose roiChangedRI signal comes back and repaints the frame from
 * roiRI. The delegate is told separately of the source, of new pixels and of the screen's profile.
 * View, controller and delegate can be set in any order, as each setter passes on what is already
 * known.
 */
#include <vxcore/view/VXCoreViewControllerNav.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/render/IVXCoreViewControllerNavDelegate.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const char kFrameLayerName[] = "Navigator Frame";

} // namespace

VXCoreViewControllerNav::VXCoreViewControllerNav()
    : mFrameTool(makeRef<VXCoreViewOverlayTool>())
{
    // A new tool is enabled and visible, so both are switched off to match the initial kModeOff.
    mFrameTool->setEnabled(false);
    mFrameTool->setVisible(false);
    mFrameTool->setMouseCB([this](QMouseEvent* inEvent) { onNavigatorMouse(inEvent); });
    mFrameTool->setPaintCB([this](QPainter& ioPainter) { paintFrame(ioPainter); });
}

VXCoreViewControllerNav::~VXCoreViewControllerNav()
{
    setNavigatorView(nullptr);
    // Letting go of a controller hands the delegate a null source, so a delegate that is still set
    // must still exist here.
    setViewController(nullptr);
    // The view may live on in another's hands, and the tool with it: it must not call back.
    mFrameTool->setMouseCB({});
    mFrameTool->setPaintCB({});
}

VXCoreView* VXCoreViewControllerNav::navigatorView() const
{
    return mView;
}

void VXCoreViewControllerNav::setMode(int inMode)
{
    if (inMode < kModeOff || inMode > kModeLoupe || inMode == mMode)
        return;
    mMode = inMode;
    // A drag ends with the mode, since a disabled tool would not hear of the button's release.
    mPanning = false;
    mFrameTool->setEnabled(mMode == kModeNavigator);
    mFrameTool->setVisible(mMode == kModeNavigator);
    Q_EMIT modeChanged(mMode);
}

void VXCoreViewControllerNav::setDelegate(IVXCoreViewControllerNavDelegate* inDelegate)
{
    if (inDelegate == mDelegate)
        return;
    mDelegate = inDelegate;
    if (!mDelegate)
        return;
    mDelegate->setSource(mViewController ? mViewController->source() : nullptr);
    mDelegate->displayChanged(displayProfileName());
}

void VXCoreViewControllerNav::setNavigatorView(VXCoreView* inView)
{
    if (inView == mView)
        return;
    if (mView) {
        mView->disconnect(this);
        mView->removeLayer(mFrameTool.get());
    }
    mView = inView;
    mPanning = false;
    if (!mView)
        return;
    mView->addLayer(mFrameTool.get(), QLatin1String(kFrameLayerName));
    connect(mView, &VXCoreView::pixelSizeChanged, this, &VXCoreViewControllerNav::fitPhoto);
    showPhoto();
}

void VXCoreViewControllerNav::setViewController(VXCoreViewController* inController)
{
    if (inController == mViewController.get())
        return;
    // The old controller may live on with other owners, so its signals are cut before the
    // reference is given up.
    for (const QMetaObject::Connection& connection : std::as_const(mControllerConnections))
        disconnect(connection);
    mControllerConnections.clear();
    mViewController.reset(inController);
    mPanning = false;

    if (VXCoreViewController* controller = mViewController.get()) {
        mControllerConnections << connect(controller, &VXCoreViewController::photoChanged, this,
                                          &VXCoreViewControllerNav::onPhotoChanged);
        mControllerConnections << connect(controller, &VXCoreViewController::roiChangedRI, this, [this] {
            // Only the frame depends on the part in view, and it shows in this mode alone, so a
            // repaint is enough and the image stays.
            if (mView && mMode == kModeNavigator)
                mView->update();
        });
    }
    // With a null controller this clears the navigator's view.
    showPhoto();
    if (mDelegate)
        mDelegate->setSource(mViewController ? mViewController->source() : nullptr);
}

void VXCoreViewControllerNav::navigatorShown()
{
    fitPhoto();
    if (mDelegate)
        mDelegate->displayChanged(displayProfileName());
}

void VXCoreViewControllerNav::onPhotoChanged(bool inNewSource)
{
    showPhoto();
    if (!mDelegate)
        return;
    // Runs only over the connection to the current controller, which is cut before mViewController
    // changes, so the pointer is not null here.
    if (inNewSource)
        mDelegate->setSource(mViewController->source());
    else
        mDelegate->invalidate();
}

void VXCoreViewControllerNav::showPhoto()
{
    if (!mView)
        return;
    mView->setImage(mViewController ? mViewController->photo() : QImage());
    fitPhoto();
}

void VXCoreViewControllerNav::fitPhoto()
{
    if (!mView)
        return;
    const QImage& photo = mView->image();
    if (photo.isNull())
        return;
    const QSizeF area = mView->pixelSize();
    // The lower limit keeps the scale above zero for a view without size, because localToWorld
    // divides by it. A photo of 6000 x 4000 in 300 x 300 gets 0.05 and, taking 300 x 200, starts
    // at (0, 50).
    const float scale = std::max(1e-3f, float(std::min(area.width() / photo.width(), area.height() / photo.height())));
    mView->setTransform(scale, {float((area.width() - photo.width() * scale) / 2),
                                float((area.height() - photo.height() * scale) / 2)});
}

void VXCoreViewControllerNav::paintFrame(QPainter& ioPainter) const
{
    if (!mViewController || !mView || mView->image().isNull())
        return;
    const _VXRectF roi = mViewController->roiRI();
    const _VXPointF topLeft = mFrameTool->worldToLocal({roi.x, roi.y});
    const _VXPointF bottomRight = mFrameTool->worldToLocal({roi.x + roi.width, roi.y + roi.height});
    const qreal ratio = mView->devicePixelRatioF();
    // Moved inwards by half the light line's width, so that line stays inside the visible part
    // even at the photo's edge. At a ratio of 2 it is 2 device pixels wide over a dark line of 6,
    // which leaves 2 dark pixels on either side.
    const QRectF frame = QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y))
                             .adjusted(ratio / 2, ratio / 2, -ratio / 2, -ratio / 2);
    // Light over dark, so that the frame shows on any photo.
    ioPainter.setBrush(Qt::NoBrush);
    ioPainter.setPen(QPen(QColor(0, 0, 0, 160), 3 * ratio));
    ioPainter.drawRect(frame);
    ioPainter.setPen(QPen(QColor(255, 255, 255), ratio));
    ioPainter.drawRect(frame);
}

void VXCoreViewControllerNav::onNavigatorMouse(QMouseEvent* inEvent)
{
    if (mMode != kModeNavigator || !mViewController)
        return;
    switch (inEvent->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case a drag begun with
    // that click would not pan.
    case QEvent::MouseButtonDblClick:
        // Pressing another button during a drag stops the panning.
        mPanning = inEvent->button() == Qt::LeftButton;
        if (mPanning)
            panTo(inEvent->position());
        break;
    case QEvent::MouseMove:
        if (mPanning)
            panTo(inEvent->position());
        break;
    case QEvent::MouseButtonRelease:
        mPanning = false;
        break;
    default:
        break;
    }
}

void VXCoreViewControllerNav::panTo(const QPointF& inPosition)
{
    // Widget points become device pixels, then photo pixels: at a ratio of 2, scale 0.05 and
    // origin (0, 50), a click at (75, 75) becomes (150, 150) and then (3000, 2000). The controller
    // may still clamp that point near the photo's edges.
    mViewController->centerOnPointRI(mFrameTool->localToWorld(mFrameTool->pointToPix(inPosition)));
}

QString VXCoreViewControllerNav::displayProfileName() const
{
    return VXColorProfileNameForScreen(mView ? mView->screen() : QGuiApplication::primaryScreen());
}
