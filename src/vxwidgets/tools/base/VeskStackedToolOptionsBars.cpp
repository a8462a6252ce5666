/*
 * Wraps a stacked widget in an option bar: pages go in through addToolOptionsBar(), and the
 * stack's own index and removal signals are passed on under the bar's name.
 */
#include <vxwidgets/tools/base/VeskStackedToolOptionsBars.h>

#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/theme/Forms_p.h>

VeskStackedToolOptionsBars::VeskStackedToolOptionsBars(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    // Must come first, since it creates the stacked widget that both connections need.
    buildForm();
    connect(mStackedWidget, &QStackedWidget::currentChanged, this, &VeskStackedToolOptionsBars::currentChanged);
    connect(mStackedWidget, &QStackedWidget::widgetRemoved, this, &VeskStackedToolOptionsBars::widgetRemoved);
}

VeskStackedToolOptionsBars::~VeskStackedToolOptionsBars()
{
    // The pages go with the stacked widget after this, and their removal is nobody's news.
    mStackedWidget->disconnect(this);
}

void VeskStackedToolOptionsBars::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskStackedToolOptionsBars");
    resize(333, 28);
    // clang-format off
    Row{name("horizontalLayout"), spacing(0), margins(0),
        make(mStackedWidget, "mStackedWidget"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("Form"));
}

int VeskStackedToolOptionsBars::addToolOptionsBar(VeskToolOptionsBar* inBar)
{
    // QStackedWidget takes ownership of the bar, so it is deleted with the stack unless the host
    // removes it before.
    return mStackedWidget->addWidget(inBar);
}

void VeskStackedToolOptionsBars::setCurrentIndex(int index)
{
    mStackedWidget->setCurrentIndex(index);
}

void VeskStackedToolOptionsBars::setCurrentWidget(QWidget* widget)
{
    // The widget must already be a page here; QStackedWidget does not add it.
    mStackedWidget->setCurrentWidget(widget);
}

#include "moc_VeskStackedToolOptionsBars.cpp"
