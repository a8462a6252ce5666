#include <vxwidgets/browse/navigator/VeskNavigatorLoupePane.h>

#include <vxwidgets/browse/navigator/VeskNavigatorLoupeHeader.h>
#include <vxwidgets/panes/panes/VeskPaneBody.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/theme/Forms_p.h>

struct VeskNavigatorLoupePane::Form
{
    VeskNavigatorLoupeHeader* mPaneHeader = nullptr;
    VeskPaneBody* mPaneBody = nullptr;
};

VeskNavigatorLoupePane::VeskNavigatorLoupePane(QWidget* parent)
    : VeskPaneBase(parent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskNavigatorLoupePane");
    setWindowTitle(tr("Navigator|Loupe"));
    resize(276, 161);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);

    Form& form = *mForm;
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make(form.mPaneHeader, "mPaneHeader"),
        make(form.mPaneBody, "mPaneBody").stretched(100),
    }.attachTo(this);
    // clang-format on

    setPanePart(PanePartNone);
    form.mPaneBody->setPanePart(PanePartContainer);
    connect(form.mPaneHeader, &VeskNavigatorLoupeHeader::expandedChanged, this, &VeskNavigatorLoupePane::setExpanded);
}

VeskNavigatorLoupePane::~VeskNavigatorLoupePane()
{
    mForm->mPaneHeader->disconnect(this);
}

VeskNavigatorLoupeHeader* VeskNavigatorLoupePane::header() const
{
    return mForm->mPaneHeader;
}

QSize VeskNavigatorLoupePane::sizeHint() const
{
    return VeskPaneBase::minimumSizeHint();
}

QSize VeskNavigatorLoupePane::minimumSizeHint() const
{
    return VeskPaneBase::minimumSizeHint();
}

bool VeskNavigatorLoupePane::isExpanded() const
{
    return mForm->mPaneHeader->isExpanded();
}

void VeskNavigatorLoupePane::setLeftHeaderWidget(QWidget*) {}

void VeskNavigatorLoupePane::setRightHeaderWidget(QWidget*) {}

void VeskNavigatorLoupePane::setFooter(QWidget*) {}

int VeskNavigatorLoupePane::headerHeight() const
{
    return mForm->mPaneHeader->height();
}

void VeskNavigatorLoupePane::setControlsWidget(VeskPaneControlsWidget* inWidget)
{
    mForm->mPaneBody->setControlsWidget(inWidget);
    VeskPaneBase::setControlsWidget(inWidget);
}

void VeskNavigatorLoupePane::setExpanded(bool expanded)
{
    // The header calls back into this with the same value, which then changes nothing more.
    mForm->mPaneHeader->setExpanded(expanded);
    mForm->mPaneBody->setVisible(expanded);
    VeskPaneBase::setExpanded(expanded);
}

void VeskNavigatorLoupePane::showEvent(QShowEvent* inEvent)
{
    VeskPaneBase::showEvent(inEvent);
    if (const VeskPaneControlsWidget* controls = controlsWidget())
        onAutoResizeHeightIncrement(controls->minimumSizeHint().height() - controls->height());
}
