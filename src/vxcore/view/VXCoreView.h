#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/view/VXCoreViewLayer.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>

#include <QImage>
#include <QWidget>

#include <vector>

/// The widget in which a photo is shown at some zoom, with the layers of tools above it. It holds what it shows and
/// paints it; where the photo stands, and what it is, is up to the VXCoreViewController that drives the view. Mouse
/// events go to the enabled tool layers, topmost first, and every frame is announced by aboutToCompose() before it is
/// drawn, so that controls beside the view can follow its state.
class VXCORE_EXPORT VXCoreView : public QWidget
{
    Q_OBJECT

public:
    explicit VXCoreView(QWidget* inParent = nullptr);
    ~VXCoreView() override;

    /// The layer of the photo itself, which is always there.
    VXCoreViewLayer* defaultLayer() const { return mDefaultLayer.get(); }

    /// In the screen's colours. Its size is the photo's, whatever the zoom.
    const QImage& image() const { return mImage; }
    void setImage(const QImage& inImage);

    /// Device pixels of the view for one pixel of the photo; above 0.
    float scale() const { return mScale; }
    /// Where the photo's top-left corner lies, in device pixels of the view.
    _VXPointF origin() const { return mOrigin; }
    void setTransform(float inScale, _VXPointF inOrigin);
    /// The size of the view in device pixels.
    QSizeF pixelSize() const;

    /// Marks the pixels that are pure white in red and those that are pure black in blue.
    bool clippingDisplay() const { return mClippingDisplay; }
    void setClippingDisplay(bool inShow);

    /// Puts a tool above the others under a name; one that is there already moves to the top. The view keeps a
    /// reference until the tool is removed or the view is destroyed.
    void addLayer(VXCoreViewOverlayTool* inTool, const QString& inName);
    void removeLayer(VXCoreViewOverlayTool* inTool);
    /// The topmost tool of that name, or null.
    VXCoreViewOverlayTool* layer(const QString& inName) const;
    /// From the bottom up.
    QList<VXCoreViewOverlayTool*> toolLayers() const;

Q_SIGNALS:
    /// Comes at the start of every paint, before anything is drawn.
    void aboutToCompose();
    /// The size in device pixels has changed, by a resize or by a move to a screen of another density.
    void pixelSizeChanged();

protected:
    void paintEvent(QPaintEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;

private:
    void dispatchMouseEvent(QMouseEvent* inEvent);
    /// The photo as it is drawn at the current scale, made once for each scale and state.
    const QImage& drawnImage();
    QImage clippingMarked() const;

    VXRef<VXCoreViewLayer> mDefaultLayer;
    std::vector<VXRef<VXCoreViewOverlayTool>> mTools;
    QImage mImage;
    float mScale = 1.0f;
    _VXPointF mOrigin;
    bool mClippingDisplay = false;

    QImage mDrawn;
    float mDrawnScale = 0.0f;
    bool mDrawnDirty = true;
    /// Qt 6.4 sends no event when the view moves to a screen of another density, so each paint compares.
    qreal mPaintedRatio = 0;
};
