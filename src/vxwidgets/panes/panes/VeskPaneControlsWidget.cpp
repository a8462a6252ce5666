/*
 * Holds the state of a pane's contents and passes wishes on to the pane around them. Some calls go
 * straight to the pane found by pane() and are dropped when there is none; others only emit a
 * signal for the pane to follow. The expanded and on/off states are stored here and announced when
 * they change, while the hidden state is kept in the preferences.
 */
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

#include <vxwidgets/panes/panes/IVeskPanePreferences.h>
#include <vxwidgets/panes/panes/VeskPane.h>

#include <QMenu>

VeskPaneControlsWidget::VeskPaneControlsWidget(QWidget* inParent)
    : VeskSubPanes(inParent)
{
    // The slot is virtual, so a subclass reacts to the switch by overriding it, without a
    // connection of its own.
    connect(this, &VeskPaneControlsWidget::onOffChanged, this, &VeskPaneControlsWidget::onOnOffChanged);
}

VeskPane* VeskPaneControlsWidget::pane() const
{
    // The pane is the grandparent, with the body in between. The result is null until the widget
    // has been placed in such a body.
    const QWidget* body = parentWidget();
    return body ? qobject_cast<VeskPane*>(body->parentWidget()) : nullptr;
}

void VeskPaneControlsWidget::setExpanded(bool expanded)
{
    // The new state is stored before the signal, and an equal one is not announced, so a receiver
    // that sets the same value back causes no loop.
    if (std::exchange(mExpanded, expanded) != expanded)
        Q_EMIT expandedChanged(expanded);
}

void VeskPaneControlsWidget::toggleExpanded()
{
    setExpanded(!mExpanded);
}

QString VeskPaneControlsWidget::headerName() const
{
    return pane() ? pane()->headerName() : windowTitle();
}

void VeskPaneControlsWidget::setHeaderName(const QString& inName)
{
    if (VeskPane* owner = pane())
        owner->setHeaderName(inName);
}

bool VeskPaneControlsWidget::headerNameEditable() const
{
    return pane() && pane()->headerNameEditable();
}

void VeskPaneControlsWidget::setHeaderNameEditable(bool inEditable)
{
    if (VeskPane* owner = pane())
        owner->setHeaderNameEditable(inEditable);
}

void VeskPaneControlsWidget::setHeaderVisible(bool inVisible)
{
    Q_EMIT headerVisible(inVisible);
}

void VeskPaneControlsWidget::setSelectionVisible(bool inVisible)
{
    Q_EMIT selectionVisibleChanged(inVisible);
}

void VeskPaneControlsWidget::setOnOffChecked(bool checked)
{
    // The visibility is tested first, so without a switch even the stored state stays unchanged.
    if (mOnOffVisible && std::exchange(mOnOffChecked, checked) != checked)
        Q_EMIT onOffChanged(checked);
}

void VeskPaneControlsWidget::toggleOnOffChecked()
{
    setOnOffChecked(!mOnOffChecked);
}

void VeskPaneControlsWidget::setOnOffCheckedAndBlockSignals(bool inChecked)
{
    if (VeskPane* owner = pane())
        owner->setOnOffCheckedAndBlockSignals(inChecked);
    // Stored even without a switch or a pane, and without onOffChanged(), so onOnOffChanged() does
    // not run.
    mOnOffChecked = inChecked;
}

void VeskPaneControlsWidget::setOnOffEnabled(bool inEnabled)
{
    Q_EMIT onOffEnabledChanged(inEnabled);
}

void VeskPaneControlsWidget::setOnOffCheckBoxToolTip(QString inToolTip)
{
    if (VeskPane* owner = pane())
        owner->setOnOffCheckBoxToolTip(std::move(inToolTip));
}

void VeskPaneControlsWidget::populateOverflowMenu(QMenu* ioMenu)
{
    if (mOnOffVisible) {
        const QString title = mOnOffChecked ? tr("Disable") : tr("Enable");
        QAction* toggle = ioMenu->addAction(title, this, &VeskPaneControlsWidget::toggleOnOffChecked);
        // The entry stays in the menu but is greyed out when the pane's own switch is disabled or
        // there is no pane.
        toggle->setEnabled(pane() && pane()->isOnOffEnabled());
    }
    if (mUserHidable)
        ioMenu->addAction(tr("Hide"), this, &VeskPaneControlsWidget::toggleUserHidden);
}

bool VeskPaneControlsWidget::userHidden() const
{
    // A stored preference counts only while the user may hide the pane.
    return mUserHidable && preferences() && preferences()->paneHidden(objectName());
}

void VeskPaneControlsWidget::setUserHidden(bool inHidden)
{
    if (!mUserHidable || !preferences())
        return;
    // Widgets with the same object name share one entry, so each needs a name of its own.
    preferences()->setPaneHidden(objectName(), inHidden);
    if (VeskPane* owner = pane())
        owner->setHidden(inHidden);
}

void VeskPaneControlsWidget::toggleUserHidden()
{
    setUserHidden(!userHidden());
}

#include "moc_VeskPaneControlsWidget.cpp"
