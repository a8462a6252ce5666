/*
 * Draws and drives a horizontal slider with up to three handles on one range. The main handle is
 * the value of QAbstractSlider, while the lower and upper ones are members of this class. A press
 * grabs the handle under the pointer or makes the nearest one jump there, moves go through
 * dragTo() and moveSilently(), and the release reports the final value. mPressedHandle and
 * mValueAtPress carry the drag from press to release.
 */
#include <vxwidgets/controls/sliders/VeskHSliderBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/NumberSupport_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QMouseEvent>
#include <QStylePainter>

VeskHSliderBase::VeskHSliderBase(QWidget* inParent)
    : VeskSliderBase(Qt::Horizontal, inParent)
{
    // A drag of the main handle thus emits no valueChanged() on its way; mouseReleaseEvent() emits
    // it at the end.
    setTracking(false);
    // Move events are also needed while no button is down, to find the hovered handle.
    setMouseTracking(true);
}

void VeskHSliderBase::setLowerValue(int inValue)
{
    // The value is stored as given. Keeping it in the range and away from the other handles is the
    // work of keptFromNeighbours() during a drag.
    if (mLowerValue == inValue)
        return;
    mLowerValue = inValue;
    update();
    Q_EMIT lowerValueChanged(inValue);
}

void VeskHSliderBase::setUpperValue(int inValue)
{
    if (mUpperValue == inValue)
        return;
    mUpperValue = inValue;
    update();
    Q_EMIT upperValueChanged(inValue);
}

void VeskHSliderBase::setValueAndBlockSignals(int inValue)
{
    // This silences signals only; the slider still repaints itself.
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

void VeskHSliderBase::setLowerValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker blocker(this);
    setLowerValue(inValue);
}

void VeskHSliderBase::setUpperValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker blocker(this);
    setUpperValue(inValue);
}

void VeskHSliderBase::setGradientColors(const QGradientStops& inStops)
{
    if (mGradientStops == inStops)
        return;
    mGradientStops = inStops;
    update();
}

void VeskHSliderBase::initStyleOption(QStyleOptionSlider* outOption) const
{
    VeskSliderBase::initStyleOption(outOption);
    // The cast gives null for a plain QStyleOptionSlider, which has no room for a gradient and is
    // left as it is.
    if (auto* option = qstyleoption_cast<VeskStyleOptionSlider*>(outOption))
        option->gradientStops = mGradientStops;
}

void VeskHSliderBase::initStyleOption(QStyleOptionSlider* outOption, SliderHandle inHandle) const
{
    initStyleOption(outOption);
    // The style knows one handle and places it by these two fields, so an outer handle is drawn
    // and measured by lending it the slider's position.
    if (inHandle == LowerHandle || inHandle == UpperHandle)
        outOption->sliderValue = outOption->sliderPosition = valueOf(inHandle);
    if (auto* option = qstyleoption_cast<VeskStyleOptionSlider*>(outOption))
        option->activeHandle = mHoveredHandle == inHandle;
}

void VeskHSliderBase::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGroove(painter);
    // The main handle is painted last and so lies on top; sliderHandleFromPosition() tries it
    // first to match.
    for (const SliderHandle handle : {LowerHandle, UpperHandle, MainHandle})
        paintHandle(painter, handle);
}

void VeskHSliderBase::paintGroove(QStylePainter& ioPainter)
{
    VeskStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    ioPainter.drawComplexControl(QStyle::CC_Slider, option);
}

void VeskHSliderBase::paintHandle(QStylePainter& ioPainter, SliderHandle inHandle)
{
    if (!has(inHandle))
        return;
    VeskStyleOptionSlider option;
    initStyleOption(&option, inHandle);
    option.subControls = QStyle::SC_SliderHandle;
    ioPainter.drawComplexControl(QStyle::CC_Slider, option);
}

int VeskHSliderBase::valueOf(SliderHandle inHandle) const
{
    if (inHandle == LowerHandle)
        return mLowerValue;
    // NoHandle counts as the main one.
    return inHandle == UpperHandle ? mUpperValue : value();
}

QRect VeskHSliderBase::rectOf(SliderHandle inHandle, QStyle::SubControl inPart) const
{
    VeskStyleOptionSlider option;
    initStyleOption(&option, inHandle);
    return style()->subControlRect(QStyle::CC_Slider, &option, inPart, this);
}

