#include <vxwidgets/controls/popups/VeskOverflowToolButtonBase.h>

#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr std::chrono::milliseconds kHoldDelay(350);

// The arrow pane names no locations on its sides, but a pop-up can be placed by them.
constexpr int kArrowLocationLeft = 2;
constexpr int kArrowLocationRight = 3;

bool isClosePopupKey(int inKey)
{
    return inKey == Qt::Key_Escape || inKey == Qt::Key_Return || inKey == Qt::Key_Enter;
}

bool covers(const QWidget& inWidget, QPoint inGlobalPos, QMargins inInset = {})
{
    return (inWidget.rect() - inInset).contains(inWidget.mapFromGlobal(inGlobalPos));
}

} // namespace

VeskOverflowToolButtonBase::VeskOverflowToolButtonBase(QWidget* inParent)
    : VeskToolButton(inParent)
{
    init();
}

VeskOverflowToolButtonBase::VeskOverflowToolButtonBase(const QIcon& inIcon, QWidget* inParent)
    : VeskToolButton(inIcon, inParent)
{
    init();
}

VeskOverflowToolButtonBase::VeskOverflowToolButtonBase(const QImage& inImage, QWidget* inParent)
    : VeskToolButton(inImage, inParent)
{
    init();
}

VeskOverflowToolButtonBase::~VeskOverflowToolButtonBase()
{
    // A button that is down emits released() when it loses the focus, which ~QWidget makes it do.
    disconnect(this, nullptr, this, nullptr);
    deletePopup();
}

void VeskOverflowToolButtonBase::init()
{
    setCheckable(false);
    setPopupMode(InstantPopup);
    setArrowType(Qt::DownArrow);
    mHoldTimer.setSingleShot(true);
    connect(&mHoldTimer, &QTimer::timeout, this, &VeskOverflowToolButtonBase::onTimeOut);
    connect(this, &QAbstractButton::pressed, this, &VeskOverflowToolButtonBase::onPressed);
    connect(this, &QAbstractButton::released, this, &VeskOverflowToolButtonBase::onReleased);
}

void VeskOverflowToolButtonBase::setPopupWidget(QWidget* inWidget)
{
    if (inWidget == mPopupWidget)
        return;
    deletePopup();
    if (std::exchange(mPopupVisible, false))
        setDown(false);

    mPopupWidget = inWidget;
    if (inWidget) {
        inWidget->hide();
        inWidget->setFocusPolicy(Qt::NoFocus);
        inWidget->installEventFilter(this);
    }
}

void VeskOverflowToolButtonBase::deletePopup()
{
    if (!mPopupWidget)
        return;
    mPopupWidget->removeEventFilter(this);
    delete mPopupWidget;
}

void VeskOverflowToolButtonBase::showPopup()
{
    if (!mPopupWidget || mPopupVisible)
        return;
    mPopupVisible = true;
    Q_EMIT popupWillShow();
    if (!mPopupWidget)
        return;

    // The receivers may have put a fresh pop-up in place.
    mPopupVisible = true;
    mPopupWidget->setAttribute(Qt::WA_NoMouseReplay, false);
    mPopupWidget->show();
    adjustPopupSizeAndLocation();
    mPopupWidget->setEnabled(true);
    mPopupWidget->setFocus();
    setDown(true);
}

void VeskOverflowToolButtonBase::hidePopup()
{
    if (!isPopupVisible())
        return;
    mPopupVisible = false;
    mPopupWidget->clearFocus();
    mPopupWidget->setEnabled(false);
    mPopupWidget->hide();
    setDown(false);
    Q_EMIT didHidePopup();
}

QMargins VeskOverflowToolButtonBase::shadowMargins() const
{
    const auto* popup = qobject_cast<const VeskPopupOverflowWidgetBase*>(mPopupWidget);
    return QMargins() + (popup ? popup->shadowSize() : 0);
}

