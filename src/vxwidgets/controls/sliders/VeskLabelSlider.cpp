/*
 * Lays an invisible slider over a caption and lets it turn drags into values. The event filter
 * sees the inner slider's events first: it keeps the handle under the pointer while no button is
 * down, starts and ends drags, and swallows painting. The value is held both here and in the inner
 * slider, and setValueAndBlockSignals() keeps the two equal.
 */
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/sliders/VeskSliderBase.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

/// The length of the invisible slider, and so roughly of a drag across the whole range.
constexpr int kSliderWidth = 170;
constexpr Qt::Alignment kTextAlignment = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

VeskLabelSlider::VeskLabelSlider(QWidget* inParent)
    : VeskLabelSlider(inParent, new VeskSliderBase(Qt::Horizontal))
{
}

VeskLabelSlider::VeskLabelSlider(QWidget* inParent, VeskSliderBase* inSlider)
    : QAbstractSlider(inParent)
    , mSlider(inSlider)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setTracking(false);
    setMouseTracking(true);
    setCursor(QCursor(VXWidgetsLoadPixmap(QStringLiteral(":/VXWidgets/Cursors/TOBMouseOverCursor.png")), 0, 0));

    mSlider->setParent(this);
    mSlider->setTracking(false);
    mSlider->setMouseTracking(true);
    mSlider->installEventFilter(this);

    // Connected before the silent update, so a host that handles sliderMoved() should use its
    // argument: value() here still holds the previous one.
    connect(mSlider, &QSlider::sliderMoved, this, &VeskLabelSlider::sliderMoved);
    connect(mSlider, &QSlider::sliderMoved, this, &VeskLabelSlider::setValueAndBlockSignals);
    connect(mSlider, &QSlider::valueChanged, this, &VeskLabelSlider::setValue);
    connect(mSlider, &QSlider::sliderReleased, this, &VeskLabelSlider::sliderReleased);
    // Carries a value set from outside to the inner slider. The blockers in the slot keep the two
    // from answering each other.
    connect(this, &QAbstractSlider::valueChanged, this, &VeskLabelSlider::setValueAndBlockSignals);
    connect(this, &QAbstractSlider::rangeChanged, mSlider, &QSlider::setRange);
}

VeskLabelSlider::~VeskLabelSlider()
{
    // The inner slider goes while this object is still whole, and without the filter its last
    // events no longer come here.
    mSlider->removeEventFilter(this);
    delete mSlider;
}

void VeskLabelSlider::setLabelText(const QString& inText)
{
    mLabelText = inText;
    setMinimumWidth(fontMetrics().boundingRect(rect(), kTextAlignment, inText).width());
    update();
}

void VeskLabelSlider::setValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker sliderBlocker(mSlider);
    const VXQtSignalBlocker blocker(this);
    mSlider->setValue(inValue);
    setValue(inValue);
}

void VeskLabelSlider::centerSliderHandleAtPoint(QPoint inGlobalPosition)
{
    const QPoint position = mapFromGlobal(inGlobalPosition);
    // During a drag the slider must stay put: if it followed the pointer, the handle would never
    // move along the groove.
    if (mPressed || !rect().contains(position))
        return;
    // With the pointer at x 40 and the handle's centre at 65 within the slider, the slider moves
    // to x -25.
    const QPoint topLeft = position - mSlider->handleRect().center();
    mSlider->move(topLeft.x(), VXQtSysInfo::isWinPlatform() ? 0 : topLeft.y());
}

void VeskLabelSlider::beginDrag(const QMouseEvent& inPress)
{
    // Must come before mPressed is set, which would turn the call into a no-op.
    centerSliderHandleAtPoint(inPress.globalPosition().toPoint());
    mPressed = true;
    mValueAtPress = value();
    Q_EMIT sliderPressed();

    // The handle is not as tall as the caption, and a press that missed it would move the value by a page.
    QMouseEvent onHandle(QEvent::MouseButtonPress, mSlider->handleRect().center(), inPress.globalPosition(),
                         inPress.button(), inPress.buttons(), inPress.modifiers());
    // Calling event() directly passes by the event filter, which would otherwise take this press
    // for a new drag and recurse.
    mSlider->event(&onHandle);
}

void VeskLabelSlider::endDrag()
{
    mPressed = false;
    // The moves have already stored the value silently in both sliders, so the change has to be
    // reported here. A drag from 20 to 50 and back to 20 reports none.
    if (value() != mValueAtPress)
        Q_EMIT valueChanged(value());
    Q_EMIT sliderReleased();
}

bool VeskLabelSlider::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched != mSlider)
        return QAbstractSlider::eventFilter(inWatched, inEvent);

    switch (inEvent->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second of two quick presses as a double-click, and it has to start a drag as
    // well.
    case QEvent::MouseButtonDblClick:
        beginDrag(*static_cast<QMouseEvent*>(inEvent));
        return true;
    case QEvent::MouseButtonRelease:
        endDrag();
        // The slider still gets the release, after endDrag() has emitted the caption's signals, so
        // its own sliderReleased() comes last.
        return false;
    case QEvent::MouseMove:
        centerSliderHandleAtPoint(static_cast<QMouseEvent*>(inEvent)->globalPosition().toPoint());
        return false;
    case QEvent::Show:
        mSlider->setGeometry(x(), y(), kSliderWidth, height());
        return false;
    case QEvent::Enter:
    case QEvent::Leave:
    // Without its paint event the slider draws nothing, yet it still receives the mouse.
    case QEvent::Paint:
        return true;
    default:
        return false;
    }
}

void VeskLabelSlider::enterEvent(QEnterEvent* inEvent)
{
    if (isEnabled() && isVisible())
        centerSliderHandleAtPoint(inEvent->globalPosition().toPoint());
}

void VeskLabelSlider::mouseMoveEvent(QMouseEvent* inEvent)
{
    // Near either end of the range a quick pointer outruns the slider, and the move arrives here.
    centerSliderHandleAtPoint(inEvent->globalPosition().toPoint());
}

void VeskLabelSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(VeskStyleTheme::instance().windowTextColor(isEnabled() ? QPalette::Active : QPalette::Disabled));
    painter.drawText(rect(), kTextAlignment, mLabelText);
}

#include "moc_VeskLabelSlider.cpp"