VeskHSliderBase::SliderHandle VeskHSliderBase::sliderHandleFromPosition(QPoint inPosition) const
{
    for (const SliderHandle handle : {MainHandle, LowerHandle, UpperHandle}) {
        if (has(handle) && rectOf(handle, QStyle::SC_SliderHandle).contains(inPosition))
            return handle;
    }
    return NoHandle;
}

int VeskHSliderBase::sliderValueFromPosition(QPoint inPosition, SliderHandle inHandle) const
{
    VeskStyleOptionSlider option;
    initStyleOption(&option, inHandle);
    const QRect handle = rectOf(inHandle, QStyle::SC_SliderHandle);
    const QRect groove = rectOf(inHandle, QStyle::SC_SliderGroove);
    // The style maps the left edge of a handle, but the pointer should hold its centre. With a
    // groove 110 wide from 0, a handle 10 wide and a range of 0 to 100, x = 54 gives a left edge
    // of 50 and the value 50.
    const int handleLeft = inPosition.x() - (handle.center().x() - handle.left());
    return QStyle::sliderValueFromPosition(minimum(), maximum(), handleLeft - groove.left(),
                                           groove.width() - handle.width(), option.upsideDown);
}

// Picks the handle that a click on the bare groove should move. Beyond the outer handles it is the
// outer one; between them it is the closer of the two neighbours. With handles at 10, 50 and 90, a
// click at 25 picks the lower one and a click at 40 the main one.
VeskHSliderBase::SliderHandle VeskHSliderBase::handleNearest(int inValue) const
{
    if (mHandles == MainHandle)
        return MainHandle;
    if (!has(LowerHandle) || !has(UpperHandle))
        return NoHandle;
    if (inValue > mUpperValue)
        return UpperHandle;
    if (inValue < mLowerValue)
        return LowerHandle;

    const SliderHandle left = has(MainHandle) && value() < inValue ? MainHandle : LowerHandle;
    const SliderHandle right = has(MainHandle) && value() >= inValue ? MainHandle : UpperHandle;
    // A handle that is already at the value has nowhere to go.
    if (inValue == mLowerValue || inValue == mUpperValue || inValue == valueOf(right))
        return NoHandle;
    // A tie goes to the right: at 30, between 10 and 50, the main handle moves.
    return inValue - valueOf(left) < valueOf(right) - inValue ? left : right;
}

// Limits a dragged handle to the room between its neighbours, less the gap. With handles at 10, 50
// and 90 and a gap of 5, the main one stays within 15 to 85 and the lower one ends at 45. A side
// without a neighbour is limited by the range.
int VeskHSliderBase::keptFromNeighbours(SliderHandle inHandle, int inValue) const
{
    const SliderHandle below = inHandle == UpperHandle && has(MainHandle) ? MainHandle : LowerHandle;
    const SliderHandle above = inHandle == LowerHandle && has(MainHandle) ? MainHandle : UpperHandle;
    const int low = below != inHandle && has(below) ? valueOf(below) + mValueGap : minimum();
    const int high = above != inHandle && has(above) ? valueOf(above) - mValueGap : maximum();
    return NumberSupport::bounded(inValue, low, high);
}

void VeskHSliderBase::mousePressEvent(QMouseEvent* inEvent)
{
    inEvent->accept();
    if (inEvent->type() != QEvent::MouseButtonPress)
        return;

    const QPoint position = inEvent->position().toPoint();
    mPressedHandle = sliderHandleFromPosition(position);
    mMousePressHandle = mPressedHandle != NoHandle;
    if (mMousePressHandle) {
        grabHandle(mPressedHandle);
        if (mPressedHandle == LowerHandle)
            Q_EMIT lowerSliderPressed();
        else if (mPressedHandle == UpperHandle)
            Q_EMIT upperSliderPressed();
        // This emits sliderPressed() for an outer handle too, and makes mouseMoveEvent() treat
        // what follows as a drag.
        setSliderDown(true);
    } else if (rect().contains(position)) {
        jumpTo(sliderValueFromPosition(position, NoHandle));
    }
}

void VeskHSliderBase::grabHandle(SliderHandle inHandle)
{
    setRepeatAction(SliderNoAction);
    mPressedHandle = inHandle;
    // The release compares with this value, so it has to be taken before anything moves.
    mValueAtPress = valueOf(inHandle);
    if (inHandle == MainHandle)
        triggerAction(SliderMove);
}

