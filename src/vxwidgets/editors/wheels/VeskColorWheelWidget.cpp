#include <vxwidgets/editors/wheels/VeskColorWheelWidget.h>

#include <vxwidgets/editors/editcolor/ColorWheel_p.h>

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

constexpr double kIdleOpacity = 0.5;

/// Whether two offsets point into the same quadrant, neither of them lying on an axis.
bool sameStrictSigns(double inA, double inB)
{
    return (inA > 0.0 && inB > 0.0) || (inA < 0.0 && inB < 0.0);
}

/// The hues under the white fade, on the disc.
void fillDisc(QPainter& ioPainter, const QRect& inDisc)
{
    const QPointF c = inDisc.center();
    ioPainter.setPen(Qt::NoPen);
    ioPainter.setBrush(ColorWheel::hueGradient(c));
    ioPainter.drawEllipse(inDisc);
    ioPainter.setBrush(ColorWheel::whiteFade(c, inDisc.width() / 2.0));
    ioPainter.drawEllipse(inDisc);
}

} // namespace

VeskColorWheelWidget::VeskColorWheelWidget(QWidget* inParent)
    : QWidget(inParent)
    , mOpacityEffect(new QGraphicsOpacityEffect(this))
{
    mOpacityEffect->setOpacity(kIdleOpacity);
    setGraphicsEffect(mOpacityEffect);
    setFixedSize(sizeHint());
}

VeskColorWheelWidget::~VeskColorWheelWidget()
{
    delete std::exchange(mOpacityEffect, nullptr);
}

QSize VeskColorWheelWidget::minimumSizeHint() const
{
    return {mBaseSize, mBaseSize};
}

QSize VeskColorWheelWidget::sizeHint() const
{
    const int side = int(mBaseSize * mScaleFactor);
    return minimumSizeHint().expandedTo({side, side});
}

QRect VeskColorWheelWidget::colorWheelRect() const
{
    const int inset = int(mMargin + mExtraInset + 1.0);
    return rect().adjusted(inset, inset, -inset, -inset);
}

QPointF VeskColorWheelWidget::centre() const
{
    return colorWheelRect().center();
}

void VeskColorWheelWidget::setHueSaturation(double inHue, double inSaturation)
{
    mPublishedHue = inHue;
    mPublishedSaturation = inSaturation;
    if (std::fabs(mUsableRadius) > 1e-12) {
        mHue = inHue;
        updateControlCenterAndRadius();
        update();
    } else {
        // Only the first show lays the wheel out; until then the latest pair is the one that counts.
        mDeferredHue = inHue;
        mDeferredSaturation = inSaturation;
    }
}

void VeskColorWheelWidget::setValue(double inValue)
{
    mValue = (inValue + 100.0) / 2.0;
    update();
}

void VeskColorWheelWidget::setScaleFactor(double inFactor)
{
    if (inFactor == mScaleFactor || inFactor < 0.0)
        return;
    mScaleFactor = inFactor;
    setFixedSize(sizeHint());
    updateControlCenterAndRadius();
    update();
}

void VeskColorWheelWidget::updateControlCenterAndRadius()
{
    const QRect wheel = colorWheelRect();
    mUsableRadius = std::max(wheel.height() / 2.0, wheel.width() / 2.0) - mMargin + mRingWidth;
    const double angle = (360.0 - mHue) * std::numbers::pi / 180.0;
    const double distance = mUsableRadius * mPublishedSaturation / 100.0;
    const QPointF c = centre();
    mHandleX = c.x() + std::cos(angle) * distance;
    mHandleY = c.y() + std::sin(angle) * distance;
}

void VeskColorWheelWidget::processMouseEvent(QMouseEvent* inEvent)
{
    const QPointF c = centre();
    const QPointF pointer = inEvent->position();
    const QPointF offset = pointer - c;
    const double distance = std::hypot(offset.x(), offset.y());
    const double angle = ColorWheel::hueOfPoint(c, pointer);
    const bool keepHue = inEvent->modifiers().testFlag(Qt::ShiftModifier);

    double handleDistance = 0.0;
    if (distance >= mUsableRadius) {
        // Outside the disc only the hue follows. A press that lands on the hue itself still nudges it, so that a
        // click always reports a change.
        if (!keepHue) {
            const bool same = angle == mHue && inEvent->buttons().testFlag(Qt::LeftButton);
            mHue = same ? ColorWheel::wrapHue(angle + 1.0) : angle;
        }
        handleDistance = std::hypot(mHandleX - c.x(), mHandleY - c.y());
    } else if (distance >= mUsableRadius - mHandleRadius) {
        if (!keepHue)
            mHue = angle;
        handleDistance = mUsableRadius;
    } else if (distance >= mHandleRadius) {
        // With Shift the handle moves only along its radius: a pointer that crosses into another quadrant is not
        // followed.
        const bool hadOffset = mLastOffsetX != 0.0 || mLastOffsetY != 0.0;
        if (keepHue && hadOffset
            && !(sameStrictSigns(offset.x(), mLastOffsetX) && sameStrictSigns(offset.y(), mLastOffsetY)))
            return;
        if (!keepHue)
            mHue = angle;
        mLastOffsetX = offset.x();
        mLastOffsetY = offset.y();
        handleDistance = distance;
    }

    const double radians = (360.0 - mHue) * std::numbers::pi / 180.0;
    mHandleX = c.x() + std::cos(radians) * handleDistance;
    mHandleY = c.y() + std::sin(radians) * handleDistance;
    publish(inEvent->type() == QEvent::MouseButtonRelease);
    update();
}

