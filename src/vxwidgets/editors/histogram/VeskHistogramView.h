#pragma once

#include <vxcore/render/IVXCoreViewControllerNavDelegate.h>
#include <vxcore/render/VXCoreContext.h>
#include <vxcore/render/VXCorePixelJob.h>
#include <vxcore/render/VXRhiBlitter.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

#include <memory>

class VXGPUObject;

/// The histogram of the photo that the navigator shows, drawn as the theme's chart with the two clipping marks under
/// the navigator's clipping buttons. The navigator makes it its view controller's delegate and hands it the buttons'
/// rectangles; the view counts nothing on the GUI thread. It asks the source for a small copy of the photo and
/// renders the chart as a pixel job, on every core, whenever the photo, the display profile, the size, the theme or
/// the buttons change. Requests that come while a job runs make one more job when it ends. A hidden view renders
/// nothing and lets its pixels go.
///
/// Choose VeskHistogramWidget instead to show a histogram picture that the host renders itself.
class VXWIDGETS_EXPORT VeskHistogramView : public QWidget, public IVXCoreViewControllerNavDelegate
{
    Q_OBJECT

public:
    VeskHistogramView();
    ~VeskHistogramView() override;

    /// In the view's coordinates. The clipping marks fill these rectangles; an equal one changes nothing.
    void setShadowClippingButtonRect(const QRect& inRect);
    void setHighlightClippingButtonRect(const QRect& inRect);
    QRect shadowClippingButtonRect() const { return mShadowClippingButtonRect; }
    QRect highlightClippingButtonRect() const { return mHighlightClippingButtonRect; }

    void setSource(VXCoreImageSource* inSource) override;
    void invalidate() override;
    void displayChanged(const QString& inDisplayProfileName) override;

    /// The last finished chart, premultiplied with eight bits a channel; null before the first and while hidden.
    VXCoreImage* shownImage() const { return mShownImage.get(); }
    /// The drawable size in device pixels.
    _VXRectF viewRect() const { return mViewRect; }
    bool isDirty() const { return mDirty; }
    bool isJobInFlight() const { return mJobInFlight; }

Q_SIGNALS:
    /// Emitted on the thread that finished the job; it reaches the view through a queued connection.
    void histogramRenderFinished(VXCorePixelJob* inJob);

protected:
    bool event(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private Q_SLOTS:
    void onHistogramRenderFinished(VXCorePixelJob* inJob);

private:
    VXErrorStatus renderHistogramIfNeeded();
    VXErrorStatus updateHistogramImage(VXCoreImage* inImage);
    VXErrorStatus makeContext();
    /// What the blitter needs once the view has a size, and again when its pixel ratio changes.
    void initializeTarget();

    VXRef<VXCoreImage> mShownImage;
    VXRef<VXCoreImageSource> mSource;
    _VXRectF mViewRect;
    QString mDisplayProfileName;
    bool mShown = false;
    VXRef<VXCoreContext> mContext;
    QRect mShadowClippingButtonRect;
    QRect mHighlightClippingButtonRect;
    VXGPUObject* mGPUObject = nullptr;
    std::unique_ptr<VXRhiBlitter> mBlitter;
    bool mDirty = false;
    bool mJobInFlight = false;
    VXRef<VXCorePixelJob> mCurrentJob;
    /// Qt 6.4 sends no event when the view moves to a screen of another density, so each paint compares.
    qreal mTargetRatio = 0;
};