QPoint VeskOverflowToolButtonBase::popupLocation(const QSize& inPopupSize) const
{
    const QPoint belowRightAligned(width() - inPopupSize.width(), height());
    const auto* popup = qobject_cast<const VeskPopupOverflowWidgetBase*>(mPopupWidget);
    if (!popup)
        return belowRightAligned;

    // It is the body that touches the button, not the shadow around it.
    const QSize body = inPopupSize.shrunkBy(shadowMargins());
    const QPoint shadow(popup->shadowSize(), popup->shadowSize());
    const QPoint centred(width() / 2 - body.width() / 2, height() / 2 - body.height() / 2);
    switch (static_cast<int>(popup->arrowLocation())) {
    case VeskArrowPane::ArrowLocationTop:
        return QPoint(centred.x(), height()) - shadow;
    case VeskArrowPane::ArrowLocationBottom:
        return QPoint(centred.x(), -body.height()) - shadow;
    case kArrowLocationLeft:
        return QPoint(width(), centred.y()) - shadow;
    case kArrowLocationRight:
        return QPoint(-body.width(), centred.y()) - shadow;
    default:
        return belowRightAligned - shadow;
    }
}

QRect VeskOverflowToolButtonBase::contrainPopup(const QRect& inPopupRect, const QRect& inBounds) const
{
    QRect body = inPopupRect - shadowMargins();
    body.moveTop(std::max(body.top(), inBounds.top()));
    body.moveLeft(std::max(body.left(), inBounds.left()));
    body.moveBottom(std::min(body.bottom(), inBounds.bottom()));
    body.moveRight(std::min(body.right(), inBounds.right()));
    return body + shadowMargins();
}

QRect VeskOverflowToolButtonBase::popupGeometry(const QSize& inPopupSize) const
{
    const QScreen* underButton = screen()->virtualSiblingAt(mapToGlobal(rect().center()));
    const QRect bounds = (underButton ? underButton : screen())->availableGeometry();
    return contrainPopup(QRect(mapToGlobal(popupLocation(inPopupSize)), inPopupSize), bounds);
}

void VeskOverflowToolButtonBase::adjustPopupSizeAndLocation()
{
    if (!isPopupVisible())
        return;
    const QRect geometry = popupGeometry(mPopupWidget->size());
    mPopupWidget->move(geometry.topLeft());
    if (geometry.size() != mPopupWidget->size())
        mPopupWidget->resize(geometry.size());
}

bool VeskOverflowToolButtonBase::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched != mPopupWidget || !isPopupVisible())
        return VeskToolButton::eventFilter(inWatched, inEvent);

    switch (inEvent->type()) {
    case QEvent::KeyPress:
        if (isClosePopupKey(static_cast<QKeyEvent*>(inEvent)->key()))
            hidePopup();
        break;
    case QEvent::MouseButtonPress:
        closeIfPressedOnButton(static_cast<QMouseEvent*>(inEvent)->globalPosition().toPoint());
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
        if (isPointerAway())
            hidePopup();
        break;
    case QEvent::Resize:
        mPopupWidget->move(popupGeometry(static_cast<QResizeEvent*>(inEvent)->size()).topLeft());
        break;
    case QEvent::Hide:
        hidePopup();
        break;
    default:
        break;
    }
    return VeskToolButton::eventFilter(inWatched, inEvent);
}

bool VeskOverflowToolButtonBase::isPointerAway() const
{
    // A drag, of a slider for one, may stray from the pop-up.
    if (QGuiApplication::mouseButtons() == Qt::LeftButton)
        return false;
    const QPoint cursor = QCursor::pos();
    return !covers(*this, cursor) && !covers(*mPopupWidget, cursor);
}

void VeskOverflowToolButtonBase::closeIfPressedOnButton(QPoint inGlobalPos)
{
    if (!covers(*this, inGlobalPos) || covers(*mPopupWidget, inGlobalPos, shadowMargins()))
        return;
    // Qt hands the press that closes a pop-up on to the widget beneath, and this one would open the pop-up again.
    mPopupWidget->setAttribute(Qt::WA_NoMouseReplay);
    hidePopup();
}

void VeskOverflowToolButtonBase::onTimeOut()
{
    if (popupMode() == DelayedPopup && isDown())
        showPopup();
}

void VeskOverflowToolButtonBase::onPressed()
{
    if (isPopupVisible())
        hidePopup();
    else if (popupMode() == InstantPopup)
        showPopup();
    else
        mHoldTimer.start(kHoldDelay);
}

void VeskOverflowToolButtonBase::onReleased()
{
    if (isDown())
        hidePopup();
}

#include "moc_VeskOverflowToolButtonBase.cpp"
