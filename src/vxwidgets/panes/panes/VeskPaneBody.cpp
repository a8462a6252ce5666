#include <vxwidgets/panes/panes/VeskPaneBody.h>

#include <vxwidgets/theme/Forms_p.h>

VeskPaneBody::VeskPaneBody(QWidget* inParent)
    : VeskFramePane(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskPaneBody");
    resize(247, 190);
    setLineWidth(0);
    setPanePart(PanePartNone);

    QWidget* placeholder = nullptr;
    Grid{name("gridLayout"), margins(0), spacing(0), make(placeholder, "mControlsWidget")}.attachTo(this);
    mControlsWidget = placeholder;

    connect(this, &VeskFramePane::paneStyleChanged, this, &VeskPaneBody::updateBodyMargins);
}

void VeskPaneBody::setControlsWidget(QWidget* inWidget)
{
    if (inWidget == mControlsWidget)
        return;
    // The new contents come first, in case they are a part of the old ones.
    if (inWidget) {
        inWidget->setParent(this);
        inWidget->setMinimumHeight(0);
        static_cast<QGridLayout*>(layout())->addWidget(inWidget, 0, 0);
    }

    // Contents that have moved to another pane meanwhile are no longer this one's to dispose of.
    QWidget* previous = std::exchange(mControlsWidget, inWidget);
    if (!isAncestorOf(previous))
        return;
    layout()->removeWidget(previous);
    if (inWidget)
        delete previous;
    else
        previous->setParent(nullptr);
}

void VeskPaneBody::updateBodyMargins()
{
    constexpr QMargins kIndented(kIndentedSubPaneMargin, kSubPaneMargin, kSubPaneMargin, kSubPaneMargin);
    layout()->setContentsMargins(paneStyle() == PaneStyleSubPane ? kIndented : QMargins());
}

#include "moc_VeskPaneBody.cpp"