void VeskColorWheelWidget::publish(bool inFinal)
{
    const double distance = std::hypot(mHandleX - centre().x(), mHandleY - centre().y());
    const double saturation = mUsableRadius > 0.0 ? std::min(distance / mUsableRadius, 1.0) * 100.0 : 0.0;
    if (inFinal)
        Q_EMIT hueSaturationChangesCompleted(mHue, saturation);
    else
        Q_EMIT hueSaturationChanged(mHue, saturation);
    mPublishedHue = mHue;
    mPublishedSaturation = saturation;
}

void VeskColorWheelWidget::mousePressEvent(QMouseEvent* inEvent)
{
    mLastOffsetX = 0.0;
    mLastOffsetY = 0.0;
    processMouseEvent(inEvent);
}

void VeskColorWheelWidget::mouseReleaseEvent(QMouseEvent* inEvent)
{
    processMouseEvent(inEvent);
}

void VeskColorWheelWidget::mouseMoveEvent(QMouseEvent* inEvent)
{
    processMouseEvent(inEvent);
}

void VeskColorWheelWidget::enterEvent(QEnterEvent* inEvent)
{
    QWidget::enterEvent(inEvent);
    mOpacityEffect->setOpacity(1.0);
    Q_EMIT activatedChanged(true);
    publish(false);
}

void VeskColorWheelWidget::leaveEvent(QEvent* inEvent)
{
    QWidget::leaveEvent(inEvent);
    mOpacityEffect->setOpacity(kIdleOpacity);
    Q_EMIT activatedChanged(false);
}

void VeskColorWheelWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    // A later show finds the handle where the last report left it, and reports nothing.
    mHue = mPublishedHue;
    updateControlCenterAndRadius();
    if (hasDeferredPair()) {
        // The first show applies what was set before it, once, and says so.
        const double hue = std::exchange(mDeferredHue, -1.0);
        const double saturation = std::exchange(mDeferredSaturation, -1.0);
        setHueSaturation(hue, saturation);
        publish(false);
    }
}

void VeskColorWheelWidget::paintDisc(QPainter& ioPainter, const QRect& inWheel)
{
    const QTransform toDevice = ioPainter.deviceTransform();
    const double scale = toDevice.m11();
    // Turned, mirrored or stretched, the disc is filled where it is.
    if (toDevice.type() > QTransform::TxScale || scale <= 0.0 || toDevice.m22() != scale) {
        fillDisc(ioPainter, inWheel);
        return;
    }

    // The copy starts on a whole device pixel and holds the disc at the same fraction of a pixel as the target would,
    // so that it shows exactly what filling the disc there shows, at any pixel ratio.
    const QPointF origin = toDevice.map(QPointF(inWheel.topLeft()));
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const QPointF offset = origin - whole;
    // Only a new size, scale or fraction changes the copy; a drag moves just the handle and the swatch.
    if (mDisc.isNull() || mDiscSize != inWheel.size() || mDiscScale != scale || mDiscOffset != offset) {
        mDiscSize = inWheel.size();
        mDiscScale = scale;
        mDiscOffset = offset;
        mDisc = QPixmap(int(std::ceil(offset.x() + inWheel.width() * scale)),
                        int(std::ceil(offset.y() + inWheel.height() * scale)));
        mDisc.setDevicePixelRatio(scale);
        mDisc.fill(Qt::transparent);
        QPainter painter(&mDisc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset / scale);
        fillDisc(painter, QRect(QPoint(), inWheel.size()));
    }
    ioPainter.drawPixmap(toDevice.inverted().map(whole), mDisc);
}

void VeskColorWheelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect wheel = colorWheelRect();
    const QPointF c = centre();

    paintDisc(painter, wheel);

    painter.setPen(QPen(QBrush(Qt::gray), mRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(handlePosition(), mHandleRadius, mHandleRadius);

    painter.translate(c);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::gray);
    painter.drawRect(QRectF(0, 0, 1, 1));

    // The swatch sits just outside the rim in the direction of the hue, whatever the saturation.
    painter.rotate(360.0 - mHue);
    painter.translate(mHandleRadius + mUsableRadius + mRingWidth / 2.0 + mExtraInset, -mHandleRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorWheel::hsvColor(mHue, mPublishedSaturation / 100.0, mValue / 100.0));
    painter.drawEllipse(QRectF(0, 0, mMargin, mMargin));
}

#include "moc_VeskColorWheelWidget.cpp"
