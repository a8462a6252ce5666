/*
 * Keeps the expanded states of a group's sub-panes in step with the preferences by watching
 * events. ChildAdded on the group puts this filter on the new child widget; the child's
 * ShowToParent then restores and connects it, and HideToParent or ChildRemoved disconnects it.
 * mTracked holds the connected sub-panes, and the group's layout is brought up to date after each
 * of these events.
 */
#include <vxwidgets/panes/subpanes/VeskSubPanesEventFilter.h>

#include <vxwidgets/panes/subpanes/VeskSubPane.h>

#include <QEvent>
#include <QScopedValueRollback>

VeskSubPanesEventFilter::VeskSubPanesEventFilter(QWidget* inSubPanes)
    : QObject(inSubPanes)
    , mSubPanes(inSubPanes)
{
}

void VeskSubPanesEventFilter::setPreferences(IVeskPanePreferences* inPreferences)
{
    mPreferences.reset(inPreferences);
    if (!mSubPanes)
        return;

    // These sub-panes are already connected, so a restored state can come back through
    // onPaneExpandedChanged(), which stores nothing while this flag is set.
    const QScopedValueRollback restoring(mRestoring, true);
    for (VeskSubPane* subPane : mSubPanes->findChildren<VeskSubPane*>(Qt::FindDirectChildrenOnly)) {
        // The others are restored by track() once they are shown.
        if (mTracked.contains(subPane))
            restore(*subPane);
    }
}

QString VeskSubPanesEventFilter::preferencePaneName() const
{
    return mPreferencePaneName.isEmpty() && mSubPanes ? mSubPanes->objectName() : mPreferencePaneName;
}

void VeskSubPanesEventFilter::onPaneExpandedChanged(bool inState)
{
    // Without a sender, as in a direct call, there is no name to store the state under.
    if (!mRestoring && mPreferences && sender())
        mPreferences->setSubPaneExpanded(preferencePaneName(), sender()->objectName(), inState);
}

bool VeskSubPanesEventFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mSubPanes)
        handleGroupEvent(*inEvent);
    else
        handleChildEvent(inWatched, *inEvent);
    // The filter only observes, so the event still goes on to its receiver.
    return false;
}

void VeskSubPanesEventFilter::handleGroupEvent(QEvent& inEvent)
{
    switch (inEvent.type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent&>(inEvent).child(); child->isWidgetType()) {
            child->installEventFilter(this);
            updatePaneStates();
        }
        break;
    case QEvent::ChildRemoved: {
        // Any child, for a widget that is being deleted no longer says that it is one.
        QObject* child = static_cast<QChildEvent&>(inEvent).child();
        child->removeEventFilter(this);
        untrack(child);
        updatePaneStates();
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
        updatePaneStates();
        break;
    default:
        break;
    }
}

void VeskSubPanesEventFilter::handleChildEvent(QObject* inChild, const QEvent& inEvent)
{
    if (inEvent.type() == QEvent::ShowToParent) {
        // The cast gives null for a child that is no sub-pane, and track() turns that away.
        track(qobject_cast<VeskSubPane*>(inChild));
        updatePaneStates();
    } else if (inEvent.type() == QEvent::HideToParent) {
        untrack(inChild);
        updatePaneStates();
    }
}

void VeskSubPanesEventFilter::track(VeskSubPane* inSubPane)
{
    // A second connection would store each change twice.
    if (!inSubPane || mTracked.contains(inSubPane))
        return;
    // Restored before it is connected, so that the state is not written straight back.
    restore(*inSubPane);
    mTracked.insert(inSubPane, connect(inSubPane, &VeskFramePane::paneExpandedChanged, this,
                                       &VeskSubPanesEventFilter::onPaneExpandedChanged));
}

void VeskSubPanesEventFilter::untrack(const QObject* inChild)
{
    // For a child that was not tracked, take() gives an empty connection, and disconnecting that
    // does nothing.
    disconnect(mTracked.take(inChild));
}

void VeskSubPanesEventFilter::restore(VeskSubPane& ioSubPane) const
{
    bool expanded = false;
    if (mPreferences && mPreferences->subPaneExpanded(preferencePaneName(), ioSubPane.objectName(), expanded))
        ioSubPane.setPaneExpanded(expanded);
}

void VeskSubPanesEventFilter::updatePaneStates() const
{
    if (mSubPanes)
        VeskFramePane::updatePaneStates(mSubPanes->layout());
}
