/*
 * Works out the size hints of a tab widget from its current page, tab bar and corner widgets. Both
 * hints share sizeAroundCurrentPage(), told apart by the member function they pass in. Since the
 * result changes with the page, turning the option on also ties currentChanged to
 * updateGeometry(). Height for width follows the current page whether the option is on or not.
 */
#include <vxwidgets/controls/containers/VeskTabWidget.h>

#include <vxwidgets/controls/containers/VeskTabBar.h>

#include <algorithm>

VeskTabWidget::VeskTabWidget(QWidget* inParent)
    : QTabWidget(inParent)
{
    setTabBar(new VeskTabBar(this));
}

void VeskTabWidget::setAdjustSizeToCurrentIndex(bool inAdjust)
{
    // Setting true twice would otherwise make a second connection.
    if (std::exchange(mAdjustSizeToCurrentIndex, inAdjust) == inAdjust)
        return;
    if (inAdjust)
        connect(this, &QTabWidget::currentChanged, this, &QWidget::updateGeometry);
    else
        disconnect(this, &QTabWidget::currentChanged, this, &QWidget::updateGeometry);
    updateGeometry();
}

QSize VeskTabWidget::sizeHint() const
{
    return mAdjustSizeToCurrentIndex ? sizeAroundCurrentPage(&QWidget::sizeHint) : QTabWidget::sizeHint();
}

QSize VeskTabWidget::minimumSizeHint() const
{
    return mAdjustSizeToCurrentIndex ? sizeAroundCurrentPage(&QWidget::minimumSizeHint) : QTabWidget::minimumSizeHint();
}

bool VeskTabWidget::hasHeightForWidth() const
{
    const QWidget* page = currentWidget();
    return page ? page->hasHeightForWidth() : QTabWidget::hasHeightForWidth();
}

int VeskTabWidget::heightForWidth(int inWidth) const
{
    const QWidget* page = currentWidget();
    return page ? tabBar()->sizeHint().height() + page->heightForWidth(inWidth) : QTabWidget::heightForWidth(inWidth);
}

QSize VeskTabWidget::sizeAroundCurrentPage(QSize (QWidget::*inHint)() const) const
{
    if (!currentWidget())
        return {0, 0};

    // Tabs at a side are worked out as if they were on top.
    const bool sideways = tabPosition() == West || tabPosition() == East;
    // Applied to each part on the way in and to the total on the way out, so the sum below needs
    // only one case.
    const auto turned = [sideways](QSize inSize) { return sideways ? inSize.transposed() : inSize; };
    const auto measure = [&](const QWidget* inPart) { return inPart ? turned((inPart->*inHint)()) : QSize(0, 0); };

    const QSize page = measure(currentWidget());
    const QSize bar = measure(tabBar());
    const QSize left = measure(cornerWidget(Qt::TopLeftCorner));
    const QSize right = measure(cornerWidget(Qt::TopRightCorner));
    // A page of 200x100 with a bar of 150x24 and corners 30 and 40 wide, both 20 high, gives
    // 220x124.
    return turned({std::max(page.width(), left.width() + bar.width() + right.width()),
                   page.height() + std::max({left.height(), bar.height(), right.height()})});
}

#include "moc_VeskTabWidget.cpp"
