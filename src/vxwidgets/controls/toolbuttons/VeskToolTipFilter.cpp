/*
 * Intercepts tool tip events of tool buttons and shows a single large tip in their place. The tip,
 * its button and the button's rectangle are set together when a tip appears. From then on a
 * repeating timer compares the pointer with both rectangles, and dismissToolTip() ends the tip,
 * whether the pointer has left, another button takes over or the button is destroyed.
 */
#include <vxwidgets/controls/toolbuttons/VeskToolTipFilter.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTip.h>

#include <QCursor>
#include <QHelpEvent>
#include <QTimer>

namespace {

// A tip can thus linger for about a second after the pointer has left, which also gives the
// pointer time to travel from button to tip.
constexpr std::chrono::milliseconds kHideCheckInterval(1000);

} // namespace

VeskToolTipFilter::VeskToolTipFilter()
    : mHideTimer(new QTimer(this))
{
    mHideTimer->setInterval(kHideCheckInterval);
    connect(mHideTimer, &QTimer::timeout, this, &VeskToolTipFilter::onToolTipTimeout);
}

VeskToolTipFilter* VeskToolTipFilter::sharedInstance()
{
    static VeskToolTipFilter filter;
    return &filter;
}

void VeskToolTipFilter::setToolTipPrefs(std::function<bool()> inPreference)
{
    mPreference = std::move(inPreference);
}

bool VeskToolTipFilter::showLargeToolTips() const
{
    // Without a preference set, the answer is no, and buttons keep their plain tool tips.
    return mPreference && mPreference();
}

bool VeskToolTipFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() != QEvent::ToolTip)
        return false;
    auto* button = qobject_cast<VeskToolButton*>(inWatched);
    if (!button || button->toolTipImage().isEmpty() || !showLargeToolTips())
        return false;
    // Further tool tip events for the same button leave the visible tip alone, so it doesn't fade
    // in again. They are still consumed, since returning false would let the plain tip appear on
    // top.
    if (!mToolTip || button != mButton)
        showToolTip(button, static_cast<QHelpEvent*>(inEvent)->globalPos());
    return true;
}

void VeskToolTipFilter::showToolTip(VeskToolButton* inButton, QPoint inCursorPos)
{
    dismissToolTip();
    mButton = inButton;
    // Stored in global coordinates, so that the timer can test the pointer without touching the
    // button.
    mButtonRect = QRect(inButton->mapToGlobal(QPoint(0, 0)), inButton->size());
    mToolTip = new VeskToolTip;
    // A tool without a shortcut has no plain tool tip of its own, yet its large tip still needs a title.
    const QString title = inButton->toolTip().isEmpty() ? inButton->toolName() : inButton->toolTip();
    mToolTip->showAndPosition(inButton->toolTipImage(), title, inButton->toolTipDetailed(), inButton->toolTipUrl(),
                              inCursorPos, inButton);
    mHideTimer->start();

    // The tip has no parent, and this filter outlives the application: it is too late to clean up in a destructor.
    connect(inButton, &QObject::destroyed, this, &VeskToolTipFilter::dismissToolTip);
}

void VeskToolTipFilter::dismissToolTip()
{
    mHideTimer->stop();
    // Undone for each button: a leftover connection would let an earlier button's destruction take
    // down the tip of a later one, and connections would pile up with every showing.
    if (mButton)
        disconnect(mButton, &QObject::destroyed, this, &VeskToolTipFilter::dismissToolTip);
    if (mToolTip) {
        mToolTip->hide();
        mToolTip->deleteLater();
    }
    // Cleared by hand, because deleteLater() leaves the pointer set until the event loop deletes
    // the tip, and eventFilter() would take it for one still showing.
    mToolTip.clear();
    mButton.clear();
}

void VeskToolTipFilter::onToolTipTimeout()
{
    const QPoint cursor = QCursor::pos();
    // The tip's own area counts too, so that its help link can be reached and clicked.
    if (!mToolTip || !(mButtonRect.contains(cursor) || mToolTip->frameGeometry().contains(cursor)))
        dismissToolTip();
}

#include "moc_VeskToolTipFilter.cpp"
