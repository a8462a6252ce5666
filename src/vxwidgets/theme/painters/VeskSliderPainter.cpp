#include <vxwidgets/theme/painters/VeskSliderPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

namespace {

bool isHot(const VeskStyleOptionSlider& inOption)
{
    return inOption.activeHandle && (inOption.state & QStyle::State_Enabled)
           && (inOption.state & (QStyle::State_MouseOver | QStyle::State_Sunken));
}

bool isHorizontal(const VeskStyleOptionSlider& inOption)
{
    return inOption.orientation == Qt::Horizontal;
}

/// How far along the slider a value lies, leaving `inReserved` pixels free at the far end.
int offsetOf(int inValue, const VeskStyleOptionSlider& inOption, int inReserved = 0)
{
    const int length = isHorizontal(inOption) ? inOption.rect.width() : inOption.rect.height();
    return QStyle::sliderPositionFromValue(inOption.minimum, inOption.maximum, inValue,
                                           std::max(length - inReserved, 0), inOption.upsideDown);
}

/// The value that the fill grows from: zero if the range has it, else the left or top end.
int fillOrigin(const VeskStyleOptionSlider& inOption)
{
    if (inOption.upsideDown)
        return inOption.maximum;
    return inOption.minimum > 0 || inOption.maximum < 0 ? inOption.minimum : 0;
}

/// The slice of the slider between the origin and the current position.
QRect filledSlice(const VeskStyleOptionSlider& inOption)
{
    const auto [from, to] =
        std::minmax({offsetOf(fillOrigin(inOption), inOption), offsetOf(inOption.sliderPosition, inOption)});
    const QRect& rect = inOption.rect;
    return isHorizontal(inOption) ? QRect(rect.left() + from, rect.top(), to - from, rect.height())
                                  : QRect(rect.left(), rect.top() + from, rect.width(), to - from);
}

} // namespace

void VeskSliderPainter::drawSlider(const VeskStyleOptionSlider& inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    if ((inOption.subControls & QStyle::SC_SliderGroove) && inOption.rect.isValid())
        drawGroove(inOption, inPainter);
    if (inOption.subControls & QStyle::SC_SliderHandle)
        drawHandle(inOption, inPainter, inWidget);
}

QRect VeskSliderPainter::subControlRect(const VeskStyleOptionSlider& inOption, QStyle::SubControl inSubControl) const
{
    return inSubControl == QStyle::SC_SliderHandle ? handleRect(inOption) : inOption.rect;
}

void VeskSliderPainter::drawGroove(const VeskStyleOptionSlider& inOption, QPainter* inPainter) const
{
    const QRectF rect = inOption.rect;
    const qreal thickness = mTheme->grooveThickness();
    const qreal radius = mTheme->grooveRadius();
    QRectF groove(QPointF(),
                  isHorizontal(inOption) ? QSizeF(rect.width(), thickness) : QSizeF(thickness, rect.height()));
    groove.moveCenter(rect.center());

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(mTheme->sliderGrooveBrush(&inOption, rect));
    inPainter->drawRoundedRect(groove, radius, radius);

    // Clipping the groove's shape to the slice, and not the other way round, keeps the round ends smooth.
    if (const QRect slice = filledSlice(inOption); inOption.gradientStops.isEmpty() && !slice.isEmpty()) {
        inPainter->setClipRect(slice, Qt::IntersectClip);
        inPainter->setBrush(mTheme->sliderValueBrush(&inOption));
        inPainter->drawRoundedRect(groove, radius, radius);
    }
}

void VeskSliderPainter::drawHandle(const VeskStyleOptionSlider& inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    const QRect rect = style()->subControlRect(QStyle::CC_Slider, &inOption, QStyle::SC_SliderHandle, inWidget);
    if (!rect.isValid())
        return;

    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(mTheme->sliderHandleBorderPen());
    inPainter->setBrush(mTheme->sliderHandleBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, rect, VeskCornerRadii(mTheme->handleRadius(isHot(inOption))));
}

QRect VeskSliderPainter::handleRect(const VeskStyleOptionSlider& inOption) const
{
    const int size = mTheme->handleThickness(isHot(inOption));
    const int offset = offsetOf(inOption.sliderPosition, inOption, size);
    const QRect& rect = inOption.rect;
    return isHorizontal(inOption) ? QRect(rect.left() + offset, rect.top() + (rect.height() - size) / 2, size, size)
                                  : QRect(rect.left() + (rect.width() - size) / 2, rect.top() + offset, size, size);
}
