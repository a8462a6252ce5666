#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/render/VXCoreImageSource.h>
#include <vxcore/view/VXColor.h>
#include <vxcore/view/VXPreviewScene.h>

#include <QObject>
#include <QPointer>

#include <vector>

class VXCoreView;
class VXCoreViewOverlayTool;

/// What a request to update a view asks for. The default renders the photo anew at the same zoom, as after an edit
/// of its stack.
struct VXCoreViewUpdateInfo
{
    /// Without it only the picture already rendered is shown again.
    bool rerender = true;
};

/// Drives a VXCoreView over the photo of an image source: renders the photo for the view's screen, zooms and pans,
/// keeps the view's tool layers, reads pixels of the photo and holds whether clipped pixels are marked. Derive from
/// it for a view with more to show; the zoom and the rendering of the photo are virtual for that. Counted: hold one
/// in a VXRef. GUI thread only.
///
/// "RI" in a name means the photo's own pixels, the coordinates in which rectangles and points are reported.
class VXCORE_EXPORT VXCoreViewController : public QObject, public CBaseCore
{
    Q_OBJECT

public:
    VXCoreViewController();
    ~VXCoreViewController() override;

    VXCoreView* view() const;
    /// Not owned. The tool layers move to the new view, which then shows the photo at the same zoom mode.
    void setView(VXCoreView* inView);

    VXCoreImageSource* source() const { return mSource.get(); }
    /// Renders the photo of the source, or shows none for null, and fits it into the view.
    void setSource(VXCoreImageSource* inSource);
    /// The source's pixels have changed: renders them anew at the same zoom.
    virtual void invalidate();
    /// The photo as the source gives it, in its working colours; what sampling reads.
    const QImage& photo() const { return mPhoto; }

    /// What the view's document is read from, such as a VXCoreStackDocCtrlr; null by default. Takes a reference.
    CBaseCore* dataProvider() const { return mDataProvider.get(); }
    void setDataProvider(CBaseCore* inProvider) { mDataProvider.reset(inProvider); }
    /// Brings the view up to date after its document changed, such as a parameter of its edit stack.
    virtual void updateView(const VXCoreViewUpdateInfo& inInfo);

    /// Zooms so that the whole photo shows, and keeps it so as the view changes size. The flag centres the photo;
    /// without it the photo keeps its top-left corner.
    void zoomToFit(bool inCentered);
    /// One pixel of the photo to inScale device pixels. The flag keeps the point of the photo at the view's centre
    /// where it is; without it the photo's own centre comes there.
    virtual void zoomToScale(float inScale, bool inKeepCenter);
    float zoomScale() const { return mScale; }
    bool isZoomedToFit() const { return mFit; }
    /// Brings the point of the photo to the view's centre, as far as the photo then still fills the view.
    void centerOnPointRI(_VXPointF inPointRI);

    /// Where the view stands over the photo now.
    VXPreviewScene scene() const;
    /// The part of the photo in view.
    _VXRectF roiRI() const { return scene().visibleRect; }
    /// Reports the part in view anew, for a follower that has just started to listen.
    void emitROIChangedRI();

    bool clippingDisplayState() const { return mClippingDisplayState; }
    void setClippingDisplayState(bool inShow);

    /// Adds the tool to the view under a name and keeps it for later views; null changes nothing.
    void addToolLayer(VXCoreViewOverlayTool* inTool, const QString& inName);
    void removeToolLayer(VXCoreViewOverlayTool* inTool);
    std::vector<VXCoreViewOverlayTool*> toolLayers() const;

    /// The colour of the photo's pixel at a point in its own pixels; false off the photo or without one.
    bool sampleColorAtWorld(_VXPointF inWorld, int& outRed, int& outGreen, int& outBlue) const;
    bool sampleColorAtWorld(_VXPointF inWorld, VXColor& outColor) const;

Q_SIGNALS:
    /// A new source, or new pixels of the same one, are shown.
    void photoChanged(bool inNewSource);
    void roiChangedRI(_VXRectF inRectRI);
    void viewCenterChangedRI(_VXPointF inPointRI);
    void clippingDisplayStateChanged(bool inShow);

protected:
    /// The picture for the view, in its screen's colours; the photo itself when that fails.
    virtual QImage renderForView() const;
    /// Gives the view the zoom and the position and reports what changed. Clamped, the photo fills the view in each
    /// direction in which it is larger, and stands in the middle in the others.
    void applyTransform(float inScale, _VXPointF inCenterRI, bool inClamped = true);

private:
    struct Tool
    {
        VXRef<VXCoreViewOverlayTool> tool;
        QString name;
    };

    void renderPhoto();
    void onViewResized();
    float fitScale() const;
    _VXPointF clampedCenter(float inScale, _VXPointF inCenterRI) const;
    void reapplyZoom();

    QPointer<VXCoreView> mView;
    VXRef<VXCoreImageSource> mSource;
    VXRef<CBaseCore> mDataProvider;
    QImage mPhoto;
    std::vector<Tool> mTools;
    float mScale = 1.0f;
    _VXPointF mCenterRI;
    bool mFit = true;
    bool mFitCentered = true;
    bool mClippingDisplayState = false;
};
