/*
 * Makes a stack ask for the size of its current page by giving the others the Ignored policy,
 * whose hints QStackedLayout counts as zero. A change of page and each showing both lead to
 * onCurrentChanged(), which does the sizing. Turning the option on only prepares the pages already
 * there.
 */
#include <vxwidgets/controls/containers/VeskStackedWidget.h>

namespace {

constexpr QSizePolicy kIgnored(QSizePolicy::Ignored, QSizePolicy::Ignored);

} // namespace

VeskStackedWidget::VeskStackedWidget(QWidget* inParent)
    : QStackedWidget(inParent)
{
    connect(this, &QStackedWidget::currentChanged, this, &VeskStackedWidget::onCurrentChanged);
}

void VeskStackedWidget::setAdjustSizeOnCurrentChanged(bool inAdjust)
{
    mAdjustSizeOnCurrentChanged = inAdjust;
    for (int index = 0; inAdjust && index < count(); ++index)
        widget(index)->setSizePolicy(kIgnored);
}

int VeskStackedWidget::addWidget(QWidget* inPage)
{
    if (mAdjustSizeOnCurrentChanged)
        inPage->setSizePolicy(kIgnored);
    return QStackedWidget::addWidget(inPage);
}

void VeskStackedWidget::showEvent(QShowEvent* inEvent)
{
    QStackedWidget::showEvent(inEvent);
    onCurrentChanged(currentIndex());
}

void VeskStackedWidget::onCurrentChanged(int inIndex)
{
    QWidget* current = widget(inIndex);
    if (!mAdjustSizeOnCurrentChanged || !current)
        return;

    for (int index = 0; index < count(); ++index) {
        // The page that was current before still has the Preferred policy from its own turn, so it
        // must be reset too.
        widget(index)->setSizePolicy(kIgnored);
        widget(index)->adjustSize();
    }
    adjustSize();

    current->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    current->adjustSize();
    adjustSize();
}

#include "moc_VeskStackedWidget.cpp"
