#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPixmap>
#include <QPointF>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPainter;

/// A disc of hues and saturations with a handle on it, for choosing one colour by hue and saturation, and a swatch
/// of that colour just outside the rim. Dragging reports hueSaturationChanged() and, when the button is let go,
/// hueSaturationChangesCompleted(). A colour wheel group adds its title and a brightness slider.
///
/// Hues are degrees counter-clockwise from three o'clock, saturations percent. Shift keeps the hue while dragging.
class VXWIDGETS_EXPORT VeskColorWheelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskColorWheelWidget(QWidget* inParent = nullptr);
    ~VeskColorWheelWidget() override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    /// The disc within the widget, inside its margin.
    QRect colorWheelRect() const;

    /// Places the handle without reporting it. Before the wheel is first shown, the latest pair waits for the show.
    void setHueSaturation(double inHue, double inSaturation);
    /// The brightness of the swatch, from -100 (black) to 100 (full).
    void setValue(double inValue);

    double hue() const { return mPublishedHue; }
    double saturation() const { return mPublishedSaturation; }
    QPointF handlePosition() const { return {mHandleX, mHandleY}; }
    double scaleFactor() const { return mScaleFactor; }

public Q_SLOTS:
    /// Grows the wheel by a factor of its smallest size; it never gets smaller than that.
    void setScaleFactor(double inFactor);

Q_SIGNALS:
    void hueSaturationChanged(double hue, double saturation);
    void hueSaturationChangesCompleted(double hue, double saturation);
    /// The pointer has come onto the wheel, or has left it.
    void activatedChanged(bool active);

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    QPointF centre() const;
    /// Works out the usable radius and puts the handle at the hue and the published saturation.
    void updateControlCenterAndRadius();
    void processMouseEvent(QMouseEvent* inEvent);
    void publish(bool inFinal);
    /// Fills the disc from a copy that is painted again only when the disc's size or place on the device changes.
    void paintDisc(QPainter& ioPainter, const QRect& inWheel);
    bool hasDeferredPair() const { return mDeferredHue != -1.0 && mDeferredSaturation != -1.0; }

    int mBaseSize = 125;
    double mDeferredHue = -1.0;
    double mDeferredSaturation = -1.0;
    double mPublishedHue = 0.0;
    double mPublishedSaturation = 0.0;
    double mValue = 50.0;
    double mHandleRadius = 5.0;
    double mMargin = 10.0;
    double mHandleX = 0.0;
    double mHandleY = 0.0;
    double mHue = 0.0;
    double mRingWidth = 4.0;
    double mUsableRadius = 0.0;
    double mExtraInset = 2.0;
    QGraphicsOpacityEffect* mOpacityEffect = nullptr;
    double mScaleFactor = 1.0;
    double mLastOffsetX = 0.0;
    double mLastOffsetY = 0.0;
    QPixmap mDisc;
    QSize mDiscSize;
    double mDiscScale = 0.0;
    QPointF mDiscOffset;
};
