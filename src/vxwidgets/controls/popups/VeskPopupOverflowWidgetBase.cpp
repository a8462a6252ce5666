#include <vxwidgets/controls/popups/VeskPopupOverflowWidgetBase.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskPopupShadow.h>

VeskPopupOverflowWidgetBase::VeskPopupOverflowWidgetBase(QWidget* inParent)
    : QWidget(inParent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , mArrowPane(new VeskArrowPane(this))
{
    using namespace Forms;
    setAttribute(Qt::WA_TranslucentBackground);
    Column{margins(0), mArrowPane}.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    setArrowLocation(VeskArrowPane::ArrowLocationBottom);
}

QWidget* VeskPopupOverflowWidgetBase::contentsWidget() const
{
    return mArrowPane->contentsWidget();
}

void VeskPopupOverflowWidgetBase::setContentsWidget(QWidget* inWidget)
{
    if (inWidget != contentsWidget())
        mArrowPane->setContentsWidget(inWidget);
}

VeskArrowPane::EArrowLocation VeskPopupOverflowWidgetBase::arrowLocation() const
{
    return mArrowPane->arrowLocation();
}

void VeskPopupOverflowWidgetBase::setArrowLocation(VeskArrowPane::EArrowLocation inLocation)
{
    mArrowPane->setArrowLocation(inLocation);
    updateMask();
}

int VeskPopupOverflowWidgetBase::shadowSize() const
{
    return mArrowPane->shadowSize();
}

void VeskPopupOverflowWidgetBase::updateMask()
{
    // Without a compositor the translucent shadow comes out black, so the window is cut to the card instead, where the
    // system can cut windows at all. Inside another widget it is translucent wherever it runs.
    if (!VeskPopupShadow::isAvailable(this) && VXQtSysInfo::windowMasksSupported())
        setMask(mArrowPane->opaqueRegion().translated(mArrowPane->pos()));
    else
        clearMask();
}

void VeskPopupOverflowWidgetBase::resizeEvent(QResizeEvent* inEvent)
{
    QWidget::resizeEvent(inEvent);
    updateMask();
}

void VeskPopupOverflowWidgetBase::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    Q_EMIT willShow();
    setFocus();
}

void VeskPopupOverflowWidgetBase::hideEvent(QHideEvent* inEvent)
{
    QWidget::hideEvent(inEvent);
    Q_EMIT didHide();
    clearFocus();
}

#include "moc_VeskPopupOverflowWidgetBase.cpp"