void VeskHSliderBase::jumpTo(int inValue)
{
    const SliderHandle handle = handleNearest(inValue);
    if (handle == NoHandle)
        return;
    grabHandle(handle);
    moveSilently(handle, inValue);
    // The slider goes down only after the move, so the jump emits no sliderMoved(). From here on
    // the drag goes on as if the handle itself had been pressed.
    setSliderDown(true);
}

void VeskHSliderBase::mouseMoveEvent(QMouseEvent* inEvent)
{
    // A move between two clicks keeps them from counting as a double click on a handle.
    mMousePressHandle = false;
    const QPoint position = inEvent->position().toPoint();
    if (const SliderHandle hovered = sliderHandleFromPosition(position); hovered != mHoveredHandle) {
        mHoveredHandle = hovered;
        update();
    }

    if (!isSliderDown()) {
        VeskSliderBase::mouseMoveEvent(inEvent);
        return;
    }
    inEvent->accept();
    if (has(mPressedHandle))
        dragTo(keptFromNeighbours(mPressedHandle, sliderValueFromPosition(position)));
}

void VeskHSliderBase::dragTo(int inValue)
{
    // The signal comes before the move, so a listener has to use its argument: lowerValue() and
    // upperValue() still give the earlier position.
    if (mPressedHandle == LowerHandle)
        Q_EMIT lowerValueChanging(inValue);
    else if (mPressedHandle == UpperHandle)
        Q_EMIT upperValueChanging(inValue);
    moveSilently(mPressedHandle, inValue);
}

void VeskHSliderBase::moveSilently(SliderHandle inHandle, int inValue)
{
    if (inHandle == LowerHandle) {
        setLowerValueAndBlockSignals(inValue);
    } else if (inHandle == UpperHandle) {
        setUpperValueAndBlockSignals(inValue);
    } else {
        // The position is not kept quiet: it is what emits sliderMoved() and, with tracking on, valueChanged().
        setSliderPosition(inValue);
        // Without tracking, the new position leaves the value behind. This brings it along, so
        // value() is current during the drag.
        setValueAndBlockSignals(inValue);
    }
}

void VeskHSliderBase::mouseReleaseEvent(QMouseEvent* inEvent)
{
    inEvent->accept();
    // A press that found no handle to move leaves nothing to finish.
    if (!isSliderDown())
        return;
    setRepeatAction(SliderNoAction);
    setSliderDown(false);
    triggerAction(SliderMove);

    const int released = valueOf(mPressedHandle);
    // A handle dragged from 30 to 45 reports 45 once; one brought back to 30 reports nothing,
    // unless mAlwaysEmitValueChanged is set.
    const bool changed = mAlwaysEmitValueChanged || released != mValueAtPress;
    if (mPressedHandle == LowerHandle) {
        if (changed)
            Q_EMIT lowerValueChanged(released);
        Q_EMIT lowerSliderReleased();
    } else if (mPressedHandle == UpperHandle) {
        if (changed)
            Q_EMIT upperValueChanged(released);
        Q_EMIT upperSliderReleased();
    } else if (mPressedHandle == MainHandle && changed) {
        // The value was already set silently during the drag, so QAbstractSlider sees no change
        // left to announce.
        Q_EMIT valueChanged(released);
    }
}

void VeskHSliderBase::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    inEvent->accept();
    // The first click must have hit a handle; one that made a handle jump under the pointer does
    // not count. Clearing the flag makes the next double click need a new press.
    if (!std::exchange(mMousePressHandle, false))
        return;
    switch (sliderHandleFromPosition(inEvent->position().toPoint())) {
    case MainHandle:
        Q_EMIT mainHandleDoubleClick();
        break;
    case LowerHandle:
        Q_EMIT lowerHandleDoubleClick();
        break;
    case UpperHandle:
        Q_EMIT upperHandleDoubleClick();
        break;
    case NoHandle:
        break;
    }
}

// An ignored event goes on to the parent, so a scroll area around the slider can use it.
void VeskHSliderBase::wheelEvent(QWheelEvent* inEvent)
{
    // Scrolling through a panel must not change the sliders that pass under the pointer.
    if (hasFocus())
        VeskSliderBase::wheelEvent(inEvent);
    else
        inEvent->ignore();
}

#include "moc_VeskHSliderBase.cpp"
