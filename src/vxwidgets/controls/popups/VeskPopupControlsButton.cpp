#include <vxwidgets/controls/popups/VeskPopupControlsButton.h>

#include <vxwidgets/theme/Forms_p.h>

VeskPopupControlsWidget::VeskPopupControlsWidget(QWidget* inParent)
    : VeskPopupOverflowWidgetBase(inParent)
{
    using namespace Forms;
    auto* contents = new QWidget(this);
    Column{margins(0), spacing(0)}.attachTo(contents);
    setContentsWidget(contents);
    setArrowLocation(VeskArrowPane::ArrowLocationTop);
}

void VeskPopupControlsWidget::addWidget(QWidget* inWidget)
{
    if (!inWidget)
        return;
    if (const QWidget* contents = contentsWidget(); contents && contents->layout())
        contents->layout()->addWidget(inWidget);
    const QSize needed = inWidget->sizeHint().grownBy(layout()->contentsMargins());
    setMinimumWidth(std::max(minimumWidth(), needed.width()));
}

VeskPopupControlsButton::VeskPopupControlsButton(QWidget* inParent)
    : VeskOverflowToolButtonBase(inParent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void VeskPopupControlsButton::addWidget(QWidget* inWidget)
{
    if (!mControlsWidget) {
        mControlsWidget = new VeskPopupControlsWidget;
        updateArrowLocation();
        setPopupWidget(mControlsWidget);
    }
    mControlsWidget->addWidget(inWidget);
}

void VeskPopupControlsButton::clearControlsWidget()
{
    if (mControlsWidget)
        setPopupWidget(nullptr);
}

void VeskPopupControlsButton::setPopupAboveButton(bool inAbove)
{
    mPopupAboveButton = inAbove;
    if (mControlsWidget)
        updateArrowLocation();
}

void VeskPopupControlsButton::updateArrowLocation()
{
    mControlsWidget->setArrowLocation(mPopupAboveButton ? VeskArrowPane::ArrowLocationBottom
                                                        : VeskArrowPane::ArrowLocationTop);
}

#include "moc_VeskPopupControlsButton.cpp"
